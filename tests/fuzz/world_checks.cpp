/*
 * Turns the global game state G into readable fault lines, one per broken rule. Every table is
 * walked by index from 1. Each kingdom's stored city and member counts are compared with tallies
 * taken straight from the city and GeSha tables. Money, alliances, gauges and links are
 * range-checked through InRange.
 */
#include "fuzz/world_checks.h"

#include "state/state.h"

namespace fuzzcheck {

namespace {

std::string Name(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

void InRange(std::vector<std::string>& out, const std::string& who, const char* field, double v, double lo,
             double hi) {
    // Both bounds are inclusive. The value goes through std::to_string(double), so integer fields
    // also print with six decimals: a GeSha 4 whose City is 0 gives "GeSha 4 City 0.000000".
    if (v < lo || v > hi) out.push_back(who + " " + field + " " + std::to_string(v));
}

}  // namespace

std::vector<std::string> WorldFaults() {
    std::vector<std::string> out;
    for (int k = 1; k <= kKingdoms; ++k) {
        const KingdomRecord& K = G.Kingdom[k];
        const std::string who = Name("kingdom", k);
        int cities = 0, members = 0;
        for (int c = 1; c <= kCities; ++c) cities += G.City[c].Owner == k;
        for (int g = 1; g <= kGeSha; ++g) members += G.GeSha[g].Kingdom == k;
        InRange(out, who, "Money", K.Money, 0, 99999);
        // Ally 0 means no ally. An index outside the table, or the kingdom itself, is reported
        // here first, so the mutual check below only reads G.Kingdom at a valid other index.
        if (K.Ally < 0 || K.Ally > kKingdoms || K.Ally == k) {
            out.push_back(who + " Ally " + std::to_string(K.Ally));
        } else if (K.Ally != 0 && G.Kingdom[K.Ally].Ally != k) {
            out.push_back(who + " allied to " + std::to_string(K.Ally) + " which names " +
                          std::to_string(G.Kingdom[K.Ally].Ally));
        }
        // Any Alive value other than 1 counts as fallen.
        if (K.Alive == 1) {
            if (K.CityCount != cities) out.push_back(who + " CityCount " + std::to_string(K.CityCount) + " owns " + std::to_string(cities));
            if (K.GeShaCount != members)
                out.push_back(who + " GeShaCount " + std::to_string(K.GeShaCount) + " members " + std::to_string(members));
        } else {
            if (cities != 0) out.push_back(who + " fallen but owns " + std::to_string(cities));
            if (K.Ally != 0) out.push_back(who + " fallen but allied");
        }
    }
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& S = G.GeSha[g];
        const std::string who = Name("GeSha", g);
        InRange(out, who, "Loyalty", S.Loyalty, 0, 100);
        InRange(out, who, "Hp", S.Hp, 0, 100);
        InRange(out, who, "Fatigue", S.Fatigue, 0, 100);
        InRange(out, who, "Kingdom", S.Kingdom, 0, kKingdoms);
        InRange(out, who, "City", S.City, 1, kCities);
    }
    for (int c = 1; c <= kCities; ++c) InRange(out, Name("city", c), "Owner", G.City[c].Owner, 0, kKingdoms);
    return out;
}

}  // namespace fuzzcheck
