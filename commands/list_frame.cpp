// The frame every list window shares.
#include <algorithm>

#include "commands/list_windows.h"
#include "interface/interface.h"

namespace lists {

void DrawFrame(const Window& w) {
    const bool followed = w.hover == Hover::Always || G.HoverOn == 1;
    if (w.reset == Reset::EveryFrame || G.HoverOn == 1) G.ListSel = 0;
    ui::PutIn({w.x, w.y, w.x + w.w, w.y + w.h}, G.*w.picture);
    if (w.arrows && G.ListCount >= 11) {
        const Rect up = w.Up(), down = w.Down();
        if (G.ListFirst >= 2) ui::PutIn(up, G.PicUpArrow);
        if (G.ListLast < G.ListCount) ui::PutIn(down, G.PicDownArrow);
    }
    if (!followed) return;
    for (int k = 0; k < 10; ++k) {
        const Rect box = w.Box(k);
        if (MouseIn(box) && G.ListCount >= k + 1) {
            G.ListSel = static_cast<Int>(G.ListFirst + k);
            ui::PutIn({box.x1, box.y1, box.x1 + w.barW, box.y2}, G.*w.bar);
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

}  // namespace lists
