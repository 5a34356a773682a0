// The screens before a game: title, start menu, era choice and the era map under it.
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

void DrawTitleScreen() { rt_put_image(0, 0, G.PicTitle, 799, 599); }

// The menu window has no highlight of its own: it looks the same wherever the pointer is.
void DrawBeginScreen() {
    rt_put_image(0, 0, G.PicStartBG, 799, 599);
    ui::PutIn(geo::kBeginWin, G.PicBeginWin);
}

void DrawEraMap() {
    rt_put_image(0, 0, G.PicStartBG, 799, 599);
    ui::PutIn(geo::kEraMap, G.PicSysMap[G.Era]);
}

void DrawStorySelect() {
    struct StorySize {
        int w, h;
    };
    static constexpr StorySize kStory[5] = {{0, 0}, {414, 174}, {421, 134}, {471, 214}, {492, 194}};
    rt_put_image(0, 0, G.PicStorySelect, 799, 464);
    if (G.Era < 1 || G.Era > 4) return;
    const geo::EraButton& b = geo::kEraButtons[G.Era];
    rt_put_image(b.area.x1, b.pictureY, G.PicSysS[G.Era], b.area.x2 - b.area.x1, 48);
    rt_put_image(256, 68, G.PicStory[G.Era], kStory[G.Era].w, kStory[G.Era].h);
}
