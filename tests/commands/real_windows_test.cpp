// Every command list window over the real pictures of an era, with real lists: every picture
// it draws is loaded and no error is reported; the frames are saved for a look (TOL_SHOTS).
#include <filesystem>
#include <functional>

#include "lists_fixture.h"
#include "support/shots.h"
#include "support/solid_picture.h"

namespace {

TEST(RealWindows, EveryCommandWindowDrawsWithoutError) {
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    G.Era = 2;
    LoadEraData();
    // The player takes the first living kingdom, for example 3 when kingdoms 1 and 2 are dead;
    // kingdom 30 is taken without a check if none before it lives.
    int player = 1;
    while (player < 30 && G.Kingdom[player].Alive != 1) ++player;
    G.PlayerKingdom = static_cast<Int>(player);
    G.TurnKingdom = G.PlayerKingdom;
    G.PlayerKing = G.Kingdom[player].King;

    // Keeps the GeSha from 1 to 108 that match the predicate, in id order with no picks, and opens
    // the list unscrolled with at most ten rows showing.
    auto fill = [](auto keep) {
        G.ListCount = 0;
        for (int g = 1; g <= 108; ++g)
            if (keep(G.GeSha[g])) G.GeShaList[++G.ListCount] = {static_cast<Int>(g), 0};
        G.ListFirst = 1;
        G.ListLast = G.ListCount <= 10 ? G.ListCount : 10;
    };
    auto adults = [](const GeShaRecord& s) { return s.Adult == 1; };
    auto free = [](const GeShaRecord& s) { return s.Adult == 1 && s.Kingdom == 0; };
    auto ours = [](const GeShaRecord& s) { return s.Adult == 1 && s.Kingdom == G.PlayerKingdom; };
    // A null fillList reuses the list left by the shot before it: visiting uses the alliance list
    // scrolled from 2, and studies 11 and 12 use the study list with its pick. row counts from
    // ListFirst, not from the table's start.
    struct Shot {
        const char* name;
        void (*draw)();
        const ui::ListWindow& w;
        std::function<void()> fillList;
        int row;  // the row under the pointer
    };
    // clang-format off
    const Shot shots[] = {
        {"cmd1-workers", DrawCmd1GeShaWin, geo::kCmd1GeShaWin, [&] { fill(adults); }, 3},
        {"cmd1-cities", DrawCmd1CityWin, geo::kCmd1CityWin,
         [] {
             G.ListCount = 0;
             // Cities 5, 10 and so on up to 60, twelve entries scrolled to rows 3 to 12, so both
             // arrows have a reason to show.
             for (int c = 1; c <= 12; ++c) G.CityList[++G.ListCount] = {static_cast<Int>(c * 5), 0};
             G.ListFirst = 3;
             G.ListLast = 12;
         },
         0},
        {"cmd2-kingdoms", DrawCmd2KingdomWin, geo::kCmd2KingdomWin,
         [] {
             G.ListCount = 0;
             for (int k = 1; k <= 30; ++k)
                 if (G.Kingdom[k].Alive == 1 && k != G.PlayerKingdom) G.KingdomList[++G.ListCount] = {static_cast<Int>(k), 0};
             // The list opens scrolled by one, so row 4 under the pointer is expected to select
             // entry 6.
             G.ListFirst = 2;
             G.ListLast = 11;
         },
         4},
        {"cmd3-kingdoms", DrawCmd3KingdomWin, geo::kCmd3KingdomWin, nullptr, 9},
        {"cmd6-teachers", DrawCmd6GeShaWin, geo::kCmd6GeShaWin, [&] { fill(free); }, 1},
        {"cmd7-study", DrawCmd7GeShaWin, geo::kCmd7GeShaWin,
         [&] {
             fill(ours);
             // Entry 2 is picked, so a pink row shows in the study windows.
             G.GeShaList[2].Picked = 1;
         },
         0},
        {"cmd8-study", DrawCmd8GeShaWin, geo::kCmd8GeShaWin, nullptr, 2},
        {"cmd9-study", DrawCmd9GeShaWin, geo::kCmd9GeShaWin, nullptr, 1},
        {"cmd10-recruits", DrawCmd10GeShaWin, geo::kCmd10GeShaWin, [&] { fill(free); }, 2},
        {"cmd11-neighbours", DrawCmd11CityWin, geo::kCmd11CityWin,
         [] {
             G.ListCount = 0;
             // The list holds the nonzero neighbours of the king's city, six at most, so it opens
             // with no scroll.
             const CityRecord& home = G.City[G.GeSha[G.PlayerKing].City];
             for (int n = 1; n <= 6; ++n)
                 if (home.Neighbour[n] != 0) G.CityList[++G.ListCount] = {home.Neighbour[n], 0};
             G.ListFirst = 1;
             G.ListLast = G.ListCount;
         },
         1},
    };
    // clang-format on
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        if (s.fillList) s.fillList();
        const Rect box = s.w.Box(s.row);
        // y1+9 is the middle of the 19-pixel row box, well inside it.
        script::mouse((box.x1 + box.x2) / 2, box.y1 + 9);
        G.HoverOn = 1;
        RefreshMainScreen();
        s.draw();
        // The drawn page is copied to the screen before the frame is saved.
        rt_screen_copy();
        // The row under the pointer must select its scrolled entry, for example ListFirst 3 and
        // row 0 give ListSel 3.
        EXPECT_EQ(G.ListSel, G.ListFirst + s.row);
        testsupport::SaveShot(s.name);
        EXPECT_TRUE(script::errors().empty());
    }
}

}  // namespace

namespace {

// Under the study messages the list stays on screen frozen: its rows and pink picks, no bar,
// and the row that was clicked kept in ListSel; it follows the pointer again once closed.
TEST(FrozenWindows, StudyListUnderItsMessages) {
    struct Case {
        int msg;
        void (*draw)();
    };
    // Messages 19 and 20 open over the first study window, 26 over the second and 31 over the
    // third.
    for (const Case& c : {Case{19, DrawCmd7GeShaWin}, Case{20, DrawCmd7GeShaWin},
                          Case{26, DrawCmd8GeShaWin}, Case{31, DrawCmd9GeShaWin}}) {
        SCOPED_TRACE(c.msg);
        lt::FreshWindows();
        // The message box has its own colour, so the pixel sampled at (349,279) shows that the box
        // is drawn over the list.
        G.PicMsgBox[c.msg] = testsupport::SolidPicture(0xFF000030, 102, 42);
        // GeSha 1 has IdKind 1 and GeSha 2 and 3 have IdKind 2; entry 2 is picked and ListSel
        // names it, as a just-clicked row would.
        for (int g = 1; g <= 3; ++g) lt::MakeGeSha(g, 1, g == 1 ? 1 : 2, g);
        lt::FillGeSha({1, 2, 3});
        G.GeShaList[2].Picked = 1;
        G.HoverOn = 1;
        G.ListSel = 2;
        uint32_t bar = 0, name = 0, box = 0;
        int selShown = -1;
        // Each frame drawn while the message is up overwrites these samples, so the checks see the
        // last such frame.
        script::on_frame([&](long) {
            if (G.MsgBoxId != c.msg) return;
            bar = script::shown_pixel(geo::kCmd7GeShaWin.Box(0).x1, geo::kCmd7GeShaWin.Box(0).y1);
            name = script::shown_pixel(162, 259);
            box = script::shown_pixel(349, 279);
            selShown = G.ListSel;
        });
        // The button is held on the first row's corner: a list that followed the pointer would
        // move ListSel to 1 and draw the bar there.
        script::mouse(geo::kCmd7GeShaWin.Box(0).x1, geo::kCmd7GeShaWin.Box(0).y1,
                      true);  // held on row 1
        G.MsgBoxId = static_cast<Int>(c.msg);
        ShowMsgBox();
        EXPECT_NE(bar, lt::kBar);
        EXPECT_EQ(name, lt::kName2);
        EXPECT_EQ(box, 0xFF000030u);
        EXPECT_EQ(selShown, 2);
        // HoverOn is still 1 when the message closes, so the list can follow the pointer again.
        EXPECT_EQ(G.HoverOn, 1);
        EXPECT_EQ(lt::TextColourInForce(), lt::kWhite);
        EXPECT_TRUE(script::errors().empty());
    }
}

}  // namespace
