#include <array>

#include "fixture.h"

namespace {

using fx::Drawn;

class MapView : public fx::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        // City 1 the player's, 2 the ally's, 3 unowned, 4 a third kingdom's.
        G.City[1].Owner = 1;
        G.City[2].Owner = 2;
        G.City[4].Owner = 3;
    }
    // The mark's bottom-right pixel, clear of a label drawn over the mark's city.
    static uint32_t MarkOn(int c) { return Drawn(G.City[c].MarkX + 34, G.City[c].MarkY + 21); }
    static uint32_t LabelAt(int mx, int my) { return Drawn(mx - 70, my + 23); }
    void Hover(int x, int y) {
        DrawMap();
        G.MouseX = x;
        G.MouseY = y;
        DrawCityHover();
    }
};

struct MarkCase {
    const char* what;
    int ally;
    int kingCity;
    int turn;
    std::array<int, 4> marks;  // mark entry per city 1-4, 0 none
};

class MapMarks : public MapView, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MapMarks, FollowThePlayersKingAndAlly) {
    const MarkCase& c = GetParam();
    G.Kingdom[1].Ally = Int(c.ally);
    if (c.ally) G.Kingdom[c.ally].Ally = 1;
    G.GeSha[1].City = Int(c.kingCity);
    G.TurnKingdom = Int(c.turn);
    DrawMap();
    for (int city = 1; city <= 4; ++city) {
        const uint32_t want = c.marks[city - 1] ? fx::MarkColour(c.marks[city - 1]) : fx::kMap;
        EXPECT_EQ(MarkOn(city), want) << c.what << ", city " << city;
    }
    // Flags stand on owned cities only.
    EXPECT_EQ(Drawn(100, 270), fx::FlagColour(1));
    EXPECT_EQ(Drawn(200, 270), fx::FlagColour(2));
    EXPECT_EQ(Drawn(300, 270), fx::kMap);
    EXPECT_EQ(Drawn(400, 270), fx::FlagColour(3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapMarks,
    ::testing::Values(MarkCase{"king at home, an ally", 2, 1, 1, {5, 3, 0, 0}},
                      MarkCase{"no ally: an unowned city is no ally's", 0, 1, 1, {5, 0, 0, 0}},
                      MarkCase{"king in the ally's city", 2, 2, 1, {0, 5, 0, 0}},
                      MarkCase{"a computer kingdom's turn", 2, 1, 3, {5, 3, 0, 0}}));

struct HoverCase {
    int x, y;
    int city;  // the city whose label shows, 0 none
};

class HoverEdges : public MapView, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverEdges, BoxesIncludeTheirEdges) {
    const HoverCase& c = GetParam();
    Hover(c.x, c.y);
    if (c.city) {
        EXPECT_EQ(LabelAt(c.x, c.y), fx::kLabel | uint32_t(c.city));
        EXPECT_EQ(Drawn(c.x - 70 + 147, c.y + 23 + 18), fx::kLabel | uint32_t(c.city));
        EXPECT_EQ(MarkOn(c.city), fx::MarkColour(1));
    } else {
        EXPECT_EQ(MarkOn(3), fx::kMap);
        EXPECT_NE(LabelAt(c.x, c.y) & 0xFFFFFF00u, fx::kLabel);
    }
}

// City 3 spans x 300-319, y 200-219.
INSTANTIATE_TEST_SUITE_P(City3, HoverEdges,
                         ::testing::Values(HoverCase{300, 200, 3}, HoverCase{319, 219, 3},
                                           HoverCase{320, 219, 0}, HoverCase{319, 220, 0},
                                           HoverCase{299, 200, 0}, HoverCase{300, 199, 0}));

TEST_F(MapView, HoverLeavesTheKingsAndTheAllysMarks) {
    G.Kingdom[1].Ally = 2;
    G.Kingdom[2].Ally = 1;
    Hover(305, 205);  // unowned: label and hover mark
    EXPECT_EQ(MarkOn(3), fx::MarkColour(1));
    Hover(105, 205);  // the king's city: label, the king's mark stays
    EXPECT_EQ(LabelAt(105, 205), fx::kLabel | 1u);
    EXPECT_EQ(MarkOn(1), fx::MarkColour(5));
    Hover(205, 205);  // the ally's city: label, the ally's mark stays
    EXPECT_EQ(LabelAt(205, 205), fx::kLabel | 2u);
    EXPECT_EQ(MarkOn(2), fx::MarkColour(3));
    G.GeSha[1].City = 2;  // the king moved into the ally's city
    Hover(205, 205);
    EXPECT_EQ(MarkOn(2), fx::MarkColour(5));
    G.Kingdom[1].Ally = 0;  // without an ally a third kingdom's city takes the hover mark
    Hover(405, 205);
    EXPECT_EQ(MarkOn(4), fx::MarkColour(1));
}

TEST_F(MapView, OverlappingBoxesEachGetLabelAndMarkTheLaterOnTop) {
    G.City[4].HitX1 = 310;  // city 4's box now overlaps city 3's
    Hover(315, 210);
    EXPECT_EQ(LabelAt(315, 210), fx::kLabel | 4u);
    EXPECT_EQ(MarkOn(3), fx::MarkColour(1));
    EXPECT_EQ(MarkOn(4), fx::MarkColour(1));
}

TEST_F(MapView, LabelNearTheLeftEdgeIsClipped) {
    G.City[3].HitX1 = 20;
    Hover(30, 210);  // the label starts at x -40
    EXPECT_EQ(Drawn(0, 233), fx::kLabel | 3u);
    EXPECT_EQ(Drawn(107, 233), fx::kLabel | 3u);
    EXPECT_NE(Drawn(108, 233), fx::kLabel | 3u);
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
