// An era's files fill the tables: the kingdoms' counts are the file's bases plus the cities
// owned and the members counted, the start date comes with the era, and its pictures load.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "flow/flow_test_support.h"
#include "state/routines.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The values of a data file, read independently of the game's reader.
std::vector<double> Values(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (char& ch : text)
        if (ch == ',' || ch == '\r') ch = ' ';
    std::istringstream words(text);
    std::vector<double> v;
    for (double x; words >> x;) v.push_back(x);
    return v;
}

// Enters the game folder below `programFolder` as start-up does, without the rest of it.
void EnterGameFolder(const std::string& programFolder) {
    script::install(programFolder);
    ClearGameState();
    rt_enter_program_folder();
    rt_chdir(".\\Tolvaranth");
}

TEST(EraData, EveryEraLoadsWithItsCountsDateAndPictures) {
    struct Start {
        int year, month, season;
    };
    const Start starts[5] = {{}, {1620, 1, 1}, {1625, 10, 4}, {1627, 6, 2}, {1632, 7, 3}};
    for (int era = 1; era <= 4; ++era) {
        SCOPED_TRACE("era " + std::to_string(era));
        const fs::path folder = flowtest::GameFolder() + "/Data/Time " + std::to_string(era);
        const std::vector<double> gesha = Values(folder / "GeSha.dat");
        const std::vector<double> owners = Values(folder / "CityBelong.dat");
        const std::vector<double> kingdoms = Values(folder / "Kingdoms.dat");
        ASSERT_GE(gesha.size(), 2808u);
        ASSERT_GE(owners.size(), 64u);
        ASSERT_GE(kingdoms.size(), 240u);

        EnterGameFolder(TOL_BUILD_DIR);
        G.Era = static_cast<Int>(era);
        LoadEraData();
        EXPECT_TRUE(script::errors().empty());

        for (int k = 1; k <= 30; ++k) {
            const double* rec = &kingdoms[8 * (k - 1)];
            int cities = static_cast<int>(rec[1]), members = static_cast<int>(rec[2]);
            if (rec[4] == 1) {
                for (int c = 0; c < 64; ++c) cities += owners[c] == k;
                for (int g = 0; g < 108; ++g) members += gesha[26 * g + 2] == k;
            }
            EXPECT_EQ(G.Kingdom[k].CityCount, cities) << "kingdom " << k;
            EXPECT_EQ(G.Kingdom[k].GeShaCount, members) << "kingdom " << k;
            EXPECT_EQ(G.Kingdom[k].King, rec[0]) << "kingdom " << k;
            EXPECT_EQ(G.Kingdom[k].Money, rec[3]) << "kingdom " << k;
        }
        for (int g = 1; g <= 108; ++g) {
            EXPECT_EQ(G.GeSha[g].Kingdom, gesha[26 * (g - 1) + 2]) << "GeSha " << g;
            EXPECT_EQ(G.GeSha[g].Ability[3], gesha[26 * (g - 1) + 10]) << "GeSha " << g;
            EXPECT_EQ(G.GeSha[g].ActedThisTurn, gesha[26 * (g - 1) + 25]) << "GeSha " << g;
        }
        EXPECT_EQ(G.Year, starts[era].year);
        EXPECT_EQ(G.Month, starts[era].month);
        EXPECT_EQ(G.Season, starts[era].season);

        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 110; ++g)
                ASSERT_GT(rt_image_width(G.PicGsName[c][g]), 0) << "name " << c << "/" << g;
        EXPECT_GT(rt_image_width(G.PicFace[100]), 0);

        // A second game of the same era starts again from the file's bases, and reuses the
        // pictures already loaded instead of piling up copies of them.
        std::vector<std::pair<int, int>> counts;
        for (int k = 1; k <= 30; ++k)
            counts.emplace_back(G.Kingdom[k].CityCount, G.Kingdom[k].GeShaCount);
        const Pic name = G.PicGsName[3][110], face = G.PicFace[100];
        LoadEraData();
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(std::make_pair(int{G.Kingdom[k].CityCount}, int{G.Kingdom[k].GeShaCount}),
                      counts[k - 1]);
        EXPECT_EQ(G.PicGsName[3][110], name);
        EXPECT_EQ(G.PicFace[100], face);
    }
}

// After a saved game is read, every face and the era's names and face 100 are loaded again.
TEST(EraData, ReloadAfterALoadedGame) {
    EnterGameFolder(TOL_BUILD_DIR);
    G.Era = 1;
    LoadEraData();
    const Pic era1Face100 = G.PicFace[100];
    G.Era = 4;
    ReloadGeShaPics();
    EXPECT_NE(G.PicFace[100], era1Face100);
    for (int g = 1; g <= 110; ++g) ASSERT_GT(rt_image_width(G.PicFace[g]), 0) << "face " << g;
    for (int c = 1; c <= 3; ++c)
        for (int g = 1; g <= 110; ++g) ASSERT_GT(rt_image_width(G.PicGsName[c][g]), 0);
    EXPECT_TRUE(script::errors().empty());
}

// A small era written by hand: the counts are added to the file's bases for living kingdoms
// only, unowned cities and free GeSha count for nobody, and an unknown era keeps the date.
TEST(EraData, CountsAddToTheFileBases) {
    const testsupport::TempFolder folder("tol-era");
    const fs::path root = folder.Path();
    const fs::path era = root / "Tolvaranth" / "Data" / "Time 7";
    fs::create_directories(era);
    {
        std::ofstream g(era / "GeSha.dat");
        for (int i = 1; i <= 108; ++i) {
            const int kingdom = i <= 4 ? 1 : i <= 6 ? 2 : 0;  // 4 in kingdom 1, 2 in fallen 2
            if (i == 1) {  // halves: integers round to even, a real keeps its fraction
                g << "2,2.5,1,2,1,3.5,100,0,2.5,20,30";
            } else {
                g << "2," << 20 << "," << kingdom << ",2,1,50,100,0,10,20,30";
            }
            for (int s = 0; s < 12; ++s) g << ",0";
            g << ",1,0,0\r\n";
        }
        std::ofstream c(era / "CityBelong.dat");
        for (int i = 1; i <= 64; ++i) c << (i <= 3 ? 1 : i == 4 ? 2 : 0) << "\r\n";
        std::ofstream k(era / "Kingdoms.dat");
        k << "1,2,10,5000,1,0,0,0\r\n";  // living: 2 + 3 cities, 10 + 4 members
        k << "5,7,9,100,0,0,0,0\r\n";    // fallen: keeps 7 and 9
        for (int i = 3; i <= 30; ++i) k << "0,0,0,0,0,0,0,0\r\n";
        k << "99,99,99\r\n";  // beyond the 240 values: never read
    }
    EnterGameFolder(root.string());
    G.Era = 7;
    G.Year = 1700;
    G.Month = 8;
    G.Season = 3;
    LoadEraData();
    EXPECT_EQ(G.Kingdom[1].CityCount, 5);
    EXPECT_EQ(G.Kingdom[1].GeShaCount, 14);
    EXPECT_EQ(G.Kingdom[2].CityCount, 7);
    EXPECT_EQ(G.Kingdom[2].GeShaCount, 9);
    EXPECT_EQ(G.Kingdom[3].CityCount, 0);
    EXPECT_EQ(G.Kingdom[1].Money, 5000);
    EXPECT_EQ(G.GeSha[108].Ability[3], 30);
    EXPECT_EQ(G.GeSha[1].Age, 2);
    EXPECT_EQ(G.GeSha[1].Loyalty, 4);
    EXPECT_EQ(G.GeSha[1].Ability[1], 2.5);
    EXPECT_EQ(G.Year, 1700);
    EXPECT_EQ(G.Month, 8);
    EXPECT_EQ(G.Season, 3);
    // The era's pictures are not in this folder: their loads fail silently.
    EXPECT_TRUE(script::errors().empty());
    fs::current_path(TOL_BUILD_DIR);
}

}  // namespace
