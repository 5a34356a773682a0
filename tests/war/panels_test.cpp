// The war background and the two fighters' panels: where each part lies, the gauges at
// every kind of value, the numbers beside them and the text colour left behind.
#include "war/geometry.h"
#include "war_fixture.h"

namespace {

using namespace wt;

class Panels : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.AtkKingdom = 2;
        G.DefKingdom = 3;
        G.AtkFighter = 5;
        G.DefFighter = 3;
        Clear();
    }
};

TEST_F(Panels, BackgroundCoversThePageAndTheStageItsMiddle) {
    Clear(0xFF123456u);
    DrawWarScreen();
    EXPECT_TRUE(Filled({0, 0, 799, 160}, kWarBG));
    EXPECT_TRUE(Filled(geo::kBattleScene, kBattle));
    EXPECT_EQ(Drawn(109, 300), kWarBG);
    EXPECT_EQ(Drawn(690, 300), kWarBG);
    EXPECT_EQ(Drawn(400, 439), kWarBG);
}

// Each part of both panels, and the defender's panel exactly 446 pixels right of the
// attacker's: a panel draws nowhere outside its frame.
TEST_F(Panels, BothPanelsLaidOutAlike) {
    G.GeSha[5].Hp = 100;
    G.GeSha[5].Fatigue = 100;
    G.GeSha[3].Hp = 100;
    G.GeSha[3].Fatigue = 100;
    DrawAtkGeShaPanel();
    DrawDefGeShaPanel();
    struct Part {
        Rect atk;
        uint32_t atkColour, defColour;
    };
    // clang-format off
    const Part parts[] = {
        {{131, 63, 159, 78}, FlagColour(2), FlagColour(3)},
        {{162, 63, 226, 77}, BelongToColour(1, 2), BelongToColour(1, 3)},
        {{144, 95, 258, 109}, GsNameColour(1, 5), GsNameColour(1, 3)},
        {{71, 87, 134, 166}, FaceColour(5), FaceColour(3)},
        {{181, 124, 244, 133}, kAtkBlood, kDefBlood},
        {{181, 149, 244, 158}, kAtkBlood, kDefBlood},
    };
    // clang-format on
    for (const Part& p : parts) {
        SCOPED_TRACE(p.atk.x1);
        EXPECT_TRUE(Filled(p.atk, p.atkColour));
        EXPECT_TRUE(Filled(geo::ShiftRight(p.atk, 446), p.defColour));
    }
    // The frames' corners, and nothing outside them.
    for (auto [x, y, c] : {std::tuple{53, 45, kAtkFrame},
                           {298, 182, kAtkFrame},
                           {499, 45, kDefFrame},
                           {744, 182, kDefFrame},
                           {52, 45, kBlack},
                           {299, 182, kBlack},
                           {53, 183, kBlack},
                           {498, 100, kBlack},
                           {745, 100, kBlack},
                           {744, 44, kBlack}}) {
        EXPECT_EQ(Drawn(x, y), c) << x << "," << y;
    }
}

// v, then the first black column of the gauge (64 columns from 181 in the attacker's panel)
// or 0 when the gauge shows whole.
TEST_F(Panels, GaugesBlackenTheMissingPartFromTheRight) {
    // clang-format off
    const struct {
        int v, firstBlack;
    } cases[] = {{100, 0}, {99, 0}, {98, 244}, {97, 244}, {96, 243}, {90, 239}, {75, 229},
                 {50, 213}, {25, 197}, {1, 182}, {0, 181}, {130, 0}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        Clear();
        G.GeSha[5].Hp = Int(c.v);
        G.GeSha[5].Fatigue = Int(c.v);
        G.GeSha[3].Hp = Int(c.v);
        G.GeSha[3].Fatigue = Int(c.v);
        DrawAtkGeShaPanel();
        DrawDefGeShaPanel();
        for (int side = 0; side < 2; ++side) {
            const int dx = side * 446;
            const uint32_t lit = side == 0 ? kAtkBlood : kDefBlood;
            for (int y1 : {124, 149}) {
                const int black = c.firstBlack == 0 ? 245 : c.firstBlack;
                if (black > 181) {
                    EXPECT_TRUE(Filled({181 + dx, y1, black - 1 + dx, y1 + 9}, lit));
                }
                if (black <= 244) {
                    EXPECT_TRUE(Filled({black + dx, y1, 244 + dx, y1 + 9}, kBlack));
                }
            }
            EXPECT_TRUE(TextAt(245 + dx, 121, rt_str_integer(c.v)));
            EXPECT_TRUE(TextAt(245 + dx, 146, rt_str_integer(c.v)));
        }
    }
}

// Health and fatigue are two gauges: each follows its own value.
TEST_F(Panels, HealthAndFatigueApart) {
    G.GeSha[5].Hp = 50;
    G.GeSha[5].Fatigue = 0;
    DrawAtkGeShaPanel();
    EXPECT_EQ(Drawn(212, 128), kAtkBlood);
    EXPECT_EQ(Drawn(213, 128), kBlack);
    EXPECT_TRUE(Filled({181, 149, 244, 158}, kBlack));
    EXPECT_TRUE(TextAt(245, 121, " 50"));
    EXPECT_TRUE(TextAt(245, 146, " 0"));
}

// A message printed next over the war screen sets no colour of its own: it must come out
// white even when a list left pink set before.
TEST_F(Panels, LeaveWhiteText) {
    for (void (*panel)() : {DrawAtkGeShaPanel, DrawDefGeShaPanel}) {
        rt_set_color(rt_make_color_rgb(207, 117, 170));
        panel();
        Clear();
        rt_print_string(300, 300, "8");
        bool white = false;
        for (int y = 300; y < 316; ++y)
            for (int x = 300; x < 308; ++x) white |= Drawn(x, y) == kWhite;
        EXPECT_TRUE(white);
    }
}

TEST_F(Panels, HundredFitsInsideTheFrame) {
    G.GeSha[5].Hp = 100;
    G.GeSha[3].Hp = 100;
    DrawAtkGeShaPanel();
    DrawDefGeShaPanel();
    EXPECT_TRUE(TextAt(245, 121, " 100"));
    EXPECT_TRUE(TextAt(691, 121, " 100"));
}

}  // namespace
