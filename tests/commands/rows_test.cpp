// What the rows and the card show: the columns of each family, kings' dashes, free GeSha,
// picked rows in pink, skill icons and labels, unowned cities and kingdoms without an ally.
#include "lists_fixture.h"

namespace {

using lt::Drawn;
using lt::TextAt;

constexpr int kRow0 = 240, kRow1 = 259, kRow2 = 278;

// A king of kingdom 3, a retainer of kingdom 3 and a free GeSha, in that order.
void ThreeGeSha() {
    lt::FreshWindows();
    lt::MakeGeSha(5, 3, 1, 7);
    lt::MakeGeSha(6, 3, 2, 8);
    lt::MakeGeSha(9, 0, 0, 0);
    G.GeSha[6].Loyalty = 85;
    G.GeSha[6].Age = 25;
    G.GeSha[6].Ability[1] = 6.5;
    G.GeSha[6].Ability[2] = 70;
    G.GeSha[6].Ability[3] = 0.5;
    G.GeSha[5].Loyalty = 40;
    lt::FillGeSha({5, 6, 9});
    G.HoverOn = 1;
    lt::Pointer(0, 0);
}

TEST(StatLists, ColumnsKingsAndFreeGeSha) {
    ThreeGeSha();
    DrawGeShaListWin();
    EXPECT_EQ(Drawn(72, kRow0), lt::kName1);
    EXPECT_TRUE(TextAt(494, kRow0, " --"));  // a king's loyalty is not shown
    EXPECT_TRUE(TextAt(494, kRow1, " 85"));
    EXPECT_TRUE(TextAt(161, kRow1, " 25"));  // over the name picture's right part
    EXPECT_TRUE(TextAt(605, kRow1, " 6.5"));
    EXPECT_TRUE(TextAt(642, kRow1, " 70"));
    EXPECT_TRUE(TextAt(678, kRow1, " .5"));
    EXPECT_EQ(Drawn(199, kRow0), lt::kFlag);
    EXPECT_EQ(Drawn(230, kRow0), lt::kBelong1);
    EXPECT_EQ(Drawn(304, kRow0), lt::kId1);
    EXPECT_EQ(Drawn(341, kRow0), lt::kCity1);
    EXPECT_EQ(Drawn(199, kRow2), lt::kWin);  // free: no flag, the no-kingdom label
    EXPECT_EQ(Drawn(230, kRow2), lt::kNoKingdom);
    EXPECT_EQ(Drawn(341, kRow2), lt::kWin);      // no city: nothing in the city column
    EXPECT_EQ(Drawn(72, kRow2 + 19), lt::kWin);  // no fourth row

    ThreeGeSha();
    DrawCmd1GeShaWin();  // the workers' list has no kingdom columns
    EXPECT_EQ(Drawn(126, kRow0), lt::kName1);
    EXPECT_EQ(Drawn(252, kRow0), lt::kId1);
    EXPECT_EQ(Drawn(289, kRow0), lt::kCity1);
    EXPECT_TRUE(TextAt(442, kRow0, " --"));
    EXPECT_TRUE(TextAt(442, kRow1, " 85"));
    EXPECT_TRUE(TextAt(627, kRow1, " .5"));
    EXPECT_TRUE(script::errors().empty());
}

// A picked row is pink with the second colour set; the rows around it stay white.
TEST(StudyLists, PickedRowsAndSkillIcons) {
    struct Member {
        void (*draw)();
        int skill;
    };
    for (const Member& m : {Member{DrawCmd7GeShaWin, 10}, Member{DrawCmd8GeShaWin, 11},
                            Member{DrawCmd9GeShaWin, 12}}) {
        SCOPED_TRACE(m.skill);
        ThreeGeSha();
        G.GeSha[5].Skill[m.skill] = 1;
        G.GeSha[6].Skill[m.skill] = 2;                  // only 1 means the skill
        G.GeSha[9].Skill[m.skill == 10 ? 11 : 10] = 1;  // another study's skill
        G.GeShaList[2].Picked = 1;
        m.draw();
        EXPECT_EQ(Drawn(162, kRow0), lt::kName1);
        EXPECT_EQ(Drawn(162, kRow1), lt::kName2);
        EXPECT_EQ(Drawn(162, kRow2), lt::kName1);
        EXPECT_EQ(Drawn(288, kRow1), lt::kId2);
        EXPECT_EQ(Drawn(325, kRow1), lt::kCity2);
        EXPECT_TRUE(TextAt(478, kRow0, " --"));
        EXPECT_TRUE(TextAt(478, kRow1, " 85", lt::kPink));
        EXPECT_TRUE(TextAt(251, kRow1, " 25", lt::kPink));
        EXPECT_TRUE(TextAt(251, kRow2, " 20"));
        EXPECT_EQ(Drawn(589, kRow0), lt::kStudy[1][1]);
        EXPECT_EQ(Drawn(589, kRow1), lt::kStudy[2][0]);
        EXPECT_EQ(Drawn(589, kRow2), lt::kStudy[1][0]);
        EXPECT_TRUE(script::errors().empty());
    }
}

TEST(RecruitList, FiguresAndTwelveSkillIcons) {
    ThreeGeSha();
    for (int i = 1; i <= 12; i += 2) G.GeSha[9].Skill[i] = 1;
    G.GeSha[9].Loyalty = 100;
    G.GeSha[9].Ability[1] = 80;
    G.GeShaList[1].Picked = 1;  // no picked rows in this window
    DrawCmd10GeShaWin();
    EXPECT_EQ(Drawn(36, kRow0), lt::kName1);
    EXPECT_TRUE(TextAt(162, kRow0, " 40"));  // every loyalty is shown here, a king's too
    EXPECT_TRUE(TextAt(162, kRow2, " 100"));
    EXPECT_TRUE(TextAt(199, kRow2, " 80"));
    EXPECT_TRUE(TextAt(199, kRow1, " 6.5"));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(Drawn(310 + 37 * (i - 1), kRow2), lt::kStudy[1][i % 2]) << i;
        EXPECT_EQ(Drawn(310 + 37 * (i - 1) + 34, kRow2 + 14), lt::kStudy[1][i % 2]) << i;
    }
    EXPECT_EQ(Drawn(36, kRow0 + 15), lt::kWin);
    EXPECT_TRUE(script::errors().empty());
}

TEST(CityLists, OwnersAndValues) {
    lt::FreshWindows();
    G.City[1].Owner = 4;
    G.City[1].Value = 1500;
    G.City[2].Owner = 0;
    G.City[2].Value = 2.5;
    lt::FillRange(G.CityList, 64);
    lt::Pointer(0, 0);
    DrawCityListWin();
    EXPECT_EQ(Drawn(228, 218), lt::kCity1);
    EXPECT_EQ(Drawn(382, 218), lt::kFlag);
    EXPECT_EQ(Drawn(413, 218), lt::kBelong1);
    EXPECT_TRUE(TextAt(482, 218, " 1500"));
    EXPECT_EQ(Drawn(382, 237), lt::kWin);
    EXPECT_EQ(Drawn(413, 237), lt::kNoKingdom);
    EXPECT_TRUE(TextAt(482, 237, " 2.5"));

    G.ListFirst = 55;
    G.ListLast = 64;
    G.City[64].Value = 7;
    DrawCityListWin();
    EXPECT_TRUE(TextAt(482, 218 + 19 * 9, " 7"));  // the last city in the last row

    lt::FillRange(G.CityList, 2);
    DrawCmd1CityWin();
    EXPECT_EQ(Drawn(279, kRow0), lt::kCity1);
    EXPECT_TRUE(TextAt(432, kRow0, " 1500"));
    DrawCmd11CityWin();
    EXPECT_EQ(Drawn(427, kRow0), lt::kFlag);
    EXPECT_EQ(Drawn(458, kRow0), lt::kBelong1);
    EXPECT_EQ(Drawn(427, kRow1), lt::kWin);
    EXPECT_EQ(Drawn(458, kRow1), lt::kNoKingdom);
    EXPECT_TRUE(script::errors().empty());
}

TEST(KingdomLists, CountsLoyaltyMoneyAndAlly) {
    lt::FreshWindows();
    for (int k = 1; k <= 2; ++k) {
        lt::MakeGeSha(k, k, 1, k);
        G.Kingdom[k].King = static_cast<Int>(k);
        G.Kingdom[k].CityCount = static_cast<Int>(3 * k);
        G.Kingdom[k].GeShaCount = static_cast<Int>(4 * k);
    }
    G.GeSha[1].Loyalty = 0;
    G.GeSha[2].Loyalty = 55;
    G.Kingdom[1].Money = 0;
    G.Kingdom[2].Money = 1234.5;
    G.Kingdom[2].Ally = 7;
    lt::FillRange(G.KingdomList, 2);
    lt::Pointer(0, 0);
    DrawKingdomListWin();
    EXPECT_EQ(Drawn(151, 218), lt::kFlag);
    EXPECT_EQ(Drawn(182, 218), lt::kBelong1);
    EXPECT_EQ(Drawn(256, 218), lt::kName1);
    EXPECT_TRUE(TextAt(340, 218, " 3"));
    EXPECT_TRUE(TextAt(413, 237, " 8"));
    EXPECT_TRUE(TextAt(486, 218, " 0"));
    EXPECT_TRUE(TextAt(486, 237, " 1234.5"));
    EXPECT_TRUE(TextAt(564, 218, "------"));
    EXPECT_EQ(Drawn(564, 237), lt::kBelong1);

    for (void (*draw)() : {DrawCmd2KingdomWin, DrawCmd3KingdomWin}) {
        draw();
        EXPECT_EQ(Drawn(172, kRow0), lt::kFlag);
        EXPECT_TRUE(TextAt(361, kRow0, " 0"));  // the king's loyalty, for every king
        EXPECT_TRUE(TextAt(361, kRow1, " 55"));
        EXPECT_TRUE(TextAt(398, kRow1, " 6"));
        EXPECT_TRUE(TextAt(471, kRow1, " 8"));
        EXPECT_TRUE(TextAt(549, kRow0, "------"));
        EXPECT_EQ(Drawn(549, kRow1), lt::kBelong1);
    }
    EXPECT_TRUE(script::errors().empty());
}

// The card of the row clicked: a king with every skill, then a free GeSha with none.
TEST(GeShaCard, KingWithAllSkillsAndFreeGeShaWithNone) {
    ThreeGeSha();
    for (int n = 1; n <= 12; ++n) G.GeSha[5].Skill[n] = 1;
    G.GeSha[5].Hp = 0;
    G.GeSha[5].Ability[2] = 0.25;
    G.ListSel = 1;
    rt_fill_rect(0, 0, 799, 599, 0xFF000000);
    DrawGeShaMsgWin();
    EXPECT_EQ(Drawn(238, 192), lt::kCard);
    EXPECT_EQ(Drawn(561, 407), lt::kCard);
    EXPECT_EQ(Drawn(562, 407), 0xFF000000u);
    EXPECT_EQ(Drawn(252, 206), lt::kFace);
    EXPECT_EQ(Drawn(315, 285), lt::kFace);
    EXPECT_EQ(Drawn(366, 214), lt::kName1);
    EXPECT_EQ(Drawn(367, 239), lt::kFlag);
    EXPECT_EQ(Drawn(398, 239), lt::kBelong1);
    EXPECT_EQ(Drawn(517, 239), lt::kId1);
    EXPECT_EQ(Drawn(366, 264), lt::kCity1);
    EXPECT_TRUE(TextAt(387, 295, " --"));
    EXPECT_TRUE(TextAt(382, 320, " 0"));
    EXPECT_TRUE(TextAt(289, 320, " .25"));
    EXPECT_TRUE(TextAt(512, 214, " 20"));
    for (int n = 1; n <= 12; ++n) {
        const int x = 438 + 37 * ((n - 1) % 3), y = 289 + 19 * ((n - 1) / 3);
        EXPECT_EQ(Drawn(x, y), 0xFF500000u + 0x10 * n) << n;
        EXPECT_EQ(Drawn(x + 36, y + 18), 0xFF500000u + 0x10 * n) << n;
    }

    G.ListSel = 3;
    G.GeSha[9].Skill[4] = 2;  // only 1 means the skill
    DrawGeShaMsgWin();
    EXPECT_EQ(Drawn(367, 239), lt::kCard);
    EXPECT_EQ(Drawn(398, 239), lt::kNoKingdom);
    EXPECT_TRUE(TextAt(382, 295, " 0"));
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Drawn(438 + 37 * ((n - 1) % 3), 289 + 19 * ((n - 1) / 3)), lt::kCard) << n;
    EXPECT_TRUE(script::errors().empty());
}

}  // namespace
