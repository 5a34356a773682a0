// The study lists of commands 7, 8 and 9: the kingdom's adults, picked rows in pink, and an
// icon for the study's own skill. The message boxes of a study redraw them frozen.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

namespace {

void DrawStudyRow(int q, int y, int colour, int skill) {
    const int g = G.GeShaList[q].Id;
    const GeShaRecord& s = G.GeSha[g];
    ui::PutGsName(162, y, colour, g);
    ui::PrintInt(251, y, s.Age);
    ui::Put(288, y, G.PicID[colour][s.IdKind], 34, 14);
    ui::PutCityName(325, y, colour, s.City);
    if (s.IdKind != 1) ui::PrintInt(478, y, s.Loyalty);
    if (s.IdKind == 1) rt_print_string(478, y, " --");
    ui::PrintInt(515, y, s.Hp);
    ui::PrintInt(552, y, s.Fatigue);
    // Only a flag of exactly 1 shows the skill; anything else from an edited save shows none.
    ui::Put(589, y, G.PicStudy[colour][s.Skill[skill] == 1 ? 1 : 0], 34, 14);
}

void DrawStudyList(const geo::ListWindow& w, int skill) {
    ui::SetWhite();
    ui::DrawList(w, G.GeShaList.kHi, [&](int q, int y) {
        if (G.GeShaList[q].Picked == 1) {
            ui::SetPink();
            DrawStudyRow(q, y, 2, skill);
            ui::SetWhite();
        } else {
            DrawStudyRow(q, y, 1, skill);
        }
    });
}

}  // namespace

void DrawCmd7GeShaWin() { DrawStudyList(geo::kCmd7GeShaWin, 10); }
void DrawCmd8GeShaWin() { DrawStudyList(geo::kCmd8GeShaWin, 11); }
void DrawCmd9GeShaWin() { DrawStudyList(geo::kCmd9GeShaWin, 12); }
