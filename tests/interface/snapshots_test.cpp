// Frames of the real pictures saved as PNG for a person to look at; run on demand with
// --gtest_also_run_disabled_tests (TOL_SHOTS chooses the folder, /tmp/tol_frames by default).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture.h"
#include "flow/steps.h"

namespace {

std::string FramesDir() {
    const char* env = std::getenv("TOL_SHOTS");
    std::string dir = env ? env : "/tmp/tol_frames";
    std::filesystem::create_directories(dir);
    return dir + "/";
}

void Save(const std::string& name) { EXPECT_TRUE(script::save_png(FramesDir() + name + ".png")); }

void ShowHeld(Int& id, int value, void (*window)()) {
    id = Int(value);
    script::mouse(790, 595, true);
    window();
}

TEST(Snapshots, DISABLED_SaveFramesForReview) {
    script::install(TOL_BUILD_DIR);
    StartUp();
    LoadFixedPictures();
    G.Era = 1;
    LoadEraData();
    int player = 1;
    while (player < 30 && G.Kingdom[player].Alive != 1) ++player;
    G.PlayerKingdom = Int(player);
    G.PlayerKing = G.Kingdom[player].King;
    G.TurnKingdom = G.PlayerKingdom;
    for (int i = 1; i <= 12; ++i) G.CmdEnabled[i] = i != 4;
    G.CmdDone[3] = 1;

    // The player's frame with the pointer over the king's city.
    const CityRecord& home = G.City[G.GeSha[G.PlayerKing].City];
    script::mouse((home.HitX1 + home.HitX2) / 2, (home.HitY1 + home.HitY2) / 2);
    G.TurnMsgPending = 0;
    PlayerLoop();  // one frame of the player's turn
    Save("ingame_hover");

    script::mouse(500, 510);  // over the search button
    G.CmdHover = 0;
    RefreshMainScreen();
    DrawCmdButtons();
    DrawSysMenu();
    rt_screen_copy();
    Save("ingame_button_and_sys_menu");

    G.FoundGeSha = 20;
    ShowHeld(G.DialogId, 11, ShowDialog);
    Save("dialog_11");
    G.LessonGeSha = 20;
    ShowHeld(G.DialogId, 15, ShowDialog);
    Save("dialog_15");
    G.LoyaltyGain = 7;
    G.MeetTarget = G.City[1].Owner ? G.City[1].Owner : 2;
    ShowHeld(G.MsgBoxId, 6, ShowMsgBox);
    Save("message_6");
    G.WorkMoney = 1234.5;
    ShowHeld(G.MsgBoxId, 2, ShowMsgBox);
    Save("message_2");
    ShowHeld(G.MsgBoxId, 82, ShowMsgBox);
    Save("message_82");
    ShowHeld(G.DialogId, 13, ShowDialog);
    Save("dialog_13");
    ShowHeld(G.MsgBoxId, 41, ShowMsgBox);
    Save("message_41");
    ShowHeld(G.MsgBoxId, 80, ShowMsgBox);
    Save("message_80");

    // A computer kingdom's turn: the panel's dashes under a question.
    G.TurnKingdom = Int(player == 1 ? 2 : 1);
    script::mouse(360, 320);
    RefreshMainScreen();
    DrawIfAsFriendWin();
    rt_screen_copy();
    Save("question_as_friend");

    G.TurnKingdom = G.PlayerKingdom;
    G.FadeScreen = 1;
    const long first = script::frames();
    script::on_frame([first](long frame) {
        if (frame == first + 26) Save("fade_out_step_26");
    });
    FadeOutScreen();
    script::on_frame(nullptr);
}

}  // namespace
