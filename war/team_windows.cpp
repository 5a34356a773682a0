// The lists of a battle team: the attack team window over a bare map, the defence team window
// over the in-game screen, and the fighter list of a pairing on the war screen. They share the
// row of a team member: name, age, loyalty, health, fatigue, three abilities and the nine
// contest-skill icons. Picked rows are pink; the text colour is white again whenever a window
// returns.
#include "state/routines.h"
#include "war/war_draw.h"

namespace {

bool IsGeSha(int g) { return g >= 1 && g <= kGeSha; }
bool Fit(int g) { return IsGeSha(g) && G.GeSha[g].Hp >= 1; }

// One team member's row with its top at y, in the text colour set now and the name and icon
// pictures of colour set `set`. The player's king shows two dashes for her loyalty.
void DrawTeamRow(int g, int y, int set) {
    const geo::TeamColumns& c = geo::kTeamCols;
    const GeShaRecord& s = G.GeSha[g];
    war::PutSized(c.name, y, G.PicGsName[set][g], geo::kTeamNameW, geo::kTeamNameH);
    ui::PrintInt(c.age, y, s.Age);
    if (g != G.PlayerKing) ui::PrintInt(c.loyalty, y, s.Loyalty);
    if (g == G.PlayerKing) rt_print_string(c.kingDashes, y, "--");
    ui::PrintInt(c.hp, y, s.Hp);
    ui::PrintInt(c.fatigue, y, s.Fatigue);
    ui::PrintReal(c.ability1, y, s.Ability[1]);
    ui::PrintReal(c.ability2, y, s.Ability[2]);
    ui::PrintReal(c.ability3, y, s.Ability[3]);
    for (int k = 1; k <= 9; ++k) {
        // Only a flag of 1 shows the skill as had; the icon table holds 0 and 1.
        const int had = s.Skill[k] == 1 ? 1 : 0;
        war::PutSized(c.skill1 + c.skillStep * (k - 1), y, G.PicStudy[set][had], geo::kSkillIconW,
                      geo::kSkillIconH);
    }
}

void DrawTeamWindow(const ui::ListWindow& w) {
    ui::DrawList(w, G.GeShaList.kHi, [](int q, int y) {
        const ListEntry& row = G.GeShaList[q];
        if (!IsGeSha(row.Id)) return;
        const bool picked = row.Picked == 1;
        if (picked) ui::SetPink();
        else ui::SetWhite();
        DrawTeamRow(row.Id, y, picked ? 2 : 1);
    });
    ui::SetWhite();
}

// The rows are the fit members ShownTeam holds, packed; ListSel is the row under the pointer.
void DrawFighterList(const Table<Int, 3>& team) {
    PollMouse();
    DrawWarScreen();
    G.ListCount = 0;
    for (int s = 1; s <= 3; ++s)
        if (Fit(team[s])) ++G.ListCount;
    ui::DrawList(geo::kFighterListWin, G.ShownTeam.kHi, [](int q, int y) {
        if (!Fit(G.ShownTeam[q])) return;
        war::SetWhiteText();
        DrawTeamRow(G.ShownTeam[q], y, 1);
    });
}

}  // namespace

// The bare map behind it: no kingdom panel, no command buttons and no marks.
void DrawAttackTeamWin() {
    PollMouse();
    war::DrawMapWithFlags();
    DrawSeasonBar();
    DrawTeamWindow(geo::kAttackTeamWin);
}

void DrawDefendTeamWin() { DrawTeamWindow(geo::kDefendTeamWin); }

void DrawAttackTeamList() { DrawFighterList(G.AtkTeam); }
void DrawDefendTeamList() { DrawFighterList(G.DefTeam); }
