// The screens before a game: title, start menu, era choice and the era map under it.
#include "interface/interface.h"
#include "setup/geometry.h"
#include "state/routines.h"
#include "state/state.h"

void DrawTitleScreen() { ui::PutIn(geo::kFullScreen, G.PicTitle); }

// The menu window has no highlight of its own: it looks the same wherever the pointer is.
void DrawBeginScreen() {
    ui::PutIn(geo::kFullScreen, G.PicStartBG);
    ui::PutIn(geo::kBeginWin, G.PicBeginWin);
}

void DrawEraMap() {
    ui::PutIn(geo::kFullScreen, G.PicStartBG);
    ui::PutIn(geo::kEraMap, G.PicSysMap[G.Era]);
}

void DrawStorySelect() {
    ui::PutIn(geo::kStorySelect, G.PicStorySelect);
    if (G.Era < 1 || G.Era > 4) return;
    const geo::EraButton& b = geo::kEraButtons[G.Era];
    ui::Put(b.area.x1, b.pictureY, G.PicSysS[G.Era], {b.area.Width(), geo::kEraPictureH});
    ui::Put(geo::kStoryX, geo::kStoryY, G.PicStory[G.Era], geo::kStory[G.Era]);
}
