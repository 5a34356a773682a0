// Commands 2 and 3: an alliance proposal and a visit, their rolls both ways, their caps.
#include "commands/command_test_support.h"

namespace {

using cmdtest::CommandTest;
using cmdtest::ListIds;
using cmdtest::Player;
using Seq = std::vector<std::string>;

// Both fixtures inherit CommandTest's SetUp, which builds the small world, and its TearDown, which
// fails the test on any runtime error report.
class Alliance : public CommandTest {};
class Visit : public CommandTest {};

// The king of kingdom 2 accepts with a chance of half his loyalty in percent.
TEST_F(Alliance, HalfTheKingsLoyaltyDecides) {
    struct Case {
        int loyalty, roll;
        bool accepted;
    };
    // These five dialogs come before the answer, so every case shows them whatever the roll.
    const Seq asked{"D34", "D35", "D36", "D37", "D38"};
    // The cases show that the half is rounded down. Loyalty 100 gives 50, so a roll of 50 is
    // accepted and 51 is refused. Loyalty 1 gives 0, so even a roll of 1 is refused. Loyalty 3
    // gives 1, so a roll of 1 is accepted.
    for (const Case& c :
         {Case{100, 50, true}, Case{100, 51, false}, Case{1, 1, false}, Case{3, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << "loyalty " << c.loyalty << ", roll " << c.roll);
        // SetUp runs once per test, so each case rebuilds the world. Otherwise an alliance or a
        // done command from the case before would carry over.
        cmdtest::SmallWorld();
        G.GeSha[2].Loyalty = static_cast<Int>(c.loyalty);
        cmdtest::SeedRolls({{1, 100}}, {c.roll});

        Player p;
        p.Button(2);
        // List position 1 is kingdom 2, because the player's kingdom 1 is not among the rows.
        p.PressRow(geo::kCmd2KingdomWin, 1);
        p.Run();

        Seq expected = asked;
        if (c.accepted)
            expected.insert(expected.end(), {"D39", "D40", "M38:1621/3"});
        else
            expected.insert(expected.end(), {"D41", "D42", "D43"});
        EXPECT_EQ(p.shown, expected);
        EXPECT_EQ(G.AllyTarget, 2);
        EXPECT_EQ(G.AllyProposalRoll, c.roll);
        EXPECT_EQ(G.Kingdom[1].Ally, c.accepted ? 2 : 0);
        EXPECT_EQ(G.Kingdom[2].Ally, c.accepted ? 1 : 0);
        for (int k : {1, 2}) {
            EXPECT_EQ(G.Kingdom[k].AllyUntilYear, c.accepted ? 1621 : 0);
            EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, c.accepted ? 3 : 0);
        }
        // Once the command has run, it is marked done and disabled, whether the king accepts or
        // refuses.
        EXPECT_EQ(G.CmdDone[2], 1);
        EXPECT_EQ(G.CmdEnabled[2], 0);
        // TearDown checks for errors only once, after the last case, so each case checks its own
        // errors under its trace.
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

// A kingdom with an ally is listed, but a press on its row is ignored; the dead are not listed.
TEST_F(Alliance, AlliedKingdomIsListedButCannotBeAsked) {
    // Kingdom 4 is a living copy of kingdom 3 with its own king, and the two are allied to each
    // other. Kingdom 5 is a dead copy with no ally.
    G.Kingdom[4] = G.Kingdom[3];
    G.Kingdom[4].King = 9;
    G.Kingdom[3].Ally = 4;
    G.Kingdom[4].Ally = 3;
    G.Kingdom[5] = G.Kingdom[3];
    G.Kingdom[5].Alive = 0;
    G.Kingdom[5].Ally = 0;
    // With GeSha 2's loyalty of 50, the chance is 25, so a roll of 99 makes sure the one proposal
    // that goes through is refused.
    cmdtest::SeedRolls({{1, 100}}, {99});

    Player p;
    p.Button(2);
    p.PressRow(geo::kCmd2KingdomWin, 2);  // kingdom 3, allied to 4
    p.PressRow(geo::kCmd2KingdomWin, 3);  // kingdom 4, allied to 3
    // The two presses on allied rows left the window open with no new dialog. The list holds the
    // allied kingdoms 3 and 4 but not the dead kingdom 5.
    p.Do([&p] {
        EXPECT_EQ(p.shown, (Seq{"D34"}));
        EXPECT_EQ(ListIds(G.KingdomList), (std::vector<int>{2, 3, 4}));
    });
    p.PressRow(geo::kCmd2KingdomWin, 1);
    p.Run();
    EXPECT_EQ(G.AllyTarget, 2);
    EXPECT_EQ(p.shown.back(), "D43");
}

TEST_F(Alliance, CancelChangesNothing) {
    Player p;
    p.Button(2);
    p.PressIn(geo::kCmd2KingdomWin.cancel);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"D34"}));
    EXPECT_EQ(G.Kingdom[1].Ally, 0);
    EXPECT_EQ(G.CmdDone[2], 0);
    // A cancelled command stays enabled after the turn frame.
    TurnFrame();
    EXPECT_EQ(G.CmdEnabled[2], 1);
}

// Rolls: whether the visit is received (4 or more of 10), then the loyalty change.
TEST_F(Visit, LoyaltyRisesOrFallsWithinItsBounds) {
    struct Case {
        const char* name;
        int loyalty, roll, change;
        Seq expected;
        int after;
    };
    // clang-format off
    const Case cases[] = {
        {"Received", 50, 4, 9, {"D6", "D7", "D8", "M5", "M6:9"}, 59},
        {"ReceivedUpToTheCap", 95, 7, 8, {"D6", "D7", "D8", "M5", "M6:5"}, 100},
        {"ReceivedAtTheCap", 100, 10, 7, {"D6", "D7", "D8", "M5"}, 100},
        {"Refused", 50, 3, 6, {"D6", "M7", "M8:6"}, 44},
        {"RefusedDownToZero", 3, 1, 5, {"D6", "M7", "M8:3"}, 0},
        {"RefusedAtZero", 0, 2, 4, {"D6", "M7"}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmdtest::SmallWorld();
        // Kingdom 2 is allied to the player, yet it still appears in the visit list below.
        G.Kingdom[1].Ally = 2;  // an ally can be visited too
        G.Kingdom[2].Ally = 1;
        G.GeSha[2].Loyalty = static_cast<Int>(c.loyalty);
        // The first draw, from 1 to 10, decides the visit. The second draw is the change, taken
        // from 7–10 when the visit is received and from 1–6 when it is refused.
        const bool received = c.roll >= 4;
        // The message shows the change actually applied. For example, 95 + 8 is capped at 100, so
        // M6 shows 5, and 3 − 5 is floored at 0, so M8 shows 3. With no change at all the message
        // is left out.
        cmdtest::SeedRolls({{1, 10}, received ? std::pair{7, 10} : std::pair{1, 6}},
                           {c.roll, c.change});

        Player p;
        p.Button(3);
        p.PressRow(geo::kCmd3KingdomWin, 1);
        p.Run();

        EXPECT_EQ(ListIds(G.KingdomList), (std::vector<int>{2, 3}));
        EXPECT_EQ(p.shown, c.expected);
        EXPECT_EQ(G.MeetTarget, 2);
        EXPECT_EQ(G.GeSha[2].Loyalty, c.after);
        // The visit changes only the target king's loyalty: king 3 keeps the 0 that SmallWorld
        // gives him.
        EXPECT_EQ(G.GeSha[3].Loyalty, 0);
        EXPECT_EQ(G.CmdDone[3], 1);
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message;
    }
}

TEST_F(Visit, CancelChangesNothing) {
    Player p;
    p.Button(3);
    p.PressIn(geo::kCmd3KingdomWin.cancel);
    p.Run();
    EXPECT_EQ(p.shown, (Seq{"D6"}));
    // 50 is the loyalty SmallWorld gives GeSha 2.
    EXPECT_EQ(G.GeSha[2].Loyalty, 50);
    EXPECT_EQ(G.CmdDone[3], 0);
}

}  // namespace
