// The GeSha detail card, drawn over the information menu's GeSha list for the row that was
// clicked (ListSel). It reads the shared state and changes nothing, the text colour included.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

void DrawGeShaMsgWin() {
    const int g = G.GeShaList[G.ListSel].Id;
    const GeShaRecord& s = G.GeSha[g];
    ui::PutIn(geo::kCard, G.PicGeShaMsgWin);
    ui::PutFace(252, 206, g);
    ui::PutGsName(366, 214, 1, g);
    ui::PrintInt(512, 214, s.Age);
    if (s.Kingdom != 0) ui::PutFlag(367, 239, s.Kingdom);
    ui::PutBelongTo(398, 239, 1, s.Kingdom);
    ui::PutIdLabel(517, 239, 1, s.IdKind);
    ui::PutCityName(366, 264, 1, s.City);
    if (s.IdKind != 1) ui::PrintInt(382, 295, s.Loyalty);
    if (s.IdKind == 1) rt_print_string(387, 295, " --");
    ui::PrintInt(382, 320, s.Hp);
    ui::PrintInt(382, 345, s.Fatigue);
    ui::PrintReal(289, 295, s.Ability[1]);
    ui::PrintReal(289, 320, s.Ability[2]);
    ui::PrintReal(289, 345, s.Ability[3]);
    // Three labels to a row: the contest skills of each ability, then the three studies.
    for (int n = 1; n <= 12; ++n) {
        const int x = 438 + 37 * ((n - 1) % 3), y = 289 + 19 * ((n - 1) / 3);
        if (s.Skill[n] == 1) ui::Put(x, y, G.PicSkillLabel[n], geo::kSkillLabel);
    }
}
