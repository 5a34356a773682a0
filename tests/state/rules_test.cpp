// The rules both paths share: which city may be attacked, taking a city and the fall it may
// bring, the capped loyalty changes and the work yield with their draws.
#include "state/rules.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "support/fresh_run.h"

namespace {

// Kingdom 1 (allied with 2) owns cities 1 and 2; city 3 is kingdom 2's, city 4 nobody's,
// city 5 kingdom 3's. City 1 borders 2, 3, 4 and 5; city 2 borders 1 and 3 only.
void SmallWorld() {
    testsupport::FreshRun();
    const int owners[] = {0, 1, 1, 2, 0, 3};
    for (int c = 1; c <= 5; ++c) G.City[c].Owner = static_cast<Int>(owners[c]);
    G.City[1].Neighbour = {{0, 2, 3, 4, 5, 0, 0}};
    G.City[2].Neighbour = {{0, 1, 3, 0, 0, 0, 0}};
    const int cities[] = {0, 2, 1, 1};
    for (int k = 1; k <= 3; ++k) {
        G.Kingdom[k].King = static_cast<Int>(k);
        G.Kingdom[k].CityCount = static_cast<Int>(cities[k]);
        G.Kingdom[k].GeShaCount = 1;
        G.Kingdom[k].Alive = 1;
    }
    MakeAlliance(1, 2);
    for (int g = 1; g <= 3; ++g) {
        G.GeSha[g].Kingdom = static_cast<Int>(g);
        G.GeSha[g].IdKind = 1;
        G.GeSha[g].Met = 1;
    }
}

TEST(Rules, AKingdomMayAttackAnyCityButItsOwnAndItsAllys) {
    SmallWorld();
    G.Year = 1620;
    G.Month = 3;
    MakeAlliance(1, 2);  // both sides name each other until this month next year
    for (int k : {1, 2}) {
        EXPECT_EQ(G.Kingdom[k].Ally, 3 - k);
        EXPECT_EQ(G.Kingdom[k].AllyUntilYear, 1621);
        EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, 3);
    }
    struct Case {
        int k, c;
        bool may;
    } cases[] = {
        {1, 2, false}, {1, 3, false}, {1, 4, true}, {1, 5, true},
        {1, 0, false}, {3, 1, true},  {3, 3, true}, {3, 5, false},
    };
    for (const Case& t : cases) EXPECT_EQ(MayAttack(t.k, t.c), t.may) << t.k << " -> " << t.c;
    EXPECT_TRUE(MayAttackFrom(1, 1));   // borders the free city 4 and kingdom 3's city 5
    EXPECT_FALSE(MayAttackFrom(1, 2));  // only its own city and its ally's beside it
    EXPECT_FALSE(MayAttackFrom(2, 1));  // not kingdom 2's city
    G.Kingdom[1].Ally = 0;
    EXPECT_TRUE(MayAttackFrom(1, 2));  // without the alliance city 3 is a target
    EXPECT_TRUE(script::errors().empty());
}

TEST(Rules, TakingACityMovesTheCountsAndTheLastOneEndsTheKingdom) {
    SmallWorld();
    EXPECT_FALSE(TakeCity(1, 4));  // unowned: nobody loses, nobody falls
    EXPECT_EQ(G.City[4].Owner, 1);
    EXPECT_EQ(G.Kingdom[1].CityCount, 3);

    EXPECT_FALSE(TakeCity(3, 2));  // kingdom 1 keeps two cities
    EXPECT_EQ(G.Kingdom[1].CityCount, 2);
    EXPECT_EQ(G.Kingdom[1].Alive, 1);

    EXPECT_TRUE(TakeCity(3, 3));  // kingdom 2's last city: it falls and its alliance ends
    EXPECT_EQ(G.City[3].Owner, 3);
    EXPECT_EQ(G.Kingdom[3].CityCount, 3);
    EXPECT_EQ(G.Kingdom[2].Alive, 0);
    EXPECT_EQ(G.Kingdom[1].Ally, 0);
    EXPECT_EQ(G.Kingdom[1].AllyUntilYear, 0);
    EXPECT_EQ(G.Kingdom[1].AllyUntilMonth, 0);
    EXPECT_EQ(G.GeSha[2].Kingdom, 0);
    EXPECT_EQ(G.GeSha[2].IdKind, 0);
    EXPECT_EQ(G.GeSha[2].Met, 0);
    EXPECT_EQ(G.GeSha[1].Kingdom, 1);  // nobody else's members move

    // A count already out of step with the map (a damaged save) still ends the kingdom when
    // it drops to 0 or below.
    G.Kingdom[1].CityCount = 0;
    EXPECT_TRUE(TakeCity(3, 1));
    EXPECT_EQ(G.Kingdom[1].Alive, 0);
    EXPECT_TRUE(script::errors().empty());
}

// The amount is drawn first, whatever comes of it; the return is what was applied.
TEST(Rules, LoyaltyMovesWithinItsBoundsAndReturnsTheAmountApplied) {
    testsupport::FreshRun();
    struct Case {
        bool raise;
        int loyalty;
        double r;  // 0.99: the top of the range (10 up, 6 down); 0.0: the bottom (7 up, 1 down)
        int applied, after;
    } cases[] = {
        {true, 50, 0.0, 7, 57},   {true, 95, 0.99, 5, 100}, {true, 90, 0.99, 10, 100},
        {true, 100, 0.0, 0, 100}, {false, 50, 0.99, 6, 44}, {false, 3, 0.99, 3, 0},
        {false, 6, 0.99, 6, 0},   {false, 0, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        G.GeSha[7].Loyalty = static_cast<Int>(c.loyalty);
        rt_rnd_feed({c.r});
        const Int applied = c.raise ? RaiseLoyalty(7) : LowerLoyalty(7);
        EXPECT_EQ(applied, c.applied) << (c.raise ? "up from " : "down from ") << c.loyalty;
        EXPECT_EQ(G.GeSha[7].Loyalty, c.after)
            << (c.raise ? "up from " : "down from ") << c.loyalty;
    }
    // No GeSha: nothing applied, record 0 untouched, and the draw still taken.
    rt_rnd_feed({0.0, 0.99});
    EXPECT_EQ(RaiseLoyalty(0), 0);
    EXPECT_EQ(G.GeSha[0].Loyalty, 0);
    EXPECT_EQ(RandomFromTo(1, 6), 6);
    EXPECT_TRUE(script::errors().empty());
}

TEST(Rules, WorkYieldDrawsMoneyThenHealthThenFatigue) {
    testsupport::FreshRun();
    G.City[9].Value = 1000;
    G.GeSha[4].Ability = {{0, 50, 60, 70}};
    // money floor((1000 + 1000 * 0.5) / (10 * 0.25 + 23)) = floor(58.82) = 58;
    // health floor(((50 + 60 + 70) / 3 + 20 * 0.75) / 5) = floor(15) = 15; fatigue 1 + floor(0.5 *
    // 9) = 5.
    rt_rnd_feed({0.5, 0.25, 0.75, 0.5});
    const WorkYield y = DrawWorkYield(4, 9);
    EXPECT_EQ(y.money, 58);
    EXPECT_EQ(y.hp, 15);
    EXPECT_EQ(y.fatigue, 5);
    EXPECT_TRUE(script::errors().empty());
}

TEST(Rules, FatigueGainStopsAt100AndRevivalLiftsOnlyTheKnockedOut) {
    testsupport::FreshRun();
    G.GeSha[1].Fatigue = 98;
    rt_rnd_feed({0.99, 0.0});
    GainFatigue(1);
    EXPECT_EQ(G.GeSha[1].Fatigue, 100);
    GainFatigue(1);
    EXPECT_EQ(G.GeSha[1].Fatigue, 100);

    G.AtkTeam = {{0, 1, 2, 0}};
    G.DefTeam = {{0, 3, 0, 0}};
    G.GeSha[1].Hp = 0;
    G.GeSha[2].Hp = 7;
    G.GeSha[3].Hp = 0;
    G.GeSha[0].Hp = 0;
    EXPECT_EQ(FitMembers(G.AtkTeam), 1);
    ReviveTeams();
    EXPECT_EQ(G.GeSha[1].Hp, 20);
    EXPECT_EQ(G.GeSha[2].Hp, 7);
    EXPECT_EQ(G.GeSha[3].Hp, 20);
    EXPECT_EQ(G.GeSha[0].Hp, 0);  // an empty slot revives nobody
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
