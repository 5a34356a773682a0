// The information menu: a drop-down of three lists for looking at the game (the GeSha the
// player knows, with a card for each; all 64 cities; the living kingdoms). It changes nothing
// but the list-window state. Every way out goes back to the player's frame.
#include "commands/geometry.h"
#include "flow/steps.h"
#include "state/routines.h"

namespace {

// The card of the GeSha in the row clicked; only its close box leaves, back to the list. The
// list under it is frozen (HoverOn 0), so ListSel keeps the row.
void CardLoop() {
    for (;;) {
        RefreshMainScreen();
        DrawGeShaListWin();
        DrawGeShaMsgWin();
        rt_screen_copy();
        if (rt_mouse_button(1) && MouseIn(geo::kCardClose)) {
            Pause100ms();
            G.HoverOn = 1;
            return;
        }
    }
}

// The GeSha list follows the pointer (HoverOn 1 after every frame); a row opens its card.
void GeShaListLoop() {
    for (;;) {
        ui::ShowListFrame(geo::kGeShaListWin);
        if (!rt_mouse_button(1)) continue;
        const ui::ListPress press = ui::PressList(geo::kGeShaListWin);
        if (press == ui::ListPress::Cancel) return;
        if (press == ui::ListPress::Row) {
            Pause100ms();
            G.HoverOn = 0;
            CardLoop();
        }
    }
}

// The city and kingdom lists follow the pointer by themselves and leave HoverOn alone; their
// rows take no click.
void ViewListLoop(const ui::ListWindow& w) {
    for (;;) {
        RefreshMainScreen();
        w.draw();
        rt_screen_copy();
        if (rt_mouse_button(1) && ui::PressList(w) == ui::ListPress::Cancel) return;
    }
}

void OpenItem(int item) {
    if (item == 1) {
        ui::FillList(ui::ListTable::GeSha, [](int g) {
            const GeShaRecord& s = G.GeSha[g];
            return s.Adult == 1 && (s.Kingdom == G.PlayerKingdom || (s.Kingdom == 0 && s.Met == 1));
        });
        GeShaListLoop();
    } else if (item == 2) {
        ui::FillList(ui::ListTable::City, [](int) { return true; });
        ViewListLoop(geo::kCityListWin);
    } else {
        ui::FillList(ui::ListTable::Kingdom, [](int k) { return G.Kingdom[k].Alive == 1; });
        ViewListLoop(geo::kKingdomListWin);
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
