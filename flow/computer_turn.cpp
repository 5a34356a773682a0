// A computer kingdom's turn: one fixed sequence of work, offers, recruiting, study and an
// attack, every decision a fresh roll. The rolls are drawn in a fixed order, each before the
// tests that follow it, so a game replays the same from the same seed.
#include "flow/defence.h"
#include "flow/steps.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "state/rules.h"
#include "state/state.h"

namespace {

using ui::Dialog;
using ui::Message;

void Work() {
    const int tk = G.TurnKingdom;
    // The city draw below can only end on a city of the kingdom.
    int owned = 0;
    for (int c = 1; c <= kCities; ++c)
        if (G.City[c].Owner == tk) ++owned;
    if (owned == 0) return;

    KingdomRecord& kingdom = G.Kingdom[tk];
    for (int g = 1; g <= kGeSha; ++g) {
        GeShaRecord& s = G.GeSha[g];
        if (s.Kingdom != tk) continue;
        G.PickedGeSha = static_cast<Int>(g);
        G.CityFound = 0;
        while (G.CityFound == 0) {
            G.PickedCity = RandomFromTo(1, kCities);
            if (G.City[G.PickedCity].Owner == tk) G.CityFound = 1;
        }

        // Each gain simply capped, with no message.
        const WorkYield yield = DrawWorkYield(g, G.PickedCity);
        kingdom.Money += yield.money;
        if (kingdom.Money > 99999) kingdom.Money = 99999;
        s.Hp = static_cast<Int>(s.Hp + yield.hp);
        if (s.Hp > 100) s.Hp = 100;
        s.Fatigue = static_cast<Int>(s.Fatigue + yield.fatigue);
        if (s.Fatigue > 100) s.Fatigue = 100;
    }
}

// The visiting king's loyalty to the player moves by the amount drawn, capped at 0 and 100;
// the message shows what was actually applied.
void MeetingOffer() {
    Dialog(57);
    G.MeetTarget = G.PlayerKingdom;
    const int king = G.Kingdom[G.TurnKingdom].King;
    if (ui::AskYesNo(DrawIfMeetingWin)) {
        Dialog(7);
        Dialog(8);
        Message(5);
        G.LoyaltyGain = RaiseLoyalty(king);
        if (G.LoyaltyGain != 0) Message(6);
    } else {
        Message(7);
        G.LoyaltyLoss = LowerLoyalty(king);
        if (G.LoyaltyLoss != 0) Message(8);
    }
}

bool FreeToAlly(int k) {
    return k != G.TurnKingdom && G.Kingdom[k].Alive == 1 && G.Kingdom[k].Ally == 0;
}

void AllianceOffer() {
    G.NoAllyTarget = 1;
    for (int k = 1; k <= kKingdoms; ++k)
        if (FreeToAlly(k)) G.NoAllyTarget = 0;
    if (G.NoAllyTarget != 0) return;

    G.AllyTargetFound = 0;
    while (G.AllyTargetFound == 0) {
        G.AllyTarget = RandomFromTo(1, kKingdoms);
        if (FreeToAlly(G.AllyTarget)) G.AllyTargetFound = 1;
    }

    if (G.AllyTarget == G.PlayerKingdom) {
        for (int d : {57, 36, 37, 38}) Dialog(d);
        if (ui::AskYesNo(DrawIfAsFriendWin)) {
            Dialog(39);
            Dialog(40);
            Message(38);
            MakeAlliance(G.AllyTarget, G.TurnKingdom);
        } else {
            for (int d : {41, 42, 43}) Dialog(d);
        }
        return;
    }
    G.AllyRoll = RandomFromTo(1, 100);
    if (G.AllyRoll <= 50) {
        Message(76);
        MakeAlliance(G.AllyTarget, G.TurnKingdom);
    }
}

void Recruit() {
    G.CpuRecruited = 0;
    for (int g = 1; g <= kGeSha && G.CpuRecruited == 0; ++g) {
        GeShaRecord& s = G.GeSha[g];
        if (s.Adult != 1 || s.Kingdom != 0) continue;
        G.CpuRecruitRoll = RandomFromTo(1, 100);
        if (G.CpuRecruitRoll <= 30) {
            G.CpuRecruited = 1;
            s.Kingdom = G.TurnKingdom;  // IdKind stays 0
            s.Met = 1;
            ++G.Kingdom[G.TurnKingdom].GeShaCount;
        }
    }
}

void Study() {
    KingdomRecord& kingdom = G.Kingdom[G.TurnKingdom];
    for (int g = 1; g <= kGeSha; ++g) {
        GeShaRecord& s = G.GeSha[g];
        if (s.Kingdom != G.TurnKingdom || s.Fatigue < 1 || kingdom.Money <= 3000) continue;
        G.CpuStudyRoll = RandomFromTo(1, 100);
        if (G.CpuStudyRoll <= 50) {
            s.Fatigue = static_cast<Int>(s.Fatigue - RandomFromTo(1, 10));
            if (s.Fatigue < 0) s.Fatigue = 0;
            kingdom.Money -= 80;
        }
    }
}

// The attack, once the dice have allowed it. Leaves NextStep where the turn goes on.
void Attack() {
    const int tk = G.TurnKingdom;
    G.CpuCanAttack = 0;
    for (int c = 1; c <= kCities; ++c)
        if (MayAttackFrom(tk, c)) G.CpuCanAttack = 1;
    if (G.CpuCanAttack == 0) return;

    G.AtkStartFound = 0;
    while (G.AtkStartFound == 0) {
        G.StartCity = RandomFromTo(1, kCities);
        if (MayAttackFrom(tk, G.StartCity)) G.AtkStartFound = 1;
    }
    G.AtkTargetFound = 0;
    while (G.AtkTargetFound == 0) {
        G.AtkNeighbourSlot = RandomFromTo(1, 6);
        const int n = G.City[G.StartCity].Neighbour[G.AtkNeighbourSlot];
        if (MayAttack(tk, n)) {
            G.TargetCity = static_cast<Int>(n);
            G.AtkTargetFound = 1;
        }
    }

    G.AtkKingdom = static_cast<Int>(tk);
    G.DefKingdom = G.City[G.TargetCity].Owner;
    G.AtkAlive = DrawComputerTeam(G.AtkTeam, G.AtkKingdom);
    G.Kingdom[tk].Money -= 500.0 * G.AtkAlive;
    Message(44);

    if (G.DefKingdom == 0) {
        Message(45);
        TakeCity(tk, G.TargetCity);
        return;
    }
    if (G.DefKingdom == G.PlayerKingdom) {
        DefendBattle();
        return;
    }
    G.DefAlive = DrawComputerTeam(G.DefTeam, G.DefKingdom);
    ResolveBattleAuto();
}

}  // namespace

void ComputerTurn() {
    if (G.TurnMsgPending == 1) {
        Message(40);
        G.TurnMsgPending = 0;
    }

    Work();

    G.CpuDice = RandomFromTo(1, 100);
    if (G.CpuDice <= 5) MeetingOffer();

    G.CpuDice = RandomFromTo(1, 100);
    if (G.CpuDice <= 5 && G.Kingdom[G.TurnKingdom].Ally == 0) AllianceOffer();

    G.CpuDice = RandomFromTo(1, 100);
    if (G.CpuDice <= 20) Recruit();

    Study();

    NextStep = Step::EndOfTurn;
    G.CpuDice = RandomFromTo(1, 100);
    if (G.CpuDice <= 33 && G.Kingdom[G.TurnKingdom].Money > 2800)
        Attack();  // the defence may end the game
}
