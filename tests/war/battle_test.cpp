// Whole battles through the attack command and in defence: the dialogs and messages in their
// order, health and fatigue, a fighter out, a side beaten, the city, a fallen kingdom, and the
// running icon.
#include <algorithm>

#include "flow/steps.h"
#include "support/shots.h"
#include "war/war_test_support.h"

namespace {

using wartest::Driver;
using Seq = std::vector<std::string>;

void MakeFighter(int g, int hp, int fatigue, double ability, bool skills) {
    GeShaRecord& r = G.GeSha[g];
    r.Hp = static_cast<Int>(hp);
    r.Fatigue = static_cast<Int>(fatigue);
    for (int a = 1; a <= 3; ++a) r.Ability[a] = ability;
    for (int s = 1; s <= 9; ++s) r.Skill[s] = skills ? 1 : 0;
}

class Battle : public ::testing::Test {
protected:
    void TearDown() override { wartest::ExpectNoErrors(); }
};

// Two attackers against two defenders who cannot score: a tie, then each defender is beaten
// in one round. The kingdom loses its only city and falls, and its alliances go with it.
// Taking the sixty-fourth city wins the game.
TEST_F(Battle, WonTakesTheCityAndTheKingdomFalls) {
    wartest::FreshWorld();
    Driver d;
    MakeFighter(1, 100, 100, 50, false);  // fatigue 100: the icon steps every frame
    MakeFighter(3, 100, 100, 50, false);
    MakeFighter(2, 14, 0, 0, false);  // power 0: always scores 1
    MakeFighter(6, 14, 0, 0, false);
    G.Kingdom[1].CityCount = 63;
    G.Kingdom[2].Money = 3000;
    G.Kingdom[2].Ally = 5;
    G.Kingdom[5] = {9, 2, 1, 800, 1, 2, 1621, 3};
    G.Kingdom[7] = {10, 1, 1, 800, 1, 2, 1621, 5};  // names kingdom 2 without being named back

    wartest::PickCities(d, 2);
    d.actions.push_back({wartest::kRowX, wartest::RowY(1)});
    d.actions.push_back({wartest::kRowX, wartest::RowY(2)});
    d.actions.push_back({690, 182});  // OK
    d.stopOffset = [](int round) { return round == 0 ? 20 : 3; };
    d.fighterRow = [](int pairing) { return pairing == 0 ? 1 : 2; };

    std::vector<int> fighters;
    int ownerUnderTaken = -1, ownerUnderFall = -1, hpUnderFall = -1, lossShown = -1;
    d.extra = [&] {
        if (G.DialogId >= 47 && G.DialogId <= 55 &&
            (fighters.empty() || fighters.back() != G.AtkFighter))
            fighters.push_back(G.AtkFighter);
        if (G.MsgBoxId == 45) ownerUnderTaken = G.City[2].Owner;
        if (G.MsgBoxId == 64) lossShown = G.HpLoss;
        if (G.MsgBoxId == 75) {
            ownerUnderFall = G.City[2].Owner;
            hpUnderFall = G.GeSha[2].Hp;
        }
        if (G.MsgBoxId == 75) testsupport::SaveShot("battle-fallen");
        if (G.MsgBoxId == 64) testsupport::SaveShot("battle-hp-loss");
    };

    Cmd4Attack();

    EXPECT_EQ(d.Sequence(),
              (Seq{"M44",  "M69",  "Dstat", "Dtopic", "Matk", "Mdef",  "M65",    "Dtopic",
                   "Matk", "Mdef", "M64",   "M67",    "M68",  "Dstat", "Dtopic", "Matk",
                   "Mdef", "M64",  "M67",   "D56",    "M70",  "M45",   "M75"}));
    EXPECT_TRUE(d.ContestNumbersMatch());
    EXPECT_EQ(fighters, (std::vector<int>{1, 3}));
    EXPECT_EQ(lossShown, 14);

    // The city and the fall.
    EXPECT_EQ(G.City[2].Owner, 1);
    EXPECT_EQ(G.Kingdom[1].CityCount, 64);
    EXPECT_EQ(G.Kingdom[2].CityCount, 0);
    EXPECT_EQ(G.Kingdom[2].Alive, 0);
    for (int k : {2, 5, 7}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(G.Kingdom[k].Ally, 0);
        EXPECT_EQ(G.Kingdom[k].AllyUntilYear, 0);
        EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, 0);
    }
    EXPECT_EQ(G.Kingdom[5].Alive, 1);
    EXPECT_EQ(G.Kingdom[2].King, 2);
    EXPECT_EQ(G.Kingdom[2].GeShaCount, 2);
    EXPECT_EQ(G.Kingdom[2].Money, 3000);
    for (int g : {2, 6}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(G.GeSha[g].Kingdom, 0);
        EXPECT_EQ(G.GeSha[g].IdKind, 0);
        EXPECT_EQ(G.GeSha[g].Met, 0);
        EXPECT_EQ(G.GeSha[g].Hp, 20);  // knocked out, revived
        EXPECT_GE(G.GeSha[g].Fatigue, 1);
    }
    // The map under "city taken" still shows the defender; the fall comes after the capture
    // and after the revival.
    EXPECT_EQ(ownerUnderTaken, 2);
    EXPECT_EQ(ownerUnderFall, 1);
    EXPECT_EQ(hpUnderFall, 20);

    // The attackers paid and acted; tiredness stays at its cap.
    EXPECT_EQ(G.Kingdom[1].Money, 1000);
    EXPECT_EQ(G.GeSha[1].ActedThisTurn, 1);
    EXPECT_EQ(G.GeSha[3].ActedThisTurn, 1);
    EXPECT_EQ(G.GeSha[1].Fatigue, 100);
    EXPECT_EQ(G.GeSha[1].Hp, 100);
    EXPECT_EQ(G.CmdDone[4], 1);
    EXPECT_EQ(G.CmdEnabled[4], 0);

    PlayerLoop();
    EXPECT_EQ(NextStep, Step::Ending);
}

// One attacker with 4 health: her skill lifts a middling stop to 8, the defender's strong
// roll gives 15, she loses the 4 she has and the attack is repelled.
TEST_F(Battle, LostLeavesTheCityAndSpendsTheAttack) {
    wartest::FreshWorld();
    Driver d;
    MakeFighter(1, 4, 100, 50, true);
    MakeFighter(2, 100, 0, 1000, false);  // power 1000: every roll scores 15
    MakeFighter(6, 100, 0, 1000, false);

    wartest::PickCities(d, 2);
    d.actions.push_back({wartest::kRowX, wartest::RowY(1)});
    d.actions.push_back({690, 182});
    d.stopOffset = [](int) { return 10; };
    int atkScore = -1, defScore = -1, loss = -1, hpAtLoss = -1;
    d.extra = [&] {
        if (G.MsgBoxId == 64) {
            atkScore = G.AtkScore;
            defScore = G.DefScore;
            loss = G.HpLoss;
            hpAtLoss = G.GeSha[1].Hp;
        }
        if (G.MsgBoxId == 72) testsupport::SaveShot("battle-skill");
    };

    Cmd4Attack();

    // The repelled attack is told twice: by the fade back to the map and once more.
    EXPECT_EQ(d.Sequence(), (Seq{"M44", "M69", "Dstat", "Dtopic", "M72", "Matk", "Mdef", "M64",
                                 "M66", "D56", "M71", "M74", "M74"}));
    EXPECT_TRUE(d.ContestNumbersMatch());
    EXPECT_EQ(atkScore, 8);
    EXPECT_EQ(defScore, 15);
    EXPECT_EQ(loss, 4);
    EXPECT_EQ(hpAtLoss, 0);
    EXPECT_EQ(G.GeSha[1].Hp, 20);
    EXPECT_EQ(G.City[2].Owner, 2);
    EXPECT_EQ(G.Kingdom[1].CityCount, 1);
    EXPECT_EQ(G.Kingdom[2].CityCount, 1);
    EXPECT_EQ(G.Kingdom[2].Alive, 1);
    EXPECT_EQ(G.Kingdom[1].Money, 1500);
    EXPECT_EQ(G.CmdDone[4], 1);
    EXPECT_EQ(G.CmdEnabled[4], 0);
}

// Defending, the player's fighter is the defender's; a lost defence of his last city gives it
// to the attacker and his kingdom falls, and the command flags are none of the battle's business.
TEST_F(Battle, DefenceOfTheLastCity) {
    wartest::FreshWorld();
    Driver d;
    MakeFighter(3, 4, 100, 50, false);
    MakeFighter(2, 100, 0, 1000, false);
    G.AtkKingdom = 2;
    G.DefKingdom = 1;
    G.TargetCity = 1;
    G.AtkTeam[1] = 2;
    G.DefTeam[1] = 3;
    G.AtkAlive = 1;
    G.DefAlive = 1;
    d.stopOffset = [](int) { return 40; };
    int atkScore = -1, defScore = -1;
    d.extra = [&] {
        if (G.MsgBoxId == 64) {
            atkScore = G.AtkScore;
            defScore = G.DefScore;
        }
    };

    RunPlayerBattle();

    EXPECT_EQ(d.Sequence(),
              (Seq{"Dstat", "Dtopic", "Matk", "Mdef", "M64", "M67", "D56", "M70", "M45", "M75"}));
    EXPECT_EQ(G.DefFighter, 3);
    EXPECT_EQ(G.AtkFighter, 2);
    EXPECT_EQ(defScore, 1);
    EXPECT_EQ(atkScore, 15);
    EXPECT_EQ(G.City[1].Owner, 2);
    EXPECT_EQ(G.Kingdom[1].Alive, 0);
    EXPECT_EQ(G.Kingdom[2].CityCount, 2);
    EXPECT_EQ(G.GeSha[1].Kingdom, 0);
    EXPECT_EQ(G.GeSha[3].Kingdom, 0);
    EXPECT_EQ(G.CmdDone[4], 0);
    EXPECT_EQ(G.CmdEnabled[4], 1);
}

// A side whose slots hold nobody fit is beaten at once, whatever its count says: no empty
// fighter list, no endless draw.
TEST_F(Battle, SideWithNobodyFitIsBeaten) {
    struct Case {
        const char* name;
        int atkHp, defHp;
        Seq seq;
        int owner;
    };
    // clang-format off
    const Case cases[] = {
        {"defenders unfit", 100, 0, {"D56", "M70", "M45", "M75"}, 1},
        {"attackers unfit", 0, 100, {"D56", "M71", "M74", "M74"}, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wartest::FreshWorld();
        Driver d;
        G.AtkKingdom = 1;
        G.DefKingdom = 2;
        G.TargetCity = 2;
        G.AtkTeam[1] = 1;
        G.DefTeam[1] = 2;
        G.GeSha[1].Hp = static_cast<Int>(c.atkHp);
        G.GeSha[2].Hp = static_cast<Int>(c.defHp);
        G.AtkAlive = 3;
        G.DefAlive = 3;

        RunPlayerBattle();

        EXPECT_EQ(d.Sequence(), c.seq);
        EXPECT_EQ(G.City[2].Owner, c.owner);
        EXPECT_EQ(G.GeSha[1].Hp, c.atkHp == 0 ? 20 : 100);
        EXPECT_EQ(G.GeSha[2].Hp, c.defHp == 0 ? 20 : 100);
        EXPECT_EQ(G.CmdDone[4], 1);
        wartest::ExpectNoErrors();
    }
}

// The icon steps one pixel a frame at fatigue 100, runs 298 ... 446, 297 ... and is never
// drawn at 447; a held button beside the stop rectangle does not stop it. A rested fighter
// of ability 50 steps every 0.02 s, one pixel every third frame at 120 copies a second.
TEST_F(Battle, IconRunsAlongTheBar) {
    for (int fatigue : {100, 0}) {
        SCOPED_TRACE(fatigue);
        wartest::FreshWorld();
        Driver d;
        MakeFighter(1, 100, fatigue, 50, false);
        MakeFighter(2, 100, 0, 0, false);
        G.AtkKingdom = 1;
        G.DefKingdom = 2;
        G.TargetCity = 2;
        G.AtkTeam[1] = 1;
        G.DefTeam[1] = 2;
        int barFrames = 0;
        d.stopOffset = [&](int) { return fatigue == 100 ? 298 - G.SweetZoneX : 40; };
        d.extra = [&] {
            if (d.rounds >= 1) throw wartest::Stop{};
            if (d.iconXs.empty()) return;
            ++barFrames;
            if (barFrames == 10)
                script::mouse(381, 526, true);  // one pixel left of the stop button
            if (barFrames == 20) script::mouse(381, 526, false);
            if (barFrames == 30)
                testsupport::SaveShot(fatigue == 100 ? "battle-bar" : "battle-bar-rested");
        };
        EXPECT_THROW(RunPlayerBattle(), wartest::Stop);

        ASSERT_EQ(d.iconXs.size(), 1u);
        const std::vector<int>& xs = d.iconXs[0];
        ASSERT_GE(xs.size(), 40u);
        if (fatigue == 100) {
            EXPECT_EQ(xs.front(), 298);
            EXPECT_EQ(xs.size(), 151u);  // a full lap and back to 298
            EXPECT_EQ(xs.back(), 298);
        }
        int run = 1;
        for (size_t i = 1; i < xs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_LE(xs[i], 446);
            const bool wrapped = xs[i - 1] == 446 && xs[i] == 297;
            EXPECT_TRUE(xs[i] == xs[i - 1] || xs[i] == xs[i - 1] + 1 || wrapped);
            if (fatigue == 100) {
                EXPECT_NE(xs[i], xs[i - 1]);
            }
            if (xs[i] == xs[i - 1]) {
                ++run;
            } else {
                // Whole runs between two steps: three frames for 0.02 s.
                if (fatigue == 0 && i > 3) {
                    EXPECT_EQ(run, 3);
                }
                run = 1;
            }
        }
        wartest::ExpectNoErrors();
    }
}

}  // namespace
