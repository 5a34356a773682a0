// The GeSha stat lists: the information menu's GeSha list, the workers of command 1 and the
// teachers of command 6. One row per GeSha with her figures; no picked rows, no colour set.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

namespace {

struct StatColumns {
    int name, age, flag, kingdom;  // flag and kingdom -1: not shown
    int status, city, loyalty, hp, fatigue, ability1, ability2, ability3;
};

constexpr StatColumns kWide{72, 161, 199, 230, 304, 341, 494, 531, 568, 605, 642, 678};
constexpr StatColumns kWorkers{126, 215, -1, -1, 252, 289, 442, 479, 516, 553, 590, 627};

void DrawStatList(const geo::ListWindow& w, const StatColumns& c) {
    ui::DrawList(w, G.GeShaList.kHi, [&](int q, int y) {
        const int g = G.GeShaList[q].Id;
        const GeShaRecord& s = G.GeSha[g];
        ui::PutGsName(c.name, y, 1, g);
        ui::PrintInt(c.age, y, s.Age);
        if (c.flag >= 0 && s.Kingdom != 0) ui::PutFlag(c.flag, y, s.Kingdom);
        if (c.kingdom >= 0) ui::PutBelongTo(c.kingdom, y, 1, s.Kingdom);
        ui::PutIdLabel(c.status, y, 1, s.IdKind);
        ui::PutCityName(c.city, y, 1, s.City);
        if (s.IdKind != 1) ui::PrintInt(c.loyalty, y, s.Loyalty);
        if (s.IdKind == 1) rt_print_string(c.loyalty, y, " --");
        ui::PrintInt(c.hp, y, s.Hp);
        ui::PrintInt(c.fatigue, y, s.Fatigue);
        ui::PrintReal(c.ability1, y, s.Ability[1]);
        ui::PrintReal(c.ability2, y, s.Ability[2]);
        ui::PrintReal(c.ability3, y, s.Ability[3]);
    });
}

}  // namespace

void DrawGeShaListWin() { DrawStatList(geo::kGeShaListWin, kWide); }
void DrawCmd1GeShaWin() { DrawStatList(geo::kCmd1GeShaWin, kWorkers); }
void DrawCmd6GeShaWin() { DrawStatList(geo::kCmd6GeShaWin, kWide); }
