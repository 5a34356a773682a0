// Frames of the war screen drawn with the generated pictures, saved for a person to look at
// (TOL_SHOTS names the folder). They also check that every picture the routines draw exists.
#include "war_fixture.h"

namespace {

using namespace wt;

class Shots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UseGameFolder(1)) GTEST_SKIP() << "the game folder is not generated yet";
        G.AtkKingdom = 1;
        G.DefKingdom = 2;
        G.AtkFighter = G.Kingdom[1].King;
        G.DefFighter = G.Kingdom[2].King;
    }
    void TearDown() override {
        for (const auto& e : script::errors()) ADD_FAILURE() << e.number << " " << e.message << " at " << e.line;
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

}  // namespace
