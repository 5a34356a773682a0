// Frames of the war screen drawn with the generated pictures, saved for a person to look at
// (TOL_SHOTS names the folder). They also check that every picture the routines draw exists.
#include <cstdlib>

#include "war_fixture.h"

namespace {

using namespace wt;

class Shots : public ::testing::Test {
protected:
    void SetUp() override {
        UseGameFolder(1);
        G.AtkKingdom = 1;
        G.DefKingdom = 2;
        G.AtkFighter = G.Kingdom[1].King;
        G.DefFighter = G.Kingdom[2].King;
    }
    void TearDown() override {
        for (const auto& e : script::errors())
            ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
    }
    void Contest() {
        DrawWarScreen();
        DrawAtkGeShaPanel();
        DrawDefGeShaPanel();
        DrawAtkPose();
        DrawDefPose();
    }
};

TEST_F(Shots, ContestFrames) {
    G.GeSha[G.AtkFighter].Hp = 73;
    G.GeSha[G.AtkFighter].Fatigue = 12;
    G.GeSha[G.DefFighter].Hp = 100;
    G.GeSha[G.DefFighter].Fatigue = 0;
    G.SweetZoneX = 360;
    G.AtkSkillBtn = 4;
    Contest();
    DrawAtkActBar();
    Shot("war-contest-bar");

    G.AtkPose = 1;
    G.DefPose = 3;
    Contest();
    Shot("war-poses-cry-laugh");
    G.AtkPose = 2;
    G.DefPose = 6;
    G.GeSha[G.DefFighter].Hp = 0;
    Contest();
    Shot("war-poses-angry-fail");
    G.AtkPose = 4;
    G.DefPose = 5;
    Contest();
    G.DefSkillBtn = 9;
    G.SweetZoneX = 434;
    DrawDefActBar();
    Shot("war-poses-sing-dance-defbar");
}

TEST_F(Shots, Tooltips) {
    G.GeSha[G.AtkFighter].Role = 5;
    G.SweetZoneX = 400;
    for (auto [x, y, name] : {std::tuple{395, 340, "war-tooltip-attacker"},
                              {500, 280, "war-tooltip-defender"},
                              {370, 320, "war-tooltip-lantern"},
                              {330, 340, "war-tooltip-drum"}}) {
        script::mouse(x, y);
        PollMouse();
        Contest();
        DrawAtkActBar();
        DrawWarTooltips();
        Shot(name);
    }
}

// The fighter list over the war screen, the pointer on the second row.
TEST_F(Shots, FighterList) {
    // The king and two more adults, whatever their kingdom: the list shows whom it is given.
    int n = 0;
    G.AtkTeam[++n] = G.PlayerKing;
    for (int g = 1; g <= kGeSha && n < 3; ++g)
        if (g != G.PlayerKing && G.GeSha[g].Adult == 1) G.AtkTeam[++n] = Int(g);
    G.GeSha[G.AtkTeam[2]].Hp = 0;  // out: the third member moves up to the second row
    int shown = 0;
    for (int s = 1; s <= 3; ++s)
        if (G.AtkTeam[s] != 0 && G.GeSha[G.AtkTeam[s]].Hp >= 1) G.ShownTeam[++shown] = G.AtkTeam[s];
    G.HoverOn = 1;
    script::mouse(300, 330);
    DrawAttackTeamList();
    EXPECT_EQ(G.ListSel, 2);
    Shot("war-fighter-list");
}

// The map steps of an attack: a city of the player's that may start one, then a neighbour.
TEST_F(Shots, Pickers) {
    int start = 0, target = 0;
    for (int c = 1; c <= kCities && start == 0; ++c) {
        if (G.City[c].Owner != 1) continue;
        for (int j = 1; j <= 6; ++j) {
            const int n = G.City[c].Neighbour[j];
            if (n != 0 && G.City[n].Owner != 1 && G.City[n].Owner != G.Kingdom[1].Ally) {
                start = c;
                target = n;
                break;
            }
        }
    }
    ASSERT_NE(start, 0);
    auto centre = [](int c) {
        script::mouse((G.City[c].HitX1 + G.City[c].HitX2) / 2,
                      (G.City[c].HitY1 + G.City[c].HitY2) / 2);
    };
    centre(start);
    PickStartPoint();
    EXPECT_EQ(G.StartCity, start);
    Shot("pick-start");
    centre(target);
    PickAtkPoint();
    EXPECT_EQ(G.TargetCity, target);
    Shot("pick-target");
}

// The two team windows, a few rows picked.
TEST_F(Shots, TeamWindows) {
    for (int i = 1; i <= kGeSha; ++i) G.GeShaList[i] = {};
    G.ListCount = 0;
    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Kingdom == 1 && G.GeSha[g].Adult == 1)
            G.GeShaList[++G.ListCount].Id = Int(g);
    G.ListFirst = 1;
    G.ListLast = G.ListCount < 11 ? G.ListCount : Int(10);
    G.GeShaList[1].Picked = 1;
    if (G.ListCount >= 3) G.GeShaList[3].Picked = 1;
    G.HoverOn = 1;
    script::mouse(300, 262);
    DrawAttackTeamWin();
    Shot("team-attack");
    RefreshMainScreen();
    DrawDefendTeamWin();
    Shot("team-defence");
}

// Frames from inside both fades and the messages that end them.
TEST_F(Shots, Fades) {
    const char* dir = std::getenv("TOL_SHOTS");
    if (!dir) GTEST_SKIP() << "frames are saved only when TOL_SHOTS names a folder";
    int frame = 0;
    std::string prefix = "fade-map-to-war";
    auto save = [&](const std::string& what) {
        script::save_png(std::string(dir) + "/" + prefix + "-" + what + ".png");
    };
    script::on_frame([&](long) {
        ++frame;
        if (frame == 26 || frame == 52 || frame == 80) save(std::to_string(frame));
        if (G.MsgBoxId != 0) {
            save("message" + std::to_string(G.MsgBoxId));
            script::click(790, 595, 1);
        }
    });
    FadeMapToWar();
    frame = 0;
    prefix = "fade-war-to-map";
    G.TargetCity = 1;
    G.DefAlive = 0;
    G.AtkAlive = 0;
    FadeWarToMap();
}

}  // namespace
