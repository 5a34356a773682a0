// The six yes/no question windows, and the loop that asks one.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

// All six windows are put in the same rectangle, kQuestionWin.
void DrawQuestion(Pic window) { ui::PutIn(geo::kQuestionWin, window); }

}  // namespace

// Each frame draws behind, then the question, then copies the page; a left press outside Yes and
// No is ignored, and the answer returns at once without a pause.
bool ui::AskYesNo(void (*question)(), void (*behind)()) {
    for (;;) {
        behind();
        question();
        rt_screen_copy();
        if (!rt_mouse_button(1)) continue;
        if (MouseIn(geo::kYes)) return true;
        if (MouseIn(geo::kNo)) return false;
    }
}

void DrawCmd12Win() { DrawQuestion(G.PicCmd12Win); }

void DrawIfMeetingWin() {
    DrawQuestion(G.PicIfMeeting);
    // The meeting and friend questions name the kingdom whose turn it is; the king's question
    // names the player's kingdom.
    ui::PutBelongTo(391, 266, 2, G.TurnKingdom);
}

void DrawIfAsFriendWin() {
    DrawQuestion(G.PicIfAsFriend);
    ui::PutBelongTo(391, 266, 2, G.TurnKingdom);
}

void DrawIfKingDecideWin() {
    DrawQuestion(G.PicIfKingDecideWin);
    ui::PutBelongTo(407, 266, 2, G.PlayerKingdom);
}

void DrawIfGameOverWin() { DrawQuestion(G.PicIfGameOverWin); }

void DrawIfBackToBeginWin() { DrawQuestion(G.PicIfBackToBegin); }
