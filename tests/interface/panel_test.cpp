/*
 * Checks what DrawKingdomPanel, DrawSeasonBar and RefreshMainScreen put on the drawing page. SetUp
 * gives kingdoms 1 and 3 different figures, so a panel showing the wrong kingdom's numbers is
 * caught. The player's turn shows figures and menu buttons; a computer's turn shows dashes and no
 * buttons.
 */
#include "fixture.h"

namespace {

using fx::Drawn;
using fx::TextAt;

class Panel : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        // Kingdom 3 has other figures, so any of them printed on a computer's turn would show up
        // under the dashes.
        G.Kingdom[1].CityCount = 12;
        G.Kingdom[1].GeShaCount = 5;
        G.Kingdom[1].Money = 2350;
        G.Kingdom[3].CityCount = 7;
        G.Kingdom[3].GeShaCount = 9;
        G.Kingdom[3].Money = 999;
    }
};

TEST_F(Panel, PlayersTurnShowsFiguresAndMenuButtons) {
    DrawMap();
    DrawKingdomPanel();
    EXPECT_EQ(Drawn(16, 16), fx::FaceColour(1));
    EXPECT_EQ(Drawn(100, 38), fx::FlagColour(1));
    EXPECT_EQ(Drawn(131, 38), fx::BelongToColour(1, 1));
    EXPECT_EQ(Drawn(99, 80), fx::GsNameColour(1, 1));
    EXPECT_EQ(Drawn(65, 104), fx::CityNameColour(1, 1));  // the king's city
    EXPECT_EQ(Drawn(158, 147), fx::kMsgUp);
    EXPECT_EQ(Drawn(194, 167), fx::kMsgUp);
    EXPECT_EQ(Drawn(203, 147), fx::kSysUp);
    EXPECT_EQ(Drawn(239, 167), fx::kSysUp);
    // Numbers print with a leading space, matching the way the panel writes them.
    EXPECT_TRUE(TextAt(93, 125, " 12"));
    EXPECT_TRUE(TextAt(204, 125, " 5"));
    EXPECT_TRUE(TextAt(60, 146, " 2350"));
}

TEST_F(Panel, ComputersTurnShowsDashesAndNoButtons) {
    G.TurnKingdom = 3;
    DrawMap();
    DrawKingdomPanel();
    EXPECT_EQ(Drawn(16, 16), fx::FaceColour(3));
    EXPECT_EQ(Drawn(100, 38), fx::FlagColour(3));
    EXPECT_EQ(Drawn(131, 38), fx::BelongToColour(1, 3));
    EXPECT_EQ(Drawn(99, 80), fx::GsNameColour(1, 3));
    EXPECT_EQ(Drawn(65, 104), fx::kPanel);   // no city name
    EXPECT_EQ(Drawn(158, 147), fx::kPanel);  // no menu buttons
    EXPECT_EQ(Drawn(203, 147), fx::kPanel);
    // The dashes stand right of where the numbers would, and no number is printed under them.
    EXPECT_TRUE(TextAt(70, 104, "----------"));
    // The dashes start two pixels right of " 12" at 93. TextAt fails if any white pixel of an
    // underlying number remains in the cell.
    EXPECT_TRUE(TextAt(95, 125, " --"));
    EXPECT_TRUE(TextAt(206, 125, " --"));
    EXPECT_TRUE(TextAt(62, 146, " -----"));
}

TEST_F(Panel, SeasonBarShowsTheSeasonPictureYearAndMonth) {
    G.Season = 3;
    G.Year = 1625;
    G.Month = 10;
    DrawSeasonBar();
    // These two pixels are the corners of the 184x32 season picture at x 616.
    EXPECT_EQ(Drawn(616, 0), fx::kSeason + 3);
    EXPECT_EQ(Drawn(799, 31), fx::kSeason + 3);
    EXPECT_TRUE(TextAt(617, 8, " 1625"));
    EXPECT_TRUE(TextAt(680, 8, " 10"));
}

// A game before its first era: kingdom 0's panel draws nothing it has no picture for.
TEST_F(Panel, KingdomZeroDrawsWithoutReports) {
    // Only PicBelongTo has a kingdom-0 picture, so the refresh must skip the rest.
    G.TurnKingdom = 0;
    G.PlayerKingdom = 0;
    RefreshMainScreen();
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
