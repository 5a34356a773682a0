// Tooltips beside the pointer: a fighter's name in her role's frame over the left part of her
// figure, the two fixed labels on the four spots, and nothing anywhere else.
#include "war_fixture.h"

namespace {

using namespace wt;

class Tooltips : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.AtkFighter = 5;
        G.DefFighter = 6;
        G.GeSha[5].Role = 3;
        G.GeSha[6].Role = 5;
    }
    // Draws the tooltips over a black page with the pointer at (x,y).
    static void At(int x, int y) {
        Clear();
        script::mouse(x, y);
        PollMouse();
        DrawWarTooltips();
    }
    static int LitPixels() {
        int n = 0;
        const uint32_t* page = rt_drawing_page();
        for (int i = 0; i < kScreenW * kScreenH; ++i) n += page[i] != kBlack;
        return n;
    }
};

// What shows at each pointer position: 'a' and 'd' the attacker's and the defender's name,
// 'l' the lantern label (1), 'r' the drum label (6), '-' nothing.
TEST_F(Tooltips, WhereEachShows) {
    // clang-format off
    const struct {
        int x, y;
        char what;
    } cases[] = {
        {386, 322, 'a'}, {411, 371, 'a'}, {412, 371, '-'}, {411, 372, '-'}, {420, 340, '-'},
        {484, 273, 'd'}, {509, 322, 'd'}, {510, 300, '-'}, {484, 323, '-'},
        {362, 301, 'l'}, {381, 335, 'l'}, {418, 273, 'l'}, {437, 307, 'l'},
        {320, 322, 'r'}, {339, 356, 'r'}, {460, 252, 'r'}, {479, 286, 'r'},
        {361, 310, '-'}, {382, 310, '-'}, {450, 270, '-'}, {340, 340, '-'}, {100, 100, '-'},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.what);
        At(c.x, c.y);
        switch (c.what) {
            case 'a':  // Role 3: a frame 51 wide, the name 2 pixels in
                EXPECT_TRUE(Filled({c.x + 10, c.y + 23, c.x + 60, c.y + 24}, RoleLabelColour(3)));
                EXPECT_TRUE(Filled({c.x + 12, c.y + 25, c.x + 126, c.y + 39}, GsNameColour(3, 5)));
                EXPECT_EQ(LitPixels(), 51 * 19 + 115 * 15 - 49 * 15);
                break;
            case 'd':  // Role 5: the frame ends at +92, the name at +126 all the same
                EXPECT_TRUE(Filled({c.x + 10, c.y + 23, c.x + 92, c.y + 24}, RoleLabelColour(5)));
                EXPECT_EQ(Drawn(c.x + 93, c.y + 23), kBlack);
                EXPECT_TRUE(Filled({c.x + 12, c.y + 25, c.x + 126, c.y + 39}, GsNameColour(3, 6)));
                break;
            case 'l':
                EXPECT_TRUE(Filled({c.x - 70, c.y + 23, c.x + 77, c.y + 41}, RoleLabelColour(1)));
                EXPECT_EQ(LitPixels(), 148 * 19);
                break;
            case 'r':
                EXPECT_TRUE(Filled({c.x - 70, c.y + 23, c.x + 92, c.y + 41}, RoleLabelColour(6)));
                EXPECT_EQ(LitPixels(), 163 * 19);
                break;
            default: EXPECT_EQ(LitPixels(), 0); break;
        }
    }
}

// A role outside 2..5 shows the name alone.
TEST_F(Tooltips, NameAloneForOtherRoles) {
    for (int role : {0, 1, 6, -3}) {
        SCOPED_TRACE(role);
        G.GeSha[5].Role = Int(role);
        At(400, 340);
        EXPECT_TRUE(Filled({412, 365, 526, 379}, GsNameColour(3, 5)));
        EXPECT_EQ(LitPixels(), 115 * 15);
    }
}

}  // namespace
