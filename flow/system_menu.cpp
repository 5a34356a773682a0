// The system menu under the Sys button: back to the title, save, load, quit.
#include "flow/steps.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

// Asks whether to leave the game for the start menu.
void BackToTitleQuestion() {
    if (!ui::AskYesNo(DrawIfBackToBeginWin)) {
        NextStep = Step::PlayerLoop;
        return;
    }
    G.FadeScreen = 1;
    FadeOutScreen();
    NextStep = Step::StartMenu;
}

}  // namespace

void SystemMenu() {
    for (;;) {
        RefreshMainScreen();
        DrawSysMenu();
        rt_screen_copy();
        // A left press on an item wins over a right press in the same frame.
        if (rt_mouse_button(1)) {
            switch (G.MenuHover) {
                case 1: BackToTitleQuestion(); return;
                case 2:
                    ReadSlotHeads();
                    NextStep = Step::SaveWindow;
                    return;
                case 3:
                    ReadSlotHeads();
                    NextStep = Step::LoadWindowInGame;
                    return;
                case 4: NextStep = Step::QuitConfirm; return;
                default: break;
            }
        }
        if (rt_mouse_button(2)) {
            NextStep = Step::PlayerLoop;
            return;
        }
    }
}
