// The content generator itself: the same bytes from every run, and a player's saves survive it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Reads the file in binary mode, so line endings such as "\r\n" compare byte for byte; a file that
// cannot be opened yields an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Keys each regular file by its path relative to root, with forward slashes, so the two output
// trees can be matched by name; directories themselves are skipped.
std::map<std::string, std::string> Files(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            out[fs::relative(e.path(), root).generic_string()] = Slurp(e.path());
    return out;
}

// Quotes the generator's path and both arguments so paths with spaces survive the shell, and drops
// its standard output; a zero status means success.
int Generate(const fs::path& tables, const fs::path& out) {
    std::string cmd = std::string(TOL_BUILD_DIR) + "/content/tolcontent";
    cmd.insert(0, 1, '"');
    cmd += "\" \"" + tables.string() + "\" \"" + out.string() + "\" > /dev/null";
    return std::system(cmd.c_str());
}

TEST(Generator, RunsTwiceToTheSameBytesAndKeepsExistingSaves) {
    const testsupport::TempFolder folder("tol-gen");
    const fs::path base = folder.Path();
    fs::path a = base / "a", b = base / "b", tables = base / "tables";
    // Both runs read one copy of the tables, so an edit made meanwhile cannot tell them apart.
    fs::create_directories(base);
    fs::copy(fs::path(TOL_SOURCE_DIR) / "content" / "tables", tables, fs::copy_options::recursive);
    // b already holds a player's game in slot 3.
    fs::create_directories(b / "Save");
    // This content differs from the blank slots, so an overwrite of slot 3 would show.
    const std::string played = "1621\r\n4\r\n7\r\n9\r\n12\r\n";
    std::ofstream(b / "Save" / "Save003", std::ios::binary) << played;

    ASSERT_EQ(Generate(tables, a), 0);
    ASSERT_EQ(Generate(tables, b), 0);

    EXPECT_EQ(Slurp(b / "Save" / "Save003"), played);
    auto fa = Files(a), fb = Files(b);
    EXPECT_EQ(fa.size(), fb.size());
    int differ = 0;
    std::string first;
    for (const auto& [name, bytes] : fa) {
        // Only b holds the player's game in slot 3, so that one file is left out of the
        // comparison.
        if (name == "Save/Save003") continue;
        auto it = fb.find(name);
        if (it == fb.end() || it->second != bytes) {
            if (!differ) first = name;
            ++differ;
        }
    }
    EXPECT_EQ(differ, 0) << "first differing file: " << first;
    // Run a must create all five slots; in b, the four slots other than 3 must hold five zero
    // lines.
    for (int s = 1; s <= 5; ++s) {
        std::string slot = "Save/Save00" + std::to_string(s);
        ASSERT_TRUE(fa.count(slot)) << slot;
        if (s != 3) {
            EXPECT_EQ(fb[slot], "0\r\n0\r\n0\r\n0\r\n0\r\n");
        }
    }
}

}  // namespace
