// The twelve command rules, recomputed from the state in every frame, and the turn dispatch.
#include <array>

#include "flow/flow_test_support.h"

namespace {

using Flags = std::array<int, 13>;  // index 1-12

Flags Enabled() {
    Flags f{};
    for (int i = 1; i <= 12; ++i) f[i] = G.CmdEnabled[i];
    return f;
}

struct RuleCase {
    const char* name;
    std::function<void()> change;
    std::array<int, 12> expected;  // commands 1 to 12
};

class TurnFrameRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TurnFrameRules, FlagsFollowTheState) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    GetParam().change();
    TurnFrame();
    Flags got = Enabled();
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(got[i], GetParam().expected[i - 1]) << "command " << i;
}

// The small world: one GeSha each, a hostile neighbour, 1000 money, nobody to recruit.
// clang-format off
const RuleCase kRuleCases[] = {
    {"Baseline", [] {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"MoneyExactly500MayAttack", [] { G.Kingdom[1].Money = 500; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"Money499_5MayNotAttack", [] { G.Kingdom[1].Money = 499.5; }, {1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"MoneyExactly80OpensStudies", [] { G.Kingdom[1].Money = 80; }, {1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"Money79_99ClosesStudies", [] { G.Kingdom[1].Money = 79.99; }, {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1}},
    {"OneStudyClosesAllThree", [] { G.CmdDone[8] = 1; }, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1}},
    {"UsedCommandsStayClosed",
     [] {
         for (int i : {1, 2, 3, 4, 5, 6, 10, 11}) G.CmdDone[i] = 1;
         G.GeSha[3].Adult = G.GeSha[3].Met = 1;  // a recruit exists, yet 10 is used
     },
     {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1}},
    {"EndOfTurnIgnoresItsDoneFlag", [] { G.CmdDone[12] = 1; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"AlliedPlayerNoAllianceNoAttackOnAlly",
     [] {
         G.Kingdom[1].Ally = 2;
         G.Kingdom[2].Ally = 1;
     },
     {1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"AlliedPlayerMayAttackUnownedNeighbour",
     [] {
         G.Kingdom[1].Ally = 2;
         G.Kingdom[2].Ally = 1;
         G.City[1].Neighbour[2] = 3;  // city 3 has no owner
     },
     {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"EveryOtherLivingKingdomAllied",
     [] {
         G.Kingdom[3] = G.Kingdom[2];
         G.Kingdom[2].Ally = 3;
         G.Kingdom[3].Ally = 2;
     },
     {1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"OnlyLivingKingdom",
     [] {
         G.Kingdom[2].Alive = 0;
         G.City[2].Owner = 1;  // surrounded by its own city: nothing to attack either
     },
     {1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"ChildStillWorks",
     [] {
         G.GeSha[1].ActedThisTurn = 1;
         G.GeSha[5].Kingdom = 1;
         G.GeSha[5].Adult = 0;
     },
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"Fatigue100CannotWorkButMayAttack", [] { G.GeSha[1].Fatigue = 100; }, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"Fatigue99Works", [] { G.GeSha[1].Fatigue = 99; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"EveryoneActed", [] { G.GeSha[1].ActedThisTurn = 1; }, {0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"NoMembersNoStudies", [] { G.GeSha[1].Kingdom = 2; }, {0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1}},
    {"MetFreeAdultCanBeRecruited", [] { G.GeSha[3].Adult = G.GeSha[3].Met = 1; },
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"UnmetFreeAdultCannot", [] { G.GeSha[3].Adult = 1; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"MetFreeChildCannot", [] { G.GeSha[3].Met = 1; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
    {"MetMemberOfAKingdomCannot",
     [] {
         G.GeSha[3].Adult = G.GeSha[3].Met = 1;
         G.GeSha[3].Kingdom = 2;
     },
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, TurnFrameRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags are recomputed from scratch: a stale value from a loaded game or an earlier frame
// is replaced, and a change made by a command shows in the next frame.
TEST(TurnFrame, RecomputesEveryPass) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    for (int i = 1; i <= 12; ++i) G.CmdEnabled[i] = 1;
    G.Kingdom[1].Money = 10;
    TurnFrame();
    EXPECT_EQ(G.CmdEnabled[4], 0);
    EXPECT_EQ(G.CmdEnabled[7], 0);
    G.Kingdom[1].Money = 600;
    TurnFrame();
    EXPECT_EQ(G.CmdEnabled[4], 1);
    EXPECT_EQ(G.CmdEnabled[7], 1);
}

// The counts and flags are those of the kingdom whose turn it is, also for a computer kingdom.
TEST(TurnFrame, CountsBelongToTheTurnKingdom) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.GeSha[7].Kingdom = 2;
    G.GeSha[7].ActedThisTurn = 1;
    G.GeSha[8].Kingdom = 2;
    G.GeSha[8].Fatigue = 100;
    G.TurnKingdom = 2;
    TurnFrame();
    EXPECT_EQ(G.TurnGeShaCount, 3);
    EXPECT_EQ(G.IdleGeShaCount, 2);
    EXPECT_EQ(G.WorkableGeShaCount, 1);
    EXPECT_EQ(G.CanAttack, 1);
    EXPECT_EQ(NextStep, Step::ComputerTurn);
}

TEST(TurnFrame, DispatchesByKingdom) {
    struct Case {
        int turnKingdom, alive;
        Step expected;
    };
    for (const Case& c : {Case{1, 1, Step::PlayerLoop}, Case{2, 1, Step::ComputerTurn},
                          Case{2, 0, Step::EndOfTurn}, Case{1, 0, Step::PlayerLoop}}) {
        flowtest::FreshRun();
        flowtest::SmallWorld();
        G.TurnKingdom = static_cast<Int>(c.turnKingdom);
        G.Kingdom[c.turnKingdom].Alive = static_cast<Int>(c.alive);
        TurnFrame();
        EXPECT_EQ(NextStep, c.expected) << "kingdom " << c.turnKingdom << " alive " << c.alive;
    }
}

// A step that names no next step stops the game loudly instead of ending it as if all went
// well; the report names the step.
TEST(Steps, AStepNamingNoNextStepFailsTheProgram) {
    flowtest::FreshRun();
    NextStep = Step::None;
    try {
        RunSteps();
        ADD_FAILURE() << "the run went on";
    } catch (const script::ProgramFailed& e) {
        EXPECT_NE(std::string(e.what()).find("the step None named no next step"), std::string::npos)
            << e.what();
    }
    EXPECT_STREQ(StepName(Step::PlayerLoop), "PlayerLoop");
    EXPECT_STREQ(StepName(Step::LoadWindowStart), "LoadWindowStart");
}

TEST(TurnStart, ClearsUsedCommandsAndQueuesTheNotice) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    for (int i = 1; i <= 12; ++i) G.CmdDone[i] = 1;
    TurnStart();
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(G.CmdDone[i], 0);
    EXPECT_EQ(G.TurnMsgPending, 1);
    EXPECT_EQ(NextStep, Step::TurnFrame);
}

// Fallen kingdoms' turns pass straight to the end of turn without a frame of their own: the
// first frame after kingdom 2's turn is the player's notice in the next month.
TEST(TurnStart, FallenKingdomsTurnsShowNothing) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.Kingdom[2].Alive = 0;
    G.TurnKingdom = 2;
    int seenMsg = -1, seenKingdom = -1;
    script::on_frame([&](long) {
        seenMsg = G.MsgBoxId;
        seenKingdom = G.TurnKingdom;
        throw flowtest::RunDone{};
    });
    NextStep = Step::TurnStart;
    flowtest::RunUntilDone();
    EXPECT_EQ(seenKingdom, 1);
    EXPECT_EQ(seenMsg, 41);
    EXPECT_EQ(G.Month, 2);
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
