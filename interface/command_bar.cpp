// The twelve command buttons and the two drop-down menus under the panel's Msg and Sys buttons.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

constexpr int kButtonW = 91;  // source rectangle (0,0)-(91,41): 92x42 pixels
constexpr int kButtonH = 41;

int ButtonX(int i) { return 112 + 96 * ((i - 1) % 6); }
int ButtonY(int i) { return 496 + 46 * ((i - 1) / 6); }

bool Usable(int i) { return G.CmdDone[i] == 0 && G.CmdEnabled[i] == 1; }

struct MenuLayout {
    const Pic& buttonDown;
    int buttonX;
    const Pic& menu;
    int menuX, menuW, menuH;
    int items;
    int itemX1, itemX2;
    const Pic& highlight;
    int highlightW;
};

void DrawMenu(const MenuLayout& m) {
    G.MenuHover = 0;
    ui::Put(m.buttonX, 147, m.buttonDown, 36, 20);
    ui::Put(m.menuX, 168, m.menu, m.menuW, m.menuH);
    for (int k = 1; k <= m.items; ++k) {
        const int y1 = 171 + 21 * (k - 1);
        if (MouseIn(Rect{m.itemX1, y1, m.itemX2, y1 + 18})) {
            ui::Put(m.itemX1, y1, m.highlight, m.highlightW, 18);
            G.MenuHover = static_cast<Int>(k);
        }
    }
}

}  // namespace

// Never clears CmdHover: the caller does that before each frame.
void DrawCmdButtons() {
    for (int i = 1; i <= 12; ++i) {
        const int x = ButtonX(i), y = ButtonY(i);
        if (MouseIn(Rect{x, y, x + kButtonW, y + kButtonH}) && Usable(i)) G.CmdHover = static_cast<Int>(i);
    }
    for (int i = 1; i <= 12; ++i) ui::Put(ButtonX(i), ButtonY(i), G.PicCmdButton[i][1], kButtonW, kButtonH);
    for (int i = 1; i <= 12; ++i) {
        if (G.CmdDone[i] == 1 || G.CmdEnabled[i] == 0)
            ui::Put(ButtonX(i), ButtonY(i), G.PicCmdButton[i][0], kButtonW, kButtonH);
    }
    for (int i = 1; i <= 12; ++i) {
        if (G.CmdHover == i) ui::Put(ButtonX(i), ButtonY(i), G.PicCmdButton[i][2], kButtonW, kButtonH);
    }
}

void DrawMsgMenu() {
    DrawMenu({G.PicMsgButtonDown, 158, G.PicMsgMenu, 158, 56, 66, 3, 161, 211, G.PicMsgItemSquare, 50});
}

void DrawSysMenu() {
    DrawMenu({G.PicSysButtonDown, 203, G.PicSysMenu, 203, 72, 87, 4, 206, 272, G.PicSysItemSquare, 66});
}
