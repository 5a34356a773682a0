/*
 * Checks the global game state G against its rules and returns one readable line for each rule
 * broken. A pass over cities tallies how many each owner holds, and a pass over GeSha tallies
 * members per kingdom and checks the three gauges. A final pass compares each kingdom's stored
 * counts with those tallies and checks its money, its alliance and its life flag. Owner or kingdom
 * 0 is tallied in slot 0, which no kingdom is compared against.
 */
#include "support/invariants.h"

#include "state/state.h"

namespace testsupport {

namespace {

std::string Kingdom(int k) { return "kingdom " + std::to_string(k) + ": "; }
std::string GeSha(int g) { return "GeSha " + std::to_string(g) + ": "; }

// Inclusive at both ends, so a gauge of exactly 0 or 100 passes.
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

std::vector<std::string> BrokenInvariants() {
    std::vector<std::string> broken;
    // Sized kKingdoms + 1 so kingdom numbers index directly; slot 0 takes cities with no owner and
    // GeSha of no kingdom.
    int cities[kKingdoms + 1] = {};
    int members[kKingdoms + 1] = {};
    for (int c = 1; c <= kCities; ++c) {
        const int o = G.City[c].Owner;
        // An owner outside 0..kKingdoms is reported and not tallied, so it never indexes past the
        // array.
        if (o < 0 || o > kKingdoms)
            broken.push_back("city " + std::to_string(c) + ": owner " + std::to_string(o));
        else
            ++cities[o];
    }
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& s = G.GeSha[g];
        if (s.Kingdom < 0 || s.Kingdom > kKingdoms)
            broken.push_back(GeSha(g) + "kingdom " + std::to_string(s.Kingdom));
        else
            ++members[s.Kingdom];
        if (!Within(s.Hp, 0, 100)) broken.push_back(GeSha(g) + "Hp " + std::to_string(s.Hp));
        if (!Within(s.Fatigue, 0, 100))
            broken.push_back(GeSha(g) + "Fatigue " + std::to_string(s.Fatigue));
        if (!Within(s.Loyalty, 0, 100))
            broken.push_back(GeSha(g) + "Loyalty " + std::to_string(s.Loyalty));
    }
    for (int k = 1; k <= kKingdoms; ++k) {
        const KingdomRecord& r = G.Kingdom[k];
        if (r.CityCount != cities[k])
            broken.push_back(Kingdom(k) + "CityCount " + std::to_string(r.CityCount) + ", owns " +
                             std::to_string(cities[k]));
        // A fall leaves the count as it was; only a living kingdom's must match.
        if (r.Alive == 1 && r.GeShaCount != members[k])
            broken.push_back(Kingdom(k) + "GeShaCount " + std::to_string(r.GeShaCount) +
                             ", members " + std::to_string(members[k]));
        if (!Within(r.Money, 0, 99999))
            broken.push_back(Kingdom(k) + "Money " + std::to_string(r.Money));
        // Ally 0 means none; naming itself or a number out of range is reported, and only then is
        // the reverse check skipped, so G.Kingdom[r.Ally] is always a valid index.
        if (r.Ally < 0 || r.Ally > kKingdoms || r.Ally == k)
            broken.push_back(Kingdom(k) + "ally " + std::to_string(r.Ally));
        else if (r.Ally != 0 && G.Kingdom[r.Ally].Ally != k)
            broken.push_back(Kingdom(k) + "ally " + std::to_string(r.Ally) + " names " +
                             std::to_string(G.Kingdom[r.Ally].Ally));
        // For example, a kingdom with Alive 0 that still owns 2 cities reports "fallen but holds 2
        // cities, 0 GeSha, ally 0".
        if (r.Alive == 0 && (cities[k] != 0 || members[k] != 0 || r.Ally != 0))
            broken.push_back(Kingdom(k) + "fallen but holds " + std::to_string(cities[k]) +
                             " cities, " + std::to_string(members[k]) + " GeSha, ally " +
                             std::to_string(r.Ally));
        if (r.Alive != 0 && r.Alive != 1)
            broken.push_back(Kingdom(k) + "Alive " + std::to_string(r.Alive));
    }
    return broken;
}

}  // namespace testsupport
