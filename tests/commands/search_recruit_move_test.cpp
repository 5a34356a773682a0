// Commands 5, 10 and 11: a search in the king's city, asking a met free GeSha to join, the
// king's move to a neighbouring city.
#include "commands/command_test_support.h"

namespace {

using cmdtest::CommandTest;
using cmdtest::ListIds;
using cmdtest::Player;
using Seq = std::vector<std::string>;

class Search : public CommandTest {};
class Recruit : public CommandTest {};
class MoveKing : public CommandTest {};

// Who is found in the king's city 1, and what is said.
TEST_F(Search, FindsTheLastFreeUnmetAdultInTheKingsCity) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int found;
        Seq expected;
    };
    auto freeIn = [](int g, int city, int loyalty) {
        G.GeSha[g] = G.GeSha[8];
        G.GeSha[g].City = static_cast<Int>(city);
        G.GeSha[g].Loyalty = static_cast<Int>(loyalty);
    };
    // clang-format off
    const Case cases[] = {
        {"Nobody", [] {}, 0, {"D9", "M9"}},
        {"HighestNumberOfTwo", [&] { freeIn(12, 1, 0), freeIn(40, 1, 0); }, 40, {"D9", "D10", "D11", "M10", "M12"}},
        {"LoyalOne", [&] { freeIn(12, 1, 5); }, 12, {"D9", "D12", "D13", "M11", "M12"}},
        {"NeverAChildTheMetOrAMember",
         [&] {
             freeIn(12, 1, 5);
             G.GeSha[12].Adult = 0;
             freeIn(13, 1, 5);
             G.GeSha[13].Met = 1;
             freeIn(14, 1, 5);
             G.GeSha[14].Kingdom = 2;
             freeIn(15, 3, 5);  // another city
         },
         0, {"D9", "M9"}},
        {"TheKingMovedAway", [&] { freeIn(12, 1, 5), freeIn(15, 3, 5), G.GeSha[1].City = 3; }, 15,
         {"D9", "D12", "D13", "M11", "M12"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmdtest::SmallWorld();
        c.setUp();
        Player p;
        p.Button(5);
        p.Run();
        EXPECT_EQ(p.shown, c.expected);
        EXPECT_EQ(G.FoundGeSha, c.found);
        for (int g = 9; g <= 108; ++g) {
            const bool wasMet = g == 13 && std::string(c.name) == "NeverAChildTheMetOrAMember";
            EXPECT_EQ(G.GeSha[g].Met, g == c.found || wasMet ? 1 : 0) << "GeSha " << g;
        }
        EXPECT_EQ(G.GeSha[8].Met, 0);  // in city 2
        EXPECT_EQ(G.CmdDone[5], 1);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

// She joins with a chance of half her loyalty in percent.
TEST_F(Recruit, HalfHerLoyaltyDecides) {
    struct Case {
        int loyalty, roll;
        bool joins;
    };
    for (const Case& c : {Case{100, 50, true}, Case{100, 51, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << "loyalty " << c.loyalty << ", roll " << c.roll);
        cmdtest::SmallWorld();
        G.GeSha[9] = G.GeSha[7];  // a second met free GeSha
        G.GeSha[9].Loyalty = static_cast<Int>(c.loyalty);
        G.GeSha[9].ActedThisTurn = 1;
        cmdtest::SeedRolls({{1, 100}}, {c.roll});

        Player p;
        p.Button(10);
        p.PressRow(geo::kCmd10GeShaWin, 2);
        p.Run();

        EXPECT_EQ(ListIds(G.GeShaList), (std::vector<int>{7, 9}));
        EXPECT_EQ(p.shown, c.joins ? (Seq{"D28", "D29", "D30", "D31", "M37"})
                                   : (Seq{"D28", "D29", "D32", "D33"}));
        const GeShaRecord& she = G.GeSha[9];
        EXPECT_EQ(G.RecruitGeSha, 9);
        EXPECT_EQ(she.Kingdom, c.joins ? 1 : 0);
        EXPECT_EQ(she.IdKind, c.joins ? 2 : 0);
        EXPECT_EQ(G.Kingdom[1].GeShaCount, c.joins ? 5 : 4);
        EXPECT_EQ(she.Met, 1);
        EXPECT_EQ(she.City, 5);
        EXPECT_EQ(she.Loyalty, c.loyalty);
        EXPECT_EQ(she.ActedThisTurn, 1);
        EXPECT_EQ(G.CmdDone[10], 1);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

// A refused recruit can be asked again on the next turn; a cancel changes nothing.
TEST_F(Recruit, RefusedCanBeAskedAgainNextTurn) {
    G.GeSha[7].Loyalty = 0;
    Player p;
    p.Button(10);
    p.PressIn(geo::kCmd10GeShaWin.cancel);
    p.Do([] { EXPECT_EQ(G.CmdDone[10], 0); });
    p.Button(10);
    p.PressRow(geo::kCmd10GeShaWin, 1);
    p.Do([] {
        EXPECT_EQ(G.CmdEnabled[10], 0);
        for (int i = 1; i <= 12; ++i) G.CmdDone[i] = 0;  // the kingdom's next turn
    });
    p.Button(10);
    p.PressRow(geo::kCmd10GeShaWin, 1);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"D28", "D29", "D32", "D33", "D28", "D29", "D32", "D33"}));
    EXPECT_EQ(G.GeSha[7].Kingdom, 0);
}

// The neighbours are listed in field order whoever owns them; the king may move into a
// hostile city, whose owner stays.
TEST_F(MoveKing, IntoAHostileNeighbour) {
    Player p;
    p.Button(11);
    p.Do([] { EXPECT_EQ(ListIds(G.CityList), (std::vector<int>{2, 3, 5})); });
    p.PressRow(geo::kCmd11CityWin, 2);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"M13"}));
    EXPECT_EQ(G.MoveCity, 3);
    EXPECT_EQ(G.GeSha[1].City, 3);
    EXPECT_EQ(G.City[3].Owner, 2);
    EXPECT_EQ(G.CmdDone[11], 1);
}

// A city without neighbours gives an empty window that only Cancel leaves.
TEST_F(MoveKing, NoNeighbourOnlyCancelLeaves) {
    G.GeSha[1].City = 6;
    Player p;
    p.Button(11);
    p.Press(400, 247);
    p.Do([] { EXPECT_EQ(G.ListCount, 0); });
    p.PressIn(geo::kCmd11CityWin.cancel);
    p.Run();
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(G.GeSha[1].City, 6);
    EXPECT_EQ(G.CmdDone[11], 0);
}

}  // namespace
