// The twelve command buttons and the two drop-down menus under the panel's Msg and Sys buttons.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

bool Usable(int i) { return G.CmdDone[i] == 0 && G.CmdEnabled[i] == 1; }

// One drop-down's pictures and places: the pressed button, the menu over area, and items
// rectangles numbered from 1, each given the highlight when pointed at.
struct MenuLayout {
    const Pic& buttonDown;
    const Rect& button;
    const Pic& menu;
    const Rect& area;
    int items;
    Rect (*item)(int k);
    const Pic& highlight;
};

// Sets MenuHover to the last item under the pointer, or leaves it 0 when none is, which the system
// menu's switch ignores.
void DrawMenu(const MenuLayout& m) {
    G.MenuHover = 0;
    ui::PutIn(m.button, m.buttonDown);
    ui::PutIn(m.area, m.menu);
    for (int k = 1; k <= m.items; ++k) {
        const Rect item = m.item(k);
        if (MouseIn(item)) {
            ui::PutIn(item, m.highlight);
            G.MenuHover = static_cast<Int>(k);
        }
    }
}

}  // namespace

// Never clears CmdHover: the caller does that before each frame.
void DrawCmdButtons() {
    // Pointing at a done or disabled button leaves CmdHover as it was.
    for (int i = 1; i <= 12; ++i)
        if (MouseIn(geo::CmdButton(i)) && Usable(i)) G.CmdHover = static_cast<Int>(i);
    // Layers in order: every button in its normal picture, the done or disabled ones covered
    // greyed, the hovered one on top.
    for (int i = 1; i <= 12; ++i) ui::PutIn(geo::CmdButton(i), G.PicCmdButton[i][1]);
    for (int i = 1; i <= 12; ++i) {
        if (G.CmdDone[i] == 1 || G.CmdEnabled[i] == 0)
            ui::PutIn(geo::CmdButton(i), G.PicCmdButton[i][0]);
    }
    for (int i = 1; i <= 12; ++i) {
        if (G.CmdHover == i) ui::PutIn(geo::CmdButton(i), G.PicCmdButton[i][2]);
    }
}

void DrawMsgMenu() {
    DrawMenu({G.PicMsgButtonDown, geo::kInfoButton, G.PicMsgMenu, geo::kInfoMenu,
              geo::kInfoMenuItems, geo::InfoMenuItem, G.PicMsgItemSquare});
}

void DrawSysMenu() {
    DrawMenu({G.PicSysButtonDown, geo::kSysButton, G.PicSysMenu, geo::kSysMenu, geo::kSysMenuItems,
              geo::SysMenuItem, G.PicSysItemSquare});
}
