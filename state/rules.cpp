/*
 * Applies the shared world rules by reading and writing G directly. TakeCity moves a city and both
 * kingdoms' counts, and calls FallKingdom once the loser reaches zero. GainFatigue, RaiseLoyalty
 * and LowerLoyalty draw their random number before checking the GeSha number, so a bad number
 * still uses one draw.
 */
#include "state/rules.h"

#include <utility>

// Owner 0 passes even when k has an ally: with ally 5, owner 0 gives 0 != 5, so true; only owner 5
// is refused.
bool MayAttack(int k, int c) {
    if (!IsCity(c)) return false;
    const int owner = G.City[c].Owner;
    if (owner == k) return false;
    const int ally = G.Kingdom[k].Ally;
    return ally == 0 || owner != ally;
}

bool MayAttackFrom(int k, int c) {
    if (G.City[c].Owner != k) return false;
    // Empty neighbour slots hold 0, which MayAttack rejects through IsCity.
    for (int j = 1; j <= 6; ++j)
        if (MayAttack(k, G.City[c].Neighbour[j])) return true;
    return false;
}

bool TakeCity(int k, int c) {
    if (!IsCity(c)) return false;
    const int from = G.City[c].Owner;
    G.City[c].Owner = static_cast<Int>(k);
    if (IsKingdom(k)) ++G.Kingdom[k].CityCount;
    // Capturing an unowned city (from 0) only raises the taker's count; an owner's count of 1
    // drops to 0 and ends that kingdom.
    if (!IsKingdom(from)) return false;
    // At or below 0: a count already out of step with the map (a damaged save) still ends
    // the kingdom instead of counting on below 0.
    if (--G.Kingdom[from].CityCount > 0) return false;
    FallKingdom(from);
    return true;
}

Int DrawComputerTeam(Table<Int, 3>& team, int k) {
    for (int s = 1; s <= 3; ++s) team[s] = 0;
    int members = 0;
    for (int g = 1; g <= kGeSha; ++g) {
        // InTeam is cleared for every GeSha, so the random draw below sees all of k's members as
        // free.
        G.GeSha[g].InTeam = 0;
        if (G.GeSha[g].Kingdom == k) ++members;
    }
    G.TeamDrawCount = 0;
    if (G.Kingdom[k].GeShaCount <= 3 || members < 3) {
        // Number order: members 4 and 9 give the team {4, 9, 0} and a result of 2.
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
        // Redrawn until three distinct members are found; InTeam keeps one GeSha from filling two
        // slots.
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
        // j == k clears the fallen kingdom's own alliance; the city map is left to TakeCity, which
        // has already moved the last city.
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

bool IsFit(int g) { return IsGeSha(g) && G.GeSha[g].Hp >= 1; }

Int FitMembers(const Table<Int, 3>& team) {
    Int n = 0;
    for (int s = 1; s <= 3; ++s)
        if (IsFit(team[s])) ++n;
    return n;
}

void GainFatigue(int g) {
    const int gain = RandomFromTo(1, 5);
    if (!IsGeSha(g)) return;
    Int& f = G.GeSha[g].Fatigue;
    // Fatigue 98 with a gain of 4 stops at 100.
    f = static_cast<Int>(f + gain > 100 ? 100 : f + gain);
}

void ReviveTeams() {
    for (const Table<Int, 3>* team : {&G.AtkTeam, &G.DefTeam})
        for (int s = 1; s <= 3; ++s) {
            const int g = (*team)[s];
            if (IsGeSha(g) && G.GeSha[g].Hp == 0) G.GeSha[g].Hp = 20;
        }
}

void MakeAlliance(int a, int b) {
    for (auto [self, partner] : {std::pair{a, b}, std::pair{b, a}}) {
        KingdomRecord& r = G.Kingdom[self];
        r.Ally = static_cast<Int>(partner);
        // Year 1625, month 10 gives 1626, month 10 on both sides.
        r.AllyUntilYear = G.Year + 1;
        r.AllyUntilMonth = G.Month;
    }
}

Int RaiseLoyalty(int g) {
    const Int gain = RandomFromTo(7, 10);
    if (!IsGeSha(g)) return 0;
    Int& loyalty = G.GeSha[g].Loyalty;
    // Loyalty 95 and a gain of 8 apply 5, ending at 100.
    const Int applied = loyalty + gain > 100 ? static_cast<Int>(100 - loyalty) : gain;
    loyalty = static_cast<Int>(loyalty + applied);
    return applied;
}

Int LowerLoyalty(int g) {
    const Int loss = RandomFromTo(1, 6);
    if (!IsGeSha(g)) return 0;
    Int& loyalty = G.GeSha[g].Loyalty;
    // Loyalty 3 and a loss of 5 apply 3, ending at 0.
    const Int applied = loyalty < loss ? loyalty : loss;
    loyalty = static_cast<Int>(loyalty - applied);
    return applied;
}

WorkYield DrawWorkYield(int g, int c) {
    // In the written order, each step a 64-bit real, the floor taken last.
    const Real r1 = rt_rnd();
    const Real r2 = rt_rnd();
    // Value 2000 with r1 = r2 = 0.5 gives 2500 / 28, about 89.3, floored to 89.
    const Real money = (G.City[c].Value + 1000.0 * r1) / (10.0 * r2 + 23.0);
    const GeShaRecord& s = G.GeSha[g];
    const Real r3 = rt_rnd();
    const Real hp = ((s.Ability[1] + s.Ability[2] + s.Ability[3]) / 3.0 + 20.0 * r3) / 5.0;
    const Int fatigue = RandomFromTo(1, 9);
    // Abilities 30, 40 and 50 with r3 = 0.5 give (40 + 10) / 5 = 10 health; the floor is taken
    // before the 16-bit rounding.
    return {INT(money), RoundToInt(INT(hp)), fatigue};
}
