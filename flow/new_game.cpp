// A new game: the era choice, the kingdom choice with its confirmation, and the set-up.
#include "commands/geometry.h"
#include "flow/steps.h"
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

// The era button under the pointer, 0 none.
int EraButtonUnderPointer() {
    for (int era = 1; era <= 4; ++era)
        if (MouseIn(geo::kEraButtons[era].area)) return era;
    return 0;
}

// GeSha well disposed toward certain kingdoms at the start of an era.
struct StartLoyalty {
    Int era, kingdom, gesha, loyalty;
};
// clang-format off
constexpr StartLoyalty kStartLoyalties[] = {
    {2, 5, 98, 64},  {2, 27, 6, 64},  {2, 9, 85, 50},  {2, 24, 17, 50}, {2, 23, 10, 60},
    {2, 23, 63, 30}, {2, 23, 100, 80}, {2, 6, 76, 60}, {2, 16, 76, 30}, {2, 28, 76, 80},

    {3, 5, 98, 45},  {3, 27, 6, 45},  {3, 9, 85, 60},  {3, 9, 48, 38},  {3, 14, 17, 38},
    {3, 24, 17, 60}, {3, 23, 10, 60}, {3, 23, 63, 30}, {3, 23, 100, 80}, {3, 6, 76, 60},
    {3, 16, 76, 30}, {3, 26, 100, 95}, {3, 28, 76, 80}, {3, 28, 94, 95}, {3, 28, 99, 96},

    {4, 2, 100, 45}, {4, 5, 98, 70},  {4, 6, 76, 75},  {4, 7, 100, 50}, {4, 9, 64, 88},
    {4, 9, 48, 56},  {4, 14, 64, 72}, {4, 14, 17, 56}, {4, 17, 48, 72}, {4, 17, 17, 88},
    {4, 17, 100, 81}, {4, 23, 100, 83}, {4, 23, 11, 75}, {4, 28, 76, 83}, {4, 28, 64, 81},
};
// clang-format on

}  // namespace

void EraChoiceStep() {
    G.Era = 1;
    for (;;) {
        PollMouse();
        DrawEraMap();
        DrawStorySelect();
        rt_screen_copy();
        // The story shown stays that of the last button the pointer rested on.
        const int hovered = EraButtonUnderPointer();
        if (hovered != 0) G.Era = static_cast<Int>(hovered);
        if (rt_mouse_button(1) && hovered != 0) break;
        if (rt_mouse_button(2)) {
            NextStep = Step::StartMenuLoop;
            return;
        }
    }
    LoadEraData();
    NextStep = Step::KingdomChoice;
}

void KingdomChoiceStep() {
    ui::FillList(ui::ListTable::Kingdom, [](int k) { return G.Kingdom[k].Alive == 1; });
    for (;;) {
        // The list, until a row is clicked.
        for (;;) {
            PollMouse();
            DrawEraMap();
            DrawSelectTheKingWin();
            rt_screen_copy();
            G.HoverOn = 1;
            if (!rt_mouse_button(1)) continue;
            const ui::ListPress press = ui::PressList(geo::kKingdomChoiceWin);
            if (press == ui::ListPress::Cancel) {
                NextStep = Step::EraChoice;
                return;
            }
            if (press == ui::ListPress::Row) {
                G.PlayerKingdom = G.KingdomList[G.ListSel].Id;
                break;
            }
        }
        // The confirmation over the frozen list; "no" returns to the list as it stood.
        const bool yes = ui::AskYesNo(DrawIfKingDecideWin, [] {
            G.HoverOn = 0;
            PollMouse();
            DrawEraMap();
            DrawSelectTheKingWin();
        });
        if (yes) {
            G.MsgBoxId = 80;
            ShowMsgBox();
            G.FadeScreen = 2;
            FadeOutScreen();
            NextStep = Step::NewGame;
            return;
        }
        G.PlayerKingdom = 0;
    }
}

void NewGameStep() {
    // Loyalty is the disposition toward the player's kingdom: other kingdoms' GeSha start cold.
    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Kingdom != 0 && G.GeSha[g].Kingdom != G.PlayerKingdom)
            G.GeSha[g].Loyalty = 0;
    for (const StartLoyalty& s : kStartLoyalties)
        if (s.era == G.Era && s.kingdom == G.PlayerKingdom) G.GeSha[s.gesha].Loyalty = s.loyalty;

    for (int g = 1; g <= kGeSha; ++g)
        if (G.GeSha[g].Adult == 1 && G.GeSha[g].Kingdom == 0)
            G.GeSha[g].City = RandomFromTo(1, kCities);

    G.TurnKingdom = 1;
    G.PlayerKing = G.Kingdom[G.PlayerKingdom].King;
    G.FadeScreen = 1;
    FadeInScreen();
    NextStep = Step::TurnStart;
}
