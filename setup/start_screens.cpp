// The screens before a game: title, start menu, era choice and the era map under it.
#include "interface/interface.h"
#include "setup/layout.h"
#include "state/routines.h"
#include "state/state.h"

void DrawTitleScreen() { ui::PutIn(geo::kFullScreen, G.PicTitle); }

// The menu window has no highlight of its own: it looks the same wherever the pointer is.
void DrawBeginScreen() {
    ui::PutIn(geo::kFullScreen, G.PicStartBG);
    ui::PutIn(layout::kBeginWin, G.PicBeginWin);
}

void DrawEraMap() {
    ui::PutIn(geo::kFullScreen, G.PicStartBG);
    ui::PutIn(layout::kEraMap, G.PicSysMap[G.Era]);
}

void DrawStorySelect() {
    ui::PutIn(layout::kStorySelect, G.PicStorySelect);
    if (G.Era < 1 || G.Era > 4) return;
    const layout::EraButton& b = layout::kEraButtons[G.Era];
    ui::Put(b.area.x1, b.pictureY, G.PicSysS[G.Era], {b.area.Width(), layout::kEraPictureH});
    ui::Put(layout::kStoryX, layout::kStoryY, G.PicStory[G.Era], layout::kStory[G.Era]);
}
