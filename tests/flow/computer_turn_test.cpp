// A computer kingdom's turn: work for every member, the meeting and alliance offers, recruiting
// and the attack, each from its own roll drawn in a fixed order.
#include <vector>

#include "flow/cpu_fixture.h"
#include "platform/backend.h"

namespace {

using cputest::Draws;
using testsupport::ComputerTurnPlayer;
using Boxes = std::vector<int>;

// The draws of the work step of kingdom k, as the turn makes them: per member in number order,
// a city drawn until it is the kingdom's, then money, health and fatigue.
void SkipWork(Draws& d, int k) {
    for (int g = 1; g <= kGeSha; ++g) {
        if (G.GeSha[g].Kingdom != k) continue;
        while (G.City[d.Int(1, 64)].Owner != k) {}
        d.U();
        d.U();
        d.U();
        d.Int(1, 9);
    }
}

TEST(ComputerTurn, NoticeAndWorkWithinTheCaps) {
    cputest::SmallWorld();
    cputest::Ally(2, 3);
    cputest::AddMember(5, 2);
    G.GeSha[5].Adult = 0;  // children work too
    G.GeSha[5].Age = 9;
    cputest::AddMember(6, 2);
    G.GeSha[6].Fatigue = 100;
    G.GeSha[6].Hp = 99;
    G.GeSha[5].Hp = 40;
    G.Kingdom[2].Money = 99990;
    G.City[2].Value = 900;
    rt_randomize(7);

    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Count(1040), 1);
    EXPECT_EQ(player.Boxes().front(), 1040);
    EXPECT_EQ(G.TurnMsgPending, 0);
    EXPECT_EQ(G.Kingdom[2].Money, 99999);
    EXPECT_EQ(G.GeSha[6].Hp, 100);
    EXPECT_EQ(G.GeSha[6].Fatigue, 100);
    EXPECT_GE(G.GeSha[5].Hp, 40 + 10);
    EXPECT_GE(G.GeSha[5].Fatigue, 1);
    EXPECT_LE(G.GeSha[5].Fatigue, 9);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    cputest::ExpectCleanRun();
}

// Known draws give the exact income, health and fatigue of a member's work: the city drawn,
// the money's two rolls in their order, the health roll, then the fatigue.
TEST(ComputerTurn, WorkFromKnownDraws) {
    cputest::SmallWorld();
    G.City[2].Value = 500;
    G.GeSha[2].Hp = 50;
    // City 2 (1.5 of 64), money rolls .25 and .5, health .75, fatigue .5; then dice of 100 that
    // offer nothing, recruit nobody and attack nobody.
    rt_rnd_feed({1.5 / 64, 0.25, 0.5, 0.75, 0.5, 0.999, 0.999, 0.999, 0.999});
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(G.Kingdom[2].Money, 1000 + 26);  // (500 + .25 * 1000) / (.5 * 10 + 23) = 26.8
    EXPECT_EQ(G.GeSha[2].Hp, 50 + 13);         // (50 + .75 * 20) / 5
    EXPECT_EQ(G.GeSha[2].Fatigue, 5);
    cputest::ExpectCleanRun();
}

TEST(ComputerTurn, KingdomWithoutCitiesSkipsWork) {
    cputest::SmallWorld();
    cputest::Ally(2, 3);
    cputest::GiveCity(2, 0);
    G.GeSha[2].Fatigue = 30;
    rt_randomize(3);
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(G.GeSha[2].Fatigue, 30);
    EXPECT_EQ(G.Kingdom[2].Money, 1000);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    cputest::ExpectCleanRun();
}

struct MeetingCase {
    const char* name;
    int loyalty;
    bool yes;
    int drawn;  // the gain (7-10) or the loss (1-6) drawn
    int after;
    Boxes boxes;
    int shown;  // the amount message 6 or 8 shows
};

class Meeting : public testing::TestWithParam<MeetingCase> {};

TEST_P(Meeting, VisitingKingsLoyaltyMovesWithinItsBounds) {
    const MeetingCase& c = GetParam();
    cputest::SmallWorld();
    cputest::Ally(2, 3);  // no alliance offer
    G.GeSha[2].Loyalty = static_cast<Int>(c.loyalty);
    cputest::SeedWhere([&](Draws& d) {
        SkipWork(d, 2);
        if (d.Int(1, 100) > 5) return false;
        return c.yes ? d.Int(7, 10) == c.drawn : d.Int(1, 6) == c.drawn;
    });

    ComputerTurnPlayer::Options o;
    o.acceptMeeting = c.yes;
    ComputerTurnPlayer player(o);
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Boxes(), c.boxes);
    EXPECT_EQ(G.GeSha[2].Loyalty, c.after);
    EXPECT_EQ(G.MeetTarget, 1);
    if (c.shown != 0) {
        EXPECT_EQ(c.yes ? G.LoyaltyGain : G.LoyaltyLoss, c.shown);
    }
    cputest::ExpectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Meeting,
    testing::Values(
        MeetingCase{"YesCappedAt100", 97, true, 8, 100, {1040, 57, 7, 8, 1005, 1006}, 3},
        MeetingCase{"YesAt100ChangesNothing", 100, true, 9, 100, {1040, 57, 7, 8, 1005}, 0},
        MeetingCase{"YesFullGain", 50, true, 10, 60, {1040, 57, 7, 8, 1005, 1006}, 10},
        MeetingCase{"NoCappedAt0", 4, false, 6, 0, {1040, 57, 1007, 1008}, 4},
        MeetingCase{"NoAt0ChangesNothing", 0, false, 2, 0, {1040, 57, 1007}, 0},
        MeetingCase{"NoFullLoss", 30, false, 2, 28, {1040, 57, 1007, 1008}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct AllianceCase {
    const char* name;
    int partner;  // the one kingdom free to ally
    bool yes;     // the player's answer, or a roll of 50 or less between computer kingdoms
    Boxes boxes;
};

class Alliance : public testing::TestWithParam<AllianceCase> {};

TEST_P(Alliance, OfferToTheOneFreeKingdom) {
    const AllianceCase& c = GetParam();
    cputest::SmallWorld();
    // Everyone else is allied, so the partner draw can only end on c.partner.
    if (c.partner == 1)
        cputest::Ally(3, 4);
    else
        cputest::Ally(1, 4);
    cputest::SeedWhere([&](Draws& d) {
        SkipWork(d, 2);
        if (d.Int(1, 100) <= 5 || d.Int(1, 100) > 5) return false;
        while (d.Int(1, 30) != c.partner) {}
        if (c.partner != 1 && (d.Int(1, 100) <= 50) != c.yes) return false;
        return d.Int(1, 100) > 33;
    });

    ComputerTurnPlayer::Options o;
    o.acceptAlliance = c.yes;
    ComputerTurnPlayer player(o);
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Boxes(), c.boxes);
    if (c.yes) {
        EXPECT_EQ(G.Kingdom[2].Ally, c.partner);
        EXPECT_EQ(G.Kingdom[c.partner].Ally, 2);
        for (int k : {2, c.partner}) {
            EXPECT_EQ(G.Kingdom[k].AllyUntilYear, 1621);
            EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, 5);
        }
    } else {
        EXPECT_EQ(G.Kingdom[2].Ally, 0);
        EXPECT_EQ(G.Kingdom[c.partner].Ally, 0);
    }
    cputest::ExpectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Alliance,
    testing::Values(AllianceCase{"ComputerAccepts", 3, true, {1040, 1076}},
                    AllianceCase{"ComputerRefusesSilently", 3, false, {1040}},
                    AllianceCase{"PlayerAccepts", 1, true, {1040, 57, 36, 37, 38, 39, 40, 1038}},
                    AllianceCase{"PlayerRefuses", 1, false, {1040, 57, 36, 37, 38, 41, 42, 43}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerTurn, NoAllianceWhenEveryOtherLivingKingdomHasAnAlly) {
    cputest::SmallWorld();
    cputest::Ally(1, 3);
    cputest::Ally(4, 5);
    G.Kingdom[5].Alive = 1;
    G.Kingdom[6].Alive = 0;  // a fallen kingdom is never a partner
    for (int g = 20; g <= 60; ++g) cputest::FreeAdult(g);
    // The alliance roll allows an offer; the recruit roll after it must follow at once.
    cputest::SeedWhere([](Draws& d) {
        SkipWork(d, 2);
        return d.Int(1, 100) > 5 && d.Int(1, 100) <= 5 && d.Int(1, 100) <= 20 &&
               d.Int(1, 100) <= 30;
    });
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Boxes(), Boxes{1040});
    EXPECT_EQ(G.Kingdom[2].Ally, 0);
    EXPECT_EQ(G.GeSha[20].Kingdom, 2);  // the first candidate's roll came right after
    cputest::ExpectCleanRun();
}

TEST(ComputerTurn, RecruitsTheFirstFreeAdultWhoseRollAllowsAndNoMore) {
    cputest::SmallWorld();
    cputest::Ally(2, 3);
    for (int g = 30; g <= 70; ++g) cputest::FreeAdult(g);
    int expected = 0;
    cputest::SeedWhere([&](Draws& d) {
        SkipWork(d, 2);
        if (d.Int(1, 100) <= 5) return false;
        d.Int(1, 100);
        if (d.Int(1, 100) > 20) return false;
        for (int g = 30; g <= 70; ++g) {
            if (d.Int(1, 100) <= 30) {
                expected = g;
                return g > 30;  // a candidate passed over before her
            }
        }
        return false;
    });
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    int joined = 0;
    for (int g = 30; g <= 70; ++g)
        if (G.GeSha[g].Kingdom == 2) ++joined;
    EXPECT_EQ(joined, 1);
    const GeShaRecord& s = G.GeSha[expected];
    EXPECT_EQ(s.Kingdom, 2);
    EXPECT_EQ(s.IdKind, 0);
    EXPECT_EQ(s.Met, 1);
    EXPECT_EQ(G.Kingdom[2].GeShaCount, 2);
    EXPECT_EQ(player.Boxes(), Boxes{1040});
    cputest::ExpectCleanRun();
}

TEST(ComputerTurn, StudyOnlyWhileTheTreasuryIsAbove3000) {
    cputest::SmallWorld();
    cputest::Ally(2, 3);
    cputest::GiveCity(2, 0);  // no work, so the treasury is known
    for (int g : {5, 6, 7}) cputest::AddMember(g, 2);
    G.GeSha[5].Fatigue = 40;
    G.GeSha[6].Fatigue = 3;
    G.GeSha[7].Fatigue = 40;
    G.Kingdom[2].Money = 3080;
    // The king (fatigue 0) gets no roll; GeSha 5 fails hers, GeSha 6 studies off more than
    // she has; the treasury is then at 3000 and GeSha 7 gets no roll.
    cputest::SeedWhere([](Draws& d) {
        return d.Int(1, 100) > 5 && d.Int(1, 100) >= 0 && d.Int(1, 100) >= 0 &&
               d.Int(1, 100) > 50 && d.Int(1, 100) <= 50 && d.Int(1, 10) >= 4;
    });
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(G.GeSha[5].Fatigue, 40);
    EXPECT_EQ(G.GeSha[6].Fatigue, 0);
    EXPECT_EQ(G.GeSha[7].Fatigue, 40);
    EXPECT_EQ(G.Kingdom[2].Money, 3000);
    EXPECT_EQ(player.Boxes(), Boxes{1040});
    cputest::ExpectCleanRun();
}

// Kingdom 2 with its king and GeSha 7, Money 2900 (enough to attack, too little to study),
// allied with 3; the attack roll allows an attack.
void AttackWorld() {
    cputest::SmallWorld();
    cputest::Ally(2, 3);
    cputest::AddMember(7, 2);
    G.Kingdom[2].Money = 2900;
}

void SeedAttack() {
    cputest::SeedWhere([](Draws& d) {
        SkipWork(d, 2);
        return d.Int(1, 100) > 5 && d.Int(1, 100) >= 0 && d.Int(1, 100) >= 0 && d.Int(1, 100) <= 33;
    });
}

TEST(ComputerAttack, SurroundedByItsOwnAndItsAllysCitiesPaysNothing) {
    AttackWorld();
    cputest::GiveCity(8, 2);
    cputest::Link(2, 8);
    cputest::Link(2, 3);  // the ally's
    cputest::Link(8, 3);
    SeedAttack();
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Count(1044), 0);
    EXPECT_EQ(G.CpuCanAttack, 0);
    EXPECT_GE(G.Kingdom[2].Money, 2900);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    cputest::ExpectCleanRun();
}

TEST(ComputerAttack, UnownedCityTakenAtOnceForFiveHundredAMember) {
    // The same turn twice from the same seed, with and without an unowned neighbour: the
    // draws before the attack are the same, so the treasuries differ by the cost alone.
    AttackWorld();
    SeedAttack();
    ComputerTurnPlayer quiet;
    ASSERT_TRUE(cputest::RunComputerTurn(quiet));
    const Real noAttack = G.Kingdom[2].Money;

    AttackWorld();
    cputest::Link(2, 9);
    SeedAttack();
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Boxes(), (Boxes{1040, 1044, 1045}));
    EXPECT_EQ(G.City[9].Owner, 2);
    EXPECT_EQ(G.Kingdom[2].CityCount, 2);
    EXPECT_EQ(G.AtkAlive, 2);
    EXPECT_EQ(G.AtkTeam[1], 2);
    EXPECT_EQ(G.AtkTeam[2], 7);
    EXPECT_EQ(G.AtkTeam[3], 0);
    EXPECT_EQ(G.Kingdom[2].Money, noAttack - 1000);
    cputest::ExpectCleanRun();
}

struct TeamCase {
    const char* name;
    int count;  // GeShaCount as the kingdom record holds it
    std::vector<int> members;
    std::vector<int> team;
};

class AttackTeam : public testing::TestWithParam<TeamCase> {};

// A count out of step with the members (an edited save) still gives a team of real members,
// never more than three, and an alive count equal to the slots filled.
TEST_P(AttackTeam, FilledFromRealMembersOnly) {
    const TeamCase& c = GetParam();
    AttackWorld();
    G.GeSha[7] = {};
    G.Kingdom[2].GeShaCount = 1;
    for (int g : c.members) cputest::AddMember(g, 2);
    G.Kingdom[2].GeShaCount = static_cast<Int>(c.count);
    G.Kingdom[2].Money = 2801;  // four incomes stay below the study threshold
    cputest::Link(2, 9);
    SeedAttack();
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Count(1044), 1);
    std::vector<int> team;
    for (int s = 1; s <= 3; ++s)
        if (G.AtkTeam[s] != 0) team.push_back(G.AtkTeam[s]);
    EXPECT_EQ(team, c.team);
    EXPECT_EQ(G.AtkAlive, static_cast<int>(c.team.size()));
    EXPECT_TRUE(script::errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AttackTeam,
                         testing::Values(TeamCase{"CountTooLow", 2, {11, 12, 13}, {2, 11, 12}},
                                         TeamCase{"CountTooHigh", 6, {11}, {2, 11}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerAttack, OtherComputerKingdomFightsTheAutomaticBattle) {
    AttackWorld();
    cputest::Ally(2, 4);
    cputest::Ally(1, 3);  // the player's ally falls
    for (int g : {2, 7})
        G.GeSha[g].Ability[1] = G.GeSha[g].Ability[2] = G.GeSha[g].Ability[3] = 100;
    for (int a = 1; a <= 3; ++a) G.GeSha[3].Ability[a] = 0.4;
    cputest::Link(2, 3);
    SeedAttack();
    ComputerTurnPlayer player;
    ASSERT_TRUE(cputest::RunComputerTurn(player));
    EXPECT_EQ(player.Boxes(), (Boxes{1040, 1044, 1045, 1075}));
    EXPECT_EQ(G.City[3].Owner, 2);
    EXPECT_EQ(G.Kingdom[3].Alive, 0);
    EXPECT_EQ(G.Kingdom[1].Ally, 0);
    EXPECT_EQ(G.GeSha[3].Kingdom, 0);
    EXPECT_EQ(NextStep, Step::EndOfTurn);
    cputest::ExpectCleanRun();
}

}  // namespace
