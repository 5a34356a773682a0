// Command 4, the attack: the city to attack from and the city attacked, picked on the map,
// then up to three GeSha at 500 money each. An unowned city is taken at once; an owned one is
// fought over in the contest battle. Until the team is confirmed every step can be left
// without cost.
#include "flow/team_picks.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "state/rules.h"
#include "war/geometry.h"

namespace {

using ui::Dialog;
using ui::Message;

constexpr int kCostPerGeSha = 500;

// The start city; false when the player backs out to the turn with the right button.
bool PickStartCity() {
    for (;;) {
        PickStartPoint();
        rt_screen_copy();
        G.HoverOn = 1;
        if (rt_mouse_button(1) && IsCity(G.StartCity)) return true;  // at once, no pause
        if (rt_mouse_button(2)) {
            Pause100ms();
            return false;
        }
    }
}

// The target city; false when the right button goes back to the start-city pick.
bool PickTargetCity() {
    for (;;) {
        PickAtkPoint();
        rt_screen_copy();
        G.HoverOn = 1;
        if (rt_mouse_button(1) && IsCity(G.TargetCity)) {
            Pause100ms();
            return true;
        }
        if (rt_mouse_button(2)) {
            Pause100ms();
            G.StartCity = 0;
            G.TargetCity = 0;
            return false;
        }
    }
}

// The pick list, with nothing to pay yet.
void FillTeamList() {
    FillTeamPickList();
    G.AtkCost = 0;
}

void PickRow(ListEntry& row) {
    if (G.PickCount >= 3) {
        Message(43);
        return;
    }
    Pause150ms();
    if (G.Kingdom[G.TurnKingdom].Money < kCostPerGeSha * (G.PickCount + 1)) {
        Message(42);
        return;
    }
    ++G.PickCount;
    G.PickTeam[G.PickCount] = row.Id;
    row.Picked = 1;
    G.AtkCost = static_cast<Int>(kCostPerGeSha * G.PickCount);
}

// Takes a pick back and closes the gap, the later picks moving up in their order. A row
// marked picked whose GeSha is in no slot only loses its mark.
void UnpickRow(ListEntry& row) {
    Pause150ms();
    if (TakeBackPick(row)) G.AtkCost = static_cast<Int>(G.AtkCost - kCostPerGeSha);
}

// The attack team window; false when it is cancelled.
bool ChooseTeam() {
    const ui::ListWindow& w = geo::kAttackTeamWin;
    for (;;) {
        w.draw();  // over its own bare map
        rt_screen_copy();
        G.HoverOn = 1;
        if (!rt_mouse_button(1)) continue;
        switch (ui::PressList(w, G.PickCount >= 1)) {
            case ui::ListPress::Confirm: return true;
            case ui::ListPress::Cancel: return false;
            case ui::ListPress::Row: {
                ListEntry& row = G.GeShaList[G.ListSel];
                if (row.Picked == 0)
                    PickRow(row);
                else
                    UnpickRow(row);
                break;
            }
            case ui::ListPress::None: break;
        }
    }
}

}  // namespace

void Cmd4Attack() {
    for (;;) {
        if (!PickStartCity()) return;
        if (PickTargetCity()) break;
    }
    FillTeamList();
    if (!ChooseTeam()) return;

    // From here the money and the GeSha are spent, whatever comes of it.
    Message(44);
    G.Kingdom[G.TurnKingdom].Money -= G.AtkCost;
    for (int s = 1; s <= 3; ++s)
        if (IsGeSha(G.PickTeam[s])) G.GeSha[G.PickTeam[s]].ActedThisTurn = 1;

    if (G.City[G.TargetCity].Owner == 0) {
        Message(45);
        TakeCity(G.TurnKingdom, G.TargetCity);
        G.CmdDone[4] = 1;
        G.CmdEnabled[4] = 0;
        RefreshMainScreen();
        rt_screen_copy();
        return;
    }

    for (int s = 1; s <= 3; ++s) G.AtkTeam[s] = G.PickTeam[s];
    G.AtkAlive = G.PickCount;
    G.AtkKingdom = G.TurnKingdom;
    G.DefKingdom = G.City[G.TargetCity].Owner;
    G.DefAlive = DrawComputerTeam(G.DefTeam, G.DefKingdom);
    FadeMapToWar();
    RunPlayerBattle();
}
