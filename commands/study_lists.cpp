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
    ui::PutIdLabel(288, y, colour, s.IdKind);
    ui::PutCityName(325, y, colour, s.City);
    if (s.IdKind != 1) ui::PrintInt(478, y, s.Loyalty);
    if (s.IdKind == 1) rt_print_string(478, y, " --");
    ui::PrintInt(515, y, s.Hp);
    ui::PrintInt(552, y, s.Fatigue);
    // Only a flag of exactly 1 shows the skill; anything else from an edited save shows none.
    ui::PutSkillIcon(589, y, colour, s.Skill[skill]);
}

void DrawStudyList(const geo::ListWindow& w, int skill) {
    ui::SetWhiteText();
    ui::DrawList(w, G.GeShaList.kHi, [&](int q, int y) {
        if (G.GeShaList[q].Picked == 1) {
            ui::SetPinkText();
            DrawStudyRow(q, y, 2, skill);
            ui::SetWhiteText();
        } else {
            DrawStudyRow(q, y, 1, skill);
        }
    });
}

}  // namespace

void DrawCmd7GeShaWin() { DrawStudyList(geo::kCmd7GeShaWin, 10); }
void DrawCmd8GeShaWin() { DrawStudyList(geo::kCmd8GeShaWin, 11); }
void DrawCmd9GeShaWin() { DrawStudyList(geo::kCmd9GeShaWin, 12); }
