// The end of a kingdom's turn: the next kingdom, months, seasons, years, ages, fatigue, the
// GeSha's wandering and the end of alliances.
#include <set>
#include <vector>

#include "flow/flow_test_support.h"

namespace {

// Runs EndOfTurn `turns` times, clicking every message box away and noting what it showed.
struct Shown {
    int msg, allyCheck, year, month;
};
std::vector<Shown> EndTurns(int turns) {
    std::vector<Shown> shown;
    bool down = false;
    script::on_frame([&](long) {
        if (G.MsgBoxId != 0 && !down) {
            shown.push_back({G.MsgBoxId, G.AllyCheckKingdom, static_cast<int>(G.Year), G.Month});
            script::mouse(790, 5, true);
            down = true;
        } else if (down) {
            script::mouse(790, 5, false);
            down = false;
        }
    });
    for (int i = 0; i < turns; ++i) {
        EndOfTurn();
        EXPECT_EQ(NextStep, Step::TurnStart);
    }
    script::on_frame(nullptr);
    return shown;
}

TEST(EndOfTurn, YearChange) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.TurnKingdom = 30;
    G.Month = 12;
    G.Season = 4;
    G.Year = 1620;
    G.GeSha[3].Age = 13;  // becomes 14: adult
    G.GeSha[4].Age = 12;  // becomes 13: still a child
    G.GeSha[5].Age = 40;
    G.GeSha[5].Adult = 1;
    EndTurns(1);
    EXPECT_EQ(G.TurnKingdom, 1);
    EXPECT_EQ(G.Month, 1);
    EXPECT_EQ(G.Year, 1621);
    EXPECT_EQ(G.Season, 1);
    EXPECT_EQ(G.GeSha[3].Age, 14);
    EXPECT_EQ(G.GeSha[3].Adult, 1);
    EXPECT_EQ(G.GeSha[4].Age, 13);
    EXPECT_EQ(G.GeSha[4].Adult, 0);
    EXPECT_EQ(G.GeSha[5].Age, 41);
    EXPECT_EQ(G.GeSha[5].Adult, 1);
    EXPECT_EQ(G.GeSha[108].Age, 1);  // every GeSha ages, even an empty record
}

// Only months 1, 4, 7 and 10 set the season; the others keep whatever it was.
TEST(EndOfTurn, SeasonFollowsTheMonth) {
    struct Case {
        int monthBefore, seasonBefore, seasonAfter;
    };
    for (const Case& c :
         {Case{12, 4, 1}, Case{1, 3, 3}, Case{2, 1, 1}, Case{3, 1, 2}, Case{4, 1, 1}, Case{6, 2, 3},
          Case{8, 2, 2}, Case{9, 3, 4}, Case{11, 2, 2}}) {
        flowtest::FreshRun();
        flowtest::SmallWorld();
        G.TurnKingdom = 30;
        G.Month = static_cast<Int>(c.monthBefore);
        G.Season = static_cast<Int>(c.seasonBefore);
        EndTurns(1);
        EXPECT_EQ(G.Season, c.seasonAfter) << "month " << c.monthBefore << " -> " << G.Month;
    }
}

// Within a month only the turn moves on; fatigue falls by one at the month change only.
TEST(EndOfTurn, MonthChangeRelievesFatigueOnce) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.TurnKingdom = 29;
    G.Month = 3;
    G.GeSha[1].Fatigue = 100;
    G.GeSha[2].Fatigue = 0;
    G.GeSha[3].Fatigue = 1;
    EndTurns(1);
    EXPECT_EQ(G.TurnKingdom, 30);
    EXPECT_EQ(G.Month, 3);
    EXPECT_EQ(G.GeSha[1].Fatigue, 100);
    EndTurns(1);
    EXPECT_EQ(G.TurnKingdom, 1);
    EXPECT_EQ(G.Month, 4);
    EXPECT_EQ(G.GeSha[1].Fatigue, 99);
    EXPECT_EQ(G.GeSha[2].Fatigue, 0);
    EXPECT_EQ(G.GeSha[3].Fatigue, 0);
}

// Every adult but the kings is sent to a random city after every turn; marks are cleared.
TEST(EndOfTurn, AdultsWanderKingsAndChildrenStay) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.TurnKingdom = 5;
    for (int g = 3; g <= 108; ++g) {
        G.GeSha[g].Adult = static_cast<Int>(g % 2);
        G.GeSha[g].IdKind = static_cast<Int>(g % 3 == 0 ? 2 : 0);
        G.GeSha[g].City = 0;
        G.GeSha[g].ActedThisTurn = 1;
    }
    G.GeSha[1].City = 7;  // kings, adult
    G.GeSha[2].City = 9;
    // One draw from 1 to 64 per wandering adult, in GeSha order: replaying the generator from
    // the same seed gives each one's city.
    rt_randomize(4242.0);
    EndTurns(1);
    rt_randomize(4242.0);
    std::set<int> cities;
    for (int g = 3; g <= 108; ++g) {
        EXPECT_EQ(G.GeSha[g].ActedThisTurn, 0);
        if (G.GeSha[g].Adult == 1) {
            EXPECT_EQ(G.GeSha[g].City, RandomFromTo(1, 64)) << g;
            cities.insert(G.GeSha[g].City);
        } else {
            EXPECT_EQ(G.GeSha[g].City, 0) << g;
        }
    }
    EXPECT_GT(cities.size(), 20u) << "each adult draws its own city";
    EXPECT_EQ(G.GeSha[1].City, 7);
    EXPECT_EQ(G.GeSha[2].City, 9);
}

// An alliance made in month 5 of 1620 ends, with one message, at the month change that shows
// month 5 of 1621 (a year change lies between); a second one ending at the same change gives
// its own message, in the order of the lower kingdom of each pair.
TEST(EndOfTurn, AlliancesExpireAfterOneYear) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    for (int k = 3; k <= 12; ++k) G.Kingdom[k] = G.Kingdom[2];
    auto ally = [](int a, int b, double y, double m) {
        G.Kingdom[a].Ally = static_cast<Int>(b);
        G.Kingdom[b].Ally = static_cast<Int>(a);
        G.Kingdom[a].AllyUntilYear = G.Kingdom[b].AllyUntilYear = y;
        G.Kingdom[a].AllyUntilMonth = G.Kingdom[b].AllyUntilMonth = m;
    };
    ally(12, 3, 1621, 5);
    ally(5, 4, 1621, 5);
    ally(1, 6, 1621, 6);
    G.Year = 1620;
    G.Month = 5;
    G.TurnKingdom = 1;
    std::vector<Shown> shown = EndTurns(30 * 12 - 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(G.Kingdom[3].Ally, 12);

    shown = EndTurns(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].msg, 39);
    EXPECT_EQ(shown[0].allyCheck, 3);
    EXPECT_EQ(shown[0].year, 1621);
    EXPECT_EQ(shown[0].month, 5);
    EXPECT_EQ(shown[1].allyCheck, 4);
    for (int k : {3, 4, 5, 12}) {
        EXPECT_EQ(G.Kingdom[k].Ally, 0) << k;
        EXPECT_EQ(G.Kingdom[k].AllyUntilYear, 0) << k;
        EXPECT_EQ(G.Kingdom[k].AllyUntilMonth, 0) << k;
    }
    EXPECT_EQ(G.Kingdom[1].Ally, 6);

    shown = EndTurns(30);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].allyCheck, 1);
    EXPECT_EQ(G.Kingdom[6].Ally, 0);
    EXPECT_TRUE(script::errors().empty());
}

// A fallen kingdom's stale alliance dates do not end anything and show nothing.
TEST(EndOfTurn, FallenKingdomsAllianceShowsNothing) {
    flowtest::FreshRun();
    flowtest::SmallWorld();
    G.Kingdom[2].Alive = 0;
    G.Kingdom[2].Ally = 1;
    G.Kingdom[2].AllyUntilYear = 1620;
    G.Kingdom[2].AllyUntilMonth = 2;
    G.TurnKingdom = 30;
    EXPECT_TRUE(EndTurns(1).empty());
}

}  // namespace
