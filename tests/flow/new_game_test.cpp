// The new-game set-up: loyalties toward the chosen kingdom, free adults placed at random, the
// first turn.
#include <map>
#include <vector>

#include "flow/flow_test_support.h"

namespace {

// Every GeSha belongs to a kingdom by number (some free), with a loyalty of 77 from the file.
void SpreadWorld() {
    for (int k = 1; k <= 30; ++k) {
        G.Kingdom[k].Alive = 1;
        G.Kingdom[k].King = static_cast<Int>(k);
    }
    for (int g = 1; g <= 108; ++g) {
        GeShaRecord& s = G.GeSha[g];
        s.Kingdom = static_cast<Int>(g % 31);
        s.Loyalty = 77;
        s.Adult = 1;
        s.City = 5;
    }
}

struct LoyaltyCase {
    int era, kingdom;
    std::map<int, int> loyalties;  // GeSha -> start loyalty
};

// clang-format off
const std::vector<LoyaltyCase> kLoyaltyCases = {
    {1, 5, {}},
    {1, 23, {}},
    {2, 5, {{98, 64}}},
    {2, 27, {{6, 64}}},
    {2, 9, {{85, 50}}},
    {2, 24, {{17, 50}}},
    {2, 23, {{10, 60}, {63, 30}, {100, 80}}},
    {2, 6, {{76, 60}}},
    {2, 16, {{76, 30}}},
    {2, 28, {{76, 80}}},
    {2, 26, {}},
    {3, 5, {{98, 45}}},
    {3, 27, {{6, 45}}},
    {3, 9, {{85, 60}, {48, 38}}},
    {3, 14, {{17, 38}}},
    {3, 24, {{17, 60}}},
    {3, 23, {{10, 60}, {63, 30}, {100, 80}}},
    {3, 6, {{76, 60}}},
    {3, 16, {{76, 30}}},
    {3, 26, {{100, 95}}},
    {3, 28, {{76, 80}, {94, 95}, {99, 96}}},
    {3, 2, {}},
    {4, 2, {{100, 45}}},
    {4, 5, {{98, 70}}},
    {4, 6, {{76, 75}}},
    {4, 7, {{100, 50}}},
    {4, 9, {{64, 88}, {48, 56}}},
    {4, 14, {{64, 72}, {17, 56}}},
    {4, 17, {{48, 72}, {17, 88}, {100, 81}}},
    {4, 23, {{100, 83}, {11, 75}}},
    {4, 28, {{76, 83}, {64, 81}}},
    {4, 27, {}},
};
// clang-format on

// Other kingdoms' GeSha start at 0, the player's own and the free keep the file's value, and
// the table's GeSha get theirs whatever kingdom they belong to.
TEST(NewGame, StartLoyalties) {
    for (const LoyaltyCase& c : kLoyaltyCases) {
        flowtest::FreshRun();
        SpreadWorld();
        G.Era = static_cast<Int>(c.era);
        G.PlayerKingdom = static_cast<Int>(c.kingdom);
        NewGameStep();
        for (int g = 1; g <= 108; ++g) {
            int expected = G.GeSha[g].Kingdom == 0 || G.GeSha[g].Kingdom == c.kingdom ? 77 : 0;
            if (auto it = c.loyalties.find(g); it != c.loyalties.end()) expected = it->second;
            ASSERT_EQ(G.GeSha[g].Loyalty, expected)
                << "era " << c.era << " kingdom " << c.kingdom << " GeSha " << g;
        }
    }
}

TEST(NewGame, SetsUpTheFirstTurn) {
    flowtest::FreshRun();
    SpreadWorld();
    G.GeSha[31].Adult = 0;  // a free child keeps the city of the file
    for (int g : {62, 93}) G.GeSha[g].City = 0;
    G.Era = 2;
    G.PlayerKingdom = 9;
    G.Kingdom[9].King = 40;
    G.TurnKingdom = 17;
    NewGameStep();
    EXPECT_EQ(G.TurnKingdom, 1);
    EXPECT_EQ(G.PlayerKing, 40);
    EXPECT_EQ(NextStep, Step::TurnStart);
    EXPECT_EQ(G.GeSha[31].City, 5);
    EXPECT_EQ(G.GeSha[1].City, 5);  // a member keeps hers
    for (int g : {62, 93}) {
        EXPECT_GE(G.GeSha[g].City, 1);
        EXPECT_LE(G.GeSha[g].City, 64);
    }
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
