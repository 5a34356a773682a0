// The battle between two computer kingdoms: who wins, what changes hands, and a kingdom's fall.
#include <vector>

#include "flow/cpu_fixture.h"
#include "platform/backend.h"

namespace {

using testsupport::ComputerTurnPlayer;
using Boxes = std::vector<int>;

void Abilities(int g, Real a) {
    for (int i = 1; i <= 3; ++i) G.GeSha[g].Ability[i] = a;
}

// Kingdom 2 (GeSha 2, 5, 6) attacks city 3 of kingdom 3 (GeSha 3, 7, 8).
void BattleWorld() {
    cputest::SmallWorld();
    cputest::AddMember(5, 2);
    cputest::AddMember(6, 2);
    cputest::AddMember(7, 3);
    cputest::AddMember(8, 3);
    G.AtkKingdom = 2;
    G.DefKingdom = 3;
    G.TargetCity = 3;
    G.TurnKingdom = 2;
    const int atk[] = {2, 5, 6}, def[] = {3, 7, 8};
    for (int s = 1; s <= 3; ++s) {
        G.AtkTeam[s] = static_cast<Int>(atk[s - 1]);
        G.DefTeam[s] = static_cast<Int>(def[s - 1]);
    }
    G.AtkAlive = G.DefAlive = 3;
}

Boxes Fight() {
    ComputerTurnPlayer player;
    script::on_frame([&player](long) { player.Frame(); });
    CurrentStep = Step::ComputerTurn;
    ResolveBattleAuto();
    CurrentStep = Step::None;
    script::on_frame(nullptr);
    return player.Boxes();
}

// The grade bands of the automatic battle at their edges, from known draws: an attacker of
// power 50 rolls against a defender of power 0 (always graded 1) with a single health point.
// Every other draw is the lowest, so a tie goes to a second round the attacker wins at 15.
TEST(AutoBattle, ScoreBandEdges) {
    struct Case {
        int roll, score, rounds;
    };
    const Case cases[] = {{24, 15, 1}, {25, 10, 1}, {39, 10, 1},
                          {40, 5, 1},  {50, 5, 1},  {51, 15, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll);
        BattleWorld();
        Abilities(2, 50);
        Abilities(3, 0);
        G.GeSha[3].Hp = 1;
        G.AtkTeam[2] = G.AtkTeam[3] = G.DefTeam[2] = G.DefTeam[3] = 0;
        const double roll = (c.roll - 0.5) / 100;
        // Ability 1, slot 1 each; the rolls; both fighters tire by 1. The second round the same,
        // the attacker rolling 1.
        rt_rnd_feed({0, 0, 0, roll, 0, 0, 0, 0, 0, 0, 0});
        Fight();
        EXPECT_EQ(G.AtkScore, c.score);
        EXPECT_EQ(G.DefScore, 1);
        EXPECT_EQ(G.GeSha[2].Fatigue, c.rounds);
        EXPECT_EQ(G.City[3].Owner, 2);
        cputest::ExpectCleanRun();
    }
}

struct BattleCase {
    const char* name;
    Real atkAbility, defAbility;
    std::vector<int> atkTeam, defTeam;  // slots 1 to 3
    bool defenderHasAnotherCity;
    Boxes boxes;
    int owner;                // of the target afterwards
    bool nobodyHurt = false;  // no round changed anyone's health
};

class AutoBattle : public testing::TestWithParam<BattleCase> {};

TEST_P(AutoBattle, Outcome) {
    const BattleCase& c = GetParam();
    BattleWorld();
    for (int g : {2, 5, 6}) Abilities(g, c.atkAbility);
    for (int g : {3, 7, 8}) Abilities(g, c.defAbility);
    for (int s = 1; s <= 3; ++s) {
        G.AtkTeam[s] = static_cast<Int>(c.atkTeam[s - 1]);
        G.DefTeam[s] = static_cast<Int>(c.defTeam[s - 1]);
    }
    if (c.defenderHasAnotherCity) cputest::GiveCity(20, 3);
    rt_randomize(11);

    EXPECT_EQ(Fight(), c.boxes);
    EXPECT_EQ(G.City[3].Owner, c.owner);
    EXPECT_EQ(G.Kingdom[3].Alive, c.owner == 3 || c.defenderHasAnotherCity ? 1 : 0);
    // Every knocked-out member is back on her feet.
    for (int g : {2, 3, 5, 6, 7, 8}) {
        EXPECT_GE(G.GeSha[g].Hp, 1) << "GeSha " << g;
        EXPECT_LE(G.GeSha[g].Fatigue, 100);
    }
    if (c.nobodyHurt) {
        for (int g : {2, 3, 5, 6, 7, 8}) EXPECT_EQ(G.GeSha[g].Hp, 100) << "GeSha " << g;
    }
    EXPECT_EQ(G.Kingdom[2].Money, 1000);  // the battle itself costs nothing
    cputest::ExpectCleanRun();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoBattle,
    testing::Values(
        BattleCase{"StrongAttackerTakesTheCity", 100, 0.4, {2, 5, 6}, {3, 7, 8}, true, {1045}, 2},
        BattleCase{"StrongDefenderRepels", 0.4, 100, {2, 5, 6}, {3, 7, 8}, true, {1074}, 3},
        BattleCase{
            "LastCityTakenKingdomFalls", 100, 0.4, {2, 5, 6}, {3, 7, 8}, false, {1045, 1075}, 2},
        BattleCase{"EmptySlotsDrawnPast", 100, 0.4, {0, 5, 0}, {0, 0, 8}, true, {1045}, 2},
        BattleCase{
            "NoDefendersCityFalls", 50, 50, {2, 5, 6}, {0, 0, 0}, false, {1045, 1075}, 2, true},
        BattleCase{"NoAttackersRepelled", 50, 50, {0, 0, 0}, {3, 7, 8}, false, {1074}, 3, true},
        BattleCase{"NobodyAtAllNothingTaken", 50, 50, {0, 0, 0}, {0, 0, 0}, false, {1074}, 3, true},
        // 0.5 rounds to 0 (ties to even): every round is 1 against 1 until the attack is given up.
        BattleCase{"PowerlessPairGivenUp", 0.5, 0.5, {2, 0, 0}, {3, 0, 0}, false, {1074}, 3, true},
        // 1.5 rounds to 2: a roll of 1 or 2 can win, so the battle ends by health.
        BattleCase{"WeakButNotPowerless", 1.5, 0.4, {2, 0, 0}, {3, 0, 0}, true, {1045}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoBattle, KnockedOutMembersRevivedWinnerKeepsHerLoss) {
    BattleWorld();
    for (int g : {2, 5, 6}) Abilities(g, 60);
    for (int g : {3, 7, 8}) Abilities(g, 60);
    G.GeSha[8].Hp = 0;  // out before the battle: drawn past, and revived after
    cputest::GiveCity(20, 3);
    G.GeSha[2].Fatigue = 98;
    rt_randomize(5);
    const Boxes boxes = Fight();
    ASSERT_EQ(boxes.size(), 1u);
    const bool taken = boxes[0] == 1045;
    EXPECT_EQ(G.GeSha[8].Hp, 20);
    // The beaten side is all at 20; the winners have fought and lost some health.
    for (int g : taken ? std::vector<int>{3, 7} : std::vector<int>{2, 5, 6})
        EXPECT_EQ(G.GeSha[g].Hp, 20);
    EXPECT_EQ(taken ? G.DefAlive : G.AtkAlive, 0);
    EXPECT_LE(G.GeSha[2].Fatigue, 100);
    cputest::ExpectCleanRun();
}

TEST(AutoBattle, FallClearsEveryAllianceNamingTheFallenKingdom) {
    BattleWorld();
    for (int g : {2, 5, 6}) Abilities(g, 100);
    for (int g : {3, 7, 8}) Abilities(g, 0.4);
    cputest::Ally(3, 4);
    G.Kingdom[1].Ally = 3;  // a one-sided alliance left by an edited save
    G.GeSha[7].Met = 1;
    rt_randomize(2);
    EXPECT_EQ(Fight(), (Boxes{1045, 1075}));
    for (int k : {1, 3, 4}) {
        EXPECT_EQ(G.Kingdom[k].Ally, 0) << k;
        EXPECT_EQ(G.Kingdom[k].AllyUntilYear, 0) << k;
        EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, 0) << k;
    }
    for (int g : {3, 7, 8}) {
        EXPECT_EQ(G.GeSha[g].Kingdom, 0);
        EXPECT_EQ(G.GeSha[g].IdKind, 0);
        EXPECT_EQ(G.GeSha[g].Met, 0);
    }
    EXPECT_EQ(G.Kingdom[3].King, 3);
    EXPECT_EQ(G.Kingdom[3].GeShaCount, 3);  // a fall leaves the count as it was
    EXPECT_EQ(G.Kingdom[2].CityCount, 2);
    EXPECT_EQ(G.Kingdom[3].CityCount, 0);
    cputest::ExpectCleanRun();
}

}  // namespace
