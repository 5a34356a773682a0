// The fades to and from black: 52 frames each way, the levels 0, 5, ..., 255 ending on opaque
// black and 255, ..., 0 on the plain screen. FadeOutScreen and FadeInScreen fade the screen
// FadeScreen names.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

void DrawFadeFrame(void (*screen)(), int alpha) {
    screen();
    rt_fill_rect(0, 0, 799, 599, rt_make_color_rgba(0, 0, 0, alpha));
    rt_screen_copy();
}

void StartBackground() { ui::PutIn(geo::kFullScreen, G.PicStartBG); }
// No caller asks for another screen: the black box goes over the page as it is.
void PageAsItIs() {}

void (*FadedScreen())() {
    switch (G.FadeScreen) {
        case 1: return DrawMapScreen;
        case 2: return StartBackground;
        case 3: return DrawTitleScreen;
        default: return PageAsItIs;
    }
}

}  // namespace

namespace ui {

void FadeToBlack(void (*screen)()) {
    for (int alpha = 0; alpha <= 255; alpha += 5) DrawFadeFrame(screen, alpha);
}

void FadeFromBlack(void (*screen)()) {
    for (int alpha = 255; alpha >= 0; alpha -= 5) DrawFadeFrame(screen, alpha);
}

}  // namespace ui

// Then 1.5 s of black.
void FadeOutScreen() {
    ui::FadeToBlack(FadedScreen());
    Pause1500ms();
}

// Then 0.15 s of the plain screen.
void FadeInScreen() {
    ui::FadeFromBlack(FadedScreen());
    Pause150ms();
}
