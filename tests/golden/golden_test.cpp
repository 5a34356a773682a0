// Golden games: one seeded whole game per era, replayed and compared line by line with its
// record in this folder. A difference means the game now does something else: find out what
// and why before anything else. With TOL_GOLDEN_REWRITE=1 the records are written anew
// instead; a commit that changes one says which behaviour changed and why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/golden_record.h"

namespace {

std::string RecordPath(int era) { return std::string(TOL_SOURCE_DIR) + "/tests/golden/era" + std::to_string(era) + ".txt"; }

void CheckGolden(const testsupport::GoldenGame& game) {
    ASSERT_TRUE(testsupport::PrivateGameFolder::Available(TOL_BUILD_DIR)) << "the game folder is not generated";
    testsupport::PrivateGameFolder folder(TOL_BUILD_DIR);
    testsupport::WholeGameReport report;
    const std::string actual = testsupport::RecordGoldenGame(folder.Root(), game, &report);
    for (const std::string& p : report.problems) ADD_FAILURE() << p;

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
    EXPECT_TRUE(diff.empty()) << path << ": " << diff;
}

TEST(Golden, Era1) { CheckGolden({1, 11, 24}); }
TEST(Golden, Era2) { CheckGolden({2, 22, 24}); }
TEST(Golden, Era3) { CheckGolden({3, 33, 24}); }
TEST(Golden, Era4) { CheckGolden({4, 44, 24}); }

}  // namespace
