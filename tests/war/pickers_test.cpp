// The two map steps of an attack: which city under the pointer may start it or be struck,
// the marks and labels they draw, and the steps driven by clicks in the attack command.
#include "war_fixture.h"

namespace {

using namespace wt;

class Pickers : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        // Six cities in a row, boxes x 100c..100c+19, y 200..219 (cities 5 and 6 too).
        for (int c = 5; c <= 6; ++c) {
            G.City[c] = G.City[4];
            G.City[c].HitX1 = Int(100 * c - 80);
            G.City[c].HitX2 = Int(100 * c - 61);
            G.City[c].HitY1 = 400;
            G.City[c].HitY2 = 419;
            G.City[c].MarkX = Int(100 * c - 80);
            G.City[c].MarkY = 440;
            G.City[c].FlagX = Int(100 * c - 80);
            G.City[c].FlagY = 470;
            G.PicCityLabel[c] = Solid(CityLabelColour(c), 160, 25);
        }
        for (int c = 1; c <= 6; ++c)
            for (int j = 1; j <= 6; ++j) G.City[c].Neighbour[j] = 0;
        Clear();
    }
    // The pointer at the middle of city c's box (0: on no city).
    static void Point(int c) {
        if (c == 0)
            script::mouse(700, 150);
        else
            script::mouse(G.City[c].HitX1 + 10, G.City[c].HitY1 + 10);
    }
    static Rect MarkAt(int c) {
        return {G.City[c].MarkX, G.City[c].MarkY, G.City[c].MarkX + 34, G.City[c].MarkY + 21};
    }
    static uint32_t LabelPixel() { return Drawn(int(G.MouseX) - 70, int(G.MouseY) + 23); }
    static void Neighbours(int c, std::initializer_list<int> ns) {
        int j = 1;
        for (int n : ns) G.City[c].Neighbour[j++] = Int(n);
    }
};

// The player's kingdom 1 owns cities 1 and 2; city 3 is kingdom 2's, city 4 kingdom 3's,
// city 5 unowned.
TEST_F(Pickers, StartCity) {
    // clang-format off
    const struct {
        const char* name;
        int ally;
        std::initializer_list<int> neighbours;  // of city 2; city 1 borders only city 2
        int pointed, start;
    } cases[] = {
        {"no city", 0, {3}, 0, 0},
        {"another kingdom's", 0, {3}, 3, 0},
        {"unowned", 0, {3}, 5, 0},
        {"own, all neighbours own", 0, {3}, 1, 0},
        {"own, an enemy beside", 0, {1, 3}, 2, 2},
        {"own, an unowned city beside", 0, {1, 5}, 2, 2},
        {"only the ally beside", 2, {1, 3}, 2, 0},
        {"the ally and a third kingdom", 2, {1, 3, 4}, 2, 2},
        {"the ally and an unowned city in the last slot", 2, {1, 3, 0, 0, 0, 5}, 2, 2},
        {"empty slots only", 0, {0, 0, 0, 0, 0, 0}, 2, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G.City[1].Owner = 1;
        G.City[2].Owner = 1;
        G.City[3].Owner = 2;
        G.City[4].Owner = 3;
        G.City[5].Owner = 0;
        for (int j = 1; j <= 6; ++j) G.City[2].Neighbour[j] = 0;
        Neighbours(1, {2});
        Neighbours(2, c.neighbours);
        G.Kingdom[1].Ally = Int(c.ally);
        G.StartCity = 99;
        Clear();
        Point(c.pointed);
        PickStartPoint();
        EXPECT_EQ(G.StartCity, c.start);
        if (c.pointed != 0)
            EXPECT_EQ(LabelPixel(), CityLabelColour(c.pointed));
        else
            EXPECT_EQ(LabelPixel(), kMap);
        for (int city = 1; city <= 5; ++city)
            EXPECT_EQ(Drawn(MarkAt(city).x2, MarkAt(city).y2),
                      city == c.start ? MarkColour(1) : kMap)
                << city;
    }
    // The frame under it: background, map, flags, date and the prompt along the bottom.
    EXPECT_EQ(Drawn(0, 0), kBGInGame);
    EXPECT_EQ(Drawn(616, 0), kSeason);
    EXPECT_TRUE(Filled({0, 579, 799, 599}, kStartPrompt));
    EXPECT_EQ(Drawn(0, 578), kBGInGame);
    EXPECT_TRUE(Filled({300, 270, 328, 285}, FlagColour(2)));
    EXPECT_EQ(Drawn(329, 270), kMap);
}

// Edges of a hit box count; the label follows the pointer and is cut at the page's edge;
// the marks of the ordinary map (the king's city, the ally's cities) are not drawn.
TEST_F(Pickers, StartCityEdgesAndNoMapMarks) {
    G.City[1].Owner = 1;
    G.City[2].Owner = 2;
    Neighbours(1, {2});
    G.Kingdom[1].Ally = 3;
    G.City[3].Owner = 3;
    // clang-format off
    const struct {
        int x, y, start;
    } cases[] = {{100, 200, 1}, {119, 219, 1}, {99, 210, 0}, {120, 210, 0}, {110, 199, 0}, {110, 220, 0}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Clear();
        script::mouse(c.x, c.y);
        PickStartPoint();
        EXPECT_EQ(G.StartCity, c.start);
        EXPECT_EQ(Drawn(334, 261), kMap);  // the ally's city
    }
    G.City[1].HitX1 = 0;
    script::mouse(10, 210);
    PickStartPoint();
    EXPECT_EQ(Drawn(0, 233), CityLabelColour(1));
    EXPECT_EQ(Drawn(87, 251), CityLabelColour(1));
    EXPECT_EQ(Drawn(88, 251), kMap);
}

// Start city 2 of kingdom 1 (ally 3): its neighbours are an own city (1), the ally's (3),
// another kingdom's (4) and an unowned one (5). City 6 is kingdom 2's but no neighbour.
TEST_F(Pickers, TargetCity) {
    G.City[1].Owner = 1;
    G.City[2].Owner = 1;
    G.City[3].Owner = 3;
    G.City[4].Owner = 4;
    G.City[5].Owner = 0;
    G.City[6].Owner = 2;
    Neighbours(2, {1, 0, 3, 4, 0, 5});
    G.StartCity = 2;
    // clang-format off
    const struct {
        int ally, pointed, target;
    } cases[] = {{3, 0, 0}, {3, 4, 4}, {3, 5, 5}, {3, 3, 0}, {3, 1, 0}, {3, 2, 0}, {3, 6, 0}, {0, 3, 3}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("ally " + std::to_string(c.ally) + ", pointer on " +
                     std::to_string(c.pointed));
        G.Kingdom[1].Ally = Int(c.ally);
        G.TargetCity = 99;
        Clear();
        Point(c.pointed);
        PickAtkPoint();
        EXPECT_EQ(G.TargetCity, c.target);
        EXPECT_EQ(LabelPixel(), c.pointed ? CityLabelColour(c.pointed) : kMap);
        // Marks by the state alone: the start city, the ally's neighbour, the attackable ones.
        const uint32_t marks[7] = {
            0,   kMap, MarkColour(4), MarkColour(c.ally == 3 ? 3 : 2), MarkColour(2), MarkColour(2),
            kMap};
        for (int city = 1; city <= 6; ++city) {
            const Rect m = MarkAt(city);
            // The label may lie over a mark's top-left corner: look at its bottom-right one.
            EXPECT_EQ(Drawn(m.x2, m.y2), marks[city]) << city;
        }
        EXPECT_TRUE(Filled({0, 579, 799, 599}, kAtkPrompt));
    }
}

// Through the attack command: a click on a city that may not start the attack does nothing,
// one on a qualifying city goes on at once to the target; the right button goes back to the
// start, and pressed there it leaves the command.
TEST_F(Pickers, ClicksThroughTheAttackCommand) {
    G.City[1].Owner = 1;
    G.City[2].Owner = 1;
    G.City[3].Owner = 2;
    Neighbours(1, {2});
    Neighbours(2, {1, 3});
    G.Kingdom[1].Money = 5000;
    std::vector<std::string> seen;
    int frame = 0;
    auto step = [] {
        const uint32_t prompt = Shown(0, 590);
        return prompt == kStartPrompt ? "start" : prompt == kAtkPrompt ? "target" : "other";
    };
    auto centre = [](int c) { return std::pair{G.City[c].HitX1 + 10, G.City[c].HitY1 + 10}; };
    script::on_frame([&](long) {
        ++frame;
        if (seen.empty() || seen.back() != step()) seen.push_back(step());
        auto [x1, y1] = centre(1);
        auto [x2, y2] = centre(2);
        auto [x3, y3] = centre(3);
        switch (frame) {
            case 2: script::mouse(x1, y1, true); break;  // own city, nothing to attack from it
            case 3: script::mouse(x3, y3, true); break;  // an enemy city
            case 4: script::mouse(x3, y3, false); break;
            case 6: script::mouse(x2, y2, true); break;  // qualifies: on at once
            case 8: script::mouse(x2, y2, false); break;
            case 10: script::mouse(x1, y1, true); break;         // no target: ignored
            case 12: script::mouse(x1, y1, false, true); break;  // right: back to the start
            case 13: script::mouse(x1, y1, false, false); break;
            case 40: script::mouse(x1, y1, false, true); break;  // right again: out of the command
            default: break;
        }
        if (frame > 200) throw std::runtime_error("the command did not end");
    });
    Cmd4Attack();
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "target", "start"}));
    EXPECT_EQ(G.StartCity, 0);
    EXPECT_EQ(G.TargetCity, 0);
    EXPECT_EQ(G.Kingdom[1].Money, 5000);
}

}  // namespace
