#include "flow/command_list.h"
#include "interface/interface.h"

#include "state/routines.h"

namespace cmd {

namespace {

int TableSize(ListKind kind) {
    switch (kind) {
        case ListKind::GeSha: return kGeSha;
        case ListKind::City: return kCities;
        case ListKind::Kingdom: return kKingdoms;
    }
    return 0;
}

}  // namespace

ListEntry& Entry(ListKind kind, int pos) {
    switch (kind) {
        case ListKind::GeSha: return G.GeShaList[pos];
        case ListKind::City: return G.CityList[pos];
        case ListKind::Kingdom: return G.KingdomList[pos];
    }
    return G.GeShaList[0];
}

void AddRow(ListKind kind, int id) {
    if (G.ListCount >= TableSize(kind)) return;
    ++G.ListCount;
    Entry(kind, G.ListCount) = {static_cast<Int>(id), 0};
}

void ShowFirstRows() {
    G.ListFirst = 1;
    G.ListLast = G.ListCount <= 10 ? G.ListCount : 10;
}

void FillList(ListKind kind, const std::function<bool(int)>& keep) {
    const int n = TableSize(kind);
    for (int i = 1; i <= n; ++i) Entry(kind, i) = {0, 0};
    G.ListFirst = G.ListLast = G.ListCount = G.ListSel = 0;
    for (G.LoopI = 1; G.LoopI <= n; ++G.LoopI)
        if (keep(G.LoopI)) AddRow(kind, G.LoopI);
    ShowFirstRows();
}

int SelectedPos() { return G.ListSel >= 1 && G.ListSel <= G.ListCount ? G.ListSel : 0; }

void ScrollByArrows(const Rect& up, const Rect& down) {
    if (MouseIn(up) && G.ListFirst >= 2) {
        Pause100ms();
        --G.ListFirst;
        --G.ListLast;
    }
    if (MouseIn(down) && G.ListLast < G.ListCount) {
        Pause100ms();
        ++G.ListFirst;
        ++G.ListLast;
    }
}

void DrawListFrame(void (*draw)()) {
    RefreshMainScreen();
    draw();
    rt_screen_copy();
    G.HoverOn = 1;
}

int RunListWindow(const ListWindow& w, const std::function<bool(int)>& canPick) {
    for (;;) {
        DrawListFrame(w.draw);
        if (!rt_mouse_button(1)) continue;
        if (MouseIn(w.geometry->cancel)) {
            Pause100ms();
            return 0;
        }
        ScrollByArrows(w.geometry->Up(), w.geometry->Down());
        const int pos = SelectedPos();
        if (pos == 0) continue;
        const int id = Entry(w.kind, pos).Id;
        if (canPick && !canPick(id)) continue;
        Pause100ms();
        G.HoverOn = 0;
        return id;
    }
}

void MarkUsed(int i) {
    G.CmdDone[i] = 1;
    G.CmdEnabled[i] = 0;
}

}  // namespace cmd
