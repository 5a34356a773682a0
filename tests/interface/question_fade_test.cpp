/*
 * Checks that each question window opens over the map with the asking or answering kingdom's name
 * at a fixed spot, and that screen fades darken the shown page evenly over 52 frames. Questions
 * runs one QuestionCase per window through a single parameterised test. Recorder hooks every copy
 * to the shown page and keeps its centre pixel and the clock. Darkened gives the colour each fade
 * frame should have, and Near compares it allowing one step per channel for rounding.
 */
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using fx::Drawn;
using fx::Shown;

struct QuestionCase {
    const char* name;
    void (*draw)();
    // A zero here also means the window shows no kingdom name at all, which the test checks at
    // both name spots.
    int nameX;  // where a kingdom name starts, 0 none
    int kingdom;
    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class Questions : public fx::Screen, public ::testing::WithParamInterface<QuestionCase> {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.TurnKingdom = 3;  // a computer kingdom asks; the player is kingdom 1
    }
};

TEST_P(Questions, WindowAndKingdomName) {
    const QuestionCase& c = GetParam();
    DrawMap();
    c.draw();
    // The corners pin the window to 301..498 by 243..356: one pixel past either edge must still be
    // the map.
    EXPECT_EQ(Drawn(301, 243), fx::kQuestion);
    EXPECT_EQ(Drawn(498, 356), fx::kQuestion);
    EXPECT_EQ(Drawn(499, 356), fx::kMap);
    EXPECT_EQ(Drawn(498, 357), fx::kMap);
    if (c.nameX) {
        EXPECT_EQ(Drawn(c.nameX, 266), fx::BelongToColour(2, c.kingdom));
        // The pixel left of the name stays the window colour, so the name starts exactly at nameX.
        EXPECT_EQ(Drawn(c.nameX - 1, 266), fx::kQuestion);
    }
    if (c.nameX != 391) {
        EXPECT_EQ(Drawn(391, 266), fx::kQuestion);
    }
    if (c.nameX == 0) {
        EXPECT_EQ(Drawn(407, 266), fx::kQuestion);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Questions,
                         ::testing::Values(QuestionCase{"Meeting", DrawIfMeetingWin, 391, 3},
                                           QuestionCase{"AsFriend", DrawIfAsFriendWin, 391, 3},
                                           QuestionCase{"KingDecide", DrawIfKingDecideWin, 407, 1},
                                           QuestionCase{"EndTurn", DrawCmd12Win, 0, 0},
                                           QuestionCase{"GameOver", DrawIfGameOverWin, 0, 0},
                                           QuestionCase{"BackToBegin", DrawIfBackToBeginWin, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shown page's centre pixel at every copy, and the clock then.
struct Recorder {
    std::vector<uint32_t> centre;
    std::vector<double> at;
    void Start() {
        script::on_frame([this](long) {
            centre.push_back(Shown(400, 300));
            at.push_back(script::now());
        });
    }
};

// Scales blue, green and red by (255 - alpha) / 255, rounded, and keeps the result opaque; a
// channel of 200 at alpha 5 gives (200 * 250 + 127) / 255 = 196.
uint32_t Darkened(uint32_t colour, int alpha) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= uint32_t(((int(colour >> shift) & 255) * (255 - alpha) + 127) / 255) << shift;
    return out;
}

::testing::AssertionResult Near(uint32_t got, uint32_t want) {
    // The alpha byte is not compared.
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int(got >> shift & 255) - int(want >> shift & 255)) > 1)
            return ::testing::AssertionFailure() << std::hex << got << " is not " << want;
    return ::testing::AssertionSuccess();
}

class Fades : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
    }
};

// Fading out, frame i has alpha 5i, so frame 0 is the screen itself and frame 51 reaches 255,
// black; fading in runs the same steps backwards.
TEST_F(Fades, OutAndInTakeFiftyTwoFramesInStepsOfFive) {
    for (bool out : {true, false}) {
        SCOPED_TRACE(out ? "out" : "in");
        G.FadeScreen = out ? 2 : 3;
        const uint32_t screen = out ? fx::kStartBG : fx::kTitle;
        Recorder rec;
        rec.Start();
        out ? FadeOutScreen() : FadeInScreen();
        ASSERT_EQ(rec.centre.size(), 52u);
        for (int i = 0; i < 52; ++i) {
            const int alpha = out ? 5 * i : 255 - 5 * i;
            EXPECT_TRUE(Near(rec.centre[i], Darkened(screen, alpha))) << "frame " << i;
        }
        EXPECT_EQ(rec.centre.front(), out ? screen : 0xFF000000u);
        EXPECT_EQ(rec.centre.back(), out ? 0xFF000000u : screen);
        // After the last copy the fade still waits 1.5 seconds going out and 0.15 going in; the
        // 1e-9 absorbs clock rounding.
        EXPECT_GE(script::now() - rec.at.back() + 1e-9, out ? 1.5 : 0.15);
        EXPECT_LT(script::now() - rec.at.back(), out ? 1.51 : 0.16);
    }
}

TEST_F(Fades, InGameScreenShowsThePanelButNoCommandBar) {
    G.PicCmdButton[1][1] = Solid(0xFF123456, 92, 42);
    G.FadeScreen = 1;
    FadeInScreen();
    EXPECT_EQ(Shown(158, 147), fx::kMsgUp);  // the player's turn: the menu buttons are there
    EXPECT_EQ(Shown(616, 0), fx::kSeason + 1);
    EXPECT_EQ(Shown(112, 496), fx::kBG);
}

}  // namespace
