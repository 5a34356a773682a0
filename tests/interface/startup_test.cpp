#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

namespace fs = std::filesystem;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    // Writes the city table into <program>/Tolvaranth/Data; `perLine` numbers a line,
    // separated by `sep`, lines ended by CR LF.
    void WriteCityTable(const fs::path& program, int perLine, const std::string& sep,
                        const std::string& tail = "") {
        fs::create_directories(program / "Tolvaranth" / "Data");
        std::ofstream out(program / "Tolvaranth" / "Data" / "CityCommonData.dat", std::ios::binary);
        for (int i = 0; i < 64 * 17; ++i) {
            const int c = i / 17 + 1, field = i % 17;
            std::string v =
                field == 0 ? std::to_string(c * 100) + ".25" : std::to_string(c * 20 + field);
            out << v << ((i + 1) % perLine == 0 ? "\r\n" : sep);
        }
        out << tail;
    }
    testsupport::TempFolder temp_{"tol-startup"};
    const fs::path dir_ = temp_.Path();
};

TEST_F(StartUpTest, CityTableReadsTheSameWhateverTheLayout) {
    WriteCityTable(dir_ / "a", 1, "");
    WriteCityTable(dir_ / "b", 17, ",", "99,98\r\n");  // numbers after the last city are ignored
    Table<CityRecord, 64> first{};
    for (const char* program : {"a", "b"}) {
        SCOPED_TRACE(program);
        script::install((dir_ / program).string());
        G.Era = 3;  // start-up clears the whole state first
        StartUp();
        EXPECT_TRUE(script::errors().empty());
        EXPECT_EQ(G.Era, 0);
        EXPECT_EQ(script::caption(), "Tolvaranth");
        EXPECT_NE(G.ScreenImage, 0);
        EXPECT_DOUBLE_EQ(G.City[1].Value, 100.25);
        EXPECT_EQ(G.City[1].FlagX, 21);
        EXPECT_EQ(G.City[1].HitX2, 25);
        EXPECT_EQ(G.City[64].EraMarkY, 64 * 20 + 10);
        EXPECT_EQ(G.City[64].Neighbour[6], 64 * 20 + 16);
        EXPECT_EQ(G.City[64].Owner, 0);
        if (program[0] == 'a') {
            std::memcpy(static_cast<void*>(&first), &G.City, sizeof first);
        } else {
            EXPECT_EQ(std::memcmp(&first, &G.City, sizeof first), 0);
        }
    }
}

// Start-up reseeds the generator from the clock: runs started at different times draw
// different numbers, and the first draw is the one that clock reading seeds.
TEST_F(StartUpTest, ReseedsFromTheClock) {
    WriteCityTable(dir_, 1, "");
    auto firstDraws = [&](double clock) {
        script::install(dir_.string(), clock);
        StartUp();
        std::vector<double> draws;
        for (int i = 0; i < 3; ++i) draws.push_back(rt_rnd());
        return draws;
    };
    const std::vector<double> early = firstDraws(3600.25), late = firstDraws(50000.5);
    EXPECT_NE(early, late);
    EXPECT_EQ(firstDraws(3600.25), early);
    script::install(dir_.string());
    const double unseeded = rt_rnd();  // what a run without the reseed would draw
    EXPECT_NE(early[0], unseeded);
    rt_randomize(3600.25);
    EXPECT_EQ(rt_rnd(), early[0]);
    EXPECT_TRUE(script::errors().empty());
}

TEST_F(StartUpTest, MissingGameFolderIsReportedAsPathNotFoundFirst) {
    script::install(dir_.string());
    StartUp();
    const auto& errors = script::errors();
    ASSERT_GE(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Path not found");
    // The city table cannot open, and every one of the 1,088 reads fails and leaves its field 0.
    EXPECT_EQ(errors.size(), 2u + 64 * 17);
    EXPECT_EQ(G.City[1].HitX2, 0);
    EXPECT_EQ(script::caption(), "Tolvaranth");
}

// Numbers join a picture's name with their blank, and names are taken exactly as written.
TEST_F(StartUpTest, PictureNamesCarryTheBlankAndTheirExactExtension) {
    script::install(dir_.string());
    rt_screen_create();
    const fs::path pics = dir_ / "Tolvaranth" / "Pics";
    fs::create_directories(pics / "Flags");
    fs::create_directories(pics / "System");
    ASSERT_TRUE(script::save_png((pics / "Flags" / "Flag 7.png").string(), false));
    fs::copy_file(pics / "Flags" / "Flag 7.png", pics / "Flags" / "Flag8.png");
    fs::copy_file(pics / "Flags" / "Flag 7.png", pics / "System" / "UpArrow.png");
    fs::copy_file(pics / "Flags" / "Flag 7.png", pics / "System" / "DownArrow");
    rt_enter_program_folder();
    rt_chdir(".\\Tolvaranth");
    ClearGameState();
    LoadFixedPictures();
    EXPECT_GT(G.PicFlag[7], 0);
    EXPECT_EQ(G.PicFlag[8], -1);
    EXPECT_EQ(G.PicUpArrow, -1);
    EXPECT_GT(G.PicDownArrow, 0);
    EXPECT_TRUE(script::errors().empty());  // failed loads are silent
}

// The picture handles: from the first single handle to the end of the last array.
std::span<const Pic> Handles() {
    const auto* first = reinterpret_cast<const Pic*>(&G.PicBGInGame);
    const auto* end = reinterpret_cast<const Pic*>(reinterpret_cast<const char*>(&G.PicGsName) +
                                                   sizeof G.PicGsName);
    return {first, end};
}

TEST(FixedPictures, GameFolderLoadsAll718) {
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    EXPECT_TRUE(script::errors().empty());
    EXPECT_NE(G.City[1].HitX2, 0);

    std::set<Pic> distinct;
    int slots = 0, failed = 0;
    for (Pic p : Handles()) {
        if (p == 0) continue;
        ++slots;
        failed += p < 0;
        distinct.insert(p);
    }
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(distinct.size(), 718u);  // one handle per load
    EXPECT_EQ(slots, 718 + 21);        // and 21 messages sharing another's

    for (int id : {18, 23, 29, 35}) EXPECT_EQ(G.PicMsgBox[id], G.PicMsgBox[6]) << id;
    EXPECT_EQ(G.PicMsgBox[77], G.PicMsgBox[20]);
    EXPECT_EQ(G.PicMsgBox[63], G.PicMsgBox[62]);
    EXPECT_NE(G.PicMsgBox[42], G.PicMsgBox[19]);  // the same file, loaded again
    EXPECT_NE(G.PicMsgBox[43], G.PicMsgBox[20]);
    EXPECT_EQ(G.PicFace[100], 0);  // the era's own face comes with the era
    for (int c = 0; c <= 3; ++c)
        for (int g = 0; g <= 110; ++g) ASSERT_EQ(G.PicGsName[c][g], 0);
    EXPECT_GT(G.PicBelongTo[1][0], 0);
    EXPECT_GT(G.PicID[2][0], 0);
    EXPECT_GT(G.PicATK[0], 0);
    EXPECT_EQ(G.PicSay[0], 0);
    EXPECT_EQ(G.PicDialog[68], 0);
    EXPECT_EQ(G.PicMsgBox[91], 0);
}

// The pixels a picture puts on a black page.
std::vector<uint32_t> Pixels(Pic pic) {
    rt_fill_rect(0, 0, kScreenW - 1, kScreenH - 1, 0xFF000000u);
    rt_put_image(0, 0, pic, rt_image_width(pic) - 1, rt_image_height(pic) - 1);
    const uint32_t* page = rt_drawing_page();
    return {page, page + kScreenW * kScreenH};
}

// Runs of numbered files, runs that skip ids, and names that are not built from their index:
// each handle shows the picture of the file its id stands for.
TEST(FixedPictures, EachIdShowsItsOwnFile) {
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    // clang-format off
    const std::vector<std::pair<const Pic*, const char*>> cases = {
        {&G.PicMsgBox[24], "Pics\\InGame\\Cmd7\\MsgBox7-5"},
        {&G.PicMsgBox[42], "Pics\\InGame\\Cmd7\\MsgBox7-1"},
        {&G.PicMsgBox[46], "Pics\\InGame\\Cmd4\\MsgBox4-3"},
        {&G.PicMsgBox[48], "Pics\\InGame\\Cmd4\\MsgBox4-4"},
        {&G.PicMsgBox[62], "Pics\\InGame\\Cmd4\\MsgBox4-11"},
        {&G.PicMsgBox[64], "Pics\\InGame\\Cmd4\\MsgBox4-12"},
        {&G.PicMsgBox[72], "Pics\\InGame\\Cmd4\\MsgBox4-20"},
        {&G.PicMsgBox[75], "Pics\\InGame\\Cmd4\\MsgBox4-22"},
        {&G.PicMsgBox[77], "Pics\\InGame\\Cmd7\\MsgBox7-2"},
        {&G.PicMsgBox[83], "Pics\\TheEnd\\Celebrate"},
        {&G.PicMsgBox[90], "Pics\\TheEnd\\EndMsg7"},
        {&G.PicDialog[44], "Pics\\InGame\\Cmd4\\Dialog4-1"},
        {&G.PicDialog[56], "Pics\\InGame\\Cmd4\\Dialog4-13"},
        {&G.PicDialog[43], "Pics\\InGame\\Cmd2\\Dialog2-10"},
        {&G.PicDialog[59], "Pics\\System\\Thanksforplaying"},
        {&G.PicDialog[67], "Pics\\TheEnd\\EndTalk8"},
        {&G.PicRoleLabel[1], "Pics\\Labels\\RoleLabels\\rolelabel 9"},
        {&G.PicRoleLabel[6], "Pics\\Labels\\RoleLabels\\rolelabel 10"},
        {&G.PicSeason[3], "Pics\\Seasons\\Auturm"},
        {&G.PicCmdButton[5][2], "Pics\\InGame\\CmdButtons\\pointstatus\\CmdButton 5.png"},
        {&G.PicCmdButton[5][0], "Pics\\InGame\\CmdButtons\\status 0\\CmdButton 5.png"},
        {&G.PicSay[1], "Pics\\InGame\\Cmd4\\SayCry.png"},
        {&G.PicDEF[6], "Pics\\InGame\\Cmd4\\DEF-Fail.png"},
        {&G.PicFace[101], "Pics\\Faces\\Face 101"},
        {&G.PicBelongTo[2][0], "Pics\\Chars\\Belongto\\color 2\\FA 0.png"},
        {&G.PicStudy[2][1], "Pics\\Chars\\Study\\color 2\\study 1.png"},
    };
    // clang-format on
    for (const auto& [handle, file] : cases) {
        const Pic fresh = rt_load_image(file);
        ASSERT_GT(fresh, 0) << file;
        EXPECT_EQ(rt_image_width(*handle), rt_image_width(fresh)) << file;
        EXPECT_TRUE(Pixels(*handle) == Pixels(fresh)) << file;
    }
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
