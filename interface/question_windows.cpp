// The six yes/no question windows. Each draws one frame; the caller polls, shows the page
// and tests the yes (354-390, 314-334) and no (408-444, 314-334) buttons itself.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

void DrawQuestion(Pic window) { ui::Put(301, 243, window, 197, 113); }

}  // namespace

void DrawCmd12Win() { DrawQuestion(G.PicCmd12Win); }

void DrawIfMeetingWin() {
    DrawQuestion(G.PicIfMeeting);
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
