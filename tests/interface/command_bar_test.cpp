/*
 * Pixel tests for the command bar and the two pop-up menus. Each fixture swaps in solid-colour
 * pictures, places the pointer, draws the map and then the bar or menu. It then checks the hover
 * index the drawing routine stored and samples pixels through Drawn. Expected button colours come
 * from Over, which mirrors the blend the bar must use, and Near allows for rounding.
 */
#include <cstdlib>
#include <vector>

#include "fixture.h"

namespace {

using fx::Drawn;

constexpr uint32_t kUsable = 0xFF2060C0;    // state 1, opaque
constexpr uint32_t kUnusable = 0x80000000;  // state 0, half-transparent black
constexpr uint32_t kPointed = 0x80FFFF00;   // state 2, half-transparent yellow

// Straight-alpha blending of src over dst.
uint32_t Over(uint32_t dst, uint32_t src) {
    // Alpha comes from the top byte and only the three colour bytes are blended, so the result is
    // always opaque. The +127 rounds to nearest. For src alpha 128 over a channel of 192 with src
    // 0: (192*127+127)/255 = 96.
    const int a = int(src >> 24);
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int s = int(src >> shift) & 255, d = int(dst >> shift) & 255;
        out |= uint32_t((s * a + d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

::testing::AssertionResult Near(uint32_t got, uint32_t want) {
    // All four bytes, alpha included, may differ by at most 1, which absorbs rounding differences
    // between this blend and the renderer's.
    for (int shift = 0; shift <= 24; shift += 8)
        if (std::abs(int(got >> shift & 255) - int(want >> shift & 255)) > 1)
            return ::testing::AssertionFailure() << std::hex << got << " is not " << want;
    return ::testing::AssertionSuccess();
}

// Buttons 1 to 12 sit in two rows of six. A 96-pixel pitch with 92-wide pictures leaves a 4-pixel
// gap. Rows are 46 apart with 42-high pictures. Button 12 starts at (592, 542), so its last pixel
// is (683, 583), the corner used by one case below.
int ButtonX(int i) { return 112 + 96 * ((i - 1) % 6); }
int ButtonY(int i) { return 496 + 46 * ((i - 1) / 6); }

enum Look { kPlain, kGrey, kLit };

// done and disabled name a button to mark used or to disable, with 0 for none. presetHover is
// written into CmdHover before drawing, and hover is the value expected afterwards.
struct ButtonCase {
    const char* what;
    int x, y;
    int done, disabled, presetHover;
    int hover;
    std::vector<std::pair<int, Look>> looks;
};

class CommandBar : public fx::Screen, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        // All twelve buttons start enabled, and each of the three states is a 92x42 solid picture
        // indexed by state.
        for (int i = 1; i <= 12; ++i) {
            G.PicCmdButton[i][0] = Solid(kUnusable, 92, 42);
            G.PicCmdButton[i][1] = Solid(kUsable, 92, 42);
            G.PicCmdButton[i][2] = Solid(kPointed, 92, 42);
            G.CmdEnabled[i] = 1;
        }
    }
};

// The state-0 and state-2 looks are blended over the state-1 picture, never over the bare
// background; a used or disabled button never becomes the hover button.
TEST_P(CommandBar, HoverAndLooks) {
    const ButtonCase& c = GetParam();
    if (c.done) G.CmdDone[c.done] = 1;
    if (c.disabled) G.CmdEnabled[c.disabled] = 0;
    G.CmdHover = Int(c.presetHover);
    G.MouseX = c.x;
    G.MouseY = c.y;
    DrawMap();
    DrawCmdButtons();
    EXPECT_EQ(G.CmdHover, c.hover) << c.what;
    // Both the top-left and the bottom-right pixel of each listed button are checked, so the whole
    // 92x42 area got the look.
    for (auto [button, look] : c.looks) {
        const uint32_t want =
            look == kPlain ? kUsable : Over(kUsable, look == kGrey ? kUnusable : kPointed);
        EXPECT_TRUE(Near(Drawn(ButtonX(button), ButtonY(button)), want))
            << c.what << ", button " << button;
        EXPECT_TRUE(Near(Drawn(ButtonX(button) + 91, ButtonY(button) + 41), want))
            << c.what << ", button " << button;
    }
    // x 204 is one past button 1's last column, 203.
    EXPECT_EQ(Drawn(ButtonX(1) + 92, ButtonY(1)), fx::kBG);  // the gap belongs to no button
}

// (350,510) lies inside button 3 (x 304 to 395). y 539 falls between row one's last line, 537, and
// row two's first line, 542. Pointing at (0,0) over no button must leave the preset hover 5 in
// place.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandBar,
    ::testing::Values(
        ButtonCase{"over a used button", 350, 510, 3, 0, 0, 0, {{3, kGrey}, {2, kPlain}}},
        ButtonCase{"over a disabled button", 500, 500, 0, 5, 0, 0, {{5, kGrey}}},
        ButtonCase{"between buttons 1 and 2", 205, 500, 0, 0, 0, 0, {{1, kPlain}, {2, kPlain}}},
        ButtonCase{"top-left corner of 1", 112, 496, 0, 0, 0, 1, {{1, kLit}, {2, kPlain}}},
        ButtonCase{"bottom-right corner of 12", 683, 583, 0, 0, 0, 12, {{12, kLit}, {11, kPlain}}},
        ButtonCase{"one right of 1", 204, 537, 0, 0, 0, 0, {{1, kPlain}}},
        ButtonCase{"between the rows", 150, 539, 0, 0, 0, 0, {{1, kPlain}, {7, kPlain}}},
        ButtonCase{"hover not cleared by the caller", 0, 0, 0, 0, 5, 5, {{5, kLit}}}));

struct MenuCase {
    void (*draw)();
    int x, y;
    int item;
};

class Menus : public fx::Screen, public ::testing::WithParamInterface<MenuCase> {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
    }
};

TEST_P(Menus, ItemUnderThePointer) {
    const MenuCase& c = GetParam();
    // The menu kind is told apart by the draw function pointer.
    const bool msg = c.draw == DrawMsgMenu;
    G.MenuHover = 3;  // a stale value is cleared
    G.MouseX = c.x;
    G.MouseY = c.y;
    DrawMap();
    c.draw();
    EXPECT_EQ(G.MenuHover, c.item);
    // A point of the menu body must show its down colour, which proves the menu itself was drawn.
    EXPECT_EQ(Drawn(msg ? 158 : 203, 147), msg ? fx::kMsgDown : fx::kSysDown);
    const int itemX = msg ? 161 : 206;
    // The message menu has three items and the system menu four, 21 pixels apart from y 171. Only
    // the hovered item may show the item colour.
    for (int k = 1; k <= (msg ? 3 : 4); ++k) {
        const uint32_t want =
            k == c.item ? (msg ? fx::kMsgItem : fx::kSysItem) : (msg ? fx::kMsgMenu : fx::kSysMenu);
        EXPECT_EQ(Drawn(itemX, 171 + 21 * (k - 1)), want) << "item " << k;
    }
}

// Message items span x 161 to 211. Item 1 ends at y 189, so 190 and 191 hit no item and item 2
// starts at 192.
INSTANTIATE_TEST_SUITE_P(
    Msg, Menus,
    ::testing::Values(MenuCase{DrawMsgMenu, 161, 171, 1}, MenuCase{DrawMsgMenu, 211, 189, 1},
                      MenuCase{DrawMsgMenu, 161, 190, 0}, MenuCase{DrawMsgMenu, 161, 191, 0},
                      MenuCase{DrawMsgMenu, 161, 192, 2}, MenuCase{DrawMsgMenu, 161, 231, 3},
                      MenuCase{DrawMsgMenu, 161, 240, 0}, MenuCase{DrawMsgMenu, 160, 171, 0},
                      MenuCase{DrawMsgMenu, 212, 171, 0}));
// System items span x 206 to 272. Item 4 covers y 234 to 252, and 211 falls just above item 3,
// which starts at 213.
INSTANTIATE_TEST_SUITE_P(
    Sys, Menus,
    ::testing::Values(MenuCase{DrawSysMenu, 206, 234, 4}, MenuCase{DrawSysMenu, 272, 252, 4},
                      MenuCase{DrawSysMenu, 273, 252, 0}, MenuCase{DrawSysMenu, 206, 253, 0},
                      MenuCase{DrawSysMenu, 206, 213, 3}, MenuCase{DrawSysMenu, 206, 211, 0}));

}  // namespace
