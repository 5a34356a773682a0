// The recruit list: the free adult GeSha already met, with their figures and all twelve skill
// icons. No picked rows, no colour set.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

void DrawCmd10GeShaWin() {
    ui::DrawList(geo::kCmd10GeShaWin, G.GeShaList.kHi, [](int q, int y) {
        const int g = G.GeShaList[q].Id;
        const GeShaRecord& s = G.GeSha[g];
        ui::PutGsName(36, y, 1, g);
        ui::PrintInt(125, y, s.Age);
        ui::PrintInt(162, y, s.Loyalty);
        ui::PrintReal(199, y, s.Ability[1]);
        ui::PrintReal(236, y, s.Ability[2]);
        ui::PrintReal(273, y, s.Ability[3]);
        for (int i = 1; i <= 12; ++i) ui::PutSkillIcon(310 + 37 * (i - 1), y, 1, s.Skill[i]);
    });
}
