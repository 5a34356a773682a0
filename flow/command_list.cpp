#include "flow/command_list.h"
#include "interface/interface.h"

#include "state/routines.h"

namespace cmd {

void RaiseLoyalty(int g, int msg) {
    G.LoyaltyGain = RandomFromTo(7, 10);
    G.ClampDone = 0;
    if (!IsGeSha(g)) return;
    Int& loyalty = G.GeSha[g].Loyalty;
    if (loyalty != 100 && loyalty + G.LoyaltyGain >= 101 && G.ClampDone == 0) {
        G.LoyaltyGain = static_cast<Int>(100 - loyalty);
        loyalty = 100;
        G.ClampDone = 1;
        Message(msg);
    }
    if (loyalty != 100 && loyalty + G.LoyaltyGain <= 100 && G.ClampDone == 0) {
        loyalty = static_cast<Int>(loyalty + G.LoyaltyGain);
        Message(msg);
    }
}

void LowerLoyalty(int g) {
    G.LoyaltyLoss = RandomFromTo(1, 6);
    G.ClampDone = 0;
    if (!IsGeSha(g)) return;
    Int& loyalty = G.GeSha[g].Loyalty;
    if (loyalty < G.LoyaltyLoss && loyalty != 0 && G.ClampDone == 0) {
        G.LoyaltyLoss = loyalty;
        loyalty = 0;
        G.ClampDone = 1;
        Message(8);
    }
    if (loyalty >= G.LoyaltyLoss && loyalty != 0 && G.ClampDone == 0) {
        loyalty = static_cast<Int>(loyalty - G.LoyaltyLoss);
        Message(8);
    }
}

void MarkUsed(int i) {
    G.CmdDone[i] = 1;
    G.CmdEnabled[i] = 0;
}

}  // namespace cmd
