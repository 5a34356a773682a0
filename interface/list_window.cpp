// The list window machinery every list shares: its frame, its table, its presses.
#include "interface/list_window.h"

#include "interface/interface.h"
#include "state/routines.h"

namespace ui {

void DrawListFrame(const ListWindow& w) {
    // Always windows follow the pointer on every frame; Gated ones follow it only while HoverOn is
    // 1, which ShowListFrame sets after each frame and RunListWindow clears on a pick.
    const bool followed = w.hover == Hover::Always || G.HoverOn == 1;
    // Clearing first means that a frame with the pointer over no filled box leaves ListSel at 0,
    // which PressList reads as no row.
    if (w.reset == Reset::EveryFrame || G.HoverOn == 1) G.ListSel = 0;
    PutIn({w.x, w.y, w.x + w.w, w.y + w.h}, G.*w.picture);
    // Ten rows fit, so the arrows appear only from 11 entries, and each only while the list can
    // still scroll that way.
    if (w.arrows && G.ListCount >= 11) {
        const Rect up = w.Up(), down = w.Down();
        if (G.ListFirst >= 2) PutIn(up, G.PicUpArrow);
        if (G.ListLast < G.ListCount) PutIn(down, G.PicDownArrow);
    }
    if (!followed) return;
    const int first = ShownRows(w, G.ListCount).first;
    for (int k = 0; k < w.rows; ++k) {
        const Rect box = w.Box(k);
        // The count test keeps the bar off the empty boxes of a short list: with 3 entries, boxes
        // 3 to 9 never set ListSel.
        if (MouseIn(box) && G.ListCount >= k + 1) {
            // ListSel is a list position, not a screen row: with ListFirst at 5, box 2 gives 7.
            G.ListSel = static_cast<Int>(first + k);
            PutIn({box.x1, box.y1, box.x1 + w.barW, box.y2}, G.*w.bar);
        }
    }
}

int ListTableSize(ListTable table) {
    switch (table) {
        case ListTable::GeSha: return kGeSha;
        case ListTable::City: return kCities;
        case ListTable::Kingdom: return kKingdoms;
    }
    return 0;
}

ListEntry& ListRow(ListTable table, int pos) {
    switch (table) {
        case ListTable::GeSha: return G.GeShaList[pos];
        case ListTable::City: return G.CityList[pos];
        case ListTable::Kingdom: return G.KingdomList[pos];
    }
    return G.GeShaList[0];
}

void ClearList(ListTable table) {
    // Tables are indexed from 1; entry 0 is left as it is.
    for (int i = 1; i <= ListTableSize(table); ++i) ListRow(table, i) = {0, 0};
    G.ListFirst = G.ListLast = G.ListCount = G.ListSel = 0;
}

void AddListRow(ListTable table, int id) {
    // A full table drops the id, and ListCount stays at the table size.
    if (G.ListCount >= ListTableSize(table)) return;
    ++G.ListCount;
    ListRow(table, G.ListCount) = {static_cast<Int>(id), 0};
}

void ShowFirstRows() {
    G.ListFirst = 1;
    // For example, 25 entries show 1..10, and 4 entries show 1..4.
    G.ListLast = G.ListCount <= 10 ? G.ListCount : 10;
}

void ShowListFrame(const ListWindow& w) {
    RefreshMainScreen();
    w.draw();
    rt_screen_copy();
    G.HoverOn = 1;
}

ListPress PressList(const ListWindow& w, bool canConfirm) {
    if (MouseIn(w.confirm)) {
        if (!canConfirm) return ListPress::None;
        Pause100ms();
        return ListPress::Confirm;
    }
    if (MouseIn(w.cancel)) {
        Pause100ms();
        return ListPress::Cancel;
    }
    if (MouseIn(w.Up())) {
        // First and last move together, so the span stays ten rows; at either end the press is
        // taken but nothing moves.
        if (G.ListFirst >= 2) {
            Pause100ms();
            --G.ListFirst;
            --G.ListLast;
        }
        return ListPress::None;
    }
    if (MouseIn(w.Down())) {
        if (G.ListLast < G.ListCount) {
            Pause100ms();
            ++G.ListFirst;
            ++G.ListLast;
        }
        return ListPress::None;
    }
    return G.ListSel >= 1 && G.ListSel <= G.ListCount ? ListPress::Row : ListPress::None;
}

int RunListWindow(const ListWindow& w, bool (*canPick)(int id)) {
    for (;;) {
        ShowListFrame(w);
        if (!rt_mouse_button(1)) continue;
        const ListPress press = PressList(w);
        if (press == ListPress::Cancel) return 0;
        if (press != ListPress::Row) continue;
        const int id = ListRow(w.table, G.ListSel).Id;
        // A refused row keeps the window open for another press.
        if (canPick && !canPick(id)) continue;
        Pause100ms();
        G.HoverOn = 0;
        return id;
    }
}

}  // namespace ui
