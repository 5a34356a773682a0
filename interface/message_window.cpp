// The modal message box: one of 90 notices, chosen by MsgBoxId, over the screen that belongs
// under it, until the left button is seen down; the two turn notices also close by themselves.
#include <iterator>

#include "interface/interface.h"
#include "state/routines.h"

namespace {

constexpr int kMessages = 90;

struct BoxPlace {
    short x, y, w, h;  // top-left on screen; source rectangle (0,0)-(w,h)
};

// Where each message's box stands, indexed by message number.
constexpr BoxPlace kBox[] = {
    {0, 0, 0, 0},
    /* 1- 4 */ {262, 279, 275, 41}, {262, 279, 275, 41}, {262, 279, 275, 41}, {262, 279, 275, 41},
    /* 5- 8 */ {220, 279, 359, 41}, {196, 279, 407, 41}, {244, 279, 311, 41}, {196, 279, 407, 41},
    /* 9-12 */ {235, 279, 329, 41}, {235, 279, 329, 41}, {286, 279, 329, 41}, {286, 279, 329, 41},
    /* 13   */ {226, 279, 359, 41},
    /*14-16 */ {199, 279, 401, 41}, {199, 279, 401, 41}, {199, 279, 401, 41},
    /* 17   */ {313, 279, 173, 41},
    /* 18   */ {196, 279, 407, 41},
    /*19-20 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /* 21   */ {196, 279, 407, 41},
    /* 22   */ {205, 279, 389, 41},
    /* 23   */ {196, 279, 407, 41},
    /* 24   */ {262, 279, 275, 41},
    /*25-26 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /* 27   */ {229, 279, 341, 41},
    /* 28   */ {181, 279, 437, 41},
    /* 29   */ {196, 279, 407, 41},
    /* 30   */ {262, 279, 275, 41},
    /*31-32 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /* 33   */ {196, 279, 407, 41},
    /* 34   */ {172, 279, 455, 41},
    /* 35   */ {196, 279, 407, 41},
    /* 36   */ {262, 279, 275, 41},
    /* 37   */ {277, 279, 245, 41},
    /* 38   */ {163, 279, 473, 41},
    /* 39   */ {226, 279, 347, 41},
    /* 40   */ {325, 279, 149, 41},
    /* 41   */ {286, 279, 227, 41},
    /*42-43 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /*44-45 */ {211, 279, 377, 41}, {211, 279, 377, 41},
    /*46-63 */ {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41},
                {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41},
                {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41},
                {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41}, {247, 279, 305, 41},
                {247, 279, 305, 41}, {247, 279, 305, 41},
    /* 64   */ {247, 279, 305, 41},
    /* 65   */ {325, 279, 149, 41},
    /*66-67 */ {262, 279, 275, 41}, {262, 279, 275, 41},
    /* 68   */ {277, 279, 245, 41},
    /* 69   */ {316, 252, 167, 95},
    /*70-71 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /*72-73 */ {274, 279, 251, 41}, {274, 279, 251, 41},
    /* 74   */ {235, 279, 329, 41},
    /* 75   */ {274, 267, 251, 65},
    /* 76   */ {277, 279, 245, 41},
    /* 77   */ {349, 279, 101, 41},
    /*78-79 */ {349, 279, 101, 41}, {349, 279, 101, 41},
    /* 80   */ {286, 279, 227, 41},
    /* 81   */ {349, 279, 101, 41},
    /* 82   */ {241, 267, 317, 65},
    /*83-86 */ {253, 267, 293, 65}, {253, 267, 293, 65}, {253, 267, 293, 65}, {253, 267, 293, 65},
    /* 87   */ {241, 255, 317, 89},
    /* 88   */ {241, 267, 317, 65},
    /* 89   */ {301, 267, 197, 65},
    /* 90   */ {268, 267, 263, 65},
};
static_assert(std::size(kBox) == kMessages + 1);

bool IsWarWithFighters(int id) { return (id >= 46 && id <= 68) || id == 72 || id == 73; }

// The messages drawn over a list window that follows the pointer; the window is frozen while
// the box is open, and for these the pointer is followed again once it closes.
bool RestoresHover(int id) {
    return id == 19 || id == 20 || id == 25 || id == 26 || id == 31 || id == 32 || id == 77;
}

void DrawMessageBackground(int id) {
    if (IsWarWithFighters(id)) {
        DrawContestScene();
    } else if (id == 70 || id == 71) {
        DrawWarScreen();
    } else if (id == 77) {
        // Drawn with HoverOn as the caller left it, so only its first frame may follow the pointer.
        DrawDefendTeamWin();
        G.HoverOn = 0;
    } else if (id == 80) {
        ui::PutIn(geo::kFullScreen, G.PicStartBG);
    } else if (id >= 82 && id <= 90) {
        PollMouse();
        DrawMap();
    }
}

// The list window or war screen that belongs to the message itself, drawn just before the box.
void DrawMessageWindow(int id) {
    switch (id) {
    case 19: case 20:
        G.HoverOn = 0;
        DrawCmd7GeShaWin();
        break;
    case 25: case 26:
        G.HoverOn = 0;
        DrawCmd8GeShaWin();
        break;
    case 31: case 32:
        G.HoverOn = 0;
        DrawCmd9GeShaWin();
        break;
    case 42: case 43:
        G.HoverOn = 0;
        DrawAttackTeamWin();
        break;
    case 69:
        DrawWarScreen();
        break;
    default:
        break;
    }
}

// A loyalty message: two names and the amount.
void DrawTwoNamesAndNumber(int first, int second, Int amount) {
    ui::PutGsName(208, 292, 2, first);
    ui::PutGsName(304, 292, 2, second);
    ui::PrintInt(549, 292, amount);
}

// The names and numbers printed into each message, left to right; returns the time-out in
// milliseconds, 0 for none.
long DrawMessagePieces(int id) {
    switch (id) {
    case 2:
        ui::PutBelongTo(274, 292, 2, G.TurnKingdom);
        ui::PrintReal(467, 292, G.WorkMoney);
        break;
    case 3:
        ui::PutGsName(274, 292, 2, G.PickedGeSha);
        ui::PrintInt(483, 292, G.WorkHpGain);
        break;
    case 4:
        ui::PutGsName(274, 292, 2, G.PickedGeSha);
        ui::PrintInt(483, 292, G.WorkFatigueGain);
        break;
    case 6:
        DrawTwoNamesAndNumber(ui::KingOf(G.TurnKingdom), ui::KingOf(G.MeetTarget), G.LoyaltyGain);
        break;
    case 7:
        ui::PutBelongTo(256, 292, 2, G.MeetTarget);
        ui::PutGsName(352, 292, 2, ui::KingOf(G.MeetTarget));
        break;
    case 8:
        DrawTwoNamesAndNumber(ui::KingOf(G.TurnKingdom), ui::KingOf(G.MeetTarget), G.LoyaltyLoss);
        break;
    case 12:
        ui::PutGsName(410, 292, 2, G.FoundGeSha);
        break;
    case 13:
        ui::PutGsName(238, 292, 2, G.PlayerKing);
        ui::PutCityName(414, 292, 2, G.MoveCity);
        break;
    case 17:
        ui::PutSkillName(421, 292, G.LessonSkill);
        break;
    case 18:
        DrawTwoNamesAndNumber(G.PlayerKing, G.LessonGeSha, G.LoyaltyGain);
        break;
    case 23:
        DrawTwoNamesAndNumber(G.PlayerKing, G.Study10Shown, G.LoyaltyGain);
        break;
    case 29:
        DrawTwoNamesAndNumber(G.PlayerKing, G.Study11Shown, G.LoyaltyGain);
        break;
    case 35:
        DrawTwoNamesAndNumber(G.PlayerKing, G.Study12Shown, G.LoyaltyGain);
        break;
    case 24: case 30: case 36: {
        const int shown = id == 24 ? G.Study10Shown : id == 30 ? G.Study11Shown : G.Study12Shown;
        ui::PutGsName(274, 292, 2, shown);
        ui::PrintInt(483, 292, G.StudyRelief);
        break;
    }
    case 37:
        ui::PutGsName(289, 292, 2, G.RecruitGeSha);
        ui::PutBelongTo(401, 292, 2, G.PlayerKingdom);
        break;
    case 38:
        ui::PrintReal(491, 292, G.Year + 1);
        ui::PrintInt(546, 292, G.Month);
        break;
    case 39: {
        // Both sides of an alliance name each other, so the second name is the kingdom examined.
        const int p = G.Kingdom[G.AllyCheckKingdom].Ally;
        ui::PutBelongTo(239, 292, 2, p);
        ui::PutBelongTo(319, 292, 2, G.Kingdom[p].Ally);
        break;
    }
    case 40:
        ui::PutBelongTo(338, 292, 1, G.TurnKingdom);
        return 300;
    case 41:
        ui::PutGsName(299, 292, 1, G.PlayerKing);
        return 800;
    case 44: case 45:
        ui::PutBelongTo(223, 292, 2, G.TurnKingdom);
        ui::PutCityName(367, 292, 2, G.TargetCity);
        break;
    case 64:
        // Shown only when the scores differ: the loser's name and the health lost.
        if (G.AtkScore > G.DefScore) {
            ui::PutGsName(259, 292, 2, G.DefFighter);
            ui::PrintInt(450, 292, G.HpLoss);
        }
        if (G.AtkScore < G.DefScore) {
            ui::PutGsName(259, 292, 2, G.AtkFighter);
            ui::PrintInt(450, 292, G.HpLoss);
        }
        break;
    case 66:
        ui::PutGsName(370, 292, 2, G.AtkFighter);
        break;
    case 67:
        ui::PutGsName(370, 292, 2, G.DefFighter);
        break;
    case 69:
        ui::PutBelongTo(408, 266, 1, G.AtkKingdom);
        ui::PutBelongTo(408, 319, 1, G.DefKingdom);
        break;
    case 72:
        ui::PutGsName(286, 292, 2, G.AtkFighter);
        ui::PutSkillName(462, 292, G.AtkSkillBtn);
        break;
    case 73:
        ui::PutGsName(286, 292, 2, G.DefFighter);
        ui::PutSkillName(462, 292, G.DefSkillBtn);
        break;
    case 74:
        ui::PutBelongTo(247, 292, 2, G.DefKingdom);
        ui::PutBelongTo(423, 292, 2, G.AtkKingdom);
        break;
    case 75:
        ui::PrintReal(282, 281, G.Year);
        ui::PrintInt(345, 281, G.Month);
        ui::PutBelongTo(405, 281, 2, G.DefKingdom);
        break;
    case 76:
        ui::PutBelongTo(289, 292, 2, G.TurnKingdom);
        ui::PutBelongTo(369, 292, 2, G.AllyTarget);
        break;
    case 82:
        ui::PrintReal(252, 281, G.Year);
        ui::PrintInt(310, 281, G.Month);
        ui::PutBelongTo(368, 281, 2, G.PlayerKingdom);
        ui::PutGsName(464, 281, 2, G.PlayerKing);
        break;
    case 83:
        ui::PutGsName(265, 281, 2, G.PlayerKing);
        break;
    case 87:
        ui::PutGsName(317, 292, 2, G.PlayerKing);
        break;
    case 88:
        ui::PutGsName(461, 281, 2, G.PlayerKing);
        break;
    default:
        if (id >= 46 && id <= 63) {
            // A round's score: even numbers the attacker's, odd the defender's; the last four
            // topics print the score further right.
            const bool attacker = id % 2 == 0;
            const int scoreX = id >= 60 ? 498 : 482;
            ui::PutGsName(259, 292, 2, attacker ? G.AtkFighter : G.DefFighter);
            ui::PrintInt(scoreX, 292, attacker ? G.AtkScore : G.DefScore);
        }
        break;
    }
    return 0;
}

}  // namespace

void ShowMsgBox() {
    G.MsgBoxDone = 0;
    Pause100ms();
    G.DelayStart = ui::ClockMs();
    long timeout = 0;
    while (G.MsgBoxDone == 0) {
        const int id = G.MsgBoxId;
        RefreshMainScreen();
        DrawMessageBackground(id);
        DrawMessageWindow(id);
        // A number without a message shows the background alone and still waits.
        if (id >= 1 && id <= kMessages) {
            const BoxPlace& box = kBox[id];
            ui::PutIn({box.x, box.y, box.x + box.w, box.y + box.h}, G.PicMsgBox[id]);
            timeout = DrawMessagePieces(id);
        }
        rt_screen_copy();
        if (rt_mouse_button(1)) {
            G.MsgBoxDone = 1;
            if (RestoresHover(G.MsgBoxId)) G.HoverOn = 1;
            G.MsgBoxId = 0;
        }
        if (timeout != 0 && ui::MsSinceDelayStart() >= timeout) {
            G.MsgBoxId = 0;
            G.MsgBoxDone = 1;
        }
    }
    Pause100ms();
}
