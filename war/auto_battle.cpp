// A battle between two computer kingdoms, fought out without frames: only its outcome is shown.
#include "state/routines.h"
#include "state/rules.h"
#include "state/state.h"

namespace {

// A pairing whose two fighters tie this many rounds in a row cannot end (both powers at 0 or
// below); the attack is then given up as repelled.
constexpr int kTieCap = 1000;

// Slots are drawn until one holds a fit member; the caller has made sure one does.
Int DrawFighter(const Table<Int, 3>& team) {
    for (;;) {
        const int s = RandomFromTo(1, 3);
        if (IsFit(team[s])) return team[s];
    }
}

// The ability narrowed to single precision, then rounded half to even; fatigue plays no part.
Int Power(int g) {
    return RoundToInt(static_cast<double>(static_cast<float>(G.GeSha[g].Ability[G.ContestStat])));
}

// Low rolls win.
Int Grade(int roll, Int power) {
    const double p = power;
    if (roll >= 1 && roll < p * 5 / 10) return 15;
    if (roll >= p * 5 / 10 && roll < p * 8 / 10) return 10;
    if (roll >= p * 8 / 10 && roll <= p) return 5;
    return 1;
}

// Lowers a fighter's health by the loss; true when she is out.
bool Hurt(int g, int loss) {
    GeShaRecord& s = G.GeSha[g];
    s.Hp = static_cast<Int>(s.Hp - loss);
    if (s.Hp > 0) return false;
    s.Hp = 0;
    return true;
}

// One pairing: a new ability, two fighters drawn, rounds until one of them is out. False when
// the pair can only tie.
bool FightPairing() {
    G.ContestStat = RandomFromTo(1, 3);
    G.AtkFighter = DrawFighter(G.AtkTeam);
    G.DefFighter = DrawFighter(G.DefTeam);
    int ties = 0;
    for (;;) {
        G.AtkScore = Grade(RandomFromTo(1, 100), Power(G.AtkFighter));
        G.DefScore = Grade(RandomFromTo(1, 100), Power(G.DefFighter));
        bool out = false;
        if (G.AtkScore > G.DefScore) {
            out = Hurt(G.DefFighter, G.AtkScore - G.DefScore);
            if (out) --G.DefAlive;
        } else if (G.DefScore > G.AtkScore) {
            out = Hurt(G.AtkFighter, G.DefScore - G.AtkScore);
            if (out) --G.AtkAlive;
        }
        GainFatigue(G.AtkFighter);
        GainFatigue(G.DefFighter);
        if (out) return true;
        ties = G.AtkScore == G.DefScore ? ties + 1 : 0;
        if (ties >= kTieCap) return false;
    }
}

}  // namespace

void ResolveBattleAuto() {
    // The counters follow the fit members actually placed, so a fighter draw always has one.
    G.AtkAlive = FitMembers(G.AtkTeam);
    G.DefAlive = FitMembers(G.DefTeam);
    while (G.AtkAlive >= 1 && G.DefAlive >= 1) {
        if (!FightPairing()) G.AtkAlive = 0;
    }

    // Nobody on either side takes no city: the attack simply fails.
    if (G.AtkAlive == 0) {
        G.MsgBoxId = 74;
        ShowMsgBox();
    } else if (G.DefAlive == 0) {
        G.MsgBoxId = 45;
        ShowMsgBox();
        if (TakeCity(G.AtkKingdom, G.TargetCity)) {
            G.MsgBoxId = 75;
            ShowMsgBox();
        }
    }
    ReviveTeams();
}
