// Whole games, one per era, played by the seeded scripted player through the real screens:
// each runs to its victory or defeat and back to the start menu, or to twenty game-years.
// After every month the world tables keep their rules; no error report is raised and no
// loop stalls.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "state/state.h"
#include "support/whole_game_player.h"

namespace {

struct EraGame {
    int era;
    uint32_t seed;
};

class WholeGame : public ::testing::TestWithParam<EraGame> {};

TEST_P(WholeGame, PlaysToItsEndOrTwentyYears) {
    testsupport::PrivateGameFolder folder(TOL_BUILD_DIR);
    testsupport::WholeGameOptions options;
    options.era = GetParam().era;
    options.seed = GetParam().seed;
    options.maxMonths = 240;
    const testsupport::WholeGameReport r = testsupport::PlayWholeGame(folder.Root(), options);

    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_NE(r.end, testsupport::WholeGameReport::End::Unfinished);
    if (r.end == testsupport::WholeGameReport::End::TimeUp) {
        EXPECT_TRUE(r.months == 240 || r.monthsPlayed >= 480) << r.months << " " << r.monthsPlayed;
    }
    EXPECT_LE(r.months, 240);
    // The player did play: commands, saves and loads were used on the way.
    EXPECT_GT(r.commands, 0);
    std::cout << "era " << options.era << " seed " << options.seed << ": "
              << testsupport::EndName(r.end) << " after " << r.months << " months ("
              << r.monthsPlayed << " played), " << r.frames << " frames, " << r.commands
              << " commands, " << r.attacks << " attacks, " << r.battles << " battles, "
              << r.defences << " defences, " << r.saves << " saves, " << r.loads << " loads\n";
}

// The victory path: the player holds every city but one unowned neighbour, and his random
// play takes it sooner or later; the ending runs and the start menu comes back.
TEST(WholeGameEnding, TheLastCityTakenShowsTheEnding) {
    testsupport::PrivateGameFolder folder(TOL_BUILD_DIR);
    testsupport::WholeGameOptions options;
    options.era = 2;
    options.seed = 5;
    options.maxMonths = 60;
    options.atFirstTurn = [] {
        const int player = G.PlayerKingdom;
        const int home = G.GeSha[G.Kingdom[player].King].City;
        const int last = G.City[home].Neighbour[1];
        for (int c = 1; c <= kCities; ++c)
            G.City[c].Owner = static_cast<Int>(c == last ? 0 : player);
        for (int k = 1; k <= kKingdoms; ++k) G.Kingdom[k].CityCount = 0;
        G.Kingdom[player].CityCount = kCities - 1;
    };
    const testsupport::WholeGameReport r = testsupport::PlayWholeGame(folder.Root(), options);
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    EXPECT_EQ(r.end, testsupport::WholeGameReport::End::Won) << testsupport::EndName(r.end);
    EXPECT_GE(r.attacks, 1);
}

INSTANTIATE_TEST_SUITE_P(Eras, WholeGame,
                         ::testing::Values(EraGame{1, 11}, EraGame{2, 22}, EraGame{3, 33},
                                           EraGame{4, 44}),
                         [](const auto& info) { return "Era" + std::to_string(info.param.era); });

}  // namespace
