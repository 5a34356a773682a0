// The full-screen fades to and from black of the screen FadeScreen names.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

void DrawFadeFrame(int alpha) {
    switch (G.FadeScreen) {
    case 1:
        DrawMapScreen();
        break;
    case 2:
        ui::PutIn(geo::kFullScreen, G.PicStartBG);
        break;
    case 3:
        ui::PutIn(geo::kFullScreen, G.PicTitle);
        break;
    default:  // no caller asks for another screen: the black box goes over the page as it is
        break;
    }
    rt_fill_rect(0, 0, 799, 599, rt_make_color_rgba(0, 0, 0, alpha));
    rt_screen_copy();
}

}  // namespace

// 52 frames, alpha 0 (the plain screen) to 255 (black), then 1.5 s of black.
void FadeOutScreen() {
    for (int alpha = 0; alpha <= 255; alpha += 5) DrawFadeFrame(alpha);
    Pause1500ms();
}

// 52 frames, alpha 255 (black) to 0 (the plain screen), then 0.15 s.
void FadeInScreen() {
    for (int alpha = 255; alpha >= 0; alpha -= 5) DrawFadeFrame(alpha);
    Pause150ms();
}
