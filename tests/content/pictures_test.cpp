// The generated game folder: every picture the game loads is there under its exact name, can
// be decoded at least as large as the game copies it, and nothing else lies among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scripted.h"

namespace fs = std::filesystem;

namespace {

struct Want {
    std::string name;
    int w, h;  // the least size the game's copies need
};

// Puts a space before the number, as the game's file names have it: n(3) gives " 3", so the flag
// loop below yields "Pics\Flags\Flag 3.png".
std::string n(int v) { return " " + std::to_string(v); }

// Every picture the game loads, from the fixed set and the four eras' sets, with the size its
// source rectangle needs.
std::vector<Want> Expected() {
    // Names keep the game's backslashes and its own choice of extension or none, because the
    // folder test compares them letter for letter with what lies on disk.
    std::vector<Want> v = {
        {"Pics\\BGs\\BGInGame", 800, 600},
        {"Pics\\Maps\\BigMapInGame.png", 774, 376},
        {"Pics\\Msgs\\ShowTheFAWin", 258, 180},
        {"Pics\\System\\MsgButtonUp", 37, 21},
        {"Pics\\System\\SysButtonUp", 37, 21},
        {"Pics\\System\\MsgButtonDown", 37, 21},
        {"Pics\\System\\SysButtonDown", 37, 21},
        {"Pics\\System\\MsgMenu", 57, 67},
        {"Pics\\System\\MsgItemSquare.png", 51, 19},
        {"Pics\\System\\UpArrow", 18, 18},
        {"Pics\\System\\DownArrow", 18, 18},
        {"Pics\\System\\MsgWin1", 714, 300},
        {"Pics\\System\\MsgWin1Bar", 644, 19},
        {"Pics\\System\\MsgWin2", 402, 300},
        {"Pics\\System\\MsgWin2Bar", 332, 19},
        {"Pics\\System\\MsgWin3", 558, 300},
        {"Pics\\System\\MsgWin3Bar", 487, 19},
        {"Pics\\System\\GeShaMsgWin", 324, 216},
        {"Pics\\System\\SysMenu", 73, 88},
        {"Pics\\System\\SysItemSquare.png", 67, 19},
        {"Pics\\System\\LoadWin", 510, 192},
        {"Pics\\System\\SaveWin", 510, 192},
        {"Pics\\System\\Used", 456, 21},
        {"Pics\\System\\Unused", 456, 21},
        {"Pics\\System\\StartBG", 800, 600},
        {"Pics\\System\\StorySelect.png", 800, 465},
        {"Pics\\System\\SelectTheKingWin", 558, 276},
        {"Pics\\InGame\\Cmd1\\Cmd1Win1", 606, 300},
        {"Pics\\InGame\\Cmd1\\Cmd1Bar1", 538, 19},
        {"Pics\\InGame\\Cmd1\\Cmd1Win2", 300, 300},
        {"Pics\\InGame\\Cmd1\\Cmd1Bar2", 226, 19},
        {"Pics\\InGame\\Cmd2\\Cmd2Win", 516, 300},
        {"Pics\\InGame\\Cmd2\\Cmd2Bar", 451, 19},
        {"Pics\\InGame\\Cmd3\\Cmd3Win", 516, 300},
        {"Pics\\InGame\\Cmd3\\Cmd3Bar", 451, 19},
        {"Pics\\InGame\\Cmd4\\StartPointMsg.png", 800, 21},
        {"Pics\\InGame\\Cmd4\\AtkPointMsg.png", 800, 21},
        {"Pics\\InGame\\Cmd4\\Cmd4Win1", 750, 300},
        {"Pics\\InGame\\Cmd4\\Cmd4Win2", 750, 168},
        {"Pics\\InGame\\Cmd4\\Cmd4Win3", 750, 300},
        {"Pics\\InGame\\Cmd4\\Cmd4Bar", 681, 19},
        {"Pics\\InGame\\Cmd4\\TheBattle.png", 580, 278},
        {"Pics\\InGame\\Cmd4\\ATK-GeShaMsg", 246, 138},
        {"Pics\\InGame\\Cmd4\\DEF-GeShaMsg", 246, 138},
        {"Pics\\InGame\\Cmd4\\ATK-Blood", 64, 10},
        {"Pics\\InGame\\Cmd4\\DEF-Blood", 64, 10},
        {"Pics\\InGame\\Cmd4\\WarBG", 800, 600},
        {"Pics\\InGame\\Cmd4\\ActBar", 246, 114},
        {"Pics\\InGame\\Cmd4\\SweetZone", 18, 8},
        {"Pics\\InGame\\Cmd4\\FightIcon.png", 11, 12},
        {"Pics\\InGame\\Cmd6\\Cmd6Win", 714, 300},
        {"Pics\\InGame\\Cmd6\\Cmd6Bar", 644, 19},
        {"Pics\\InGame\\Cmd7\\Cmd7Win", 534, 300},
        {"Pics\\InGame\\Cmd7\\Cmd7Bar", 534, 19},
        {"Pics\\InGame\\Cmd8\\Cmd8Win", 534, 300},
        {"Pics\\InGame\\Cmd9\\Cmd9Win", 534, 300},
        {"Pics\\InGame\\Cmd10\\Cmd10Win", 786, 300},
        {"Pics\\InGame\\Cmd10\\Cmd10Bar", 718, 19},
        {"Pics\\InGame\\Cmd11\\Cmd11Win", 312, 300},
        {"Pics\\InGame\\Cmd11\\Cmd11Bar", 259, 19},
        {"Pics\\InGame\\Cmd12\\Cmd12Win", 198, 114},
        {"Pics\\InGame\\CPU\\IfMeeting", 198, 114},
        {"Pics\\InGame\\CPU\\IfAsFriend", 198, 114},
        {"Pics\\System\\IfKingDecideWin", 198, 114},
        {"Pics\\System\\IfGameOverWin", 198, 114},
        {"Pics\\System\\IfBackToBegin", 198, 114},
        {"Pics\\System\\Title", 800, 600},
        {"Pics\\System\\BeginWin", 168, 90},
        {"Pics\\TheEnd\\TenShu", 6886, 462},
    };
    // Guards the hand-written list before the generated groups are appended, so a dropped or
    // doubled line shows up here rather than only in the grand total.
    EXPECT_EQ(v.size(), 69u);
    for (int i = 1; i <= 64; ++i)
        v.push_back({"Pics\\Labels\\CityLabels\\CityLabel" + n(i) + ".png", 148, 19});
    for (int i = 1; i <= 5; ++i) v.push_back({"Pics\\CitySelect\\S" + n(i) + ".png", 35, 22});
    for (int i = 1; i <= 30; ++i) v.push_back({"Pics\\Flags\\Flag" + n(i) + ".png", 29, 16});
    // Exactly these four names, spelled as they stand, each 184x32.
    for (const char* s : {"Spring", "Summer", "Auturm", "Winter"})
        v.push_back({std::string("Pics\\Seasons\\") + s, 184, 32});
    // Both colour sets get the same city, kingdom, ID and study pictures: 64 + 31 + 3 + 2 = 100
    // per colour, 200 in all; the kingdom and ID numbering starts at 0.
    for (int c = 1; c <= 2; ++c) {
        std::string col = "\\color" + n(c) + "\\";
        for (int i = 1; i <= 64; ++i)
            v.push_back({"Pics\\Chars\\City-names" + col + "CITY" + n(i) + ".png", 145, 15});
        for (int i = 0; i <= 30; ++i)
            v.push_back({"Pics\\Chars\\Belongto" + col + "FA" + n(i) + ".png", 65, 15});
        for (int i = 0; i <= 2; ++i)
            v.push_back({"Pics\\Chars\\IDs" + col + "ID" + n(i) + ".png", 35, 15});
        for (int i = 0; i <= 1; ++i)
            v.push_back({"Pics\\Chars\\Study" + col + "study" + n(i) + ".png", 35, 15});
    }
    for (int i = 1; i <= 9; ++i)
        v.push_back({"Pics\\Chars\\Skill-names\\skill" + n(i) + ".png", 35, 15});
    for (int i = 1; i <= 12; ++i)
        v.push_back({"Pics\\Labels\\SkillLabels\\SkillLabel" + n(i), 37, 19});
    // Three button states times twelve buttons gives 36 pictures, each needing 92x42.
    for (const char* st : {"status 0", "status 1", "pointstatus"})
        for (int i = 1; i <= 12; ++i)
            v.push_back(
                {std::string("Pics\\InGame\\CmdButtons\\") + st + "\\CmdButton" + n(i) + ".png", 92,
                 42});
    // Face 100 is left out here because it exists once per era; it is added in the era loop at the
    // end as "Face 100 1" to "Face 100 4".
    for (int g = 1; g <= 110; ++g)
        if (g != 100) v.push_back({"Pics\\Faces\\Face" + n(g), 64, 80});
    // Story picture sizes indexed by era; row 0 is never read because the loop starts at era 1, so
    // Story 1 needs 415x175 and Story 4 needs 493x195.
    const int story[5][2] = {{0, 0}, {415, 175}, {422, 135}, {472, 215}, {493, 195}};
    for (int e = 1; e <= 4; ++e) {
        v.push_back({"Pics\\System\\S" + n(e), 186, 49});
        v.push_back({"Pics\\System\\Story" + n(e), story[e][0], story[e][1]});
        v.push_back({"Pics\\System\\Map" + n(e) + ".png", 774, 350});
    }
    for (const char* side : {"ATK-", "DEF-"})
        for (const char* pose : {"Normal", "Cry", "Angry", "Laugh", "Sing", "Dance", "Fail"})
            v.push_back({std::string("Pics\\InGame\\Cmd4\\") + side + pose + ".png", 42, 50});
    for (const char* say : {"SayCry", "SayAngry", "SayLaugh"})
        v.push_back({std::string("Pics\\InGame\\Cmd4\\") + say + ".png", 25, 29});
    for (int k = 1; k <= 9; ++k)
        v.push_back({"Pics\\Buttons\\SkillButtons\\SkillButton" + n(k), 37, 21});
    v.push_back({"Pics\\Labels\\RoleLabels\\rolelabel 9", 148, 19});
    // Widths grow with the label number: r = 2 needs 16*2+3 = 35 pixels and r = 5 needs 83.
    for (int r = 2; r <= 5; ++r)
        v.push_back({"Pics\\Labels\\RoleLabels\\rolelabel" + n(r), 16 * r + 3, 19});
    v.push_back({"Pics\\Labels\\RoleLabels\\rolelabel 10", 163, 19});
    // Dialogs.
    struct Group {
        const char* prefix;
        int count;
    };
    // Each group expands to prefix plus 1..count with no space before the number, unlike n():
    // "Dialog1-" with 5 gives "Dialog1-1" to "Dialog1-5", all 354x114; the twelve groups add 66
    // pictures.
    for (Group gr : {Group{"Pics\\InGame\\Cmd1\\Dialog1-", 5},
                     {"Pics\\InGame\\Cmd3\\Dialog3-", 3},
                     {"Pics\\InGame\\Cmd5\\Dialog5-", 5},
                     {"Pics\\InGame\\Cmd6\\Dialog6-", 8},
                     {"Pics\\InGame\\Cmd7\\Dialog7-", 2},
                     {"Pics\\InGame\\Cmd8\\Dialog8-", 2},
                     {"Pics\\InGame\\Cmd9\\Dialog9-", 2},
                     {"Pics\\InGame\\Cmd10\\Dialog10-", 6},
                     {"Pics\\InGame\\Cmd2\\Dialog2-", 10},
                     {"Pics\\InGame\\Cmd4\\Dialog4-", 13},
                     {"Pics\\InGame\\CPU\\CPUDialog", 2},
                     {"Pics\\TheEnd\\EndTalk", 8}})
        for (int i = 1; i <= gr.count; ++i) v.push_back({gr.prefix + std::to_string(i), 354, 114});
    v.push_back({"Pics\\System\\Thanksforplaying", 354, 114});
    // Message boxes (their files; several messages share one).
    // clang-format off
    const std::vector<Want> msgs = {
        {"Cmd1\\MsgBox1-1", 276, 42},  {"Cmd1\\MsgBox1-2", 276, 42},  {"Cmd1\\MsgBox1-3", 276, 42},
        {"Cmd1\\MsgBox1-4", 276, 42},  {"Cmd3\\MsgBox3-1", 360, 42},  {"Cmd3\\MsgBox3-2", 408, 42},
        {"Cmd3\\MsgBox3-3", 312, 42},  {"Cmd3\\MsgBox3-4", 408, 42},  {"Cmd5\\MsgBox5-1", 330, 42},
        {"Cmd5\\MsgBox5-2", 330, 42},  {"Cmd5\\MsgBox5-3", 330, 42},  {"Cmd5\\MsgBox5-4", 330, 42},
        {"Cmd11\\MsgBox11-1", 360, 42}, {"Cmd6\\MsgBox6-1", 402, 42}, {"Cmd6\\MsgBox6-2", 402, 42},
        {"Cmd6\\MsgBox6-3", 402, 42},  {"Cmd6\\MsgBox6-4", 174, 42},  {"Cmd7\\MsgBox7-1", 102, 42},
        {"Cmd7\\MsgBox7-2", 102, 42},  {"Cmd7\\MsgBox7-3", 408, 42},  {"Cmd7\\MsgBox7-4", 390, 42},
        {"Cmd7\\MsgBox7-5", 276, 42},  {"Cmd8\\MsgBox8-1", 342, 42},  {"Cmd8\\MsgBox8-2", 438, 42},
        {"Cmd9\\MsgBox9-1", 408, 42},  {"Cmd9\\MsgBox9-2", 456, 42},  {"Cmd10\\MsgBox10-1", 246, 42},
        {"Cmd2\\MsgBox2-1", 474, 42},  {"Cmd2\\MsgBox2-2", 348, 42},  {"SysMsg\\NotMyTurnMsg", 150, 42},
        {"SysMsg\\MyTurnMsg", 228, 42}, {"Cmd4\\MsgBox4-1", 378, 42}, {"Cmd4\\MsgBox4-2", 378, 42},
        {"Cmd4\\MsgBox4-12", 306, 42}, {"Cmd4\\MsgBox4-13", 150, 42}, {"Cmd4\\MsgBox4-14", 276, 42},
        {"Cmd4\\MsgBox4-15", 276, 42}, {"Cmd4\\MsgBox4-16", 246, 42}, {"Cmd4\\MsgBox4-17", 168, 96},
        {"Cmd4\\MsgBox4-18", 102, 42}, {"Cmd4\\MsgBox4-19", 102, 42}, {"Cmd4\\MsgBox4-20", 252, 42},
        {"Cmd4\\MsgBox4-21", 330, 42}, {"Cmd4\\MsgBox4-22", 252, 66}, {"CPU\\CPUFriendMsg", 246, 42}};
    // clang-format on
    for (const Want& m : msgs) v.push_back({"Pics\\InGame\\" + m.name, m.w, m.h});
    // MsgBox4-3 to MsgBox4-11 share one size, 306x42, so they are generated instead of listed;
    // 4-1, 4-2 and 4-12 on are in the table above.
    for (int k = 3; k <= 11; ++k)
        v.push_back({"Pics\\InGame\\Cmd4\\MsgBox4-" + std::to_string(k), 306, 42});
    // Names here are relative to "Pics\" rather than "Pics\InGame\", which is why they are kept
    // apart from the table above.
    for (const Want& m : std::vector<Want>{{"System\\SaveOver", 102, 42},
                                           {"System\\LoadOver", 102, 42},
                                           {"System\\WelcomeMsg", 228, 42},
                                           {"System\\GameOver", 102, 42},
                                           {"TheEnd\\NewKing", 318, 66},
                                           {"TheEnd\\Celebrate", 294, 66},
                                           {"TheEnd\\EndMsg1", 294, 66},
                                           {"TheEnd\\EndMsg2", 294, 66},
                                           {"TheEnd\\EndMsg3", 294, 66},
                                           {"TheEnd\\EndMsg4", 318, 90},
                                           {"TheEnd\\EndMsg5", 318, 66},
                                           {"TheEnd\\EndMsg6", 198, 66},
                                           {"TheEnd\\EndMsg7", 264, 66}})
        v.push_back({"Pics\\" + m.name, m.w, m.h});
    // Running total before the era pictures: 69 fixed plus 647 generated. A change to any group
    // above must update this count and the 2040 in the folder test.
    EXPECT_EQ(v.size(), 716u);
    // The eras' name pictures and the era face of GeSha 100.
    for (int e = 1; e <= 4; ++e) {
        // Three colours times 110 names per era, plus one face, adds 331 per era and 1324 over the
        // four eras, bringing the total to 2040.
        for (int c = 1; c <= 3; ++c)
            for (int g = 1; g <= 110; ++g)
                v.push_back({"Pics\\Chars\\GS-names\\time" + n(e) + "\\color" + n(c) + "\\GS" +
                                 n(g) + ".png",
                             115, 15});
        v.push_back({"Pics\\Faces\\Face 100" + n(e), 64, 80});
    }
    return v;
}

// Non-picture files the game reads: common city data, the music, three data files for each of the
// four eras and five save slots, 15 + 2 + 5 = 19 names in all.
std::vector<std::string> DataFiles() {
    std::vector<std::string> v = {"Data\\CityCommonData.dat", "Music\\Haru.mp3"};
    for (int e = 1; e <= 4; ++e)
        for (const char* f : {"GeSha.dat", "CityBelong.dat", "Kingdoms.dat"})
            v.push_back("Data\\Time" + n(e) + "\\" + f);
    for (int s = 1; s <= 5; ++s) v.push_back("Save\\Save00" + std::to_string(s));
    return v;
}

// TOL_BUILD_DIR comes from the build; every check in this file looks under the generated
// "Tolvaranth" folder inside it.
const fs::path kGame = fs::path(TOL_BUILD_DIR) / "Tolvaranth";

// Takes the name by value so the backslash-to-slash rewrite works on a copy; the returned path is
// what the filesystem calls are given.
fs::path OnDisk(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return kGame / name;
}

TEST(GameFolder, HoldsEveryFileTheGameReadsUnderItsExactName) {
    std::vector<Want> want = Expected();
    // ASSERT rather than EXPECT: with a wrong total the list itself is broken, so the per-file
    // checks below would only report noise.
    ASSERT_EQ(want.size(), 2040u);
    std::set<std::string> distinct;
    // A set collapses repeated names, so equal sizes prove every expected name is unique; a
    // duplicate would otherwise hide a missing file behind another entry.
    for (const Want& w : want) distinct.insert(w.name);
    EXPECT_EQ(distinct.size(), want.size());
    std::vector<std::string> missing;
    // Only regular files count; a directory carrying a picture's name is reported as missing too.
    for (const Want& w : want)
        if (!fs::is_regular_file(OnDisk(w.name))) missing.push_back(w.name);
    for (const std::string& d : DataFiles())
        if (!fs::is_regular_file(OnDisk(d))) missing.push_back(d);
    // The streamed message is only built when the expectation fails, so front() is only read when
    // the list is not empty.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

// The reverse of the test above: every regular file under the folder must be one of the expected
// pictures or data files, apart from the two exceptions below.
TEST(GameFolder, HoldsNothingTheGameNeverReads) {
    std::set<std::string> known;
    for (const Want& w : Expected()) known.insert(w.name);
    for (const std::string& d : DataFiles()) known.insert(d);
    std::vector<std::string> extra;
    for (const auto& e : fs::recursive_directory_iterator(kGame)) {
        if (!e.is_regular_file()) continue;
        // generic_string() gives '/' separators on every platform, so the stamp and Save prefix
        // checks below can use one spelling.
        std::string rel = fs::relative(e.path(), kGame).generic_string();
        if (rel == ".generated") continue;         // the build's stamp
        // rfind at position 0 is a prefix test; everything under Save/ is skipped, so saves beyond
        // the five listed slots are not stray.
        if (rel.rfind("Save/", 0) == 0) continue;  // saves the game wrote
        // Converted back to backslashes because the known names are kept in the game's spelling.
        std::replace(rel.begin(), rel.end(), '/', '\\');
        if (!known.count(rel)) extra.push_back(rel);
    }
    EXPECT_TRUE(extra.empty()) << extra.size() << " stray files, first: " << extra.front();
}

// Fixture for tests that load and draw pictures through the runtime rather than just looking at
// the files.
class Pictures : public ::testing::Test {
protected:
    // Sets up the scripted platform from the build folder, then moves into the game folder before
    // any picture is loaded, and creates the screen whose drawing page the helpers read back.
    void SetUp() override {
        script::install(TOL_BUILD_DIR);
        rt_enter_program_folder();
        rt_chdir(".\\Tolvaranth");
        rt_screen_create();
    }
    // The drawing page after filling it with `under` and drawing the picture's (0,0)-(w-1,h-1).
    std::vector<uint32_t> Drawn(int32_t pic, int x, int y, int w, int h, uint32_t under) {
        // Fills the whole 800x600 page first so pixels the picture leaves uncovered keep a known
        // colour.
        rt_fill_rect(0, 0, 799, 599, under);
        // The last two arguments are the source's right and bottom coordinates, hence w - 1 and h
        // - 1; drawing w x h at x = 0 covers columns 0 to w - 1.
        rt_put_image(x, y, pic, w - 1, h - 1);
        const uint32_t* p = rt_drawing_page();
        // Copies the whole page; callers index it as y * 800 + x, so the page is taken to be 800
        // pixels wide.
        return std::vector<uint32_t>(p, p + 800 * 600);
    }
    // Weighted brightness from the red, green and blue bytes of an 0xAARRGGBB pixel, from 0 to
    // 255: white gives 255, pure green 0xFF00FF00 about 182, so the thresholds of 100 below reject
    // mid grey (0x808080 gives 128) but pass 0x505050 (80).
    static double Luma(uint32_t c) {
        return 0.2126 * ((c >> 16) & 255) + 0.7152 * ((c >> 8) & 255) + 0.0722 * (c & 255);
    }
};

TEST_F(Pictures, EveryPictureDecodesAtLeastAsLargeAsItsCopies) {
    std::vector<std::string> bad;
    for (const Want& w : Expected()) {
        // A handle below 1 is treated as a failed load and the size checks are skipped for it.
        int32_t pic = rt_load_image(w.name);
        if (pic < 1) {
            bad.push_back(w.name + " does not load");
            continue;
        }
        // Only a lower bound: a picture larger than its copies passes, one short in either
        // direction fails and reports its real size.
        if (rt_image_width(pic) < w.w || rt_image_height(pic) < w.h)
            bad.push_back(w.name + " is " + std::to_string(rt_image_width(pic)) + "x" +
                          std::to_string(rt_image_height(pic)));
    }
    EXPECT_TRUE(bad.empty()) << bad.size() << " bad, first: " << bad.front();
    // Loading must also leave the scripted platform's error list empty.
    EXPECT_TRUE(script::errors().empty());
}

// The page is never cleared under these: a transparent pixel would show the frame before.
TEST_F(Pictures, FullScreenBasesAreOpaque) {
    // Draws the picture twice, over magenta and over green; an opaque pixel looks the same both
    // times, while any transparent or partly transparent pixel lets the two grounds show through
    // differently and is counted.
    auto seeThrough = [&](int32_t pic, int x, int y, int w, int h) {
        std::vector<uint32_t> a = Drawn(pic, x, y, w, h, 0xFFFF00FF),
                              b = Drawn(pic, x, y, w, h, 0xFF00FF00);
        int count = 0;
        // The loops are clipped to the page, so a picture shifted left is only compared where it
        // lands on screen: at x = -800 the columns run from 0 to 799.
        for (int yy = std::max(y, 0); yy < std::min(y + h, 600); ++yy)
            for (int xx = std::max(x, 0); xx < std::min(x + w, 800); ++xx)
                count += a[size_t(yy) * 800 + xx] != b[size_t(yy) * 800 + xx];
        return count;
    };
    for (const char* name : {"Pics\\BGs\\BGInGame", "Pics\\InGame\\Cmd4\\WarBG",
                             "Pics\\System\\StartBG", "Pics\\System\\Title"}) {
        int32_t pic = rt_load_image(name);
        ASSERT_GT(pic, 0) << name;
        EXPECT_EQ(seeThrough(pic, 0, 0, 800, 600), 0) << name;
    }
    int32_t tenShu = rt_load_image("Pics\\TheEnd\\TenShu");
    ASSERT_GT(tenShu, 0);
    // Walks the wide ending picture across the screen at x = 0, -800, ..., -6400, nine positions;
    // at the last one only page columns 0 to 485 hold picture and are compared, and rows 69 to 530
    // in each.
    for (int x = 0; x > -6886; x -= 800)
        EXPECT_EQ(seeThrough(tenShu, x, 69, 6886, 462), 0) << "at x " << x;
}

// The surplus of these bars lies right of the rows they highlight and must not show.
TEST_F(Pictures, BarsWiderThanTheirRowsAreClearBeyondThem) {
    // width is how much of the bar the game copies; visible is how many columns from the left may
    // show ink. For Cmd7Bar columns 0 to 463 must be drawn and 464 to 533 left untouched.
    struct Case {
        const char* name;
        int width, visible;
    } cases[] = {{"Pics\\InGame\\Cmd7\\Cmd7Bar", 534, 464},
                 {"Pics\\InGame\\Cmd1\\Cmd1Bar1", 538, 478}};
    for (const Case& c : cases) {
        int32_t pic = rt_load_image(c.name);
        ASSERT_GT(pic, 0);
        // Only the bar's 19 rows are drawn and checked, over magenta, so an untouched pixel still
        // reads exactly 0xFFFF00FF.
        std::vector<uint32_t> page = Drawn(pic, 0, 0, c.width, 19, 0xFFFF00FF);
        for (int y = 0; y < 19; ++y) {
            // The last visible column must be covered in every row, so the bar really reaches the
            // end of its row and is not clear throughout.
            EXPECT_NE(page[size_t(y) * 800 + c.visible - 1], 0xFFFF00FFu) << c.name << " row " << y;
            // Exact equality means even a faintly tinted pixel fails; ASSERT stops at the first
            // one to avoid a flood of failures for one bad bar.
            for (int x = c.visible; x < c.width; ++x)
                ASSERT_EQ(page[size_t(y) * 800 + x], 0xFFFF00FFu) << c.name;
        }
    }
}

// Where the game prints white or pink numbers the picture must be dark, also under a highlight
// bar; areas are inside the picture, drawn over black.
TEST_F(Pictures, NumbersHaveADarkGround) {
    // An inclusive rectangle in picture coordinates, and optionally a bar drawn over it at barX,
    // barY before measuring, as the game highlights a row.
    struct Area {
        const char* name;
        int x1, y1, x2, y2;
        const char* bar = nullptr;
        int barX = 0, barY = 0;
    };
    // clang-format off
    const Area areas[] = {
        {"Pics\\Msgs\\ShowTheFAWin", 101, 125, 124, 140},  // cities
        {"Pics\\Msgs\\ShowTheFAWin", 212, 125, 245, 140},  // GeSha
        {"Pics\\Msgs\\ShowTheFAWin", 68, 146, 140, 161},   // money
        {"Pics\\System\\MsgWin1", 126, 90, 150, 276},      // ages
        {"Pics\\System\\MsgWin1", 459, 90, 669, 276},      // loyalty to the abilities
        {"Pics\\System\\MsgWin1", 459, 90, 665, 105, "Pics\\System\\MsgWin1Bar", 26, 88},
        {"Pics\\InGame\\Cmd1\\Cmd1Win1", 353, 90, 560, 276},
        {"Pics\\InGame\\Cmd1\\Cmd1Win2", 190, 90, 240, 276},
        {"Pics\\InGame\\Cmd2\\Cmd2Win", 227, 90, 400, 276},
        {"Pics\\InGame\\Cmd4\\Cmd4Win1", 123, 109, 376, 124, "Pics\\InGame\\Cmd4\\Cmd4Bar", 26, 107},
        {"Pics\\InGame\\Cmd4\\Cmd4Win2", 123, 90, 376, 144},
        {"Pics\\InGame\\Cmd7\\Cmd7Win", 353, 261, 455, 276, "Pics\\InGame\\Cmd7\\Cmd7Bar", 26, 259},
        {"Pics\\InGame\\Cmd10\\Cmd10Win", 126, 90, 300, 276},
        {"Pics\\System\\MsgWin2", 291, 68, 356, 254},
        {"Pics\\System\\MsgWin3", 227, 68, 440, 83, "Pics\\System\\MsgWin3Bar", 26, 66},
        {"Pics\\System\\SelectTheKingWin", 227, 68, 440, 254},
        {"Pics\\System\\GeShaMsgWin", 282, 22, 310, 37},   // age
        {"Pics\\System\\GeShaMsgWin", 59, 103, 104, 168},  // abilities
        {"Pics\\System\\GeShaMsgWin", 152, 103, 184, 168}, // loyalty, health, fatigue
        {"Pics\\System\\Used", 7, 3, 60, 18},              // year
        {"Pics\\System\\Used", 326, 3, 360, 18},           // cities
        {"Pics\\InGame\\Cmd4\\ATK-GeShaMsg", 200, 76, 231, 116},
        {"Pics\\InGame\\Cmd4\\DEF-GeShaMsg", 200, 76, 231, 116},
        {"Pics\\InGame\\Cmd1\\MsgBox1-2", 213, 13, 260, 28},
        {"Pics\\InGame\\Cmd3\\MsgBox3-2", 361, 13, 392, 28},
        {"Pics\\InGame\\Cmd2\\MsgBox2-1", 336, 13, 367, 28},
        {"Pics\\InGame\\Cmd4\\MsgBox4-10", 259, 13, 290, 28},
        {"Pics\\InGame\\Cmd4\\MsgBox4-22", 16, 14, 47, 29},
        {"Pics\\TheEnd\\NewKing", 19, 14, 50, 29},
    };
    // clang-format on
    for (const Area& a : areas) {
        int32_t pic = rt_load_image(a.name);
        ASSERT_GT(pic, 0) << a.name;
        // Drawn over black, so transparent parts of the picture count as dark.
        std::vector<uint32_t> page =
            Drawn(pic, 0, 0, rt_image_width(pic), rt_image_height(pic), 0xFF000000);
        // The bar is drawn on top of the page without refilling it, so the page must be read back
        // again afterwards.
        if (a.bar) {
            int32_t bar = rt_load_image(a.bar);
            // Copies the bar's full width and its rows 0 to 18.
            rt_put_image(a.barX, a.barY, bar, rt_image_width(bar) - 1, 18);
            const uint32_t* p = rt_drawing_page();
            page.assign(p, p + 800 * 600);
        }
        // The brightest pixel in the area decides: a single pixel at 100 or above fails the area.
        double most = 0;
        for (int y = a.y1; y <= a.y2; ++y)
            for (int x = a.x1; x <= a.x2; ++x)
                most = std::max(most, Luma(page[size_t(y) * 800 + x]));
        EXPECT_LT(most, 100.0) << a.name << " at " << a.x1 << "," << a.y1
                               << (a.bar ? " under its bar" : "");
    }
}

}  // namespace

namespace {

// Where the game prints names and faces over a panel, the picture must hold no words of its
// own: dark, plain ground. Positions are inside the picture. (The words of messages, dialogs
// and questions are checked against their tables in words_fit_test.cpp.)
struct Piece {
    // The kind letter sets the size of the area checked in the test below; anything other than c,
    // s or f gets the 65x15 name size.
    char kind;  // n name, k kingdom, c city, s skill, f face
    int x, y;
};
struct Printed {
    const char* name;
    std::vector<Piece> pieces;
};

std::vector<Printed> PrintedPieces() {
    // Dialogs with a speaker share the face at (17,17) and the name plate at (105,18), so these
    // two pieces are reused.
    const Piece plate{'n', 105, 18}, face{'f', 17, 17};
    std::vector<Printed> v = {
        {"Pics\\Msgs\\ShowTheFAWin",
         {{'f', 16, 16}, {'k', 131, 38}, {'n', 99, 80}, {'c', 65, 104}}},
        {"Pics\\System\\GeShaMsgWin",
         {{'f', 14, 14}, {'n', 128, 22}, {'k', 160, 47}, {'s', 279, 47}, {'c', 128, 72}}},
        {"Pics\\InGame\\Cmd4\\ATK-GeShaMsg", {{'k', 109, 18}, {'n', 91, 50}, {'f', 18, 42}}},
        {"Pics\\InGame\\Cmd4\\DEF-GeShaMsg", {{'k', 109, 18}, {'n', 91, 50}, {'f', 18, 42}}},
        {"Pics\\System\\Used", {{'k', 148, 3}}},
        {"Pics\\InGame\\Cmd1\\Dialog1-3", {face, plate}},
        {"Pics\\InGame\\Cmd5\\Dialog5-2", {face, plate}},
        {"Pics\\InGame\\Cmd5\\Dialog5-3", {face}},
        {"Pics\\InGame\\Cmd5\\Dialog5-4", {face, plate}},
        {"Pics\\InGame\\Cmd6\\Dialog6-2", {face, plate}},
        {"Pics\\InGame\\Cmd6\\Dialog6-4", {face, plate}},
        {"Pics\\InGame\\Cmd2\\Dialog2-3", {face, plate}},
        {"Pics\\TheEnd\\EndTalk1", {face, plate}},
    };
    return v;
}

TEST_F(Pictures, PrintedPiecesFallOnClearGround) {
    for (const Printed& p : PrintedPieces()) {
        const std::string name = p.name;
        int32_t pic = rt_load_image(name);
        ASSERT_GT(pic, 0) << name;
        int pw = rt_image_width(pic), ph = rt_image_height(pic);
        // Drawn over black like the number areas, so a transparent ground counts as dark.
        std::vector<uint32_t> page = Drawn(pic, 0, 0, pw, ph, 0xFF000000);
        for (const Piece& c : p.pieces) {
            int x = c.x, y = c.y, w = 65, h = 15;
            switch (c.kind) {
                case 'c': w = 110; break;
                case 's': w = 35; break;
                // The comma sets both values; a face area is 64x80.
                case 'f': w = 64, h = 80; break;
                default: break;
            }
            double most = 0;
            // Both loops stop at the picture's edge, so a piece reaching past it is only checked
            // over the part that lies inside the picture.
            for (int yy = y; yy < std::min(y + h, ph); ++yy)
                for (int xx = x; xx < std::min(x + w, pw); ++xx)
                    most = std::max(most, Luma(page[size_t(yy) * 800 + xx]));
            // Same threshold as for the numbers: any pixel at brightness 100 or above inside a
            // piece's area fails it.
            EXPECT_LT(most, 100.0)
                << name << ": the piece at " << c.x << "," << c.y << " lies on words or bright art";
        }
    }
}

}  // namespace
