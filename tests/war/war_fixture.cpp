/*
 * Helpers for the war screen tests. The colour functions build each solid picture's opaque colour
 * from its indices, so a pixel read back with Drawn tells which picture, and which entry of it,
 * landed there. TextAt and Filled compare the drawing page with what is expected. WarTest gives
 * each test the scripted backend in its own temp folder, and can fill every picture slot with
 * solid pictures or build a small world. UseGameFolder instead loads the generated game folder
 * once and restores a kept copy on later calls, and Shot saves a frame only when TOL_SHOTS is set.
 */
#include "war_fixture.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "support/small_world.h"
#include "support/solid_picture.h"

namespace wt {

// k goes into bits 8-15, so values below 256 stay distinct: k 3 gives 0xFF800300.
uint32_t FlagColour(int k) { return 0xFF800000u | (uint32_t(k) << 8); }
uint32_t FaceColour(int g) { return 0xFF008000u | uint32_t(g); }
// set goes into bits 16-23 and g into bits 8-15: set 2, g 5 gives 0xFF020580.
uint32_t GsNameColour(int set, int g) {
    return 0xFF000080u | (uint32_t(set) << 16) | (uint32_t(g) << 8);
}
uint32_t BelongToColour(int set, int k) {
    return 0xFF00C000u | (uint32_t(set) << 16) | uint32_t(k);
}
// pose + 1 keeps pose 0 off the bare base: the attacker's pose 0 is 0xFFA00001.
uint32_t FigureColour(bool atk, int pose) {
    return (atk ? 0xFFA00000u : 0xFF00A000u) | uint32_t(pose + 1);
}
uint32_t SayColour(int pose) { return 0xFFE0E000u | uint32_t(pose); }
uint32_t SkillButtonColour(int k) { return 0xFF0040E0u | (uint32_t(k) << 16); }
uint32_t RoleLabelColour(int r) { return 0xFF70E070u | (uint32_t(r) << 8); }
// With set 1-2 and flag 0-1, as filled below, set lands in bit 8 or 9 and flag in bit 12, so all
// four colours differ: set 2, flag 1 gives 0xFFD012D0.
uint32_t StudyColour(int set, int flag) {
    return 0xFFD000D0u | (uint32_t(set) << 8) | (uint32_t(flag) << 12);
}
uint32_t MarkColour(int entry) { return 0xFF500050u | (uint32_t(entry) << 8); }
uint32_t CityLabelColour(int c) { return 0xFFE0A000u | uint32_t(c); }

uint32_t Drawn(int x, int y) { return script::drawing_pixel(x, y); }
uint32_t Shown(int x, int y) { return script::shown_pixel(x, y); }
// The corners are inclusive, as in TextAt's fill, so the far corner is one less than the screen
// size.
void Clear(uint32_t argb) { rt_fill_rect(0, 0, kScreenW - 1, kScreenH - 1, argb); }

::testing::AssertionResult TextAt(int x, int y, const std::string& text) {
    // Each character cell is 8 wide and 16 tall, so "AB" is checked over a 16 by 16 block.
    const int w = 8 * int(text.size());
    std::vector<bool> lit(size_t(w) * 16);
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < w; ++dx) lit[size_t(dy) * w + dx] = Drawn(x + dx, y + dy) == kWhite;
    // The same text printed on black shows which pixels it lights.
    const uint32_t* page = rt_drawing_page();
    // The whole page is kept so the reference print below can be undone at the end.
    std::vector<uint32_t> saved(page, page + kScreenW * kScreenH);
    rt_set_color(kWhite);
    // A black block with white ink makes the reference glyph pixels exactly the white ones,
    // whatever the test drew there.
    rt_fill_rect(x, y, x + w - 1, y + 15, kBlack);
    rt_print_string(x, y, text);
    int glyphPixels = 0;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // The first mismatch breaks the inner loop, and the false result then ends the outer one.
    for (int dy = 0; dy < 16 && result; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const bool expected = Drawn(x + dx, y + dy) == kWhite;
            // Counting reference pixels catches a font that prints nothing, which would let any
            // blank area pass.
            glyphPixels += expected;
            if (expected != lit[size_t(dy) * w + dx]) {
                result = ::testing::AssertionFailure()
                         << "\"" << text << "\" at (" << x << "," << y << ") differs at (" << x + dx
                         << "," << y + dy << ")";
                break;
            }
        }
    }
    // The page is restored before either return, so a failed check leaves the test's drawing
    // untouched.
    std::copy(saved.begin(), saved.end(), rt_drawing_page());
    if (result && glyphPixels == 0)
        return ::testing::AssertionFailure() << "the font lights no pixel";
    return result;
}

::testing::AssertionResult Filled(const Rect& r, uint32_t c) {
    // Both ends of the rectangle are inclusive, and the first wrong pixel is reported with its
    // colour.
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (Drawn(x, y) != c)
                return ::testing::AssertionFailure()
                       << std::hex << "(" << std::dec << x << "," << y << ") is 0x" << std::hex
                       << Drawn(x, y) << ", not 0x" << c;
    return ::testing::AssertionSuccess();
}

// Each test starts with a frame limit of 20000, a time limit of 600, a reset game state and a new
// screen image.
void WarTest::SetUp() {
    script::install(dir_.String());
    script::set_frame_limit(20000);
    script::set_time_limit(600);
    ClearGameState();
    G.ScreenImage = rt_screen_create();
}

// Every test of the war screen ends without a runtime error report.
void WarTest::TearDown() { ExpectNoErrors(); }

// Errors are added as non-fatal failures, so every report of the run shows, not only the first.
void WarTest::ExpectNoErrors() {
    for (const auto& e : script::errors())
        ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
}

Pic WarTest::Solid(uint32_t argb, int w, int h) { return testsupport::SolidPicture(argb, w, h); }

void WarTest::UseSolidPictures() {
    // Most pictures are bigger than what is copied of them, so a wrong source rectangle shows.
    G.PicWarBG = Solid(kWarBG);
    G.PicTheBattle = Solid(kBattle, 600, 300);
    G.PicATKGeShaMsg = Solid(kAtkFrame, 260, 150);
    G.PicDEFGeShaMsg = Solid(kDefFrame, 260, 150);
    G.PicATKBlood = Solid(kAtkBlood, 70, 12);
    G.PicDEFBlood = Solid(kDefBlood, 70, 12);
    G.PicActBar = Solid(kActBar, 260, 120);
    G.PicSweetZone = Solid(kSweetZone, 20, 10);
    G.PicCmd4Win1 = Solid(kTeamWin1, 760, 310);
    G.PicCmd4Win2 = Solid(kListWin, 760, 180);
    G.PicCmd4Win3 = Solid(kTeamWin3, 760, 310);
    G.PicCmd4Bar = Solid(kBar, 700, 20);
    G.PicUpArrow = Solid(kArrowUp, 20, 20);
    G.PicDownArrow = Solid(kArrowDown, 20, 20);
    G.PicBGInGame = Solid(kBGInGame);
    G.PicBigMap = Solid(kMap, 780, 380);
    G.PicStartPointMsg = Solid(kStartPrompt, 800, 30);
    G.PicAtkPointMsg = Solid(kAtkPrompt, 800, 30);
    G.PicShowTheFAWin = Solid(kKingdomPanel, 258, 180);
    // Each table is filled at the indices its routines read: seasons 1-4, message boxes 1-90,
    // marks 1-5 and so on.
    for (int s = 1; s <= 4; ++s) G.PicSeason[s] = Solid(kSeason, 190, 40);
    for (int m = 1; m <= 90; ++m) G.PicMsgBox[m] = Solid(kMsgBox, 500, 120);
    for (int e = 1; e <= 5; ++e) G.PicMark[e] = Solid(MarkColour(e), 40, 30);
    for (int c = 1; c <= 4; ++c) G.PicCityLabel[c] = Solid(CityLabelColour(c), 160, 25);
    for (int k = 1; k <= 4; ++k) G.PicFlag[k] = Solid(FlagColour(k), 35, 20);
    for (int g = 1; g <= 8; ++g) G.PicFace[g] = Solid(FaceColour(g), 70, 90);
    for (int set = 1; set <= 3; ++set)
        for (int g = 1; g <= 8; ++g) G.PicGsName[set][g] = Solid(GsNameColour(set, g), 120, 20);
    for (int set = 1; set <= 2; ++set) {
        // BelongTo and Study start at index 0, unlike most tables here.
        for (int k = 0; k <= 4; ++k) G.PicBelongTo[set][k] = Solid(BelongToColour(set, k), 70, 20);
        for (int f = 0; f <= 1; ++f) G.PicStudy[set][f] = Solid(StudyColour(set, f), 40, 20);
    }
    // Poses 0-6 cover every pose a figure can take.
    for (int p = 0; p <= 6; ++p) {
        G.PicATK[p] = Solid(FigureColour(true, p), 50, 60);
        G.PicDEF[p] = Solid(FigureColour(false, p), 50, 60);
    }
    for (int p = 1; p <= 3; ++p) G.PicSay[p] = Solid(SayColour(p), 30, 35);
    for (int k = 1; k <= 9; ++k) G.PicSkillButton[k] = Solid(SkillButtonColour(k), 40, 25);
    for (int r = 1; r <= 6; ++r) G.PicRoleLabel[r] = Solid(RoleLabelColour(r), 170, 25);
}

void WarTest::UseSmallWorld() {
    testsupport::World w;
    for (int c = 1; c <= 4; ++c)
        w.Box(c, 100 * c, 200, 100 * c + 19, 219).Marks(c, 100 * c, 240, 100 * c, 270);
    for (int k = 1; k <= 4; ++k) w.Kingdom(k);
    for (int g = 1; g <= 8; ++g) {
        // The values come from g: GeSha 6 gets Loyalty 56, Role 2 + 6 % 4 = 4 and abilities 47, 48
        // and 49.
        GeShaRecord& s = w.GeSha(g, g <= 4 ? g : 1, g <= 4 ? 1 : 2, g <= 4 ? g : 1, 20 + g);
        s.Loyalty = Int(50 + g);
        s.Role = Int(2 + g % 4);
        for (int a = 1; a <= 3; ++a) s.Ability[a] = 40 + g + a;
    }
    w.Player(1).Turn(1).Date(1620, 1, 1);
}

void UseGameFolder(int player) {
    // Loading every picture takes a while: done once, the loaded state is kept for later tests.
    static std::unique_ptr<GameState> loaded;
    script::install(TOL_BUILD_DIR);
    script::set_frame_limit(20000);
    script::set_time_limit(600);
    if (!loaded) {
        StartUp();
        LoadFixedPictures();
        G.Era = 1;
        LoadEraData();
        // The copy is taken after era 1's data is loaded. Later calls take everything from it
        // except the screen image, which is created anew.
        loaded = std::make_unique<GameState>(G);
    } else {
        // Later calls skip the loading, so they set the working folder themselves before restoring
        // the kept state.
        rt_enter_program_folder();
        rt_chdir(".\\Tolvaranth");
        G = *loaded;
        G.ScreenImage = rt_screen_create();
    }
    // The player's kingdom, its king and the turn are set on every call, so tests may choose any
    // player without reloading.
    G.PlayerKingdom = Int(player);
    G.PlayerKing = G.Kingdom[player].King;
    G.TurnKingdom = Int(player);
}

void Shot(const std::string& name) {
    // Without TOL_SHOTS nothing is copied or saved. Otherwise the file is the folder, the name and
    // ".png".
    if (const char* dir = std::getenv("TOL_SHOTS")) {
        rt_screen_copy();
        script::save_png(std::string(dir) + "/" + name + ".png");
    }
}

}  // namespace wt
