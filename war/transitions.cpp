// The fades that open and close a battle the player fights: the map screen goes to black and
// the war screen comes up with the message that the battle begins; at the end the reverse,
// with the message of the outcome. No input is read until a message box opens.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

using ui::Dialog;
using ui::Message;

void DrawFrame(void (*screen)(), int level) {
    screen();
    rt_fill_rect(0, 0, kScreenW - 1, kScreenH - 1, rt_make_color_rgba(0, 0, 0, level));
    rt_screen_copy();
}

// 52 frames each way: the levels 0, 5, ..., 255 end on opaque black, and 255, ..., 0 on the
// plain screen.
void FadeOutPass(void (*screen)()) {
    for (int level = 0; level <= 255; level += 5) DrawFrame(screen, level);
}

void FadeInPass(void (*screen)()) {
    for (int level = 255; level >= 0; level -= 5) DrawFrame(screen, level);
}

}  // namespace

// The map screen of the transitions has no command buttons and no city label.
void FadeMapToWar() {
    FadeOutPass(DrawMapScreen);
    Pause1500ms();
    FadeInPass(DrawWarScreen);
    Pause150ms();
    Message(69);
}

// The target city still carries the defender's flag here: the caller hands it over after.
// Both outcomes are told when both sides are out.
void FadeWarToMap() {
    FadeOutPass(DrawWarScreen);
    Pause1500ms();
    FadeInPass(DrawMapScreen);
    Pause150ms();
    if (G.DefAlive == 0) Message(45);
    if (G.AtkAlive == 0) Message(74);
}
