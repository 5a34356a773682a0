// The kingdom lists: the living kingdoms in the information menu, and the kingdoms the player
// may ask for an alliance or visit. No picked rows, no colour set.
#include "commands/list_windows.h"
#include "interface/interface.h"
#include "state/routines.h"

namespace {

struct KingdomColumns {
    int flag, name, king, loyalty, cities, gesha, money, ally;  // -1: not shown
};

void DrawKingdomList(const lists::Window& w, const KingdomColumns& c) {
    lists::DrawFrame(w);
    const lists::Shown shown = lists::ShownRows(G.KingdomList.kHi);
    for (int q = shown.first; q <= shown.last; ++q) {
        const int y = w.RowTop(q - shown.first);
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
    }
}

}  // namespace

void DrawKingdomListWin() { DrawKingdomList(lists::kKingdomListWin, {151, 182, 256, -1, 340, 413, 486, 564}); }
void DrawCmd2KingdomWin() { DrawKingdomList(lists::kCmd2KingdomWin, {172, 203, 277, 361, 398, 471, -1, 549}); }
void DrawCmd3KingdomWin() { DrawKingdomList(lists::kCmd3KingdomWin, {172, 203, 277, 361, 398, 471, -1, 549}); }
