// The commands with the game's own pictures: one turn of a player who uses every peaceful
// command once. Frames go to TOL_SHOTS for a person to look at; the numbers the messages print
// after a window with pink rows must be white.
#include "commands/command_test_support.h"
#include "support/shots.h"

namespace {

using cmdtest::Player;

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Pixels of the text cells at (x,y), n characters wide: how many are white, how many pink.
std::pair<int, int> TextPixels(int x, int y, int n) {
    int white = 0, pink = 0;
    for (int py = y; py < y + 16; ++py) {
        for (int px = x; px < x + 8 * n; ++px) {
            const uint32_t c = script::shown_pixel(px, py);
            white += c == kWhite ? 1 : 0;
            pink += (c & 0xFFFFFF) == 0xCF75AA ? 1 : 0;
        }
    }
    return {white, pink};
}

TEST(Looks, EveryPeacefulCommandWithTheGamesPictures) {
    cmdtest::RealWorld();
    const int k = G.PlayerKingdom;
    G.Kingdom[k].Money = 239;  // two can study, a third is refused
    // Three free adults join as retainers, three more have been met.
    int joined = 0, met = 0;
    for (int g = 1; g <= kGeSha && met < 3; ++g) {
        GeShaRecord& s = G.GeSha[g];
        if (s.Kingdom != 0 || s.Adult != 1) continue;
        if (joined < 3) {
            s.Kingdom = static_cast<Int>(k), s.IdKind = 2, ++joined;
            ++G.Kingdom[k].GeShaCount;
        } else {
            s.Met = 1, ++met;
        }
    }
    ASSERT_EQ(met, 3);
    if (const int ally = G.Kingdom[k].Ally; ally >= 1 && ally <= kKingdoms)
        G.Kingdom[ally].Ally = 0;
    G.Kingdom[k].Ally = 0;  // free to propose

    Player p;
    std::vector<std::string> numbersChecked;
    p.onBox = [&](const std::string& box) {
        for (const char* shot :
             {"M19", "D3", "D4", "D5", "M2:", "M18:", "M21", "M24:", "M13", "D22@", "D23@"}) {
            if (box.rfind(shot, 0) == 0)
                testsupport::SaveShot("box-" + box.substr(0, box.find_first_of(":@")));
        }
        // Message 24 prints the fatigue shed at (483,292), message 2 the money at (467,292).
        if (box.rfind("M24:", 0) == 0 || box.rfind("M2:", 0) == 0) {
            const int x = box[1] == '2' && box[2] == ':' ? 467 : 483;
            auto [white, pink] = TextPixels(x, 292, 4);
            EXPECT_GT(white, 0) << box;
            EXPECT_EQ(pink, 0) << box;
            numbersChecked.push_back(box);
        }
    };

    const ui::ListWindow& study = geo::kCmd7GeShaWin;
    p.Button(7);
    p.PressRow(study, 1);
    p.PressRow(study, 2);
    p.PointAtRow(study, 3);
    p.Shot("study-two-picked");
    p.PressRow(study, 3);  // message 19 over the window
    p.PressIn(study.confirm);
    p.Do([k] { G.Kingdom[k].Money = 5000; });

    p.Button(1);
    p.PointAtRow(geo::kCmd1GeShaWin, 2);
    p.Shot("work-workers");
    p.PressRow(geo::kCmd1GeShaWin, 2);
    p.PointAtRow(geo::kCmd1CityWin, 1);
    p.Shot("work-cities");
    p.PressRow(geo::kCmd1CityWin, 1);

    p.Button(2);
    p.PointAtRow(geo::kCmd2KingdomWin, 3);
    p.Shot("alliance-kingdoms");
    p.PressIn(geo::kCmd2KingdomWin.cancel);

    p.Button(3);
    p.PointAtRow(geo::kCmd3KingdomWin, 1);
    p.Shot("visit-kingdoms");
    p.PressIn(geo::kCmd3KingdomWin.cancel);

    p.Button(6);
    p.PointAtRow(geo::kCmd6GeShaWin, 1);
    p.Shot("lesson-partners");
    p.PressRow(geo::kCmd6GeShaWin, 1);

    p.Button(10);
    p.PointAtRow(geo::kCmd10GeShaWin, 2);
    p.Shot("recruit-window");
    p.PressIn(geo::kCmd10GeShaWin.cancel);

    p.Button(11);
    p.PointAtRow(geo::kCmd11CityWin, 1);
    p.Shot("move-window");
    p.PressRow(geo::kCmd11CityWin, 1);

    p.Button(5);
    p.Run();

    EXPECT_EQ(p.shown.front(), "M19");
    for (int i : {1, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(G.CmdDone[i], 1) << "command " << i;
    EXPECT_GE(numbersChecked.size(), 1u);
    for (const auto& e : script::errors())
        ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
}

}  // namespace
