// The fighter list of a pairing: the rows of the fit team members, packed; the row under the
// pointer; the columns of a row.
#include "war/geometry.h"
#include "war_fixture.h"

namespace {

using namespace wt;

class FighterList : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        UseSolidPictures();
        UseSmallWorld();
        G.HoverOn = 1;
    }
    // The team of the player's side and ShownTeam filled from it as the battle does.
    void Team(Table<Int, 3>& team, int a, int b, int c) {
        team[1] = Int(a);
        team[2] = Int(b);
        team[3] = Int(c);
        int n = 0;
        for (int s = 1; s <= 3; ++s) G.ShownTeam[s] = 0;
        for (int s = 1; s <= 3; ++s)
            if (team[s] != 0 && G.GeSha[team[s]].Hp >= 1) G.ShownTeam[++n] = team[s];
    }
    void Draw(int x, int y, void (*list)() = DrawAttackTeamList) {
        script::mouse(x, y);
        list();
    }
};

// Which GeSha each row shows (0: no row), ListCount, and ListSel with the bar for the
// pointer at (60,350), in row 3's box.
TEST_F(FighterList, RowsArePackedFitMembers) {
    // clang-format off
    const struct {
        const char* name;
        int slots[3];
        int hp0;  // a slot's member at Hp 0, or 0
        int rows[3];
        int count, sel;
    } cases[] = {
        {"three fit", {5, 6, 7}, 0, {5, 6, 7}, 3, 3},
        {"second out", {5, 6, 7}, 6, {5, 7, 0}, 2, 0},
        {"second empty", {5, 0, 7}, 0, {5, 7, 0}, 2, 0},
        {"nobody fit", {5, 0, 0}, 5, {0, 0, 0}, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int g = 5; g <= 7; ++g) G.GeSha[g].Hp = Int(g == c.hp0 ? 0 : 80);
        Team(G.AtkTeam, c.slots[0], c.slots[1], c.slots[2]);
        G.ListSel = 9;
        Draw(60, 350);
        EXPECT_EQ(G.ListCount, c.count);
        EXPECT_EQ(G.ListSel, c.sel);
        EXPECT_EQ(Drawn(731, 360), c.sel == 3 ? kBar : kListWin);
        for (int k = 1; k <= 3; ++k) {
            const int y = 287 + 19 * k;
            EXPECT_EQ(Drawn(54, y), c.rows[k - 1] ? GsNameColour(1, c.rows[k - 1])
                                                  : (k == 3 && c.sel == 3 ? kBar : kListWin))
                << "row " << k;
        }
    }
    EXPECT_EQ(Drawn(25, 216), kListWin);
    EXPECT_EQ(Drawn(774, 383), kListWin);
    EXPECT_EQ(Drawn(775, 383), kWarBG);
    EXPECT_EQ(Drawn(774, 384), kWarBG);
}

TEST_F(FighterList, PointerBoxEdges) {
    Team(G.AtkTeam, 5, 6, 7);
    // clang-format off
    const struct {
        int x, y, sel;
    } cases[] = {{51, 304, 1},  {731, 322, 1}, {51, 323, 2},  {400, 341, 2}, {400, 342, 3}, {731, 360, 3},
                 {50, 304, 0},  {732, 322, 0}, {100, 303, 0}, {100, 361, 0}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Draw(c.x, c.y);
        EXPECT_EQ(G.ListSel, c.sel);
        EXPECT_EQ(G.MouseX, c.x);
        if (c.sel) {
            // The bar's top rows lie above the row's contents.
            EXPECT_TRUE(Filled({51, 285 + 19 * c.sel, 731, 286 + 19 * c.sel}, kBar));
            EXPECT_EQ(Drawn(732, 285 + 19 * c.sel), kListWin);
            EXPECT_EQ(Drawn(50, 285 + 19 * c.sel), kListWin);
        }
    }
}

// While the window does not follow the pointer the row it showed stays chosen and no bar is
// drawn; the rows and the count are as ever.
TEST_F(FighterList, FrozenKeepsTheRow) {
    Team(G.AtkTeam, 5, 6, 0);
    G.HoverOn = 0;
    G.ListSel = 2;
    Draw(60, 310);
    EXPECT_EQ(G.ListSel, 2);
    EXPECT_EQ(G.ListCount, 2);
    EXPECT_EQ(Drawn(52, 310), kListWin);
    EXPECT_EQ(Drawn(54, 325), GsNameColour(1, 6));
}

// The king's row shows dashes for her loyalty; every number is printed white, even after a
// pink row of another window.
TEST_F(FighterList, ColumnsOfARow) {
    GeShaRecord& king = G.GeSha[1];
    king.Hp = 100;
    king.Fatigue = 7;
    king.Age = 41;
    king.Ability[1] = 0.5;
    king.Ability[2] = 60;
    king.Ability[3] = 2.5;
    GeShaRecord& r = G.GeSha[6];
    r.Loyalty = 100;
    r.Hp = 1;
    r.Fatigue = 100;
    for (int k = 1; k <= 9; ++k) r.Skill[k] = Int(k % 2);
    Team(G.DefTeam, 1, 6, 0);
    rt_set_color(rt_make_color_rgb(207, 117, 170));
    Draw(0, 0, DrawDefendTeamList);

    const int y1 = 306, y2 = 325;
    EXPECT_TRUE(TextAt(140, y1, " 41"));
    // No loyalty: the dashes begin one glyph after where it would.
    EXPECT_TRUE(Filled({177, y1, 184, y1 + 15}, kListWin));
    EXPECT_TRUE(TextAt(185, y1, "--"));
    EXPECT_TRUE(TextAt(214, y1, " 100"));
    EXPECT_TRUE(TextAt(251, y1, " 7"));
    EXPECT_TRUE(TextAt(288, y1, " .5"));
    EXPECT_TRUE(TextAt(325, y1, " 60"));
    EXPECT_TRUE(TextAt(365, y1, " 2.5"));
    EXPECT_TRUE(TextAt(177, y2, " 100"));
    EXPECT_TRUE(TextAt(214, y2, " 1"));
    EXPECT_TRUE(TextAt(251, y2, " 100"));
    for (int k = 1; k <= 9; ++k) {
        const int x = 402 + 37 * (k - 1);
        EXPECT_TRUE(Filled({x, y2, x + 34, y2 + 14}, StudyColour(1, k % 2))) << "skill " << k;
        EXPECT_EQ(Drawn(x, y1), StudyColour(1, 0));
    }
}

// Over the same members the attack and the defence list draw the same frame.
TEST_F(FighterList, AttackAndDefenceAlike) {
    Team(G.DefTeam, 5, 7, 0);
    Team(G.AtkTeam, 5, 7, 0);
    Draw(200, 330, DrawAttackTeamList);
    const std::vector<uint32_t> atk(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
    const Int atkSel = G.ListSel;
    Clear();
    Draw(200, 330, DrawDefendTeamList);
    EXPECT_EQ(G.ListSel, atkSel);
    EXPECT_TRUE(std::equal(atk.begin(), atk.end(), rt_drawing_page()));
}

}  // namespace
