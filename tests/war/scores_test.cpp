// A round's grading: the player's score from where the icon stopped, the computer's power and
// the grade of its roll, for whichever side the player holds.
#include "flow/battle.h"
#include "flow/steps.h"
#include "platform/backend.h"
#include "war/war_test_support.h"

namespace {

class Scores : public ::testing::Test {
protected:
    void SetUp() override {
        wartest::FreshWorld();
        G.AtkKingdom = 1;  // the player attacks kingdom 2
        G.DefKingdom = 2;
        G.AtkFighter = 1;
        G.DefFighter = 2;
    }
    void TearDown() override { wartest::ExpectNoErrors(); }
};

TEST_F(Scores, PlayerStopDistance) {
    struct Case {
        int d, skill, score;
    };
    // clang-format off
    const Case cases[] = {
        {-40, 0, 1}, {-6, 0, 1},  {-6, 1, 3},  {-5, 0, 5},  {-1, 1, 8},  {0, 0, 10}, {2, 1, 13}, {3, 0, 15},
        {3, 1, 18},  {4, 1, 18},  {5, 0, 10},  {7, 1, 13},  {8, 0, 5},   {12, 1, 8}, {13, 0, 1}, {13, 1, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " skill " << c.skill);
        G.SweetZoneX = 360;
        G.FightIconX = static_cast<Int>(360 + c.d);
        G.AtkSkillBtn = static_cast<Int>(c.skill ? 4 : 0);
        G.DefSkillBtn = 0;
        G.AtkScore = G.DefScore = 0;
        GradePlayerStop();
        EXPECT_EQ(G.AtkScore, c.score);
        EXPECT_EQ(G.DefScore, 0);
    }
}

TEST_F(Scores, ComputerRoll) {
    struct Case {
        int p, roll, skill, score;
    };
    // clang-format off
    const Case cases[] = {
        {10, 3, 0, 15},  {10, 3, 1, 18},   {10, 11, 0, 1},  {10, 11, 1, 3},  {10, 8, 0, 5},   {10, 7, 1, 13},
        {47, 37, 0, 10}, {47, 38, 0, 5},   {47, 23, 0, 15}, {47, 24, 0, 10}, {47, 47, 1, 8},  {47, 48, 0, 1},
        {0, 1, 0, 1},    {0, 1, 1, 3},     {-3, 1, 0, 1},   {100, 100, 0, 5}, {150, 100, 0, 10}, {150, 1, 1, 18},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "P " << c.p << " roll " << c.roll << " skill " << c.skill);
        G.OpponentPower = static_cast<Int>(c.p);
        G.DefScore = static_cast<Int>(c.roll);
        G.DefSkillBtn = static_cast<Int>(c.skill ? 2 : 0);
        G.ScoreDone = 0;
        GradeComputerRoll();
        EXPECT_EQ(G.DefScore, c.score);
        EXPECT_EQ(G.ScoreDone, 1);
    }
}

// The computer's roll in a contest, from known draws: ability 1, the defender's first slot,
// topic 1, the zone, then the roll, graded against the defender's power of 50. The player stops
// far from the zone (score 1) with one health point, so a round he loses ends the battle.
TEST_F(Scores, ComputerRollFromKnownDraws) {
    struct Case {
        int roll, score;
    };
    const Case cases[] = {{1, 15}, {24, 15}, {25, 10}, {39, 10},
                          {40, 5}, {50, 5},  {51, 1},  {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll);
        SetUp();
        wartest::Driver d;
        G.TargetCity = 2;
        G.AtkTeam[1] = 1;
        G.DefTeam[1] = 2;
        G.AtkAlive = G.DefAlive = 1;
        G.GeSha[1].Hp = 1;
        d.stopOffset = [](int) { return 40; };
        int graded = 0;  // the computer's score when the first round's outcome shows
        d.extra = [&] {
            if (graded == 0 && (G.MsgBoxId == 64 || G.MsgBoxId == 65)) graded = G.DefScore;
        };
        rt_rnd_feed({0, 0, 0, 0.5, (c.roll - 0.5) / 100});
        RunPlayerBattle();
        EXPECT_EQ(graded, c.score);
    }
}

TEST_F(Scores, OpponentPowerInWrittenOrder) {
    struct Case {
        int fatigue;
        double ability;
        int stat, power;
    };
    // clang-format off
    const Case cases[] = {
        {0, 47, 1, 47}, {5, 50, 2, 49}, {100, 50, 3, 40}, {0, 0, 1, 0},
        // (100 - 36/5) / 100 * 31.25 falls a hair short of 29 in 64-bit reals.
        {36, 31.25, 2, 28},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fatigue " << c.fatigue << " ability " << c.ability);
        G.GeSha[2].Fatigue = static_cast<Int>(c.fatigue);
        G.GeSha[2].Ability[c.stat] = c.ability;
        G.ContestStat = static_cast<Int>(c.stat);
        ComputeOpponentPower();
        EXPECT_EQ(G.OpponentPower, c.power);
    }
}

// Defending, the player's stop is graded into the defender's score and the computer's roll
// is the attacker's.
TEST_F(Scores, DefenceGradesTheOtherSide) {
    G.AtkKingdom = 2;
    G.DefKingdom = 1;
    G.SweetZoneX = 400;
    G.FightIconX = 403;
    G.AtkSkillBtn = 0;
    G.DefSkillBtn = 5;
    G.AtkScore = 0;
    GradePlayerStop();
    EXPECT_EQ(G.DefScore, 18);
    EXPECT_EQ(G.AtkScore, 0);

    G.OpponentPower = 10;
    G.AtkScore = 3;
    G.ScoreDone = 0;
    GradeComputerRoll();
    EXPECT_EQ(G.AtkScore, 15);  // the attacker's own skill button is 0
    EXPECT_EQ(G.DefScore, 18);
}

}  // namespace
