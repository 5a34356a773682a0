// The GeSha detail card, drawn over the information menu's GeSha list for the row that was
// clicked (ListSel). It reads the shared state and changes nothing, the text colour included.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

void DrawGeShaMsgWin() {
    const int g = G.GeShaList[G.ListSel].Id;
    const GeShaRecord& s = G.GeSha[g];
    const Rect& card = geo::kCard;
    ui::Put(card.x1, card.y1, G.PicGeShaMsgWin, card.Width() - 1, card.Height() - 1);
    ui::Put(252, 206, G.PicFace[g], 63, 79);
    ui::PutGsName(366, 214, 1, g);
    ui::PrintInt(512, 214, s.Age);
    if (s.Kingdom != 0) ui::Put(367, 239, G.PicFlag[s.Kingdom], 28, 15);
    ui::PutBelongTo(398, 239, 1, s.Kingdom);
    ui::Put(517, 239, G.PicID[1][s.IdKind], 34, 14);
    ui::PutCityName(366, 264, 1, s.City);
    if (s.IdKind != 1) ui::PrintInt(382, 295, s.Loyalty);
    if (s.IdKind == 1) rt_print_string(387, 295, " --");
    ui::PrintInt(382, 320, s.Hp);
    ui::PrintInt(382, 345, s.Fatigue);
    ui::PrintReal(289, 295, s.Ability[1]);
    ui::PrintReal(289, 320, s.Ability[2]);
    ui::PrintReal(289, 345, s.Ability[3]);
    // Three labels to a row: the contest skills of each ability, then the three studies.
    for (int n = 1; n <= 12; ++n)
        if (s.Skill[n] == 1) ui::Put(438 + 37 * ((n - 1) % 3), 289 + 19 * ((n - 1) / 3), G.PicSkillLabel[n], 36, 18);
}
