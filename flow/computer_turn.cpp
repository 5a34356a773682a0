// A computer kingdom's turn. For now it shows its turn notice and ends; its work, offers,
// recruiting, study and attacks come with a later change.
#include "flow/steps.h"
#include "state/routines.h"
#include "state/state.h"

void ComputerTurn() {
    if (G.TurnMsgPending == 1) {
        G.MsgBoxId = 40;
        ShowMsgBox();
        G.TurnMsgPending = 0;
    }
    NextStep = Step::EndOfTurn;
}
