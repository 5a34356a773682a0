/*
 * Gives the interface tests their shared fixture: colour encoders that pack an entity's number
 * into a solid colour, the Screen setup that installs the scripted backend in a temporary folder
 * and clears the game state, and helpers that fill the game's pictures and world with known
 * values. Tests run Screen::SetUp, then UseSolidPictures and UseSmallWorld, then draw, and read
 * pixels back with Drawn and Shown. A colour read at a point names the picture that covers it.
 * TextAt checks printed text by printing the same string again and comparing the white pixels.
 */
#include "fixture.h"

#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "support/small_world.h"
#include "support/solid_picture.h"

namespace fx {

// Kingdom k sits in bits 8-15, so FlagColour(3) is 0xFF800300.
uint32_t FlagColour(int k) { return 0xFF800000u | (uint32_t(k) << 8); }
uint32_t FaceColour(int g) { return 0xFF008000u | uint32_t(g); }
// The set and the number sit in separate bytes, so GsNameColour(3, 6) is 0xFF030680 and a wrong
// set or a wrong GeSha reads as a different colour.
uint32_t GsNameColour(int set, int g) {
    return 0xFF000080u | (uint32_t(set) << 16) | (uint32_t(g) << 8);
}
uint32_t BelongToColour(int set, int k) {
    return 0xFF00C000u | (uint32_t(set) << 16) | uint32_t(k);
}
uint32_t CityNameColour(int set, int c) { return 0xFFC00000u | (uint32_t(set) << 8) | uint32_t(c); }
uint32_t SkillNameColour(int s) { return 0xFF404000u | uint32_t(s); }
uint32_t MarkColour(int entry) { return 0xFF500050u | (uint32_t(entry) << 8); }

void Screen::SetUp() {
    script::install(dir_.String());
    script::set_frame_limit(20000);
    script::set_time_limit(600);
    ClearGameState();
    G.ScreenImage = rt_screen_create();
}

void Screen::TearDown() {}

Pic Screen::Solid(uint32_t argb, int w, int h) { return testsupport::SolidPicture(argb, w, h); }

// Most tables are filled from index 1, but PicBelongTo also gets index 0, so kingdom 0 has a
// picture to draw.
void Screen::UseSolidPictures() {
    G.PicBGInGame = Solid(kBG);
    G.PicBigMap = Solid(kMap, 774, 376);
    G.PicShowTheFAWin = Solid(kPanel, 258, 180);
    G.PicMsgButtonUp = Solid(kMsgUp, 37, 21);
    G.PicSysButtonUp = Solid(kSysUp, 37, 21);
    G.PicMsgButtonDown = Solid(kMsgDown, 37, 21);
    G.PicSysButtonDown = Solid(kSysDown, 37, 21);
    G.PicMsgMenu = Solid(kMsgMenu, 57, 67);
    G.PicSysMenu = Solid(kSysMenu, 73, 88);
    G.PicMsgItemSquare = Solid(kMsgItem, 51, 19);
    G.PicSysItemSquare = Solid(kSysItem, 67, 19);
    G.PicStartBG = Solid(kStartBG);
    G.PicTitle = Solid(kTitle);
    // Season s gets kSeason + s, so season 3 reads as kSeason + 3 across its 184x32 picture.
    for (int s = 1; s <= 4; ++s) G.PicSeason[s] = Solid(kSeason + uint32_t(s), 184, 32);
    for (int e = 1; e <= 5; ++e) G.PicMark[e] = Solid(MarkColour(e), 35, 22);
    // The low bits name the city, so a label reads as kLabel | c, and masking with 0xFFFFFF00
    // tells any label apart from other colours.
    for (int c = 1; c <= 4; ++c) G.PicCityLabel[c] = Solid(kLabel | uint32_t(c), 148, 19);
    for (int k = 1; k <= 4; ++k) G.PicFlag[k] = Solid(FlagColour(k), 29, 16);
    // Faces and name plates cover GeSha 1-8 only; a test that needs more adds them itself.
    for (int g = 1; g <= 8; ++g) G.PicFace[g] = Solid(FaceColour(g), 64, 80);
    for (int set = 1; set <= 3; ++set)
        for (int g = 1; g <= 8; ++g) G.PicGsName[set][g] = Solid(GsNameColour(set, g), 115, 15);
    for (int set = 1; set <= 2; ++set) {
        for (int k = 0; k <= 4; ++k) G.PicBelongTo[set][k] = Solid(BelongToColour(set, k), 65, 15);
        for (int c = 1; c <= 4; ++c) G.PicCityName[set][c] = Solid(CityNameColour(set, c), 145, 15);
    }
    for (int s = 1; s <= 9; ++s) G.PicSkillName[s] = Solid(SkillNameColour(s), 35, 15);
    // Bigger than their source rectangles, so a wrong rectangle shows.
    for (int d = 1; d <= 67; ++d) G.PicDialog[d] = Solid(kDialog, 400, 150);
    // Message boxes share kDialog with the dialog panels, so one colour check serves both.
    for (int m = 1; m <= 90; ++m) G.PicMsgBox[m] = Solid(kDialog, 500, 120);
    for (Pic* q : {&G.PicCmd12Win, &G.PicIfMeeting, &G.PicIfAsFriend, &G.PicIfKingDecideWin,
                   &G.PicIfGameOverWin, &G.PicIfBackToBegin})
        *q = Solid(kQuestion, 250, 150);
}

// City c's box spans x 100c to 100c+19 and y 200 to 219, so city 3 spans 300-319. Its marks stand
// at (100c, 240) and (100c, 270).
void Screen::UseSmallWorld() {
    testsupport::World w;
    for (int c = 1; c <= 4; ++c)
        w.Box(c, 100 * c, 200, 100 * c + 19, 219).Marks(c, 100 * c, 240, 100 * c, 270);
    for (int k = 1; k <= 4; ++k) {
        w.Kingdom(k);
        w.GeSha(k, k, 1, k);
    }
    w.Player(1).Turn(1).Date(1620, 1, 1);
}

uint32_t Drawn(int x, int y) { return script::drawing_pixel(x, y); }
uint32_t Shown(int x, int y) { return script::shown_pixel(x, y); }

::testing::AssertionResult TextAt(int x, int y, const std::string& text) {
    // Each character takes an 8x16 cell, so " 2350" covers 40x16 pixels.
    const int w = 8 * int(text.size());
    // Records which pixels were white before the text is printed over them again.
    std::vector<bool> lit(size_t(w) * 16);
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < w; ++dx)
            lit[size_t(dy) * w + dx] = Drawn(x + dx, y + dy) == 0xFFFFFFFFu;
    // The same text on black shows which pixels it lights.
    rt_fill_rect(x, y, x + w - 1, y + 15, 0xFF000000u);
    // On black, the white pixels after printing are exactly the glyph's pixels.
    rt_print_string(x, y, text);
    int glyphPixels = 0;
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const bool expected = Drawn(x + dx, y + dy) == 0xFFFFFFFFu;
            glyphPixels += expected;
            // Returns at the first pixel that differs and names its screen position.
            if (expected != lit[size_t(dy) * w + dx])
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" at (" << x << "," << y << ") differs at (" << x + dx
                       << "," << y + dy << ")";
        }
    }
    // A font that lit nothing would match any cell with no white in it, so an empty glyph set
    // fails.
    if (glyphPixels == 0) return ::testing::AssertionFailure() << "the font lights no pixel";
    return ::testing::AssertionSuccess();
}

}  // namespace fx
