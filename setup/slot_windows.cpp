// The save and load windows: five slot bars, a used one showing the date, the kingdom and
// its city and GeSha counts. The windows only draw; the screens hit-test them.
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

void DrawSlotWindow(Pic window) {
    rt_set_color(rt_make_color_rgb(255, 255, 255));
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
        rt_print_string(col.year, t, rt_str_integer(s.Year));
        rt_print_string(col.month, t, rt_str_integer(s.Month));
        // A hand-edited head may name no kingdom at all; it would raise a report in every
        // frame, so such a slot shows its numbers without flag and name.
        if (s.Kingdom >= 0 && s.Kingdom <= kKingdoms) {
            rt_put_image(col.flag, t, G.PicFlag[s.Kingdom], 28, 15);
            rt_put_image(col.kingdom, t, G.PicBelongTo[1][s.Kingdom], 64, 14);
        }
        rt_print_string(col.cities, t, rt_str_integer(s.CityCount));
        rt_print_string(col.gesha, t, rt_str_integer(s.GeShaCount));
    }
}

}  // namespace

void DrawSaveWin() { DrawSlotWindow(G.PicSaveWin); }

void DrawLoadWin() { DrawSlotWindow(G.PicLoadWin); }
