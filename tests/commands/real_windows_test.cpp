// Every command list window over the real pictures of an era, with real lists: every picture
// it draws is loaded and no error is reported; the frames are saved for a look (TOL_SHOTS).
#include <filesystem>
#include <functional>

#include "lists_fixture.h"
#include "support/shots.h"

namespace {

TEST(RealWindows, EveryCommandWindowDrawsWithoutError) {
    if (!std::filesystem::exists(std::string(TOL_BUILD_DIR) + "/Tolvaranth/Data/Time 2/Kingdoms.dat"))
        GTEST_SKIP() << "the game folder is not generated yet";
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    G.Era = 2;
    LoadEraData();
    int player = 1;
    while (player < 30 && G.Kingdom[player].Alive != 1) ++player;
    G.PlayerKingdom = static_cast<Int>(player);
    G.TurnKingdom = G.PlayerKingdom;
    G.PlayerKing = G.Kingdom[player].King;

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
    struct Shot {
        const char* name;
        void (*draw)();
        const lists::Window& w;
        std::function<void()> fillList;
        int row;  // the row under the pointer
    };
    const Shot shots[] = {
        {"cmd1-workers", DrawCmd1GeShaWin, lists::kCmd1GeShaWin, [&] { fill(adults); }, 3},
        {"cmd1-cities", DrawCmd1CityWin, lists::kCmd1CityWin,
         [] {
             G.ListCount = 0;
             for (int c = 1; c <= 12; ++c) G.CityList[++G.ListCount] = {static_cast<Int>(c * 5), 0};
             G.ListFirst = 3;
             G.ListLast = 12;
         },
         0},
        {"cmd2-kingdoms", DrawCmd2KingdomWin, lists::kCmd2KingdomWin,
         [] {
             G.ListCount = 0;
             for (int k = 1; k <= 30; ++k)
                 if (G.Kingdom[k].Alive == 1 && k != G.PlayerKingdom) G.KingdomList[++G.ListCount] = {static_cast<Int>(k), 0};
             G.ListFirst = 2;
             G.ListLast = 11;
         },
         4},
        {"cmd3-kingdoms", DrawCmd3KingdomWin, lists::kCmd3KingdomWin, nullptr, 9},
        {"cmd6-teachers", DrawCmd6GeShaWin, lists::kCmd6GeShaWin, [&] { fill(free); }, 1},
        {"cmd7-study", DrawCmd7GeShaWin, lists::kCmd7GeShaWin,
         [&] {
             fill(ours);
             G.GeShaList[2].Picked = 1;
         },
         0},
        {"cmd8-study", DrawCmd8GeShaWin, lists::kCmd8GeShaWin, nullptr, 2},
        {"cmd9-study", DrawCmd9GeShaWin, lists::kCmd9GeShaWin, nullptr, 1},
        {"cmd10-recruits", DrawCmd10GeShaWin, lists::kCmd10GeShaWin, [&] { fill(free); }, 2},
        {"cmd11-neighbours", DrawCmd11CityWin, lists::kCmd11CityWin,
         [] {
             G.ListCount = 0;
             const CityRecord& home = G.City[G.GeSha[G.PlayerKing].City];
             for (int n = 1; n <= 6; ++n)
                 if (home.Neighbour[n] != 0) G.CityList[++G.ListCount] = {home.Neighbour[n], 0};
             G.ListFirst = 1;
             G.ListLast = G.ListCount;
         },
         1},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        if (s.fillList) s.fillList();
        const Rect box = s.w.Box(s.row);
        script::mouse((box.x1 + box.x2) / 2, box.y1 + 9);
        G.HoverOn = 1;
        RefreshMainScreen();
        s.draw();
        rt_screen_copy();
        EXPECT_EQ(G.ListSel, G.ListFirst + s.row);
        testsupport::SaveShot(s.name);
        EXPECT_TRUE(script::errors().empty());
    }
}

}  // namespace
