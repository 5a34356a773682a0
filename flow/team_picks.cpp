/*
 * Builds the team pick list and takes picks back; PickTeam slots 1 to 3 hold the picked GeSha
 * packed from slot 1, and PickCount counts them.
 */
#include "flow/team_picks.h"

#include "interface/list_window.h"

void FillTeamPickList() {
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = 0;
    G.PickCount = 0;
    ui::FillList(ui::ListTable::GeSha, [](int g) {
        const GeShaRecord& gs = G.GeSha[g];
        return gs.Adult == 1 && gs.Kingdom == G.PlayerKingdom && gs.ActedThisTurn == 0;
    });
}

bool TakeBackPick(ListEntry& row) {
    row.Picked = 0;
    G.UnpickSlot = 0;
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] != 0 && G.PickTeam[s] == row.Id) G.UnpickSlot = static_cast<Int>(s);
    if (G.UnpickSlot == 0) return false;
    for (int s = 1; s <= 3; ++s) G.PickTeamCopy[s] = 0;
    int n = 0;
    // Packs the kept picks forward in their order: picks a, b, c with slot 2 taken back become a,
    // c, 0.
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] != 0 && s != G.UnpickSlot) G.PickTeamCopy[++n] = G.PickTeam[s];
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = G.PickTeamCopy[s];
    --G.PickCount;
    return true;
}
