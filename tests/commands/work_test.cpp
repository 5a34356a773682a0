// Command 1, work: the worker and city windows, the gains with their caps, Cancel and scrolling.
#include <cmath>

#include "commands/command_test_support.h"

namespace {

using cmdtest::CommandTest;
using cmdtest::ListIds;
using cmdtest::Player;
using Seq = std::vector<std::string>;

class Work : public CommandTest {};

// The road of one work action from the button: the retainer 4 works in city 2.
TEST_F(Work, FromTheButtonToTheLastMessage) {
    G.GeSha[9] = G.GeSha[4];  // too tired to work
    G.GeSha[9].Fatigue = 100;
    G.GeSha[10] = G.GeSha[4];  // worked already this turn
    G.GeSha[10].ActedThisTurn = 1;
    G.GeSha[11] = G.GeSha[2];  // another kingdom's
    const double seed = 4242;
    rt_randomize(seed);

    Player p;
    p.Button(1);
    p.PressRow(geo::kCmd1GeShaWin, 2);
    p.PressRow(geo::kCmd1CityWin, 2);
    p.Run();

    // The draws in their order: the retainer's words, r1, r2, r3, the fatigue.
    rt_randomize(seed);
    const int words = RandomFromTo(3, 5);
    const double r1 = rt_rnd(), r2 = rt_rnd();
    const double money = std::floor((800 + 1000 * r1) / (10 * r2 + 23));
    const double r3 = rt_rnd();
    const int hp = static_cast<int>(std::floor(((60.0 + 70 + 80) / 3 + 20 * r3) / 5));
    const int fatigue = RandomFromTo(1, 9);

    EXPECT_EQ(ListIds(G.GeShaList), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(ListIds(G.CityList), (std::vector<int>{1, 2}));
    using cmdtest::Str;
    EXPECT_EQ(p.shown, (Seq{"D1", "D2", Str("D", words), "M1", Str("M2:", money), Str("M3:", hp),
                            Str("M4:", fatigue)}));
    EXPECT_EQ(G.PickedGeSha, 4);
    EXPECT_EQ(G.PickedCity, 2);
    EXPECT_EQ(G.Kingdom[1].Money, 1000 + money);
    EXPECT_EQ(G.GeSha[4].Hp, 50 + hp);
    EXPECT_EQ(G.GeSha[4].Fatigue, 10 + fatigue);
    EXPECT_EQ(G.GeSha[4].ActedThisTurn, 1);
    EXPECT_EQ(G.CmdDone[1], 1);
    EXPECT_EQ(G.CmdEnabled[1], 0);
}

// Each gain stops at its cap and its message shows what was added; a value at its cap gets
// nothing and no message. The king works (his words are always dialog 5).
TEST_F(Work, GainsStopAtTheirCaps) {
    struct Case {
        const char* name;
        Real money;
        int hp, fatigue;
        Seq expected;
        Real moneyAfter;
        int hpAfter, fatigueAfter;
    };
    // City 1 is worth 10000 here: at least 303 money, 12 to 16 Hp; the fatigue draw is seeded 7.
    // clang-format off
    const Case cases[] = {
        {"TreasuryNearlyFull", 99990, 50, 10, {"D1", "D2", "D5", "M1", "M2:9", "M3:*", "M4:7"}, 99999, -1, 17},
        {"TreasuryFull", 99999, 50, 10, {"D1", "D2", "D5", "M1", "M3:*", "M4:7"}, 99999, -1, 17},
        {"TreasuryAboveTheCap", 100500, 50, 10, {"D1", "D2", "D5", "M1", "M3:*", "M4:7"}, 100500, -1, 17},
        {"HealthFullTiredWorker", 1000, 100, 95, {"D1", "D2", "D5", "M1", "M2:*", "M4:5"}, -1, 100, 100},
        {"HealthNearlyFull", 1000, 98, 93, {"D1", "D2", "D5", "M1", "M2:*", "M3:2", "M4:7"}, -1, 100, 100},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmdtest::SmallWorld();
        G.City[1].Value = 10000;
        G.Kingdom[1].Money = c.money;
        G.GeSha[1].Hp = static_cast<Int>(c.hp);
        G.GeSha[1].Fatigue = static_cast<Int>(c.fatigue);
        // r1, r2, r3 as whole numbers 1-100, then the fatigue gain.
        cmdtest::SeedRolls({{1, 100}, {1, 100}, {1, 100}, {1, 9}},
                           [](auto v) { return v[3] == 7; });

        Player p;
        p.Button(1);
        p.PressRow(geo::kCmd1GeShaWin, 1);
        p.PressRow(geo::kCmd1CityWin, 1);
        p.Run();

        ASSERT_EQ(p.shown.size(), c.expected.size()) << ::testing::PrintToString(p.shown);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const std::string& want = c.expected[i];
            if (want.back() == '*')
                EXPECT_EQ(p.shown[i].substr(0, want.size() - 1), want.substr(0, want.size() - 1));
            else
                EXPECT_EQ(p.shown[i], want);
        }
        if (c.moneyAfter >= 0) {
            EXPECT_EQ(G.Kingdom[1].Money, c.moneyAfter);
        }
        if (c.hpAfter >= 0) {
            EXPECT_EQ(G.GeSha[1].Hp, c.hpAfter);
        }
        EXPECT_EQ(G.GeSha[1].Fatigue, c.fatigueAfter);
        EXPECT_GE(G.WorkMoney, 0);
        EXPECT_EQ(G.CmdDone[1], 1);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

// A member of no rank (only edited data makes one) speaks as a retainer, never with no dialog.
TEST_F(Work, MemberOfNoRankSpeaksAsARetainer) {
    G.GeSha[4].IdKind = 0;
    cmdtest::SeedRolls({{3, 5}}, {4});
    Player p;
    p.Button(1);
    p.PressRow(geo::kCmd1GeShaWin, 2);
    p.PressRow(geo::kCmd1CityWin, 1);
    p.Run();
    ASSERT_GE(p.shown.size(), 4u);
    EXPECT_EQ((Seq{p.shown.begin(), p.shown.begin() + 4}), (Seq{"D1", "D2", "D4", "M1"}));
}

// Cancel in either window leaves everything as it was and the command usable; it then runs.
TEST_F(Work, CancelChangesNothingAndTheCommandStaysUsable) {
    Player p;
    p.Button(1);
    p.PressIn(geo::kCmd1GeShaWin.cancel);
    p.Do([] {
        EXPECT_EQ(G.CmdDone[1], 0);
        EXPECT_EQ(G.CmdEnabled[1], 1);
    });
    p.Button(1);
    p.PressRow(geo::kCmd1GeShaWin, 3);
    p.PressIn(geo::kCmd1CityWin.cancel);
    p.Do([] {
        EXPECT_EQ(G.Kingdom[1].Money, 1000);
        EXPECT_EQ(G.GeSha[5].Hp, 50);
        EXPECT_EQ(G.GeSha[5].Fatigue, 10);
        EXPECT_EQ(G.GeSha[5].ActedThisTurn, 0);
        EXPECT_EQ(G.CmdDone[1], 0);
        EXPECT_EQ(G.HoverOn, 1);
    });
    p.Button(1);
    p.PressRow(geo::kCmd1GeShaWin, 3);
    p.PressRow(geo::kCmd1CityWin, 1);
    p.Run();

    ASSERT_GE(p.shown.size(), 5u);
    EXPECT_EQ((Seq{p.shown.begin(), p.shown.begin() + 5}), (Seq{"D1", "D1", "D2", "D1", "D2"}));
    EXPECT_EQ(G.GeSha[5].ActedThisTurn, 1);
    EXPECT_GT(G.Kingdom[1].Money, 1000);
    EXPECT_EQ(G.CmdDone[1], 1);
}

// The button is read as held: one long press on the first worker row also closes dialog 2,
// takes the city under it and runs through every message.
TEST_F(Work, OneLongPressRunsThroughTheWholeCommand) {
    Player p;
    p.Button(1);
    p.PressRow(geo::kCmd1GeShaWin, 1, 60);
    p.Run();
    ASSERT_EQ(p.shown.size(), 7u);
    EXPECT_EQ((Seq{p.shown.begin(), p.shown.begin() + 4}), (Seq{"D1", "D2", "D5", "M1"}));
    EXPECT_EQ(G.PickedGeSha, 1);
    EXPECT_EQ(G.PickedCity, 1);
    EXPECT_EQ(G.CmdDone[1], 1);
}

// A list of 13 workers: a held arrow scrolls one row a frame up to the ends, and a row far down
// is picked by its list position.
TEST_F(Work, ArrowsScrollTheWorkersToTheEnds) {
    for (int g = 20; g < 30; ++g) {
        G.GeSha[g] = G.GeSha[4];
        G.GeSha[g].Hp = static_cast<Int>(g);
    }
    Player p;
    p.Button(1);
    p.Do([] {
        EXPECT_EQ(G.ListCount, 13);
        EXPECT_EQ(G.ListFirst, 1);
        EXPECT_EQ(G.ListLast, 10);
    });
    p.PressIn(geo::kCmd1GeShaWin.Down(), 8);
    p.Do([] {
        EXPECT_EQ(G.ListFirst, 4);
        EXPECT_EQ(G.ListLast, 13);
    });
    p.PressIn(geo::kCmd1GeShaWin.Up());
    p.Do([] { EXPECT_EQ(G.ListFirst, 3); });
    p.PressIn(geo::kCmd1GeShaWin.Up(), 8);
    p.Do([] {
        EXPECT_EQ(G.ListFirst, 1);
        EXPECT_EQ(G.ListLast, 10);
    });
    p.PressIn(geo::kCmd1GeShaWin.Down());
    p.PressIn(geo::kCmd1GeShaWin.Down());
    p.PressRow(geo::kCmd1GeShaWin, 12);  // GeSha 28
    p.PressIn(geo::kCmd1CityWin.cancel);
    p.Run();
    EXPECT_EQ(G.PickedGeSha, 28);
    EXPECT_EQ(G.CmdDone[1], 0);
}

// The button counts children, the list does not: a kingdom whose only rested members are
// children gets an empty list that only Cancel leaves.
TEST_F(Work, EmptyWorkerListOnlyCancelLeaves) {
    for (int g : {1, 4, 5}) G.GeSha[g].ActedThisTurn = 1;
    Player p;
    p.Button(1);
    p.Do([] { EXPECT_EQ(G.ListCount, 0); });
    p.Press((geo::kCmd1GeShaWin.rowX1 + geo::kCmd1GeShaWin.rowX2) / 2, 247);
    p.PressIn(geo::kCmd1GeShaWin.cancel);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"D1"}));
    EXPECT_EQ(G.CmdDone[1], 0);
}

}  // namespace
