// A computer kingdom's turn: its notice, then the end of its turn.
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
