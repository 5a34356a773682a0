// The save and load windows: five slot bars, a used one showing the date, the kingdom and
// its city and GeSha counts. The windows only draw; the screens hit-test them.
#include "state/routines.h"
#include "state/state.h"

namespace {

void DrawSlotWindow(Pic window) {
    rt_set_color(rt_make_color_rgb(255, 255, 255));
    rt_put_image(145, 204, window, 509, 191);
    for (int k = 1; k <= kSlots; ++k) {
        const int y = 271 + 21 * (k - 1);
        const int t = y + 3;
        const SaveSlotSummary& s = G.SaveSlotInfo[k];
        if (s.Year == 0) {
            rt_put_image(171, y, G.PicUnused, 455, 20);
            continue;
        }
        rt_put_image(171, y, G.PicUsed, 455, 20);
        rt_print_string(170, t, rt_str_integer(s.Year));
        rt_print_string(227, t, rt_str_integer(s.Month));
        // A hand-edited head may name no kingdom at all; it would raise a report in every
        // frame, so such a slot shows its numbers without flag and name.
        if (s.Kingdom >= 0 && s.Kingdom <= kKingdoms) {
            rt_put_image(288, t, G.PicFlag[s.Kingdom], 28, 15);
            rt_put_image(319, t, G.PicBelongTo[1][s.Kingdom], 64, 14);
        }
        rt_print_string(489, t, rt_str_integer(s.CityCount));
        rt_print_string(592, t, rt_str_integer(s.GeShaCount));
    }
}

}  // namespace

void DrawSaveWin() { DrawSlotWindow(G.PicSaveWin); }

void DrawLoadWin() { DrawSlotWindow(G.PicLoadWin); }
