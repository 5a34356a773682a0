// Where the screens before a game put their pictures: the start menu, the era choice over its
// map, and the kingdom choice window with its arrows, rows, highlight and map marks. Solid
// pictures larger than the rectangles copied show both the position and the size of each copy.
#include <set>
#include <vector>

#include "flow/flow_test_support.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kStartBG = 0xFF808080, kBegin = 0xFF4080C0, kTitle = 0xFF102030;
constexpr uint32_t kStorySelect = 0xFF203040, kWindow = 0xFF303050, kBar = 0xFF506070;
constexpr uint32_t kUp = 0xFF00F000, kDown = 0xFF00F0F0;
constexpr uint32_t kMark = 0x80FF0000;  // half transparent: a mark drawn twice looks darker red
uint32_t MapColour(int era) { return 0xFF100000u | (uint32_t(era) << 8); }
uint32_t ButtonColour(int era) { return 0xFF200000u | (uint32_t(era) << 8); }
uint32_t StoryColour(int era) { return 0xFF300000u | (uint32_t(era) << 8); }
uint32_t FlagColour(int k) { return 0xFF400000u | (uint32_t(k) << 8); }
uint32_t KingdomNameColour(int k) { return 0xFF500000u | (uint32_t(k) << 8); }
uint32_t KingNameColour(int g) { return 0xFF600000u | (uint32_t(g) << 8); }

uint32_t Drawn(int x, int y) { return script::drawing_pixel(x, y); }

class StartPictures : public ::testing::Test {
protected:
    void SetUp() override {
        flowtest::FreshRun();
        using flowtest::SolidPic;
        G.PicTitle = SolidPic(kTitle, 800, 600);
        G.PicStartBG = SolidPic(kStartBG, 800, 600);
        G.PicBeginWin = SolidPic(kBegin, 300, 200);
        G.PicStorySelect = SolidPic(kStorySelect, 800, 600);
        for (int e = 1; e <= 4; ++e) {
            G.PicSysMap[e] = SolidPic(MapColour(e), 800, 600);
            G.PicSysS[e] = SolidPic(ButtonColour(e), 300, 100);
            G.PicStory[e] = SolidPic(StoryColour(e), 600, 300);
        }
        G.PicSelectTheKingWin = SolidPic(kWindow, 700, 400);
        G.PicMsgWin3Bar = SolidPic(kBar, 700, 40);
        G.PicUpArrow = SolidPic(kUp, 40, 40);
        G.PicDownArrow = SolidPic(kDown, 40, 40);
        G.PicMark[5] = SolidPic(kMark, 60, 40);
        for (int k = 1; k <= 30; ++k) {
            G.PicFlag[k] = SolidPic(FlagColour(k), 50, 30);
            G.PicBelongTo[1][k] = SolidPic(KingdomNameColour(k), 100, 30);
        }
        for (int g = 1; g <= 30; ++g) G.PicGsName[1][g] = SolidPic(KingNameColour(g), 150, 30);
    }

    void ClearPage() { rt_fill_rect(0, 0, 799, 599, kBlack); }
};

TEST_F(StartPictures, TitleAndStartMenu) {
    ClearPage();
    DrawTitleScreen();
    EXPECT_EQ(Drawn(0, 0), kTitle);
    EXPECT_EQ(Drawn(799, 599), kTitle);

    DrawBeginScreen();
    EXPECT_EQ(Drawn(0, 0), kStartBG);
    EXPECT_EQ(Drawn(799, 599), kStartBG);
    EXPECT_EQ(Drawn(316, 255), kBegin);
    EXPECT_EQ(Drawn(483, 344), kBegin);
    EXPECT_EQ(Drawn(315, 255), kStartBG);
    EXPECT_EQ(Drawn(484, 344), kStartBG);
    EXPECT_EQ(Drawn(483, 345), kStartBG);
}

// The era choice: the era's map in the lower part, the choice picture over the top 465 rows,
// one highlighted button and the era's story, each copied at its own size.
TEST_F(StartPictures, EraChoiceFrame) {
    struct Look {
        int buttonY, storyW, storyH;
    };
    const Look looks[5] = {{}, {90, 414, 174}, {165, 421, 134}, {239, 471, 214}, {314, 492, 194}};
    for (int era = 1; era <= 4; ++era) {
        SCOPED_TRACE("era " + std::to_string(era));
        const Look& l = looks[era];
        G.Era = static_cast<Int>(era);
        ClearPage();
        DrawEraMap();
        DrawStorySelect();
        EXPECT_EQ(Drawn(13, 465), MapColour(era));
        EXPECT_EQ(Drawn(786, 586), MapColour(era));
        EXPECT_EQ(Drawn(12, 465), kStartBG);
        EXPECT_EQ(Drawn(787, 586), kStartBG);
        EXPECT_EQ(Drawn(786, 587), kStartBG);
        EXPECT_EQ(Drawn(799, 464), kStorySelect);
        EXPECT_EQ(Drawn(0, 465), kStartBG);

        EXPECT_EQ(Drawn(33, l.buttonY), ButtonColour(era));
        EXPECT_EQ(Drawn(218, l.buttonY + 48), ButtonColour(era));
        EXPECT_EQ(Drawn(219, l.buttonY), kStorySelect);
        EXPECT_EQ(Drawn(33, l.buttonY + 49), kStorySelect);
        for (int other = 1; other <= 4; ++other) {
            if (other != era) {
                EXPECT_EQ(Drawn(100, looks[other].buttonY + 20), kStorySelect) << other;
            }
        }

        EXPECT_EQ(Drawn(256, 68), StoryColour(era));
        EXPECT_EQ(Drawn(256 + l.storyW, 68 + l.storyH), StoryColour(era));
        EXPECT_EQ(Drawn(257 + l.storyW, 68), kStorySelect);
        EXPECT_EQ(Drawn(256, 69 + l.storyH), kStorySelect);
    }

    // No era in range: the choice picture alone.
    G.Era = 0;
    ClearPage();
    DrawStorySelect();
    std::set<uint32_t> seen;
    for (int y = 0; y <= 464; y += 4)
        for (int x = 0; x <= 799; x += 4) seen.insert(Drawn(x, y));
    EXPECT_EQ(seen, std::set<uint32_t>{kStorySelect});
}

// Kingdoms 1 to `count` living; kingdom k's king is GeSha k, kingdom 2 is allied with 3.
void KingdomList(int count, int first) {
    G.ListCount = static_cast<Int>(count);
    for (int i = 1; i <= count; ++i) {
        G.KingdomList[i].Id = static_cast<Int>(i);
        G.Kingdom[i].King = static_cast<Int>(i);
        G.Kingdom[i].Money = 1000;
    }
    G.Kingdom[2].Ally = 3;
    G.Kingdom[3].Ally = 2;
    G.ListFirst = static_cast<Int>(first);
    G.ListLast = static_cast<Int>(count <= 10 ? count : first + 9);
}

TEST_F(StartPictures, KingdomChoiceArrows) {
    struct Case {
        int count, first;
        bool up, down;
    };
    for (const Case& c :
         {Case{7, 1, false, false}, Case{10, 1, false, false}, Case{12, 1, false, true},
          Case{12, 2, true, true}, Case{12, 3, true, false}}) {
        SCOPED_TRACE(std::to_string(c.count) + " rows from " + std::to_string(c.first));
        ClearPage();
        KingdomList(c.count, c.first);
        G.HoverOn = 0;
        DrawSelectTheKingWin();
        EXPECT_EQ(Drawn(121, 14), kWindow);
        EXPECT_EQ(Drawn(678, 289), kWindow);
        EXPECT_EQ(Drawn(679, 289), kBlack);
        EXPECT_EQ(Drawn(678, 290), kBlack);
        EXPECT_EQ(Drawn(635, 80) == kUp, c.up);
        EXPECT_EQ(Drawn(652, 97) == kUp, c.up);
        EXPECT_EQ(Drawn(653, 97), kWindow);
        EXPECT_EQ(Drawn(635, 251) == kDown, c.down);
        EXPECT_EQ(Drawn(652, 268) == kDown, c.down);
        EXPECT_EQ(Drawn(652, 269), kWindow);
    }
}

// True when some pixel of the 8x16 cells of `cells` characters at (x,y) is white.
bool WhiteIn(int x, int y, int cells) {
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 8 * cells; ++dx)
            if (Drawn(x + dx, y + dy) == 0xFFFFFFFF) return true;
    return false;
}

// Rows of the list shown from position 3: flag, kingdom, king and ally at the row's y, the
// highlight under the row the pointer is on, and dashes where a kingdom has no ally.
TEST_F(StartPictures, KingdomChoiceRows) {
    ClearPage();
    KingdomList(12, 3);
    G.HoverOn = 1;
    G.MouseX = 400;
    G.MouseY = 100;  // the second row shown: list position 4
    DrawSelectTheKingWin();
    EXPECT_EQ(G.ListSel, 4);
    for (int r = 0; r < 10; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const int y = 82 + 19 * r, k = 3 + r;
        EXPECT_EQ(Drawn(151, y), FlagColour(k));
        EXPECT_EQ(Drawn(179, y + 15), FlagColour(k));
        EXPECT_NE(Drawn(180, y + 15), FlagColour(k));
        EXPECT_NE(Drawn(151, y + 16), FlagColour(k));
        EXPECT_EQ(Drawn(182, y), KingdomNameColour(k));
        EXPECT_EQ(Drawn(246, y + 14), KingdomNameColour(k));
        EXPECT_NE(Drawn(247, y + 14), KingdomNameColour(k));
        EXPECT_EQ(Drawn(256, y), KingNameColour(k));
        EXPECT_EQ(Drawn(370, y + 14), KingNameColour(k));
        EXPECT_NE(Drawn(371, y + 14), KingNameColour(k));
        EXPECT_TRUE(WhiteIn(340, y, 3)) << "cities";
        EXPECT_TRUE(WhiteIn(486, y, 5)) << "money";
        if (k == 3) {
            EXPECT_EQ(Drawn(564, y), KingdomNameColour(2));
            EXPECT_EQ(Drawn(628, y + 14), KingdomNameColour(2));
            EXPECT_FALSE(WhiteIn(564, y, 6));
        } else {
            EXPECT_TRUE(WhiteIn(564, y, 6)) << "dashes";
            EXPECT_NE(Drawn(564, y), KingdomNameColour(2));
        }
    }
    // The highlight spans x 147-633 and y 99-117, under the second row only.
    EXPECT_EQ(Drawn(147, 99), kBar);
    EXPECT_EQ(Drawn(633, 117), kBar);
    EXPECT_EQ(Drawn(634, 117), kWindow);
    EXPECT_EQ(Drawn(147, 98), kWindow);
    EXPECT_EQ(Drawn(147, 118), kWindow);
}

// The cities of the kingdom under the pointer and of the kingdom already chosen are marked on
// the era map; a city of both gets the mark twice; without hover only the chosen one's.
TEST_F(StartPictures, KingdomChoiceMarks) {
    struct Case {
        const char* what;
        int hoverOn, pointerRow, player;
        std::vector<int> marks;  // times each of cities 1-3 is marked
    };
    // clang-format off
    const Case cases[] = {
        {"hovered and chosen", 1, 1, 2, {1, 1, 0}},
        {"hovered is chosen", 1, 2, 2, {0, 2, 0}},
        {"no hover", 0, 1, 2, {0, 1, 0}},
        {"pointer off the rows", 1, 0, 0, {0, 0, 0}},
        {"nothing chosen yet", 1, 3, 0, {0, 0, 1}},
    };
    // clang-format on
    // On black, one mark gives half red and two give three quarters.
    ClearPage();
    const uint32_t none = kBlack;
    rt_put_image(0, 0, G.PicMark[5], 0, 0);
    const uint32_t once = Drawn(0, 0);
    rt_put_image(0, 0, G.PicMark[5], 0, 0);
    const uint32_t twice = Drawn(0, 0);
    ASSERT_NE(once, none);
    ASSERT_NE(once, twice);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPage();
        KingdomList(3, 1);
        for (int city = 1; city <= 3; ++city) {
            G.City[city].Owner = static_cast<Int>(city);
            G.City[city].EraMarkX = static_cast<Int>(100 * city);
            G.City[city].EraMarkY = 400;
        }
        G.HoverOn = static_cast<Int>(c.hoverOn);
        G.PlayerKingdom = static_cast<Int>(c.player);
        G.MouseX = 400;
        G.MouseY = c.pointerRow == 0 ? 500 : 80 + 19 * (c.pointerRow - 1);
        DrawSelectTheKingWin();
        for (int city = 1; city <= 3; ++city) {
            const uint32_t expected = c.marks[city - 1] == 0   ? none
                                      : c.marks[city - 1] == 1 ? once
                                                               : twice;
            EXPECT_EQ(Drawn(100 * city, 400), expected) << "city " << city;
            EXPECT_EQ(Drawn(100 * city + 34, 421), expected) << "city " << city;
            EXPECT_EQ(Drawn(100 * city + 35, 421), none) << "city " << city;
            EXPECT_EQ(Drawn(100 * city, 422), none) << "city " << city;
        }
    }
}

}  // namespace
