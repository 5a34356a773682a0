// The information menu: a drop-down of three lists for looking at the game (the GeSha the
// player knows, with a card for each; all 64 cities; the living kingdoms). It changes nothing
// but the list-window state. Every way out goes back to the player's frame.
#include "commands/list_windows.h"
#include "flow/steps.h"
#include "interface/geometry.h"
#include "state/routines.h"

namespace {

// Opening a list: the table cleared, then the entries appended in number order.
template <class Tab, class Keep>
void FillList(Tab& list, int candidates, Keep keep) {
    for (int i = 1; i <= Tab::kHi; ++i) list[i] = {};
    G.ListFirst = 0;
    G.ListLast = 0;
    G.ListCount = 0;
    G.ListSel = 0;
    for (int i = 1; i <= candidates; ++i) {
        if (!keep(i)) continue;
        ++G.ListCount;
        list[G.ListCount].Id = static_cast<Int>(i);
    }
}

void ShowFirstRows() {
    G.ListFirst = 1;
    G.ListLast = G.ListCount <= 10 ? G.ListCount : 10;
}

// The arrows of a list: one row per accepted press, never past either end.
void Scroll(const lists::Window& w) {
    if (MouseIn(w.Up()) && G.ListFirst > 1) {
        Pause100ms();
        --G.ListFirst;
        --G.ListLast;
    }
    if (MouseIn(w.Down()) && G.ListLast < G.ListCount) {
        Pause100ms();
        ++G.ListFirst;
        ++G.ListLast;
    }
}

// The card of the GeSha in the row clicked; only its close box leaves, back to the list. The
// list under it is frozen (HoverOn 0), so ListSel keeps the row.
void CardLoop() {
    for (;;) {
        RefreshMainScreen();
        DrawGeShaListWin();
        DrawGeShaMsgWin();
        rt_screen_copy();
        if (rt_mouse_button(1) && MouseIn(lists::kCardClose)) {
            Pause100ms();
            G.HoverOn = 1;
            return;
        }
    }
}

// The GeSha list follows the pointer (HoverOn 1 after every frame); a row opens its card.
void GeShaListLoop() {
    const lists::Window& w = lists::kGeShaListWin;
    for (;;) {
        RefreshMainScreen();
        DrawGeShaListWin();
        rt_screen_copy();
        G.HoverOn = 1;
        if (!rt_mouse_button(1)) continue;
        if (MouseIn(w.cancel)) {
            Pause100ms();
            return;
        }
        Scroll(w);
        if (G.ListSel != 0) {
            Pause100ms();
            G.HoverOn = 0;
            CardLoop();
        }
    }
}

// The city and kingdom lists follow the pointer by themselves and leave HoverOn alone; their
// rows take no click.
void ViewListLoop(const lists::Window& w, void (*draw)()) {
    for (;;) {
        RefreshMainScreen();
        draw();
        rt_screen_copy();
        if (!rt_mouse_button(1)) continue;
        if (MouseIn(w.cancel)) {
            Pause100ms();
            return;
        }
        Scroll(w);
    }
}

void OpenItem(int item) {
    if (item == 1) {
        FillList(G.GeShaList, kGeSha, [](int g) {
            const GeShaRecord& s = G.GeSha[g];
            return s.Adult == 1 && (s.Kingdom == G.PlayerKingdom || (s.Kingdom == 0 && s.Met == 1));
        });
        ShowFirstRows();
        GeShaListLoop();
    } else if (item == 2) {
        for (int c = 1; c <= kCities; ++c) G.CityList[c] = {static_cast<Int>(c), 0};
        G.ListFirst = 0;
        G.ListLast = 0;
        G.ListCount = kCities;
        G.ListSel = 0;
        ShowFirstRows();
        ViewListLoop(lists::kCityListWin, DrawCityListWin);
    } else {
        FillList(G.KingdomList, kKingdoms, [](int k) { return G.Kingdom[k].Alive == 1; });
        ShowFirstRows();
        ViewListLoop(lists::kKingdomListWin, DrawKingdomListWin);
    }
}

}  // namespace

void InfoMenuStep() {
    for (;;) {
        RefreshMainScreen();
        DrawMsgMenu();
        rt_screen_copy();
        if (rt_mouse_button(1) && G.MenuHover >= 1 && G.MenuHover <= 3) {
            OpenItem(G.MenuHover);
            NextStep = Step::PlayerLoop;
            return;
        }
        if (rt_mouse_button(2)) {
            NextStep = Step::PlayerLoop;
            return;
        }
    }
}
