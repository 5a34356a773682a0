// The two ends of a run: the title with its blinking prompt, the start menu, and quitting.
#include "flow/steps.h"
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

// Fades in the title, blinks its prompt under a black box until the left button is down, then
// fades out to the start menu.
void TitleStep() {
    G.FadeScreen = 3;
    FadeInScreen();
    G.BlinkAlpha = 0;
    G.BlinkDir = 0;
    for (;;) {
        PollMouse();
        DrawTitleScreen();
        constexpr Rect prompt = geo::kTitlePrompt;
        rt_fill_rect(prompt.x1, prompt.y1, prompt.x2, prompt.y2,
                     rt_make_color_rgba(0, 0, 0, G.BlinkAlpha));
        rt_screen_copy();
        // The box's alpha climbs 2 a frame to 256, is clamped to 255 and turns, then falls to -1,
        // is clamped to 0 and turns again.
        if (G.BlinkDir == 1) G.BlinkAlpha -= 2;
        if (G.BlinkDir == 0) G.BlinkAlpha += 2;
        if (G.BlinkAlpha < 0) {
            G.BlinkDir = 0;
            G.BlinkAlpha = 0;
        }
        if (G.BlinkAlpha > 255) {
            G.BlinkDir = 1;
            G.BlinkAlpha = 255;
        }
        if (rt_mouse_button(1)) break;
    }
    G.FadeScreen = 3;
    FadeOutScreen();
    NextStep = Step::StartMenu;
}

// Only the fade-in lives here; cancelling the start load window returns to StartMenuLoop, so the
// background does not fade in again.
void StartMenuStep() {
    G.FadeScreen = 2;
    FadeInScreen();
    NextStep = Step::StartMenuLoop;
}

void StartMenuLoopStep() {
    for (;;) {
        PollMouse();
        DrawBeginScreen();
        rt_screen_copy();
        // A press outside both items is ignored and the loop redraws.
        if (!rt_mouse_button(1)) continue;
        if (MouseIn(geo::kNewGameItem)) {
            // The bare background, so the menu window is gone during the pause.
            ui::PutIn(geo::kFullScreen, G.PicStartBG);
            rt_screen_copy();
            Pause1500ms();
            NextStep = Step::EraChoice;
            return;
        }
        if (MouseIn(geo::kLoadGameItem)) {
            NextStep = Step::LoadWindowStart;
            return;
        }
    }
}

void QuitConfirm() {
    if (!ui::AskYesNo(DrawIfGameOverWin)) {
        NextStep = Step::PlayerLoop;
        return;
    }
    // Only after yes: the closing dialog, the map screen fading out, then the program ends.
    G.DialogId = 59;
    ShowDialog();
    G.FadeScreen = 1;
    FadeOutScreen();
    rt_end();
}
