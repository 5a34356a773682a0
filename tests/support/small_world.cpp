/*
 * Builder calls that write straight into the global state G and return the World for chaining.
 * Only GeSha clears the record it sets, so a test starts from a cleared state and names the rest.
 * Count must follow the City and GeSha calls, because nothing else touches CityCount or
 * GeShaCount.
 */
#include "support/small_world.h"

namespace testsupport {

World& World::Date(int year, int month, int season) {
    G.Year = static_cast<Int>(year);
    G.Month = static_cast<Int>(month);
    G.Season = static_cast<Int>(season);
    return *this;
}

World& World::Player(int k) {
    G.PlayerKingdom = static_cast<Int>(k);
    // The king's GeSha number is the kingdom number.
    G.PlayerKing = static_cast<Int>(k);
    return *this;
}

World& World::Turn(int k) {
    G.TurnKingdom = static_cast<Int>(k);
    return *this;
}

World& World::Kingdom(int k, Real money) {
    G.Kingdom[k].Alive = 1;
    G.Kingdom[k].King = static_cast<Int>(k);
    G.Kingdom[k].Money = money;
    return *this;
}

World& World::City(int c, int owner, Real value) {
    G.City[c].Owner = static_cast<Int>(owner);
    G.City[c].Value = value;
    return *this;
}

World& World::Border(int a, std::initializer_list<int> neighbours) {
    int slot = 1;
    // Writes slots from 1 in list order and leaves the remaining slots and city b's own table as
    // they were; Border(1, {2, 3}) sets slots 1 and 2 of city 1.
    for (int b : neighbours) G.City[a].Neighbour[slot++] = static_cast<Int>(b);
    return *this;
}

World& World::Link(int a, int b) {
    // Each direction scans slots 1 to 6: a slot already naming the other city stops the scan, so
    // linking twice adds no duplicate; otherwise the first zero slot takes it, and with six full
    // slots nothing is added.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        for (int j = 1; j <= 6; ++j) {
            if (G.City[from].Neighbour[j] == to) break;
            if (G.City[from].Neighbour[j] == 0) {
                G.City[from].Neighbour[j] = static_cast<Int>(to);
                break;
            }
        }
    }
    return *this;
}

World& World::Box(int c, int x1, int y1, int x2, int y2) {
    CityRecord& r = G.City[c];
    r.HitX1 = static_cast<Int>(x1);
    r.HitY1 = static_cast<Int>(y1);
    r.HitX2 = static_cast<Int>(x2);
    r.HitY2 = static_cast<Int>(y2);
    return *this;
}

World& World::Marks(int c, int markX, int markY, int flagX, int flagY) {
    CityRecord& r = G.City[c];
    r.MarkX = static_cast<Int>(markX);
    r.MarkY = static_cast<Int>(markY);
    r.FlagX = static_cast<Int>(flagX);
    r.FlagY = static_cast<Int>(flagY);
    return *this;
}

GeShaRecord& World::GeSha(int g, int k, int idKind, int c, int age) {
    GeShaRecord& s = G.GeSha[g];
    // Cleared first, so every field not set here is zero; with age 0, Age, Adult and Hp also stay
    // zero.
    s = {};
    s.Kingdom = static_cast<Int>(k);
    s.IdKind = static_cast<Int>(idKind);
    s.City = static_cast<Int>(c);
    if (age > 0) {
        s.Age = static_cast<Int>(age);
        s.Adult = 1;
        s.Hp = 100;
    }
    return s;
}

World& World::Abilities(int g, Real a) {
    for (int i = 1; i <= 3; ++i) G.GeSha[g].Ability[i] = a;
    return *this;
}

World& World::Count() {
    // Zeroed before tallying, so calling Count again gives the same counts; owners and kingdoms of
    // 0 are skipped.
    for (int k = 1; k <= kKingdoms; ++k) G.Kingdom[k].CityCount = G.Kingdom[k].GeShaCount = 0;
    for (int c = 1; c <= kCities; ++c)
        if (G.City[c].Owner > 0) ++G.Kingdom[G.City[c].Owner].CityCount;
    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Kingdom > 0) ++G.Kingdom[G.GeSha[g].Kingdom].GeShaCount;
    return *this;
}

}  // namespace testsupport
