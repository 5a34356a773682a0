// The screens before a game: title, start menu, era choice and the era map under it.
#include "state/routines.h"
#include "state/state.h"

void DrawTitleScreen() { rt_put_image(0, 0, G.PicTitle, 799, 599); }

// The menu window has no highlight of its own: it looks the same wherever the pointer is.
void DrawBeginScreen() {
    rt_put_image(0, 0, G.PicStartBG, 799, 599);
    rt_put_image(316, 255, G.PicBeginWin, 167, 89);
}

void DrawEraMap() {
    rt_put_image(0, 0, G.PicStartBG, 799, 599);
    rt_put_image(13, 237, G.PicSysMap[G.Era], 773, 349);
}

void DrawStorySelect() {
    struct EraLook {
        int buttonY, storyW, storyH;
    };
    static constexpr EraLook kLook[5] = {{0, 0, 0}, {90, 414, 174}, {165, 421, 134},
                                         {239, 471, 214}, {314, 492, 194}};
    rt_put_image(0, 0, G.PicStorySelect, 799, 464);
    if (G.Era < 1 || G.Era > 4) return;
    const EraLook& e = kLook[G.Era];
    rt_put_image(33, e.buttonY, G.PicSysS[G.Era], 185, 48);
    rt_put_image(256, 68, G.PicStory[G.Era], e.storyW, e.storyH);
}
