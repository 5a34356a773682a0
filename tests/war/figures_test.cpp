// The fighters' figures with their balloons, and the player's action bar.
#include "war/geometry.h"
#include "war_fixture.h"

namespace {

using namespace wt;

class Figures : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        Clear();
    }
};

// Every pose on both sides: the figure in range, the balloon for 1-3 only, and nothing at
// all, not even an error report, outside 0-6.
TEST_F(Figures, PosesInAndOutOfRange) {
    struct Side {
        bool atk;
        Int& pose;
        void (*draw)();
        Rect figure, balloon;
    };
    const Side sides[] = {{true, G.AtkPose, DrawAtkPose, geo::kAtkFigure, geo::kAtkBalloon},
                          {false, G.DefPose, DrawDefPose, geo::kDefFigure, geo::kDefBalloon}};
    for (const Side& s : sides) {
        for (int pose = -2; pose <= 8; ++pose) {
            SCOPED_TRACE(std::string(s.atk ? "attacker " : "defender ") + std::to_string(pose));
            Clear();
            s.pose = Int(pose);
            s.draw();
            const bool inRange = pose >= 0 && pose <= 6;
            const bool balloon = pose >= 1 && pose <= 3;
            // The figure's rows below the balloon, and the pixels just outside the figure.
            const Rect below{s.figure.x1, s.balloon.y2 + 1, s.figure.x2, s.figure.y2};
            EXPECT_TRUE(Filled(below, inRange ? FigureColour(s.atk, pose) : kBlack));
            EXPECT_EQ(Drawn(s.figure.x2 + 1, s.figure.y2), kBlack);
            EXPECT_EQ(Drawn(s.figure.x1, s.figure.y2 + 1), kBlack);
            // The balloon lies over the figure's top five rows.
            if (balloon) {
                EXPECT_TRUE(Filled(s.balloon, SayColour(pose)));
            } else {
                EXPECT_TRUE(
                    Filled({s.balloon.x1, s.balloon.y1, s.balloon.x2, s.figure.y1 - 1}, kBlack));
                EXPECT_EQ(Drawn(s.balloon.x2, s.figure.y1),
                          inRange ? FigureColour(s.atk, pose) : kBlack);
            }
            EXPECT_EQ(Drawn(s.balloon.x2 + 1, s.balloon.y1), kBlack);
        }
    }
}

TEST_F(Figures, SidesAreIndependent) {
    G.AtkPose = 6;
    G.DefPose = 2;
    DrawAtkPose();
    DrawDefPose();
    EXPECT_EQ(Drawn(386, 322), FigureColour(true, 6));
    EXPECT_EQ(Drawn(387, 298), kBlack);
    EXPECT_EQ(Drawn(525, 322), FigureColour(false, 2));
    EXPECT_EQ(Drawn(485, 249), SayColour(2));
}

// The bar, the sweet zone at either end of its range, and the skill button: 1-9 show their
// button; 0 and anything outside leave the bar's own picture there, with no report.
TEST_F(Figures, ActionBar) {
    // clang-format off
    const struct {
        int skill, zoneX;
    } cases[] = {{0, 302}, {9, 434}, {1, 360}, {10, -1}, {-1, 302}, {0, 434}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        for (bool atk : {true, false}) {
            Clear();
            G.SweetZoneX = Int(c.zoneX < 0 ? 302 : c.zoneX);
            G.AtkSkillBtn = Int(atk ? c.skill : 3);
            G.DefSkillBtn = Int(atk ? 3 : c.skill);
            (atk ? DrawAtkActBar : DrawDefActBar)();
            EXPECT_EQ(Drawn(277, 441), kActBar);
            EXPECT_EQ(Drawn(522, 554), kActBar);
            EXPECT_EQ(Drawn(523, 554), kBlack);
            EXPECT_EQ(Drawn(522, 555), kBlack);
            const int zx = G.SweetZoneX;
            EXPECT_TRUE(Filled({zx, 497, zx + 17, 504}, kSweetZone));
            EXPECT_EQ(Drawn(zx + 18, 500), kActBar);
            EXPECT_EQ(Drawn(zx - 1, 500), kActBar);
            EXPECT_EQ(Drawn(zx, 505), kActBar);
            const bool button = c.skill >= 1 && c.skill <= 9;
            EXPECT_TRUE(Filled(geo::kSkillButton, button ? SkillButtonColour(c.skill) : kActBar));
            EXPECT_EQ(Drawn(497, 505), kActBar);
        }
    }
}

}  // namespace
