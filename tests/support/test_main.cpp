// The main of every test program: before any test, the game folder the build generated must be
// there; without it the program fails instead of skipping what needs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

class GeneratedFolders : public ::testing::Environment {
public:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path game = fs::path(TOL_BUILD_DIR) / "Tolvaranth";
        for (const fs::path& p : {game / ".generated", game / "Pics", game / "Data", game / "Music",
                                  fs::path(TOL_BUILD_DIR) / "content" / "pristine" / "Save"})
            ASSERT_TRUE(fs::exists(p))
                << p << " is missing: the build did not generate the game folder";
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GeneratedFolders);
    return RUN_ALL_TESTS();
}
