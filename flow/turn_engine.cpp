// The hub of the turn loop: each kingdom's turn starts here, and every frame of the player's
// turn passes through TurnFrame, so the command buttons always follow the current state.
#include "flow/steps.h"
#include "state/routines.h"
#include "state/rules.h"
#include "state/state.h"

void TurnStart() {
    for (int i = 1; i <= 12; ++i) G.CmdDone[i] = 0;
    G.TurnMsgPending = 1;
    NextStep = Step::TurnFrame;
}

void TurnFrame() {
    const int tk = G.TurnKingdom;

    G.TurnGeShaCount = 0;
    G.IdleGeShaCount = 0;
    G.WorkableGeShaCount = 0;
    G.RecruitableGeShaCount = 0;
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& s = G.GeSha[g];
        if (s.Kingdom == tk) {
            ++G.TurnGeShaCount;
            if (s.ActedThisTurn == 0) {
                ++G.IdleGeShaCount;
                if (s.Fatigue <= 99) ++G.WorkableGeShaCount;
            }
        }
        if (s.Kingdom == 0 && s.Adult == 1 && s.Met == 1) ++G.RecruitableGeShaCount;
    }

    G.CanAttack = 0;
    for (int c = 1; c <= kCities; ++c)
        if (MayAttackFrom(tk, c)) G.CanAttack = 1;
    const int ally = G.Kingdom[tk].Ally;

    for (int i = 1; i <= 12; ++i) G.CmdEnabled[i] = 0;
    const Real money = G.Kingdom[tk].Money;
    const auto& done = G.CmdDone;

    if (G.WorkableGeShaCount >= 1 && done[1] == 0) G.CmdEnabled[1] = 1;

    G.NoAllyCandidate = 1;
    for (int k = 1; k <= kKingdoms; ++k)
        if (G.Kingdom[k].Ally == 0 && G.Kingdom[k].Alive == 1 && k != G.PlayerKingdom)
            G.NoAllyCandidate = 0;
    if (ally == 0 && G.NoAllyCandidate == 0 && done[2] == 0) G.CmdEnabled[2] = 1;

    G.AliveKingdomCount = 0;
    for (int k = 1; k <= kKingdoms; ++k)
        if (G.Kingdom[k].Alive == 1) ++G.AliveKingdomCount;
    if (G.AliveKingdomCount >= 2 && done[3] == 0) G.CmdEnabled[3] = 1;

    if (G.IdleGeShaCount >= 1 && G.CanAttack == 1 && money >= 500 && done[4] == 0)
        G.CmdEnabled[4] = 1;
    if (done[5] == 0) G.CmdEnabled[5] = 1;
    if (done[6] == 0) G.CmdEnabled[6] = 1;
    // The three studies count as one use: any of them closes all three.
    if (done[7] == 0 && done[8] == 0 && done[9] == 0 && G.TurnGeShaCount >= 1 && money >= 80)
        G.CmdEnabled[7] = G.CmdEnabled[8] = G.CmdEnabled[9] = 1;
    if (G.RecruitableGeShaCount >= 1 && done[10] == 0) G.CmdEnabled[10] = 1;
    if (done[11] == 0) G.CmdEnabled[11] = 1;
    G.CmdEnabled[12] = 1;

    if (tk == G.PlayerKingdom)
        NextStep = Step::PlayerLoop;
    else if (G.Kingdom[tk].Alive == 0)
        NextStep = Step::EndOfTurn;  // a fallen kingdom's turn shows nothing and asks nothing
    else
        NextStep = Step::ComputerTurn;
}
