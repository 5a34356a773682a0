// The fades that open and close a battle the player fights: the map screen goes to black and
// the war screen comes up with the message that the battle begins; at the end the reverse,
// with the message of the outcome. No input is read until a message box opens.
#include "interface/interface.h"
#include "state/routines.h"

// The map screen of the transitions has no command buttons and no city label.
void FadeMapToWar() {
    ui::FadeToBlack(DrawMapScreen);
    Pause1500ms();
    ui::FadeFromBlack(DrawWarScreen);
    Pause150ms();
    ui::Message(69);
}

// The target city still carries the defender's flag here: the caller hands it over after.
// Both outcomes are told when both sides are out.
void FadeWarToMap() {
    ui::FadeToBlack(DrawWarScreen);
    Pause1500ms();
    ui::FadeFromBlack(DrawMapScreen);
    Pause150ms();
    if (G.DefAlive == 0) ui::Message(45);
    if (G.AtkAlive == 0) ui::Message(74);
}
