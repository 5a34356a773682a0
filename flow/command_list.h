// What the player's commands share: filling a list window, running it until a pick or
// Cancel, showing a numbered dialog or message, and marking a command as used.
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

// Command i is used for this turn.
void MarkUsed(int i);

}  // namespace cmd
