// Commands 7, 8 and 9, the studies: picking and taking back, the fee, the teacher, loyalty with
// the king and the fatigue shed, and one study closing all three.
#include "commands/command_test_support.h"

namespace {

using cmdtest::CommandTest;
using cmdtest::Player;
using Seq = std::vector<std::string>;

class Study : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        for (int g : {9, 10}) G.GeSha[g] = G.GeSha[4];  // two more retainers
    }
};

std::vector<int> Slots(const Table<Int, 4>& pick) { return {pick[1], pick[2], pick[3], pick[4]}; }

// 239 pays for two: the third pick is refused until one is taken back.
TEST_F(Study, TheTreasuryLimitsThePicks) {
    G.Kingdom[1].Money = 239;
    cmdtest::SeedRolls({{1, 5}, {1, 5}}, {3, 4});
    const ui::ListWindow& w = geo::kCmd7GeShaWin;
    Player p;
    p.Button(7);
    p.PressRow(w, 2);
    p.PressRow(w, 3);
    p.PressRow(w, 4);
    p.Do([] {
        EXPECT_EQ(Slots(G.Study10Pick), (std::vector<int>{4, 5, 0, 0}));
        EXPECT_EQ(G.StudyFee, 160);
        EXPECT_EQ(G.GeShaList[4].Picked, 0);
        EXPECT_EQ(G.HoverOn, 1);
    });
    p.PressRow(w, 2);
    p.Do([] {
        EXPECT_EQ(Slots(G.Study10Pick), (std::vector<int>{5, 0, 0, 0}));
        EXPECT_EQ(G.Study10Count, 1);
        EXPECT_EQ(G.StudyFee, 80);
        EXPECT_EQ(G.GeShaList[2].Picked, 0);
    });
    p.PressRow(w, 4);
    p.PressIn(w.confirm);
    p.Run();

    EXPECT_EQ(p.shown, (Seq{"M19", "M21", "M24:3@5", "M24:4@9"}));
    EXPECT_EQ(G.Kingdom[1].Money, 79);
    EXPECT_EQ(G.GeSha[5].Fatigue, 7);
    EXPECT_EQ(G.GeSha[9].Fatigue, 6);
    EXPECT_EQ(G.GeSha[4].Fatigue, 10);
    EXPECT_EQ(G.GeSha[5].Loyalty, 95);  // without the king nobody gains loyalty
    for (int i : {7, 8, 9}) {
        EXPECT_EQ(G.CmdDone[i], 1);
        EXPECT_EQ(G.CmdEnabled[i], 0);
    }
}

// A fifth pick is refused; a pick taken back closes its gap; OK without a pick does nothing
// and Cancel takes no money.
TEST_F(Study, FourAtMostAndTheGapCloses) {
    const ui::ListWindow& w = geo::kCmd8GeShaWin;
    Player p;
    p.Button(8);
    p.PressIn(w.confirm);  // nothing picked yet
    for (int pos = 1; pos <= 5; ++pos) p.PressRow(w, pos);
    p.Do([] {
        EXPECT_EQ(Slots(G.Study11Pick), (std::vector<int>{1, 4, 5, 9}));
        EXPECT_EQ(G.Study11HasKing, 1);
    });
    p.PressRow(w, 2);
    p.Do([] { EXPECT_EQ(Slots(G.Study11Pick), (std::vector<int>{1, 5, 9, 0})); });
    p.PressRow(w, 1);
    p.Do([] {
        EXPECT_EQ(Slots(G.Study11Pick), (std::vector<int>{5, 9, 0, 0}));
        EXPECT_EQ(G.Study11HasKing, 0);
    });
    p.PressRow(w, 5);
    p.Do([] {
        EXPECT_EQ(Slots(G.Study11Pick), (std::vector<int>{5, 9, 10, 0}));
        EXPECT_EQ(G.StudyFee, 240);
    });
    p.PressIn(w.cancel);
    p.Run();

    EXPECT_EQ(p.shown, (Seq{"M26"}));
    EXPECT_EQ(G.Kingdom[1].Money, 1000);
    for (int g : {1, 4, 5, 9, 10}) EXPECT_EQ(G.GeSha[g].Fatigue, 10);
    EXPECT_EQ(G.CmdDone[8], 0);
}

// Held on a row, the button picks and takes back in turn, one change a frame.
TEST_F(Study, AHeldButtonTogglesTheRow) {
    const ui::ListWindow& w = geo::kCmd9GeShaWin;
    Player p;
    p.Button(9);
    p.PressRow(w, 3, 2);
    p.Do([] {
        EXPECT_EQ(G.Study12Count, 0);
        EXPECT_EQ(G.GeShaList[3].Picked, 0);
    });
    p.PressRow(w, 3, 3);
    p.Do([] {
        EXPECT_EQ(G.Study12Count, 1);
        EXPECT_EQ(G.GeShaList[3].Picked, 1);
    });
    p.PressIn(w.cancel);
    p.Run();
}

// A row marked as picked whose GeSha is in no slot only loses its mark: the picks and the
// fee stay as they were.
TEST_F(Study, AMarkWithoutItsPickOnlyLosesTheMark) {
    const ui::ListWindow& w = geo::kCmd7GeShaWin;
    Player p;
    p.Button(7);
    p.PressRow(w, 2);
    p.Do([] { G.GeShaList[3].Picked = 1; });
    p.PressRow(w, 3);
    p.Do([] {
        EXPECT_EQ(G.GeShaList[3].Picked, 0);
        EXPECT_EQ(Slots(G.Study10Pick), (std::vector<int>{4, 0, 0, 0}));
        EXPECT_EQ(G.Study10Count, 1);
        EXPECT_EQ(G.StudyFee, 80);
    });
    p.PressIn(w.cancel);
    p.Run();
}

struct Case {
    const char* name;
    int command;
    std::vector<int> rows;  // list positions picked, in order (1 king, 2-5 GeSha 4, 5, 9, 10)
    std::function<void()> setUp;
    cmdtest::Ranges ranges;
    std::vector<int> draws;
    Seq expected;
    std::vector<std::pair<int, int>> fatigueAfter, loyaltyAfter;
};

constexpr std::pair<int, int> kSlot{1, 4}, kRelief{1, 5}, kGain{7, 10};

// clang-format off
const Case kCarryOut[] = {
    {"AloneWithoutFatigue", 7, {2}, [] { G.GeSha[4].Fatigue = 0; },
     {kRelief}, {2},
     {"D23@4"}, {{4, 0}}, {{4, 60}}},
    {"AloneWithTheSkill", 8, {3}, [] { G.GeSha[5].Skill[11] = 1; },
     {}, {},
     {"D25@5", "M30:10@5"}, {{5, 0}}, {{5, 95}}},
    {"KingAndTwoRetainersWithoutTheSkill", 8, {1, 2, 3}, [] {},
     {kGain, kGain, kRelief, kRelief, kRelief}, {8, 9, 2, 3, 5},
     {"M27", "M29:8@4", "M29:5@5", "M30:2@1", "M30:3@4", "M30:5@5"},
     {{1, 8}, {4, 7}, {5, 5}}, {{4, 68}, {5, 100}}},
    {"RetainerAtFullLoyaltyShowsNothing", 7, {3, 1}, [] { G.GeSha[5].Loyalty = 100; },
     {kGain, kRelief, kRelief}, {7, 1, 1},
     {"M21", "M24:1@5", "M24:1@1"}, {{5, 9}, {1, 9}}, {{5, 100}}},
    {"TeacherShedsAllHerFatigue", 9, {2, 3}, [] {
         G.GeSha[4].Skill[12] = 1;
         G.GeSha[4].Fatigue = 6;
     },
     {kSlot, kRelief}, {1, 2},
     {"M33", "D26@4", "M34", "M36:6@4", "M36:2@5"}, {{4, 0}, {5, 8}}, {}},
    {"TeacherDrawnAmongTwo", 9, {2, 3, 4}, [] { G.GeSha[4].Skill[12] = G.GeSha[9].Skill[12] = 1; },
     {kSlot, kSlot, kSlot, kRelief}, {2, 4, 3, 1},
     {"M33", "D26@9", "M34", "M36:10@4", "M36:1@5", "M36:10@9"}, {{4, 0}, {5, 9}, {9, 0}}, {}},
};
// clang-format on

TEST_F(Study, CarryingOut) {
    for (const Case& c : kCarryOut) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setUp();
        cmdtest::SeedRolls(c.ranges, c.draws);
        const ui::ListWindow& w = c.command == 7   ? geo::kCmd7GeShaWin
                                  : c.command == 8 ? geo::kCmd8GeShaWin
                                                   : geo::kCmd9GeShaWin;

        Player p;
        p.Button(c.command);
        for (int pos : c.rows) p.PressRow(w, pos);
        p.PressIn(w.confirm);
        p.Run();

        EXPECT_EQ(p.shown, c.expected);
        for (auto [g, v] : c.fatigueAfter) EXPECT_EQ(G.GeSha[g].Fatigue, v) << "fatigue of " << g;
        for (auto [g, v] : c.loyaltyAfter) EXPECT_EQ(G.GeSha[g].Loyalty, v) << "loyalty of " << g;
        EXPECT_EQ(G.Kingdom[1].Money, 1000 - 80 * static_cast<int>(c.rows.size()));
        TurnFrame();
        for (int i : {7, 8, 9}) EXPECT_EQ(G.CmdEnabled[i], 0) << "command " << i;
        EXPECT_EQ(G.CmdEnabled[1], 1);  // a studying GeSha may still work
        // Exactly the seeded draws were used.
        const double after = rt_rnd();
        cmdtest::SeedRolls(c.ranges, c.draws);
        for (size_t i = 0; i < c.ranges.size(); ++i) rt_rnd();
        EXPECT_EQ(rt_rnd(), after);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

}  // namespace
