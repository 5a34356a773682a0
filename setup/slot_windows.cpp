// The save and load windows: five slot bars, a used one showing the date, the kingdom and
// its city and GeSha counts. The windows only draw; the screens hit-test them.
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

void DrawSlotWindow(Pic window) {
    ui::SetWhiteText();
    ui::PutIn(geo::kSlotWin, window);
    constexpr geo::SlotColumns col = geo::kSlotCols;
    for (int k = 1; k <= kSlots; ++k) {
        const Rect row = geo::SlotRow(k);
        const int t = row.y1 + 3;
        const SaveSlotSummary& s = G.SaveSlotInfo[k];
        if (s.Year == 0) {
            ui::PutIn(row, G.PicUnused);
            continue;
        }
        ui::PutIn(row, G.PicUsed);
        ui::PrintInt(col.year, t, s.Year);
        ui::PrintInt(col.month, t, s.Month);
        // A hand-edited head may name no kingdom at all; it would raise a report in every
        // frame, so such a slot shows its numbers without flag and name.
        if (s.Kingdom >= 0 && s.Kingdom <= kKingdoms) {
            ui::PutFlag(col.flag, t, s.Kingdom);
            ui::PutBelongTo(col.kingdom, t, 1, s.Kingdom);
        }
        ui::PrintInt(col.cities, t, s.CityCount);
        ui::PrintInt(col.gesha, t, s.GeShaCount);
    }
}

}  // namespace

void DrawSaveWin() { DrawSlotWindow(G.PicSaveWin); }

void DrawLoadWin() { DrawSlotWindow(G.PicLoadWin); }
