#include "state/rules.h"

Int DrawComputerTeam(Table<Int, 3>& team, int k) {
    for (int s = 1; s <= 3; ++s) team[s] = 0;
    int members = 0;
    for (int g = 1; g <= kGeSha; ++g) {
        G.GeSha[g].InTeam = 0;
        if (G.GeSha[g].Kingdom == k) ++members;
    }
    G.TeamDrawCount = 0;
    if (G.Kingdom[k].GeShaCount <= 3 || members < 3) {
        for (int g = 1; g <= kGeSha && G.TeamDrawCount < 3; ++g) {
            if (G.GeSha[g].Kingdom != k) continue;
            ++G.TeamDrawCount;
            team[G.TeamDrawCount] = static_cast<Int>(g);
            G.GeSha[g].InTeam = 1;
        }
        return G.TeamDrawCount;
    }
    // At least three members exist, so the draw always fills the team.
    while (G.TeamDrawCount < 3) {
        G.RandomGeSha = RandomFromTo(1, kGeSha);
        GeShaRecord& s = G.GeSha[G.RandomGeSha];
        if (s.Kingdom == k && s.InTeam == 0) {
            ++G.TeamDrawCount;
            team[G.TeamDrawCount] = G.RandomGeSha;
            s.InTeam = 1;
        }
    }
    return G.TeamDrawCount;
}

void FallKingdom(int k) {
    G.Kingdom[k].Alive = 0;
    for (int j = 1; j <= kKingdoms; ++j) {
        KingdomRecord& other = G.Kingdom[j];
        if (j == k || other.Ally == k) {
            other.Ally = 0;
            other.AllyUntilYear = 0;
            other.AllyUntilMonth = 0;
        }
    }
    for (int g = 1; g <= kGeSha; ++g) {
        GeShaRecord& gs = G.GeSha[g];
        if (gs.Kingdom != k) continue;
        gs.Kingdom = 0;
        gs.IdKind = 0;
        gs.Met = 0;
    }
}
