#include "flow/team_picks.h"

void FillTeamPickList() {
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = 0;
    G.PickCount = 0;
    for (int i = 1; i <= kGeSha; ++i) G.GeShaList[i] = {};
    G.ListFirst = G.ListLast = G.ListCount = G.ListSel = 0;
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& gs = G.GeSha[g];
        if (gs.Adult == 1 && gs.Kingdom == G.PlayerKingdom && gs.ActedThisTurn == 0) {
            ++G.ListCount;
            G.GeShaList[G.ListCount].Id = static_cast<Int>(g);
        }
    }
    G.ListFirst = 1;
    G.ListLast = G.ListCount < 11 ? G.ListCount : Int(10);
}

bool TakeBackPick(ListEntry& row) {
    row.Picked = 0;
    G.UnpickSlot = 0;
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] != 0 && G.PickTeam[s] == row.Id) G.UnpickSlot = static_cast<Int>(s);
    if (G.UnpickSlot == 0) return false;
    for (int s = 1; s <= 3; ++s) G.PickTeamCopy[s] = 0;
    int n = 0;
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] != 0 && s != G.UnpickSlot) G.PickTeamCopy[++n] = G.PickTeam[s];
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = G.PickTeamCopy[s];
    --G.PickCount;
    return true;
}
