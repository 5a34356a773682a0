// What the player's commands share: filling a list window, running it until a pick or
// Cancel, the capped loyalty changes, showing a numbered dialog or message, and marking a
// command as used.
#pragma once

#include <functional>

#include "commands/list_windows.h"
#include "interface/geometry.h"
#include "interface/interface.h"
#include "state/state.h"

namespace cmd {

// Which list table a window shows.
enum class ListKind { GeSha, City, Kingdom };

// One command list window: the table it shows, its drawing routine and its geometry, whose
// Cancel and arrow boxes the command tests (the arrows also while none is drawn).
struct ListWindow {
    ListKind kind;
    void (*draw)();
    const lists::Window* geometry;
};

// The list table of a kind.
ListEntry& Entry(ListKind kind, int pos);

// Clears the list table and the list state, fills it with every candidate (in increasing
// number) that `keep` accepts, and shows the first ten rows.
void FillList(ListKind kind, const std::function<bool(int)>& keep);

// Adds one row to the list table (used where the rows do not come in number order).
void AddRow(ListKind kind, int id);

// Shows rows 1 to ten, or all when there are fewer.
void ShowFirstRows();

// The entry ListSel names, when it is a row of the list; 0 otherwise.
int SelectedPos();

// Scrolls one row when the pointer is on an arrow that can move the list; the button is
// down.
void ScrollByArrows(const Rect& up, const Rect& down);

// One frame of a list window: the in-game screen, the window, the page copy, HoverOn 1.
void DrawListFrame(void (*draw)());

// Runs the window until a row is picked (returns its Id) or Cancel is pressed (returns 0).
// A row is taken only when `canPick` accepts its Id.
int RunListWindow(const ListWindow& w, const std::function<bool(int)>& canPick = nullptr);

using ui::Dialog;
using ui::Message;

// Loyalty of GeSha g: up by 7 to 10, at most to 100, with message `msg` naming the amount
// added; a loyalty at 100 shows nothing.
void RaiseLoyalty(int g, int msg);
// Loyalty of GeSha g: down by 1 to 6, at least to 0, with message 8 naming the amount taken;
// a loyalty at 0 shows nothing.
void LowerLoyalty(int g);

// Command i is used for this turn.
void MarkUsed(int i);

// g names a GeSha of the table (1 to 108).
inline bool IsGeSha(int g) { return g >= 1 && g <= kGeSha; }

}  // namespace cmd
