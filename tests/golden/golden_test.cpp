// Golden games: one seeded whole game per era, replayed and compared line by line with its
// record in this folder. A difference means the game now does something else: find out what
// and why before anything else. With TOL_GOLDEN_REWRITE=1 the records are written anew
// instead; a commit that changes one says which behaviour changed and why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/golden_record.h"

namespace {

std::string RecordPath(int era) {
    return std::string(TOL_SOURCE_DIR) + "/tests/golden/era" + std::to_string(era) + ".txt";
}

void CheckGolden(const testsupport::GoldenGame& game) {
    testsupport::PrivateGameFolder folder(TOL_BUILD_DIR);
    testsupport::WholeGameReport report;
    testsupport::GoldenStats stats;
    const std::string actual = testsupport::RecordGoldenGame(folder.Root(), game, &report, &stats);
    for (const std::string& p : report.problems) ADD_FAILURE() << p;
    std::cout << "era " << game.era << " seed " << game.seed << ": "
              << testsupport::EndName(report.end) << " after " << report.months << " months; "
              << stats.Text() << "\n";

    const std::string path = RecordPath(game.era);
    const char* rewrite = std::getenv("TOL_GOLDEN_REWRITE");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
        std::cout << "rewrote " << path << "\n";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no record " << path << " (TOL_GOLDEN_REWRITE=1 writes it)";
    std::ostringstream expected;
    expected << in.rdbuf();
    const std::string diff = testsupport::FirstDifference(expected.str(), actual);
    if (diff.empty()) return;
    // The whole new record beside the build, for a full diff.
    std::filesystem::create_directories(std::string(TOL_BUILD_DIR) + "/golden");
    const std::string actualPath =
        std::string(TOL_BUILD_DIR) + "/golden/era" + std::to_string(game.era) + ".txt";
    std::ofstream(actualPath, std::ios::binary | std::ios::trunc) << actual;
    ADD_FAILURE() << path << ": " << diff << "the whole record of this run: " << actualPath;
}

TEST(Golden, Era1) { CheckGolden({1, 48, 24}); }
TEST(Golden, Era2) { CheckGolden({2, 3, 24}); }
TEST(Golden, Era3) { CheckGolden({3, 3, 24}); }
TEST(Golden, Era4) { CheckGolden({4, 11, 24}); }

}  // namespace
