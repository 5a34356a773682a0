// The attack and defence team windows: their boxes, arrows and rows in one table, picked
// rows in pink with the second colour set, and the backdrop only the attack window draws.
#include "war/geometry.h"
#include "war_fixture.h"

namespace {

using namespace wt;

constexpr uint32_t kPink = 0xFFCF75AAu;

class TeamWindows : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.HoverOn = 1;
    }
    // A list of n entries, GeSha 1..8 over and over, shown from position `first`.
    void List(int n, int first = 1) {
        for (int p = 1; p <= kGeSha; ++p) G.GeShaList[p] = {};
        for (int p = 1; p <= n; ++p) G.GeShaList[p].Id = Int(1 + (p - 1) % 8);
        G.ListCount = Int(n);
        G.ListFirst = Int(n == 0 ? 0 : first);
        G.ListLast = Int(n <= 10 ? n : first + 9);
    }
    // The defence window draws over what its caller drew and reads the caller's poll.
    static void DefendFrame() {
        PollMouse();
        DrawDefendTeamWin();
    }
    struct Window {
        const char* name;
        void (*frame)();
        uint32_t colour;
    };
    const Window windows_[2] = {{"attack", DrawAttackTeamWin, kTeamWin1},
                                {"defence", DefendFrame, kTeamWin3}};
};

// The pointer, the list, and the row chosen (ListSel, 0 none) with its bar, the same for
// both windows.
TEST_F(TeamWindows, BoxesArrowsAndRows) {
    // clang-format off
    const struct {
        int n, first, x, y, sel;
        bool up, down;
    } cases[] = {
        {0, 1, 100, 240, 0, false, false},   // empty: nothing reacts
        {3, 1, 100, 278, 3, false, false},   // third row
        {3, 1, 100, 295, 0, false, false},   // box 3 without an entry
        {10, 1, 51, 238, 1, false, false},   // edges of box 0
        {10, 1, 731, 256, 1, false, false},
        {10, 1, 100, 257, 2, false, false},
        {10, 1, 50, 240, 0, false, false},
        {10, 1, 732, 240, 0, false, false},
        {10, 1, 400, 427, 10, false, false}, // the last box
        {10, 1, 400, 428, 0, false, false},
        {11, 1, 100, 240, 1, false, true},   // scrolling: only down at the top
        {11, 2, 100, 240, 2, true, false},   // only up at the bottom
        {12, 2, 100, 240, 2, true, true},    // both in between
        {20, 5, 100, 280, 7, true, true},    // box 2 of a list shown from 5
    };
    // clang-format on
    for (const Window& w : windows_) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " n=" + std::to_string(c.n) +
                         " first=" + std::to_string(c.first) + " at " + std::to_string(c.x) + "," +
                         std::to_string(c.y));
            List(c.n, c.first);
            G.ListSel = 99;
            script::mouse(c.x, c.y);
            w.frame();
            EXPECT_EQ(G.ListSel, c.sel);
            EXPECT_EQ(Drawn(25, 150), w.colour);
            EXPECT_EQ(Drawn(774, 449), w.colour);
            EXPECT_EQ(Drawn(740, 240), c.up ? kArrowUp : w.colour);
            EXPECT_EQ(Drawn(751, 255), c.up ? kArrowUp : w.colour);
            EXPECT_EQ(Drawn(740, 420), c.down ? kArrowDown : w.colour);
            EXPECT_EQ(Drawn(734, 409), c.down ? kArrowDown : w.colour);
            // The bar's first two columns lie left of the row's name.
            for (int k = 0; k < 10; ++k) {
                const bool bar = c.sel != 0 && k == c.sel - c.first;
                EXPECT_EQ(Drawn(52, 240 + 19 * k), bar ? kBar : w.colour) << "box " << k;
                EXPECT_EQ(Drawn(731, 238 + 19 * k), bar ? kBar : w.colour) << "box " << k;
            }
            // One row per entry shown, from the top row.
            const int shown = c.n <= 10 ? c.n : 10;
            for (int k = 0; k < 10; ++k) {
                const int g = 1 + (c.first - 1 + k) % 8;
                EXPECT_EQ(Drawn(54, 240 + 19 * k),
                          k < shown ? GsNameColour(1, g) : Drawn(60, 238 + 19 * k))
                    << "row " << k;
            }
        }
    }
}

TEST_F(TeamWindows, FrozenKeepsTheRowAndDrawsNoBar) {
    for (const Window& w : windows_) {
        SCOPED_TRACE(w.name);
        List(5);
        G.HoverOn = 0;
        G.ListSel = 4;
        script::mouse(100, 260);
        w.frame();
        EXPECT_EQ(G.ListSel, 4);
        EXPECT_EQ(Drawn(52, 260), w.colour);
    }
}

// Picked rows print pink with the second colour set; the next row is white again, and so is
// the text colour after the window, whatever the last row was.
TEST_F(TeamWindows, PickedRowsArePink) {
    for (const Window& w : windows_) {
        SCOPED_TRACE(w.name);
        List(3);
        G.GeShaList[1].Picked = 1;  // the player's king: pink dashes
        G.GeShaList[3].Picked = 1;
        G.GeSha[2].Skill[4] = 1;
        G.GeSha[3].Skill[4] = 1;
        script::mouse(0, 0);
        w.frame();
        auto lit = [](int x, int y, uint32_t colour) {
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 8 * 4; ++dx)
                    if (Drawn(x + dx, y + dy) == colour) return true;
            return false;
        };
        const int y[3] = {240, 259, 278};
        EXPECT_TRUE(lit(185, y[0], kPink));
        EXPECT_FALSE(lit(185, y[0], kWhite));
        EXPECT_TRUE(lit(214, y[1], kWhite));
        EXPECT_FALSE(lit(140, y[1], kPink));
        EXPECT_TRUE(lit(177, y[2], kPink));
        EXPECT_EQ(Drawn(54, y[0]), GsNameColour(2, 1));
        EXPECT_EQ(Drawn(54, y[1]), GsNameColour(1, 2));
        EXPECT_EQ(Drawn(54, y[2]), GsNameColour(2, 3));
        EXPECT_EQ(Drawn(513, y[1]), StudyColour(1, 1));
        EXPECT_EQ(Drawn(513, y[2]), StudyColour(2, 1));
        EXPECT_EQ(Drawn(402, y[2]), StudyColour(2, 0));
        Clear();
        rt_print_string(300, 300, "8");
        EXPECT_TRUE(lit(300, 300, kWhite));
    }
}

// The attack window polls the pointer itself and draws its own bare map: flags, but no
// marks, kingdom panel or buttons. The defence window leaves what lies under it alone.
TEST_F(TeamWindows, WhatLiesUnder) {
    G.City[2].Owner = 3;
    G.Kingdom[1].Ally = 3;  // an ally's city would carry a mark on the in-game map
    List(2);
    script::mouse(100, 259);
    DrawAttackTeamWin();
    EXPECT_EQ(G.MouseX, 100);
    EXPECT_EQ(G.ListSel, 2);
    EXPECT_EQ(Drawn(0, 0), kBGInGame);
    EXPECT_EQ(Drawn(13, 112), kMap);
    EXPECT_EQ(Drawn(616, 0), kSeason);
    EXPECT_EQ(Drawn(200, 470), kMap);
    // The cities' flags and mark places (y 270 and 240) lie under the window in this world;
    // a city out at the edge shows its flag and no mark.
    G.City[4].Owner = 3;
    G.City[4].FlagX = 20;
    G.City[4].FlagY = 460;
    G.City[4].MarkX = 60;
    G.City[4].MarkY = 460;
    DrawAttackTeamWin();
    EXPECT_TRUE(Filled({20, 460, 48, 475}, FlagColour(3)));
    EXPECT_EQ(Drawn(49, 460), kMap);
    EXPECT_EQ(Drawn(70, 470), kMap);

    Clear(0xFF123456u);
    script::mouse(100, 240);
    DrawDefendTeamWin();
    EXPECT_EQ(G.ListSel, 2);  // the pointer of the last poll
    EXPECT_EQ(Drawn(0, 0), 0xFF123456u);
}

}  // namespace
