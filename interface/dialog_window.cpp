// The modal dialog window: one of 67 speech panels, chosen by DialogId, over the screen that
// belongs under it, until the left button is seen down.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

constexpr int kDialogs = 67;

void DrawSpeaker(int g) {
    ui::PutFace(240, 260, g);
    ui::PutGsName(328, 261, 3, g);
}

// What each dialog asks for under its panel beyond the in-game screen.
void DrawDialogBackground(int id) {
    if (id >= 60 && id <= 67) {
        // The map's full-screen background covers the panel and the season bar.
        PollMouse();
        DrawMap();
    } else if ((id >= 44 && id <= 46) || id == 56) {
        DrawWarScreen();
    } else if (id >= 47 && id <= 55) {
        DrawContestScene();
    }
}

// The speaker and the names drawn into the text, in the order of each dialog's row.
void DrawDialogPieces(int id) {
    switch (id) {
        case 3:
        case 4:
        case 5: DrawSpeaker(G.PickedGeSha); break;
        case 7: DrawSpeaker(ui::KingOf(G.MeetTarget)); break;
        case 8:
        case 37:
        case 38:
        case 43: DrawSpeaker(ui::KingOf(G.TurnKingdom)); break;
        case 10:
            DrawSpeaker(ui::KingOf(G.PlayerKingdom));
            ui::PutGsName(360, 301, 2, ui::KingOf(G.PlayerKingdom));
            break;
        case 11:
            // She is a stranger yet: her face, but no name plate.
            ui::PutFace(240, 260, G.FoundGeSha);
            ui::PutBelongTo(376, 281, 2, G.PlayerKingdom);
            ui::PutGsName(360, 301, 2, G.FoundGeSha);
            break;
        case 12:
            DrawSpeaker(ui::KingOf(G.PlayerKingdom));
            ui::PutGsName(408, 281, 2, G.FoundGeSha);
            break;
        case 13:
            // The name plate shows only the left 65 pixels of her name.
            ui::PutFace(240, 260, G.FoundGeSha);
            ui::Put(328, 261, G.PicGsName[3][G.FoundGeSha], {65, geo::kGsName.h});
            break;
        case 15:
            DrawSpeaker(G.LessonGeSha);
            ui::PutGsName(456, 281, 2, G.PlayerKing);
            break;
        case 16:
        case 19:
        case 20:
        case 29:
        case 31:
        case 33:
        case 60:
        case 62:
        case 63:
        case 67: DrawSpeaker(G.PlayerKing); break;
        case 17:
            DrawSpeaker(G.PlayerKing);
            ui::PutSkillName(456, 281, G.LessonSkill);
            break;
        case 18:
        case 21: DrawSpeaker(G.LessonGeSha); break;
        case 22:
        case 23: DrawSpeaker(G.Study10Teacher); break;
        case 24:
        case 25: DrawSpeaker(G.Study11Teacher); break;
        case 26:
        case 27: DrawSpeaker(G.Study12Teacher); break;
        case 28:
        case 30:
        case 32: DrawSpeaker(G.RecruitGeSha); break;
        case 36:
            DrawSpeaker(ui::KingOf(G.AllyTarget));
            ui::PutGsName(376, 281, 2, ui::KingOf(G.TurnKingdom));
            break;
        case 39:
        case 40:
        case 41:
        case 42: DrawSpeaker(ui::KingOf(G.AllyTarget)); break;
        case 56:
            // Both tests in turn: with both sides out the defender's name lies on top.
            if (G.DefAlive == 0) ui::PutBelongTo(440, 281, 2, G.AtkKingdom);
            if (G.AtkAlive == 0) ui::PutBelongTo(440, 281, 2, G.DefKingdom);
            break;
        case 57:
            ui::PutBelongTo(424, 281, 2, G.TurnKingdom);
            ui::PutGsName(328, 301, 2, ui::KingOf(G.TurnKingdom));
            break;
        case 58:
            ui::PutBelongTo(424, 301, 2, G.TurnKingdom);
            ui::PutCityName(408, 281, 2, G.TargetCity);
            break;
        case 61: DrawSpeaker(G.EndTalkGeSha[1]); break;
        case 64: DrawSpeaker(G.EndTalkGeSha[2]); break;
        case 65: DrawSpeaker(G.EndTalkGeSha[3]); break;
        default:  // 1, 2, 6, 9, 14, 34, 35, 44-55, 59, 66: the panel alone
            break;
    }
}

}  // namespace

// Closes on the state of the left button, not on a press: a button still held after the
// closing pause acts again in whatever the caller shows next.
void ShowDialog() {
    G.DialogDone = 0;
    Pause100ms();
    while (G.DialogDone == 0) {
        const int id = G.DialogId;
        RefreshMainScreen();
        DrawDialogBackground(id);
        // A number without a dialog shows the background alone and still waits.
        if (id >= 1 && id <= kDialogs) {
            ui::PutIn(geo::kDialogWin, G.PicDialog[id]);
            DrawDialogPieces(id);
        }
        rt_screen_copy();
        if (rt_mouse_button(1)) {
            G.DialogDone = 1;
            G.DialogId = 0;
        }
    }
    Pause100ms();
}
