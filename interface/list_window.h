// The list window every list of the game is: a window picture, up to ten touching rows of 19
// pixels, the bar under the pointer, the scroll arrows of a long list and a button or two.
// One record describes a window; its drawing and the loop that tests its clicks both read it.
// The list state is shared: ListCount entries of a list table, ListFirst..ListLast shown,
// ListSel the row under the pointer.
#pragma once

#include <algorithm>

#include "interface/geometry.h"
#include "state/state.h"

namespace ui {

// Whether the row boxes follow the pointer only while HoverOn is 1, or in every frame.
enum class Hover { Gated, Always };
// Whether ListSel is cleared only while HoverOn is 1, or in every frame.
enum class Reset { WhileHoverOn, EveryFrame };
// The list table a window shows.
enum class ListTable { GeSha, City, Kingdom };

struct ListWindow {
    Pic GameState::*picture;
    int x, y, w, h;  // drawn at (x,y) from the source (0,0)-(w,h)
    Pic GameState::*bar;
    int barW;            // the bar's source is (0,0)-(barW,18)
    int rowX1, rowX2;    // the row boxes' x range
    int boxTop;          // top of row box 0; the rows' pictures stand two pixels lower
    bool arrows = true;  // the arrows stand at x arrowX, level with the first and the tenth box
    int arrowX = 0;
    Hover hover = Hover::Gated;
    Reset reset = Reset::WhileHoverOn;
    Rect cancel = geo::kNoRect;   // Cancel, or the close box of the information lists
    Rect confirm = geo::kNoRect;  // OK of the windows that collect picks
    int rows = 10;
    ListTable table = ListTable::GeSha;
    void (*draw)() = nullptr;  // the routine that draws the window

    // Row box k (from 0): 19 pixels high, the boxes touching without gap.
    constexpr Rect Box(int k) const {
        return {rowX1, boxTop + 19 * k, rowX2, boxTop + 19 * k + 18};
    }
    // All row boxes together.
    constexpr Rect Rows() const { return {rowX1, boxTop, rowX2, boxTop + 19 * (rows - 1) + 18}; }
    // The arrow squares, where the arrows are drawn (tested even when no arrow shows).
    constexpr Rect Up() const {
        return arrows ? Rect{arrowX, boxTop, arrowX + 17, boxTop + 17} : geo::kNoRect;
    }
    constexpr Rect Down() const {
        return arrows ? Rect{arrowX, boxTop + 171, arrowX + 17, boxTop + 171 + 17} : geo::kNoRect;
    }
    // Top of the pictures and numbers of screen row k.
    constexpr int RowTop(int k) const { return boxTop + 2 + 19 * k; }
};

// The list positions the rows show: 1..ListCount for a list that fits, else
// ListFirst..ListLast; never past the table (last index tableHi) nor below the last row.
struct Shown {
    int first, last;
};
inline Shown ShownRows(const ListWindow& w, int tableHi) {
    Shown s = G.ListCount <= w.rows ? Shown{1, G.ListCount} : Shown{G.ListFirst, G.ListLast};
    s.first = std::max(s.first, 1);
    s.last = std::min({s.last, tableHi, s.first + w.rows - 1});
    return s;
}

// The frame's first steps: ListSel cleared as the window's rule says, the window picture, the
// arrows of a long list, and the bar under the pointer with ListSel set to its position.
void DrawListFrame(const ListWindow& w);

// The whole window: the frame, then row(position, top) for each position shown.
template <class Row>
void DrawList(const ListWindow& w, int tableHi, Row row) {
    DrawListFrame(w);
    const Shown s = ShownRows(w, tableHi);
    for (int q = s.first; q <= s.last; ++q) row(q, w.RowTop(q - s.first));
}

// Entry `pos` of a list table.
ListEntry& ListRow(ListTable table, int pos);

// Clears the table and the list state, appends every candidate id (in increasing number) that
// `keep` accepts, and shows the first rows.
template <class Keep>
void FillList(ListTable table, Keep keep);
void ClearList(ListTable table);
// Appends one row (where the rows do not come in number order); a full table takes no more.
void AddListRow(ListTable table, int id);
// Shows rows 1 to ten, or all when there are fewer.
void ShowFirstRows();
int ListTableSize(ListTable table);

template <class Keep>
void FillList(ListTable table, Keep keep) {
    ClearList(table);
    const int n = ListTableSize(table);
    for (int id = 1; id <= n; ++id)
        if (keep(id)) AddListRow(table, id);
    ShowFirstRows();
}

// One frame of a window over the in-game screen: the screen, the window, the page copy, and
// HoverOn 1 so that the next frame follows the pointer.
void ShowListFrame(const ListWindow& w);

// What a press of the left button did in a list window. Each control takes the press alone, in
// this order: OK (only when `canConfirm`), Cancel, the arrows (one row, never past either end),
// then the row under the pointer (ListSel). Pauses after OK, Cancel and a scroll; a row's pause
// is the caller's.
enum class ListPress { None, Confirm, Cancel, Row };
ListPress PressList(const ListWindow& w, bool canConfirm = false);

// Runs the window until a row is picked (returns its Id) or Cancel is pressed (returns 0).
// A row is taken only when `canPick` accepts its Id.
int RunListWindow(const ListWindow& w, bool (*canPick)(int id) = nullptr);

}  // namespace ui
