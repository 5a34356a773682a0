// The contest battle the player fights in person, attacking (command 4) or defending one of
// his cities. One procedure serves both: the player holds the attacking side when the
// attacking kingdom is his, the defending side otherwise, and only which side he holds
// changes. It runs pairings of one fighter from each side until a side has nobody fit left.
#include "flow/battle.h"

#include <cmath>

#include "flow/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "state/rules.h"

namespace {

using ui::Dialog;
using ui::Message;

Table<Int, 3>& PlayerTeam() { return PlayerAttacks() ? G.AtkTeam : G.DefTeam; }
Table<Int, 3>& ComputerTeam() { return PlayerAttacks() ? G.DefTeam : G.AtkTeam; }
Int& PlayerFighter() { return PlayerAttacks() ? G.AtkFighter : G.DefFighter; }
Int& ComputerFighter() { return PlayerAttacks() ? G.DefFighter : G.AtkFighter; }
Int& PlayerScore() { return PlayerAttacks() ? G.AtkScore : G.DefScore; }
Int& ComputerScore() { return PlayerAttacks() ? G.DefScore : G.AtkScore; }
Int PlayerSkillBtn() { return PlayerAttacks() ? G.AtkSkillBtn : G.DefSkillBtn; }
Int ComputerSkillBtn() { return PlayerAttacks() ? G.DefSkillBtn : G.AtkSkillBtn; }

void DrawPlayerActBar() {
    if (PlayerAttacks())
        DrawAtkActBar();
    else
        DrawDefActBar();
}

void DrawFightIcon() { ui::Put(G.FightIconX, geo::kIconY, G.PicFightIcon, geo::kFightIcon); }

Real Ability(int g, int stat) { return stat >= 1 && stat <= 3 ? G.GeSha[g].Ability[stat] : 0.0; }

// The loser of the round loses the difference, never more than the health she has.
void TakeHealth(int g, int difference) {
    if (!IsGeSha(g)) return;
    Int& hp = G.GeSha[g].Hp;
    G.HpLoss = static_cast<Int>(hp < difference ? hp : difference);
    hp = static_cast<Int>(hp - G.HpLoss);
}

// The player picks his fighter from the fit members of his team; the computer draws one of
// its own fit members. Both teams hold at least one (the caller has checked).
void ChooseFighters() {
    G.ContestStat = RandomFromTo(1, 3);
    Dialog(43 + G.ContestStat);

    for (int s = 1; s <= 3; ++s) G.ShownTeam[s] = 0;
    int shown = 0;
    for (int s = 1; s <= 3; ++s)
        if (IsFit(PlayerTeam()[s])) G.ShownTeam[++shown] = PlayerTeam()[s];

    for (;;) {
        PollMouse();
        DrawWarScreen();
        if (PlayerAttacks())
            DrawAttackTeamList();
        else
            DrawDefendTeamList();
        rt_screen_copy();
        G.HoverOn = 1;
        if (rt_mouse_button(1) && G.ListSel >= 1 && G.ListSel <= 3 &&
            IsFit(G.ShownTeam[G.ListSel])) {
            PlayerFighter() = G.ShownTeam[G.ListSel];
            break;
        }
    }

    Int& found = PlayerAttacks() ? G.DefFighterFound : G.AtkFighterFound;
    Int& slot = PlayerAttacks() ? G.DefFighterSlot : G.AtkFighterSlot;
    found = 0;
    while (found == 0) {
        slot = RandomFromTo(1, 3);
        if (IsFit(ComputerTeam()[slot])) {
            ComputerFighter() = ComputerTeam()[slot];
            found = 1;
        }
    }

    G.AtkPose = 0;
    G.DefPose = 0;
    DrawContestScene();
    rt_screen_copy();
    Pause1500ms();
}

// The icon runs along the bar one pixel per IconStepTime, at most one pixel a frame (a slow
// frame is not caught up), until the player holds the button over the stop rectangle.
void RunActionBar() {
    G.SweetZoneX = RandomFromTo(302, 434);
    G.IconStepTimer = ui::ClockSeconds();
    G.FightIconX = geo::kIconFirstX;
    G.FightIconY = geo::kIconY;
    for (;;) {
        PollMouse();
        DrawContestScene();
        DrawPlayerActBar();
        DrawWarTooltips();
        // The absolute difference: past midnight the clock starts again from 0 and the icon
        // keeps running.
        if (std::fabs(ui::ClockSeconds() - G.IconStepTimer) >= G.IconStepTime) {
            G.FightIconX = static_cast<Int>(G.FightIconX + 1);
            if (G.FightIconX > geo::kIconLastX) G.FightIconX = geo::kIconFirstX;
            G.IconStepTimer = ui::ClockSeconds();
        }
        DrawFightIcon();
        rt_screen_copy();
        if (rt_mouse_button(1) && MouseIn(geo::kStopButton)) return;
    }
}

// One round between the two fighters; true while both can fight on.
bool FightRound() {
    G.AtkSkillBtn = 0;
    G.DefSkillBtn = 0;
    const int player = PlayerFighter();
    if (IsGeSha(player)) {
        const Real fatigue = G.GeSha[player].Fatigue;
        G.IconStepTime = (100 - fatigue) * Ability(player, G.ContestStat) / 250000;
    }

    G.ContestTopic = RandomFromTo(1, 3);
    const int k = 3 * (G.ContestStat - 1) + G.ContestTopic;
    if (k >= 1 && k <= 9) {
        if (IsGeSha(G.AtkFighter) && G.GeSha[G.AtkFighter].Skill[k] == 1)
            G.AtkSkillBtn = static_cast<Int>(k);
        if (IsGeSha(G.DefFighter) && G.GeSha[G.DefFighter].Skill[k] == 1)
            G.DefSkillBtn = static_cast<Int>(k);
    }
    Dialog(46 + k);

    RunActionBar();

    const Int pose = G.ContestStat == 1 ? G.ContestTopic : static_cast<Int>(G.ContestStat + 2);
    G.AtkPose = pose;
    G.DefPose = pose;
    PollMouse();
    DrawContestScene();
    DrawPlayerActBar();
    DrawFightIcon();
    rt_screen_copy();
    Pause1500ms();

    GradePlayerStop();
    ComputeOpponentPower();
    ComputerScore() = RandomFromTo(1, 100);
    G.ScoreDone = 0;
    GradeComputerRoll();

    if (G.AtkSkillBtn != 0) Message(72);
    Message(44 + 2 * k);
    if (G.DefSkillBtn != 0) Message(73);
    Message(45 + 2 * k);

    GainFatigue(G.AtkFighter);
    GainFatigue(G.DefFighter);

    if (G.AtkScore > G.DefScore) {
        TakeHealth(G.DefFighter, G.AtkScore - G.DefScore);
        Message(64);
    } else if (G.AtkScore < G.DefScore) {
        TakeHealth(G.AtkFighter, G.DefScore - G.AtkScore);
        Message(64);
    } else {
        Message(65);
    }

    const bool atkOut = !IsFit(G.AtkFighter);
    const bool defOut = !atkOut && !IsFit(G.DefFighter);
    if (!atkOut && !defOut) {
        G.AtkPose = 0;
        G.DefPose = 0;
        return true;
    }
    (atkOut ? G.AtkPose : G.DefPose) = 6;
    PollMouse();
    DrawContestScene();
    rt_screen_copy();
    Pause1500ms();
    Message(atkOut ? 66 : 67);
    Int& alive = atkOut ? G.AtkAlive : G.DefAlive;
    alive = static_cast<Int>(alive - 1);
    if (alive > 0) Message(68);
    return false;
}

// In attack, whatever the outcome, the attack is spent for this turn.
void MarkAttackUsed() {
    G.CmdDone[4] = 1;
    G.CmdEnabled[4] = 0;
}

void AttackersBeaten() {
    G.AtkAlive = 0;
    Dialog(56);
    Message(71);
    FadeWarToMap();
    ReviveTeams();
    Message(74);
    if (PlayerAttacks()) MarkAttackUsed();
}

// The order matters: the fade shows the city taken over the map as it was, and the fallen
// are revived before the city changes hands.
void DefendersBeaten() {
    G.DefAlive = 0;
    Dialog(56);
    Message(70);
    FadeWarToMap();
    ReviveTeams();
    if (TakeCity(G.AtkKingdom, G.TargetCity)) Message(75);  // the player hears of a fall
    if (PlayerAttacks()) {
        MarkAttackUsed();
        RefreshMainScreen();
        rt_screen_copy();
    }
}

}  // namespace

void GradePlayerStop() {
    const int d = G.FightIconX - G.SweetZoneX;
    int score;
    if (d < -5)
        score = 1;
    else if (d <= -1)
        score = 5;
    else if (d <= 2)
        score = 10;
    else if (d <= 4)
        score = 15;
    else if (d <= 7)
        score = 10;
    else if (d <= 12)
        score = 5;
    else
        score = 1;
    if (PlayerSkillBtn() != 0) score += score == 1 ? 2 : 3;
    PlayerScore() = static_cast<Int>(score);
}

void ComputeOpponentPower() {
    const int g = ComputerFighter();
    if (!IsGeSha(g)) {
        G.OpponentPower = 0;
        return;
    }
    // In the written order, each step a 64-bit real, the floor taken last.
    const Real fatigue = G.GeSha[g].Fatigue;
    const Real power = (100 - fatigue / 5) / 100 * Ability(g, G.ContestStat);
    G.OpponentPower = static_cast<Int>(static_cast<int64_t>(INT(power)));
}

void GradeComputerRoll() {
    Int& score = ComputerScore();
    const Real r = score;
    const Real p = G.OpponentPower;
    const bool skill = ComputerSkillBtn() != 0;
    // A low roll is good: the first rule that applies gives the grade.
    if (G.ScoreDone == 0 && r >= 8 * p / 10 && r <= p) {
        score = skill ? 8 : 5;
        G.ScoreDone = 1;
    }
    if (G.ScoreDone == 0 && r >= 5 * p / 10 && r < 8 * p / 10) {
        score = skill ? 13 : 10;
        G.ScoreDone = 1;
    }
    if (G.ScoreDone == 0 && r > 0 && r < 5 * p / 10) {
        score = skill ? 18 : 15;
        G.ScoreDone = 1;
    }
    if (G.ScoreDone == 0 && r > p) {
        score = skill ? 3 : 1;
        G.ScoreDone = 1;
    }
}

void RunPlayerBattle() {
    for (;;) {
        G.AtkAlive = FitMembers(G.AtkTeam);
        G.DefAlive = FitMembers(G.DefTeam);
        if (G.AtkAlive == 0) {
            AttackersBeaten();
            return;
        }
        if (G.DefAlive == 0) {
            DefendersBeaten();
            return;
        }
        ChooseFighters();
        while (FightRound()) {}
        // The next pass recounts both sides: a fighter who went out is no longer fit.
    }
}
