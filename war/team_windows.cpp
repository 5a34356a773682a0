// The lists of a battle team: the attack team window over a bare map, the defence team window
// over the in-game screen, and the fighter list of a pairing on the war screen. They share the
// row of a team member: name, age, loyalty, health, fatigue, three abilities and the nine
// contest-skill icons. Picked rows are pink; the text colour is white again whenever a window
// returns.
#include "interface/interface.h"
#include "state/routines.h"
#include "state/rules.h"
#include "war/geometry.h"

namespace {

// One team member's row with its top at y, in the text colour set now and the name and icon
// pictures of colour set `set`. The player's king shows two dashes for her loyalty.
void DrawTeamRow(int g, int y, int set) {
    const geo::TeamColumns& c = geo::kTeamCols;
    const GeShaRecord& s = G.GeSha[g];
    ui::PutGsName(c.name, y, set, g);
    ui::PrintInt(c.age, y, s.Age);
    if (g != G.PlayerKing) ui::PrintInt(c.loyalty, y, s.Loyalty);
    if (g == G.PlayerKing) rt_print_string(c.kingDashes, y, "--");
    ui::PrintInt(c.hp, y, s.Hp);
    ui::PrintInt(c.fatigue, y, s.Fatigue);
    ui::PrintReal(c.ability1, y, s.Ability[1]);
    ui::PrintReal(c.ability2, y, s.Ability[2]);
    ui::PrintReal(c.ability3, y, s.Ability[3]);
    for (int k = 1; k <= 9; ++k)
        ui::PutSkillIcon(c.skill1 + c.skillStep * (k - 1), y, set, s.Skill[k]);
}

void DrawTeamWindow(const ui::ListWindow& w) {
    ui::DrawList(w, G.GeShaList.kHi, [](int q, int y) {
        const ListEntry& row = G.GeShaList[q];
        if (!IsGeSha(row.Id)) return;
        const bool picked = row.Picked == 1;
        if (picked)
            ui::SetPinkText();
        else
            ui::SetWhiteText();
        DrawTeamRow(row.Id, y, picked ? 2 : 1);
    });
    ui::SetWhiteText();
}

// The rows are the fit members ShownTeam holds, packed; ListSel is the row under the pointer.
void DrawFighterList(const Table<Int, 3>& team) {
    PollMouse();
    DrawWarScreen();
    G.ListCount = 0;
    for (int s = 1; s <= 3; ++s)
        if (IsFit(team[s])) ++G.ListCount;
    ui::DrawList(geo::kFighterListWin, G.ShownTeam.kHi, [](int q, int y) {
        if (!IsFit(G.ShownTeam[q])) return;
        ui::SetWhiteText();
        DrawTeamRow(G.ShownTeam[q], y, 1);
    });
}

}  // namespace

// The bare map behind it: no kingdom panel, no command buttons and no marks.
void DrawAttackTeamWin() {
    PollMouse();
    DrawMapBase();
    DrawSeasonBar();
    DrawTeamWindow(geo::kAttackTeamWin);
}

void DrawDefendTeamWin() { DrawTeamWindow(geo::kDefendTeamWin); }

void DrawAttackTeamList() { DrawFighterList(G.AtkTeam); }
void DrawDefendTeamList() { DrawFighterList(G.DefTeam); }
