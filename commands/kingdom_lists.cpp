// The kingdom lists: the living kingdoms in the information menu and in the kingdom choice of
// a new game, and the kingdoms the player may ask for an alliance or visit. No picked rows, no
// colour set.
#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/routines.h"

namespace {

struct KingdomColumns {
    int flag, name, king, loyalty, cities, gesha, money, ally;  // -1: not shown
};

void DrawKingdomList(const geo::ListWindow& w, const KingdomColumns& c) {
    ui::DrawList(w, G.KingdomList.kHi, [&](int q, int y) {
        const int k = G.KingdomList[q].Id;
        const KingdomRecord& kd = G.Kingdom[k];
        ui::PutFlag(c.flag, y, k);
        ui::PutBelongTo(c.name, y, 1, k);
        ui::PutGsName(c.king, y, 1, kd.King);
        if (c.loyalty >= 0) ui::PrintInt(c.loyalty, y, G.GeSha[kd.King].Loyalty);
        ui::PrintInt(c.cities, y, kd.CityCount);
        ui::PrintInt(c.gesha, y, kd.GeShaCount);
        if (c.money >= 0) ui::PrintReal(c.money, y, kd.Money);
        if (kd.Ally == 0) rt_print_string(c.ally, y, "------");
        if (kd.Ally != 0) ui::PutBelongTo(c.ally, y, 1, kd.Ally);
    });
}

constexpr KingdomColumns kLiving{151, 182, 256, -1, 340, 413, 486, 564};

}  // namespace

void DrawKingdomListWin() { DrawKingdomList(geo::kKingdomListWin, kLiving); }
void DrawCmd2KingdomWin() {
    DrawKingdomList(geo::kCmd2KingdomWin, {172, 203, 277, 361, 398, 471, -1, 549});
}
void DrawCmd3KingdomWin() {
    DrawKingdomList(geo::kCmd3KingdomWin, {172, 203, 277, 361, 398, 471, -1, 549});
}

// Over the era map: the hovered kingdom's cities marked, then the chosen one's (twice when they
// are the same).
void DrawSelectTheKingWin() {
    DrawKingdomList(geo::kKingdomChoiceWin, kLiving);
    const int hovered = G.KingdomList[G.ListSel].Id;
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& C = G.City[c];
        if (C.Owner == hovered && hovered != 0) ui::PutMark(C.EraMarkX, C.EraMarkY, 5);
        if (C.Owner == G.PlayerKingdom && G.PlayerKingdom != 0)
            ui::PutMark(C.EraMarkX, C.EraMarkY, 5);
    }
}
