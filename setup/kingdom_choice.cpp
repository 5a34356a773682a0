// One frame of the kingdom choice window over the era map.
#include "interface/interface.h"
#include "setup/layout.h"
#include "state/routines.h"
#include "state/state.h"

void DrawSelectTheKingWin() {
    // Reset every frame, so with no row hovered the marks below read list entry 0, not a row from
    // an earlier frame.
    G.ListSel = 0;
    ui::PutIn(layout::kKingdomWin, G.PicSelectTheKingWin);

    // Arrows appear only once the list outgrows ten entries, the same limit at which the drawing
    // below scrolls.
    if (G.ListCount >= 11) {
        if (G.ListFirst >= 2) ui::PutIn(layout::kKingdomUp, G.PicUpArrow);
        if (G.ListLast < G.ListCount) ui::PutIn(layout::kKingdomDown, G.PicDownArrow);
    }

    if (G.HoverOn == 1) {
        for (int r = 0; r < layout::kKingdomRows; ++r) {
            const Rect row = layout::KingdomRow(r);
            // The count check keeps rows past the list's end unselectable: with 4 kingdoms, row
            // index 4 needs a count of 5.
            if (MouseIn(row) && G.ListCount >= r + 1) {
                G.ListSel = static_cast<Int>(G.ListFirst + r);
                ui::PutIn(row, G.PicMsgWin3Bar);
            }
        }
    }

    // Ten or fewer entries are drawn from entry 1, whatever ListFirst holds.
    int first = 1, last = G.ListCount;
    if (G.ListCount > 10) {
        first = G.ListFirst;
        last = G.ListLast;
    }
    constexpr layout::KingdomColumns col = layout::kKingdomCols;
    for (int pos = first; pos <= last; ++pos) {
        // The row index is pos - first: with first 3, pos 5 draws in row 2, two pixels below its
        // top.
        const int y = layout::KingdomRow(pos - first).y1 + 2;
        const int k = G.KingdomList[pos].Id;
        const KingdomRecord& K = G.Kingdom[k];
        ui::PutFlag(col.flag, y, k);
        ui::PutBelongTo(col.kingdom, y, 1, k);
        ui::PutGsName(col.king, y, 1, K.King);
        ui::PrintInt(col.cities, y, K.CityCount);
        ui::PrintInt(col.gesha, y, K.GeShaCount);
        ui::PrintReal(col.money, y, K.Money);
        if (K.Ally == 0)
            rt_print_string(col.ally, y, "------");
        else
            ui::PutBelongTo(col.ally, y, 1, K.Ally);
    }

    // The hovered kingdom's cities, then the chosen one's (twice when they are the same).
    const int hovered = G.KingdomList[G.ListSel].Id;
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& C = G.City[c];
        // Owner 0 means no kingdom, so the != 0 tests keep unowned cities unmarked.
        if (C.Owner == hovered && hovered != 0) ui::PutMark(C.EraMarkX, C.EraMarkY, 5);
        if (C.Owner == G.PlayerKingdom && G.PlayerKingdom != 0)
            ui::PutMark(C.EraMarkX, C.EraMarkY, 5);
    }
}
