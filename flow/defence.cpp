// The player defends a city against a computer kingdom: the attack announced, up to three
// defenders picked (no cost, no way to refuse), the battle on the war screen, then either the
// attacker's turn ends or, with the last city gone, the game is lost.
#include "flow/defence.h"

#include "flow/steps.h"
#include "flow/team_picks.h"
#include "state/routines.h"
#include "state/state.h"
#include "war/geometry.h"

namespace {

// The team window until at least one defender is confirmed.
void PickDefenders() {
    for (;;) {
        ui::ShowListFrame(geo::kDefendTeamWin);
        if (!rt_mouse_button(1)) continue;
        const ui::ListPress press = ui::PressList(geo::kDefendTeamWin, G.PickCount >= 1);
        if (press == ui::ListPress::Confirm) {
            for (int s = 1; s <= 3; ++s) G.DefTeam[s] = G.PickTeam[s];
            G.DefAlive = G.PickCount;
            return;
        }
        if (press != ui::ListPress::Row) continue;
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
            TakeBackPick(row);
        }
    }
}

}  // namespace

void DefendBattle() {
    G.DialogId = 58;
    ShowDialog();
    FillTeamPickList();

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
