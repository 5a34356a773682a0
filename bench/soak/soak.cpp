// Soak run: whole games by the seeded scripted player, the four eras in turn with fresh
// seeds, until at least the asked number of game-months is played. Prints every game, every
// broken rule or error report, and the months per second of real time.
//
//   tol_soak [months (default 1000)] [first seed (default: the time)]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/whole_game_player.h"

// Exits with 2 when the game folder is not generated, with 1 when any game reported a problem, and
// with 0 otherwise.
int main(int argc, char** argv) {
    // A non-number reads as 0, and 0 or less plays no game at all, since the loop tests the months
    // before each game.
    const long wanted = argc > 1 ? std::atol(argv[1]) : 1000;
    const uint32_t firstSeed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10))
                                        : static_cast<uint32_t>(std::time(nullptr));
    if (!std::filesystem::exists(testsupport::GeneratedGameFolder() / ".generated")) {
        std::fprintf(stderr, "the game folder is not generated in %s\n", TOL_BUILD_DIR);
        return 2;
    }
    std::printf("soak: at least %ld game-months from seed %u\n", wanted, firstSeed);
    const auto start = std::chrono::steady_clock::now();
    long months = 0, frames = 0, problems = 0, inStep[32] = {}, withBox = 0;
    int games = 0, won = 0, lost = 0, timeUp = 0;
    // The total is tested only between games, so the run overshoots: asking for 1000 months when
    // each game lasts 300 plays four games, 1200 months.
    for (uint32_t seed = firstSeed; months < wanted; ++seed, ++games) {
        testsupport::PrivateGameFolder folder(TOL_BUILD_DIR);
        testsupport::WholeGameOptions options;
        // Eras cycle 1, 2, 3, 4 by the game count, so the sixth game (games is 5) plays era 2.
        options.era = games % 4 + 1;
        options.seed = seed;
        const auto r = testsupport::PlayWholeGame(folder.Root(), options);
        months += r.monthsPlayed;
        for (int i = 0; i < 32; ++i) inStep[i] += r.framesInStep[i];
        withBox += r.framesWithBox;
        frames += r.frames;
        // Each comparison adds 1 or 0, so an end that is none of these three is counted in no
        // tally.
        won += r.end == testsupport::WholeGameReport::End::Won;
        lost += r.end == testsupport::WholeGameReport::End::Lost;
        timeUp += r.end == testsupport::WholeGameReport::End::TimeUp;
        std::printf(
            "game %d: era %d seed %u: %s after %d months (%d played), %ld frames, %d commands, %d "
            "attacks, %d battles, "
            "%d defences, %d saves, %d loads\n",
            games + 1, options.era, seed, testsupport::EndName(r.end), r.months, r.monthsPlayed,
            r.frames, r.commands, r.attacks, r.battles, r.defences, r.saves, r.loads);
        for (const std::string& p : r.problems) std::printf("  PROBLEM: %s\n", p.c_str());
        problems += static_cast<long>(r.problems.size());
        // Flushed after each game so its lines appear as it finishes, even when stdout goes to a
        // file or a pipe.
        std::fflush(stdout);
    }
    // Wall time since before the first game, so each game's folder setup counts towards the rate.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%d games, %ld game-months, %ld frames in %.1f s: %.2f game-months/s; won %d, lost %d, "
        "twenty years %d; problems %ld\n",
        games, months, frames, seconds, months / seconds, won, lost, timeUp, problems);
    std::printf("frames by step:");
    // Only the steps that had frames are printed, as step:frames pairs.
    for (int i = 0; i < 32; ++i)
        if (inStep[i] != 0) std::printf(" %d:%ld", i, inStep[i]);
    std::printf("; with a box up: %ld\n", withBox);
    return problems == 0 ? 0 : 1;
}
