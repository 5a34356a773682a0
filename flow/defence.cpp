// The player defends a city against a computer kingdom: the attack announced, up to three
// defenders picked (no cost, no way to refuse), the battle on the war screen, then either the
// attacker's turn ends or, with the last city gone, the game is lost.
#include "flow/battle.h"
#include "flow/defence.h"
#include "flow/steps.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

void FillDefenceList() {
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = 0;
    G.PickCount = 0;
    for (int i = 1; i <= kGeSha; ++i) G.GeShaList[i] = {};
    G.ListFirst = G.ListLast = G.ListCount = G.ListSel = 0;
    for (int g = 1; g <= kGeSha; ++g) {
        const GeShaRecord& s = G.GeSha[g];
        if (s.Adult == 1 && s.Kingdom == G.PlayerKingdom && s.ActedThisTurn == 0) {
            ++G.ListCount;
            G.GeShaList[G.ListCount].Id = static_cast<Int>(g);
        }
    }
    G.ListFirst = 1;
    G.ListLast = G.ListCount < 11 ? G.ListCount : 10;
}

// Takes a picked row back; the remaining picks close up in their order. A row whose GeSha
// sits in no slot only loses its mark.
void TakeBack(ListEntry& row) {
    G.UnpickSlot = 0;
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] == row.Id) G.UnpickSlot = static_cast<Int>(s);
    row.Picked = 0;
    if (G.UnpickSlot == 0) return;
    for (int s = 1; s <= 3; ++s) G.PickTeamCopy[s] = 0;
    int next = 1;
    for (int s = 1; s <= 3; ++s)
        if (G.PickTeam[s] != 0 && s != G.UnpickSlot) G.PickTeamCopy[next++] = G.PickTeam[s];
    for (int s = 1; s <= 3; ++s) G.PickTeam[s] = G.PickTeamCopy[s];
    --G.PickCount;
}

// The team window until at least one defender is confirmed.
void PickDefenders() {
    for (;;) {
        RefreshMainScreen();
        DrawDefendTeamWin();
        rt_screen_copy();
        G.HoverOn = 1;
        if (!rt_mouse_button(1)) continue;

        if (MouseIn(geo::kDefendOk)) {
            if (G.PickCount < 1) continue;
            Pause100ms();
            for (int s = 1; s <= 3; ++s) G.DefTeam[s] = G.PickTeam[s];
            G.DefAlive = G.PickCount;
            return;
        }
        if (MouseIn(geo::kTeamUpArrow)) {
            if (G.ListFirst > 1) {
                Pause100ms();
                --G.ListFirst;
                --G.ListLast;
            }
            continue;
        }
        if (MouseIn(geo::kTeamDownArrow)) {
            if (G.ListLast < G.ListCount) {
                Pause100ms();
                ++G.ListFirst;
                ++G.ListLast;
            }
            continue;
        }
        if (G.ListSel < 1 || G.ListSel > G.ListCount) continue;
        ListEntry& row = G.GeShaList[G.ListSel];
        if (row.Picked == 0) {
            if (G.PickCount >= 3) {
                G.MsgBoxId = 77;
                ShowMsgBox();
                continue;
            }
            Pause150ms();
            ++G.PickCount;
            G.PickTeam[G.PickCount] = row.Id;
            row.Picked = 1;
        } else {
            Pause150ms();
            TakeBack(row);
        }
    }
}

}  // namespace

void DefendBattle() {
    G.DialogId = 58;
    ShowDialog();
    FillDefenceList();

    if (G.ListCount == 0) {
        // Nobody could be picked, so the city falls without a battle, exactly as an undefended
        // city falls to a computer attacker.
        for (int s = 1; s <= 3; ++s) G.DefTeam[s] = 0;
        G.DefAlive = 0;
        ResolveBattleAuto();
    } else {
        PickDefenders();
        FadeMapToWar();
        RunPlayerBattle();
    }

    const bool lostAll = G.DefAlive == 0 && G.Kingdom[G.PlayerKingdom].CityCount <= 0;
    NextStep = lostAll ? Step::GameOver : Step::EndOfTurn;
}

// The player's kingdom has fallen: no save is written and the tables stay as they are until a
// new game or a load replaces them.
void GameOverStep() {
    G.MsgBoxId = 81;
    ShowMsgBox();
    G.FadeScreen = 1;
    FadeOutScreen();
    NextStep = Step::StartMenu;
}
