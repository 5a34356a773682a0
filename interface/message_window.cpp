// The modal message box: one of 90 notices, chosen by MsgBoxId, over the screen that belongs
// under it, until the left button is seen down; the two turn notices also close by themselves.
#include <iterator>

#include "interface/interface.h"
#include "state/routines.h"

namespace {

// Messages are numbered 1 to 90; kMessageRows holds one more entry so that it can be indexed by
// the number itself.
constexpr int kMessages = 90;

// ---- what is drawn under a box ----

// Drawn with HoverOn as the caller left it, so only its first frame may follow the pointer.
void DefendTeamWindow() {
    DrawDefendTeamWin();
    // Message 77 sets HoverOn back to 1 when the button closes it, so the team window follows the
    // pointer again afterwards.
    G.HoverOn = 0;
}
// A list window under its own message stands still while the box is open.
template <void (*draw)()>
void FrozenWindow() {
    // HoverOn is cleared before the drawing on every frame, the first one included, unlike in
    // DefendTeamWindow.
    G.HoverOn = 0;
    draw();
}
// This covers the whole in-game screen that RefreshMainScreen drew, so message 80 stands over the
// start background alone.
void StartBackground() { ui::PutIn(geo::kFullScreen, G.PicStartBG); }
void MapAlone() {
    PollMouse();
    // DrawMap draws the map and the marks only, without the kingdom panel and season bar that
    // DrawMapScreen adds.
    DrawMap();
}

// ---- the names and numbers printed into a box ----

void TwoNamesAndNumber(int first, int second, Int amount) {
    // The two names sit at x 208 and 304 and the number at 549, all on row 292; this fits the
    // 407-wide box at x 196 that messages 6, 8, 18, 23, 29 and 35 use.
    ui::PutGsName(208, 292, 2, first);
    ui::PutGsName(304, 292, 2, second);
    ui::PrintInt(549, 292, amount);
}
// The member pointer picks the field that names the second person, so messages 23, 29 and 35 share
// one routine over Study10Shown, Study11Shown and Study12Shown.
template <Int GameState::*shown>
void StudyLoyalty(int) {
    TwoNamesAndNumber(G.PlayerKing, G.*shown, G.LoyaltyGain);
}
// Messages 24, 30 and 36 use the same three fields, with StudyRelief as the number.
template <Int GameState::*shown>
void StudyRelief(int) {
    ui::PutGsName(274, 292, 2, G.*shown);
    ui::PrintInt(483, 292, G.StudyRelief);
}
// A round's score: even numbers the attacker's, odd the defender's; the last four topics print
// the score further right.
void RoundScore(int id) {
    // Id 46 names the attacker with AtkScore, id 47 the defender with DefScore, and so on up to
    // 63.
    const bool attacker = id % 2 == 0;
    ui::PutGsName(259, 292, 2, attacker ? G.AtkFighter : G.DefFighter);
    // Ids 60 to 63 print at x 498 and the others at 482; for example, id 61 prints the defender's
    // score at 498.
    ui::PrintInt(id >= 60 ? 498 : 482, 292, attacker ? G.AtkScore : G.DefScore);
}
// Id 66 names the attacker and id 67 the defender.
void FighterOut(int id) { ui::PutGsName(370, 292, 2, id == 66 ? G.AtkFighter : G.DefFighter); }
void SkillUsed(int id) {
    // Id 72 names the attacker and its skill button; id 73 names the defender and its skill
    // button.
    const bool attacker = id == 72;
    ui::PutGsName(286, 292, 2, attacker ? G.AtkFighter : G.DefFighter);
    ui::PutSkillName(462, 292, attacker ? G.AtkSkillBtn : G.DefSkillBtn);
}
void AttackNamed(int) {
    // Messages 44 and 45 both name the kingdom whose turn it is and TargetCity.
    ui::PutBelongTo(223, 292, 2, G.TurnKingdom);
    ui::PutCityName(367, 292, 2, G.TargetCity);
}

// Each message's facts: where its box stands, what is drawn under it (over the in-game
// screen), what is printed into it, whether it also closes by itself, and whether the list
// window under it follows the pointer again once it closes.
struct Message {
    // A w of 0 marks an empty entry, which ShowMsgBox neither draws nor times.
    short x, y, w, h;  // top-left on screen; source rectangle (0,0)-(w,h)
    // The behind routine is drawn after RefreshMainScreen and before the box, on each frame.
    void (*behind)() = nullptr;
    // The pieces routine gets the message number, so one routine can serve several numbers, as
    // RoundScore does.
    void (*pieces)(int id) = nullptr;
    long timeoutMs = 0;  // 0: only the left button closes it
    // restoresHover sets HoverOn to 1 only when the button closes the box, never on a timeout.
    bool restoresHover = false;
};

// This is the score box shared by ids 46 to 63, drawn over the contest scene.
constexpr Message kScore{
    .x = 247, .y = 279, .w = 305, .h = 41, .behind = DrawContestScene, .pieces = RoundScore};

// clang-format off
constexpr Message kMessageRows[] = {
    {},
    /*  1 */ {.x = 262, .y = 279, .w = 275, .h = 41},
    /*  2 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = [](int) {
                 ui::PutBelongTo(274, 292, 2, G.TurnKingdom);
                 ui::PrintReal(467, 292, G.WorkMoney);
             }},
    /*  3 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = [](int) {
                 // Messages 3 and 4 name the same PickedGeSha; only the number differs, WorkHpGain
                 // or WorkFatigueGain.
                 ui::PutGsName(274, 292, 2, G.PickedGeSha);
                 ui::PrintInt(483, 292, G.WorkHpGain);
             }},
    /*  4 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = [](int) {
                 ui::PutGsName(274, 292, 2, G.PickedGeSha);
                 ui::PrintInt(483, 292, G.WorkFatigueGain);
             }},
    /*  5 */ {.x = 220, .y = 279, .w = 359, .h = 41},
    /*  6 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = [](int) {
                 // Message 6 names the kings of the kingdom whose turn it is and of MeetTarget;
                 // message 8 prints LoyaltyLoss in the same places.
                 TwoNamesAndNumber(ui::KingOf(G.TurnKingdom), ui::KingOf(G.MeetTarget), G.LoyaltyGain);
             }},
    /*  7 */ {.x = 244, .y = 279, .w = 311, .h = 41, .pieces = [](int) {
                 ui::PutBelongTo(256, 292, 2, G.MeetTarget);
                 ui::PutGsName(352, 292, 2, ui::KingOf(G.MeetTarget));
             }},
    /*  8 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = [](int) {
                 TwoNamesAndNumber(ui::KingOf(G.TurnKingdom), ui::KingOf(G.MeetTarget), G.LoyaltyLoss);
             }},
    /*  9 */ {.x = 235, .y = 279, .w = 329, .h = 41},
    /* 10 */ {.x = 235, .y = 279, .w = 329, .h = 41},
    /* 11 */ {.x = 286, .y = 279, .w = 329, .h = 41},
    /* 12 */ {.x = 286, .y = 279, .w = 329, .h = 41, .pieces = [](int) { ui::PutGsName(410, 292, 2, G.FoundGeSha); }},
    /* 13 */ {.x = 226, .y = 279, .w = 359, .h = 41, .pieces = [](int) {
                 ui::PutGsName(238, 292, 2, G.PlayerKing);
                 ui::PutCityName(414, 292, 2, G.MoveCity);
             }},
    /* 14 */ {.x = 199, .y = 279, .w = 401, .h = 41},
    /* 15 */ {.x = 199, .y = 279, .w = 401, .h = 41},
    /* 16 */ {.x = 199, .y = 279, .w = 401, .h = 41},
    /* 17 */ {.x = 313, .y = 279, .w = 173, .h = 41, .pieces = [](int) { ui::PutSkillName(421, 292, G.LessonSkill); }},
    /* 18 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = [](int) {
                 TwoNamesAndNumber(G.PlayerKing, G.LessonGeSha, G.LoyaltyGain);
             }},
    /* 19 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd7GeShaWin>, .restoresHover = true},
    /* 20 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd7GeShaWin>, .restoresHover = true},
    /* 21 */ {.x = 196, .y = 279, .w = 407, .h = 41},
    /* 22 */ {.x = 205, .y = 279, .w = 389, .h = 41},
    /* 23 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = StudyLoyalty<&GameState::Study10Shown>},
    /* 24 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = StudyRelief<&GameState::Study10Shown>},
    /* 25 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd8GeShaWin>, .restoresHover = true},
    /* 26 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd8GeShaWin>, .restoresHover = true},
    /* 27 */ {.x = 229, .y = 279, .w = 341, .h = 41},
    /* 28 */ {.x = 181, .y = 279, .w = 437, .h = 41},
    /* 29 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = StudyLoyalty<&GameState::Study11Shown>},
    /* 30 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = StudyRelief<&GameState::Study11Shown>},
    /* 31 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd9GeShaWin>, .restoresHover = true},
    /* 32 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawCmd9GeShaWin>, .restoresHover = true},
    /* 33 */ {.x = 196, .y = 279, .w = 407, .h = 41},
    /* 34 */ {.x = 172, .y = 279, .w = 455, .h = 41},
    /* 35 */ {.x = 196, .y = 279, .w = 407, .h = 41, .pieces = StudyLoyalty<&GameState::Study12Shown>},
    /* 36 */ {.x = 262, .y = 279, .w = 275, .h = 41, .pieces = StudyRelief<&GameState::Study12Shown>},
    /* 37 */ {.x = 277, .y = 279, .w = 245, .h = 41, .pieces = [](int) {
                 ui::PutGsName(289, 292, 2, G.RecruitGeSha);
                 ui::PutBelongTo(401, 292, 2, G.PlayerKingdom);
             }},
    /* 38 */ {.x = 163, .y = 279, .w = 473, .h = 41, .pieces = [](int) {
                 ui::PrintReal(491, 292, G.Year + 1);
                 ui::PrintInt(546, 292, G.Month);
             }},
    // Both sides of an alliance name each other, so the second name is the kingdom examined.
    /* 39 */ {.x = 226, .y = 279, .w = 347, .h = 41, .pieces = [](int) {
                 const int p = G.Kingdom[G.AllyCheckKingdom].Ally;
                 ui::PutBelongTo(239, 292, 2, p);
                 ui::PutBelongTo(319, 292, 2, G.Kingdom[p].Ally);
             }},
    /* 40 */ {.x = 325, .y = 279, .w = 149, .h = 41, .pieces = [](int) { ui::PutBelongTo(338, 292, 1, G.TurnKingdom); },
              .timeoutMs = 300},
    /* 41 */ {.x = 286, .y = 279, .w = 227, .h = 41, .pieces = [](int) { ui::PutGsName(299, 292, 1, G.PlayerKing); },
              .timeoutMs = 800},
    /* 42 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawAttackTeamWin>},
    /* 43 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = FrozenWindow<DrawAttackTeamWin>},
    /* 44 */ {.x = 211, .y = 279, .w = 377, .h = 41, .pieces = AttackNamed},
    /* 45 */ {.x = 211, .y = 279, .w = 377, .h = 41, .pieces = AttackNamed},
    /* 46-63 */ kScore, kScore, kScore, kScore, kScore, kScore, kScore, kScore, kScore,
                kScore, kScore, kScore, kScore, kScore, kScore, kScore, kScore, kScore,
    // Shown only when the scores differ: the loser's name and the health lost.
    /* 64 */ {.x = 247, .y = 279, .w = 305, .h = 41, .behind = DrawContestScene, .pieces = [](int) {
                 if (G.AtkScore == G.DefScore) return;
                 // The lower score loses: an AtkScore of 3 against a DefScore of 5 names the
                 // attacker.
                 ui::PutGsName(259, 292, 2, G.AtkScore > G.DefScore ? G.DefFighter : G.AtkFighter);
                 ui::PrintInt(450, 292, G.HpLoss);
             }},
    /* 65 */ {.x = 325, .y = 279, .w = 149, .h = 41, .behind = DrawContestScene},
    /* 66 */ {.x = 262, .y = 279, .w = 275, .h = 41, .behind = DrawContestScene, .pieces = FighterOut},
    /* 67 */ {.x = 262, .y = 279, .w = 275, .h = 41, .behind = DrawContestScene, .pieces = FighterOut},
    /* 68 */ {.x = 277, .y = 279, .w = 245, .h = 41, .behind = DrawContestScene},
    /* 69 */ {.x = 316, .y = 252, .w = 167, .h = 95, .behind = DrawWarScreen, .pieces = [](int) {
                 // Message 69 stands in a taller box, 95 high, with the attacking kingdom above
                 // and the defending one below.
                 ui::PutBelongTo(408, 266, 1, G.AtkKingdom);
                 ui::PutBelongTo(408, 319, 1, G.DefKingdom);
             }},
    /* 70 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = DrawWarScreen},
    /* 71 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = DrawWarScreen},
    /* 72 */ {.x = 274, .y = 279, .w = 251, .h = 41, .behind = DrawContestScene, .pieces = SkillUsed},
    /* 73 */ {.x = 274, .y = 279, .w = 251, .h = 41, .behind = DrawContestScene, .pieces = SkillUsed},
    /* 74 */ {.x = 235, .y = 279, .w = 329, .h = 41, .pieces = [](int) {
                 ui::PutBelongTo(247, 292, 2, G.DefKingdom);
                 ui::PutBelongTo(423, 292, 2, G.AtkKingdom);
             }},
    /* 75 */ {.x = 274, .y = 267, .w = 251, .h = 65, .pieces = [](int) {
                 // The 65-high boxes print on row 281 instead of row 292.
                 ui::PrintReal(282, 281, G.Year);
                 ui::PrintInt(345, 281, G.Month);
                 ui::PutBelongTo(405, 281, 2, G.DefKingdom);
             }},
    /* 76 */ {.x = 277, .y = 279, .w = 245, .h = 41, .pieces = [](int) {
                 ui::PutBelongTo(289, 292, 2, G.TurnKingdom);
                 ui::PutBelongTo(369, 292, 2, G.AllyTarget);
             }},
    /* 77 */ {.x = 349, .y = 279, .w = 101, .h = 41, .behind = DefendTeamWindow, .restoresHover = true},
    /* 78 */ {.x = 349, .y = 279, .w = 101, .h = 41},
    /* 79 */ {.x = 349, .y = 279, .w = 101, .h = 41},
    /* 80 */ {.x = 286, .y = 279, .w = 227, .h = 41, .behind = StartBackground},
    /* 81 */ {.x = 349, .y = 279, .w = 101, .h = 41},
    /* 82 */ {.x = 241, .y = 267, .w = 317, .h = 65, .behind = MapAlone, .pieces = [](int) {
                 ui::PrintReal(252, 281, G.Year);
                 ui::PrintInt(310, 281, G.Month);
                 ui::PutBelongTo(368, 281, 2, G.PlayerKingdom);
                 ui::PutGsName(464, 281, 2, G.PlayerKing);
             }},
    /* 83 */ {.x = 253, .y = 267, .w = 293, .h = 65, .behind = MapAlone, .pieces = [](int) {
                 ui::PutGsName(265, 281, 2, G.PlayerKing);
             }},
    /* 84 */ {.x = 253, .y = 267, .w = 293, .h = 65, .behind = MapAlone},
    /* 85 */ {.x = 253, .y = 267, .w = 293, .h = 65, .behind = MapAlone},
    /* 86 */ {.x = 253, .y = 267, .w = 293, .h = 65, .behind = MapAlone},
    /* 87 */ {.x = 241, .y = 255, .w = 317, .h = 89, .behind = MapAlone, .pieces = [](int) {
                 ui::PutGsName(317, 292, 2, G.PlayerKing);
             }},
    /* 88 */ {.x = 241, .y = 267, .w = 317, .h = 65, .behind = MapAlone, .pieces = [](int) {
                 ui::PutGsName(461, 281, 2, G.PlayerKing);
             }},
    /* 89 */ {.x = 301, .y = 267, .w = 197, .h = 65, .behind = MapAlone},
    /* 90 */ {.x = 268, .y = 267, .w = 263, .h = 65, .behind = MapAlone},
};
// clang-format on
static_assert(std::size(kMessageRows) == kMessages + 1);

}  // namespace

void ShowMsgBox() {
    // MsgBoxDone is the loop's only exit flag; the button and the timeout both set it.
    G.MsgBoxDone = 0;
    Pause100ms();
    // The clock is read after the opening pause, so a timeout counts from the first frame.
    G.DelayStart = ui::ClockSeconds();
    long timeout = 0;
    while (G.MsgBoxDone == 0) {
        const int id = G.MsgBoxId;
        // A number without a message shows the in-game screen alone and still waits.
        const Message& m = kMessageRows[id >= 1 && id <= kMessages ? id : 0];
        // Each frame draws the whole screen again, then the scene under the box, then the box and
        // its pieces, then makes one page copy.
        RefreshMainScreen();
        if (m.behind) m.behind();
        if (m.w != 0) {
            // The box picture is PicMsgBox at the message number, its source (0,0)-(w,h) drawn at
            // (x,y).
            ui::PutIn({m.x, m.y, m.x + m.w, m.y + m.h}, G.PicMsgBox[id]);
            if (m.pieces) m.pieces(id);
            // An entry with a w of 0 leaves timeout as it was, which is 0 when no box has been
            // drawn yet.
            timeout = m.timeoutMs;
        }
        rt_screen_copy();
        // A left button seen down closes the box at once; the loop does not wait for its release,
        // and the closing pause follows.
        if (rt_mouse_button(1)) {
            G.MsgBoxDone = 1;
            if (m.restoresHover) G.HoverOn = 1;
            // MsgBoxId goes back to 0 on both ways out.
            G.MsgBoxId = 0;
        }
        // Messages 40 and 41 close after 300 and 800 ms even without a press; restoresHover is not
        // applied on this path.
        if (timeout != 0 && ui::MsSinceDelayStart() >= timeout) {
            G.MsgBoxId = 0;
            G.MsgBoxDone = 1;
        }
    }
    // The closing pause comes after the box is gone, on either way out.
    Pause100ms();
}
