// The save window and the two load windows: pick one of the five slots or cancel.
#include "flow/save_slots.h"
#include "flow/steps.h"
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

bool OnCancel() { return MouseIn(geo::kSlotCancel); }

// The slot row under the pointer, 0 none.
int SlotRowUnderPointer() {
    for (int k = 1; k <= kSlots; ++k)
        if (MouseIn(geo::SlotRow(k))) return k;
    return 0;
}

// Reads the slot and fades into the loaded game. `leaving` is the screen that fades out.
void LoadSlot(int slot, Int leaving) {
    G.FadeScreen = leaving;
    FadeOutScreen();
    G.SaveSlot = slot;
    ReadSaveFile();
    // A damaged slot whose player is none of the thirty kingdoms never gives the player a
    // turn: its computer kingdoms would play on for ever, or, all fallen, spin without a
    // frame. Such a slot leads back to the start menu.
    if (!IsKingdom(G.PlayerKingdom)) {
        NextStep = Step::StartMenu;
        return;
    }
    ReloadGeShaPics();
    G.PlayerKing = G.Kingdom[G.PlayerKingdom].King;
    // A save is only ever made after the turn's notice; the loaded turn goes on without it.
    G.TurnMsgPending = 0;
    G.FadeScreen = 1;
    FadeInScreen();
    G.MsgBoxId = 79;
    ShowMsgBox();
    NextStep = Step::PlayerLoop;
}

// One load window; the start-menu variant draws the start background behind it.
void LoadWindow(bool fromStartMenu) {
    for (;;) {
        if (fromStartMenu) {
            PollMouse();
            ui::PutIn(geo::kFullScreen, G.PicStartBG);
        } else {
            RefreshMainScreen();
        }
        DrawLoadWin();
        rt_screen_copy();
        G.HoverOn = 1;
        if (!rt_mouse_button(1)) continue;
        if (OnCancel()) {
            Pause100ms();
            NextStep = fromStartMenu ? Step::StartMenuLoop : Step::PlayerLoop;
            return;
        }
        const int k = SlotRowUnderPointer();
        if (k != 0 && G.SaveSlotInfo[k].Year != 0) {
            LoadSlot(k, fromStartMenu ? 2 : 1);
            return;
        }
    }
}

}  // namespace

void SaveWindowStep() {
    for (;;) {
        RefreshMainScreen();
        DrawSaveWin();
        rt_screen_copy();
        G.HoverOn = 1;
        if (!rt_mouse_button(1)) continue;
        if (OnCancel()) {
            Pause100ms();
            NextStep = Step::PlayerLoop;
            return;
        }
        if (const int k = SlotRowUnderPointer(); k != 0) {
            G.SaveSlot = k;
            WriteSaveFile();
            // "Saved" only when it was; a failed save has had the runtime's report.
            if (SaveWritten()) {
                G.MsgBoxId = 78;
                ShowMsgBox();
            }
            NextStep = Step::PlayerLoop;
            return;
        }
    }
}

// The system menu has read the slot heads already.
void LoadWindowInGameStep() { LoadWindow(false); }

void LoadWindowStartStep() {
    ReadSlotHeads();
    Pause150ms();
    LoadWindow(true);
}
