// An attack in the first era with every real picture: the player's kingdom attacks a
// neighbour and fights the battle out. Frames are saved when TOL_SHOTS names a folder.
#include <algorithm>
#include <filesystem>
#include <set>

#include "support/shots.h"
#include "war/war_test_support.h"

namespace {

// The attacker's kingdom, its city that starts the attack and the bordering target city; all zeros
// when no front exists.
struct Front {
    int kingdom = 0, from = 0, to = 0;
};

// A living kingdom with a city that borders a city of another kingdom.
Front FindFront() {
    // Cities are scanned in index order and the first match wins, so the same world always yields
    // the same front. Kingdoms that have an ally are passed over.
    for (int c = 1; c <= kCities; ++c) {
        const int k = G.City[c].Owner;
        if (k == 0 || G.Kingdom[k].Alive != 1 || G.Kingdom[k].Ally != 0) continue;
        for (int n = 1; n <= 6; ++n) {
            const int nb = G.City[c].Neighbour[n];
            // A neighbour slot of 0 is empty; unowned neighbours and the kingdom's own cities are
            // skipped, so the target always has another owner.
            if (nb != 0 && G.City[nb].Owner != 0 && G.City[nb].Owner != k) return {k, c, nb};
        }
    }
    return {};
}

// Integer centre of the hit box: a box from 100 to 119 gives 109.
int MidX(int c) { return (G.City[c].HitX1 + G.City[c].HitX2) / 2; }
int MidY(int c) { return (G.City[c].HitY1 + G.City[c].HitY2) / 2; }

TEST(RealWorld, AttackFoughtToTheEnd) {
    script::install(TOL_BUILD_DIR);
    script::set_frame_limit(400000);
    script::set_time_limit(20000);
    StartUp();
    LoadFixedPictures();
    G.Era = 1;
    LoadEraData();

    const Front f = FindFront();
    ASSERT_NE(f.kingdom, 0);
    // The found kingdom becomes both the player and the one whose turn it is, with money and the
    // attack command enabled, so the command can start.
    G.PlayerKingdom = G.TurnKingdom = static_cast<Int>(f.kingdom);
    G.PlayerKing = G.Kingdom[f.kingdom].King;
    G.Kingdom[f.kingdom].Money = 5000;
    G.CmdEnabled[4] = 1;
    const int defender = G.City[f.to].Owner;
    const int citiesBefore = G.Kingdom[f.kingdom].CityCount;

    wartest::Driver d;
    // Clicks in order: the start city, the target, the first row of the fighter list, then OK.
    d.actions.push_back({MidX(f.from), MidY(f.from)});
    d.actions.push_back({MidX(f.to), MidY(f.to)});
    d.actions.push_back({wartest::kRowX, wartest::RowY(1)});
    d.actions.push_back({690, 182});
    std::set<std::string> saved;
    // Each name is saved only once, so later frames in the same state do not overwrite the first
    // picture.
    auto shot = [&](const std::string& name) {
        if (saved.insert(name).second) testsupport::SaveShot("real-" + name);
    };
    int frame = 0;
    d.extra = [&] {
        ++frame;
        if (frame == 1) shot("start-pick");
        if (frame == 3) shot("target-pick");  // the first frame after the start city is taken
        if (G.PickCount == 1 && G.MsgBoxId == 0 && G.DialogId == 0 && G.AtkKingdom != f.kingdom)
            shot("team");
        // Dialogs 47 to 55 share one shot name, as do messages 46 to 63, giving one picture per
        // family.
        if (G.DialogId != 0)
            shot("dialog-" +
                 std::to_string(G.DialogId >= 47 && G.DialogId <= 55 ? 47 : G.DialogId));
        if (G.MsgBoxId != 0)
            shot("message-" +
                 std::to_string(G.MsgBoxId >= 46 && G.MsgBoxId <= 63 ? 46 : G.MsgBoxId));
        if (!d.iconXs.empty() && d.iconXs.back().size() == 30) shot("bar");
        if (G.MsgBoxId == 0 && G.DialogId == 0 && G.ListCount >= 1 && d.pairings == 1 &&
            d.rounds == 0 && d.iconXs.empty() && G.AtkFighter == 0)
            shot("fighter-list");
    };

    Cmd4Attack();
    RefreshMainScreen();
    rt_screen_copy();
    testsupport::SaveShot("real-after");

    wartest::ExpectNoErrors();
    EXPECT_TRUE(d.ContestNumbersMatch());
    EXPECT_EQ(G.CmdDone[4], 1);
    EXPECT_GE(d.rounds, 1);
    const std::vector<std::string> seq = d.Sequence();
    // The outcome is read from the target's owner: a win adds exactly one city and shows M70 once,
    // a loss shows M71 once.
    const bool won = G.City[f.to].Owner == f.kingdom;
    EXPECT_EQ(G.Kingdom[f.kingdom].CityCount, citiesBefore + (won ? 1 : 0));
    EXPECT_EQ(std::count(seq.begin(), seq.end(), won ? "M70" : "M71"), 1);
    if (!won) {
        EXPECT_EQ(G.City[f.to].Owner, defender);
    }
    for (int s = 1; s <= 3; ++s) {
        const int g = G.DefTeam[s];
        if (g != 0) {
            EXPECT_GE(G.GeSha[g].Hp, 1) << g;
        }
    }
}

}  // namespace
