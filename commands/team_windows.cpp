// The pick lists of a battle team: the attack team window over a bare map, and the defence
// team window over the in-game screen. Picked rows are pink; the text colour is white again
// whenever a window returns.
#include "commands/team_windows.h"

#include "flow/battle.h"
#include "interface/interface.h"
#include "state/routines.h"
#include "war/war_draw.h"

namespace team {

void DrawRow(int g, int y, int set) {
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

}  // namespace team

namespace {

// What the two windows share: the window picture, the arrows, the highlight bar under the
// pointer (only while the window follows it) and the rows, pink for a picked row.
void DrawTeamWindow(Pic window) {
    if (G.HoverOn == 1) G.ListSel = 0;
    war::PutIn(geo::kTeamWin, window);
    const bool scrolls = G.ListCount >= 11;
    if (scrolls && G.ListFirst >= 2) war::PutIn(geo::kTeamUpArrow, G.PicUpArrow);
    if (scrolls && G.ListLast < G.ListCount) war::PutIn(geo::kTeamDownArrow, G.PicDownArrow);

    if (G.HoverOn == 1) {
        for (int k = 0; k < geo::kTeamWinRows; ++k) {
            const Rect box = geo::TeamWinBox(k);
            if (MouseIn(box) && G.ListCount >= k + 1) {
                G.ListSel = static_cast<Int>(G.ListFirst + k);
                war::PutIn(box, G.PicCmd4Bar);
            }
        }
    }

    const int first = scrolls ? G.ListFirst : 1;
    const int last = scrolls ? G.ListLast : G.ListCount;
    for (int p = first; p <= last; ++p) {
        const int k = p - first;
        if (p < 1 || p > kGeSha || k >= geo::kTeamWinRows) continue;
        const ListEntry& row = G.GeShaList[p];
        if (!IsGeSha(row.Id)) continue;
        const bool picked = row.Picked == 1;
        if (picked) team::SetPink();
        else team::SetWhite();
        team::DrawRow(row.Id, geo::TeamWinRowTop(k), picked ? 2 : 1);
    }
    team::SetWhite();
}

}  // namespace

// The bare map behind it: no kingdom panel, no command buttons and no marks.
void DrawAttackTeamWin() {
    PollMouse();
    war::DrawMapWithFlags();
    DrawSeasonBar();
    DrawTeamWindow(G.PicCmd4Win1);
}

void DrawDefendTeamWin() { DrawTeamWindow(G.PicCmd4Win3); }
