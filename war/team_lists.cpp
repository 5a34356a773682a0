// The fighter list of a pairing on the war screen: the members of the player's battle team
// still able to fight, one row each, from which he picks the next fighter. ListSel is the row
// under the pointer; the fighter is ShownTeam(ListSel).
#include "commands/team_windows.h"
#include "state/routines.h"
#include "state/rules.h"
#include "war/war_draw.h"

namespace {

void DrawFighterList(const Table<Int, 3>& team) {
    PollMouse();
    DrawWarScreen();
    if (G.HoverOn == 1) G.ListSel = 0;
    war::PutIn(geo::kFighterListWin, G.PicCmd4Win2);

    G.ListCount = 0;
    for (int s = 1; s <= 3; ++s)
        if (IsFit(team[s])) ++G.ListCount;

    if (G.HoverOn == 1) {
        for (int k = 1; k <= geo::kFighterListRows; ++k) {
            const Rect box = geo::FighterListBox(k);
            if (MouseIn(box) && G.ListCount >= k) {
                G.ListSel = static_cast<Int>(k);
                war::PutIn(box, G.PicCmd4Bar);
            }
        }
    }

    // Rows are packed: a member who cannot fight takes no row.
    int row = 0;
    for (int i = 1; i <= geo::kFighterListRows; ++i) {
        const int g = G.ShownTeam[i];
        if (!IsFit(g)) continue;
        ++row;
        war::SetWhiteText();
        team::DrawRow(g, geo::FighterListRowTop(row), 1);
    }
}

}  // namespace

void DrawAttackTeamList() { DrawFighterList(G.AtkTeam); }
void DrawDefendTeamList() { DrawFighterList(G.DefTeam); }
