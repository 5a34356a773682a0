// The frame every list window shares.
#include <algorithm>

#include "commands/list_windows.h"
#include "interface/interface.h"

namespace lists {

void DrawFrame(const Window& w) {
    const bool followed = w.hover == Hover::Always || G.HoverOn == 1;
    if (w.reset == Reset::EveryFrame || G.HoverOn == 1) G.ListSel = 0;
    ui::Put(w.x, w.y, G.*w.picture, w.w, w.h);
    if (w.arrows && G.ListCount >= 11) {
        const Rect up = w.Up(), down = w.Down();
        if (G.ListFirst >= 2) ui::Put(up.x1, up.y1, G.PicUpArrow, 17, 17);
        if (G.ListLast < G.ListCount) ui::Put(down.x1, down.y1, G.PicDownArrow, 17, 17);
    }
    if (!followed) return;
    for (int k = 0; k < 10; ++k) {
        const Rect box = w.Box(k);
        if (MouseIn(box) && G.ListCount >= k + 1) {
            G.ListSel = static_cast<Int>(G.ListFirst + k);
            ui::Put(box.x1, box.y1, G.*w.bar, w.barW, 18);
        }
    }
}

Shown ShownRows(int tableHi) {
    Shown s = G.ListCount <= 10 ? Shown{1, G.ListCount} : Shown{G.ListFirst, G.ListLast};
    // A list state out of step never reads past the table nor draws below the tenth row.
    s.first = std::max(s.first, 1);
    s.last = std::min({s.last, tableHi, s.first + 9});
    return s;
}

void SetWhite() { rt_set_color(rt_make_color_rgb(255, 255, 255)); }
void SetPink() { rt_set_color(rt_make_color_rgb(207, 117, 170)); }

}  // namespace lists
