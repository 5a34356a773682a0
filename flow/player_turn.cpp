// One frame of the player's turn: the win test, the turn notice, the in-game screen, and the
// command or menu under a press. Without a press the frame goes back to the turn engine. And
// the step of the won game.
#include "flow/steps.h"
#include "interface/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "state/state.h"

// Commands 1 to 11; the twelfth is the end-of-turn question below.
CommandRoutine CommandOfButton(int button) {
    // clang-format off
    static constexpr CommandRoutine kCommands[12] = {nullptr,    Cmd1Work,   Cmd2Alliance, Cmd3Meeting,
                                                     Cmd4Attack, Cmd5Search, Cmd6Lesson,   Cmd7Study,
                                                     Cmd8Study,  Cmd9Study,  Cmd10Recruit, Cmd11MoveKing};
    // clang-format on
    return button >= 1 && button <= 11 ? kCommands[button] : nullptr;
}

namespace {

void EndTurnQuestion() {
    if (ui::AskYesNo(DrawCmd12Win)) {
        NextStep = Step::EndOfTurn;
        return;
    }
    Pause100ms();
    NextStep = Step::PlayerLoop;
}

}  // namespace

void PlayerLoop() {
    if (G.Kingdom[G.PlayerKingdom].CityCount == kCities) {
        NextStep = Step::Ending;
        return;
    }
    if (G.TurnKingdom != G.PlayerKingdom) {
        NextStep = Step::TurnFrame;
        return;
    }
    if (G.TurnMsgPending == 1) {
        G.MsgBoxId = 41;
        ShowMsgBox();
        G.TurnMsgPending = 0;
    }

    G.CmdHover = 0;
    PollMouse();
    DrawMap();
    DrawCityHover();
    DrawKingdomPanel();
    DrawSeasonBar();
    DrawCmdButtons();
    rt_screen_copy();

    NextStep = Step::TurnFrame;
    if (!rt_mouse_button(1)) return;

    if (MouseIn(geo::kInfoButton)) {
        NextStep = Step::InfoMenu;
        return;
    }
    const int cmd = G.CmdHover;
    if (cmd >= 1 && cmd <= 11 && G.CmdEnabled[cmd] == 1) {
        // Every command comes back to this frame, at its win test.
        NextStep = Step::PlayerLoop;
        CommandOfButton(cmd)();
        return;
    }
    if (cmd == 12 && G.CmdEnabled[12] == 1) {
        EndTurnQuestion();
        return;
    }
    if (MouseIn(geo::kSysButton)) NextStep = Step::SystemMenu;
}

// The player holds every city: the ending plays, waits for a button and goes back to the start.
void EndingStep() {
    Pause150ms();
    DrawMap();
    rt_screen_copy();
    Pause1500ms();
    PlayEnding();
    for (;;) {
        PollMouse();
        if (rt_mouse_button(1) || rt_mouse_button(2)) break;
        rt_idle(0.001);  // nothing is drawn while the closing picture waits for a button
    }
    FadeOutEnding();
    Pause1500ms();
    NextStep = Step::StartMenu;
}
