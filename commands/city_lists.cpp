// The city lists: all 64 cities in the information menu, the work command's cities and the
// neighbours the king may move to. No picked rows, no colour set.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

namespace {

struct CityColumns {
    int name, flag, kingdom, value;  // -1: not shown
};

void DrawCityList(const geo::ListWindow& w, const CityColumns& c) {
    ui::DrawList(w, G.CityList.kHi, [&](int q, int y) {
        const int city = G.CityList[q].Id;
        const int owner = G.City[city].Owner;
        ui::PutCityName(c.name, y, 1, city);
        if (c.flag >= 0 && owner != 0) ui::PutFlag(c.flag, y, owner);
        if (c.kingdom >= 0) ui::PutBelongTo(c.kingdom, y, 1, owner);
        if (c.value >= 0) ui::PrintReal(c.value, y, G.City[city].Value);
    });
}

}  // namespace

void DrawCityListWin() { DrawCityList(geo::kCityListWin, {228, 382, 413, 482}); }
void DrawCmd1CityWin() { DrawCityList(geo::kCmd1CityWin, {279, -1, -1, 432}); }
void DrawCmd11CityWin() { DrawCityList(geo::kCmd11CityWin, {273, 427, 458, -1}); }
