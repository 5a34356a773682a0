// Screen rectangles: one inclusive rectangle type and one pointer test, and the named
// rectangles of the framework's own windows. A window draws from and tests clicks against the
// same named rectangle, so the picture and the hit box cannot drift apart.
#pragma once

#include "state/state.h"

// Both corners included, as every hit test of the game.
struct Rect {
    int x1, y1, x2, y2;
    constexpr int Width() const { return x2 - x1 + 1; }
    constexpr int Height() const { return y2 - y1 + 1; }
};

// The pointer (as the last poll left it) lies inside r, edges included.
inline bool MouseIn(const Rect& r) {
    return G.MouseX >= r.x1 && G.MouseX <= r.x2 && G.MouseY >= r.y1 && G.MouseY <= r.y2;
}

namespace geo {

inline constexpr Rect kNoRect{0, 0, -1, -1};  // holds no point

// The small buttons (OK, Cancel, close) share one size; a list window's sit in one row.
constexpr Rect Button(int x1, int y1) { return {x1, y1, x1 + 36, y1 + 20}; }

// The yes and no buttons shared by every question window.
inline constexpr Rect kYes{354, 314, 390, 334};
inline constexpr Rect kNo{408, 314, 444, 334};

// The question window the yes and no buttons belong to.
inline constexpr Rect kQuestionWin{301, 243, 498, 356};

// The two menu buttons of the in-game screen.
inline constexpr Rect kInfoButton{158, 147, 194, 167};
inline constexpr Rect kSysButton{203, 147, 239, 167};

// The drop-down menus under them, and their items: item k (from 1) of each.
inline constexpr Rect kInfoMenu{158, 168, 214, 234};
inline constexpr Rect kSysMenu{203, 168, 275, 255};
inline constexpr int kInfoMenuItems = 3;
inline constexpr int kSysMenuItems = 4;
constexpr Rect InfoMenuItem(int k) { return {161, 171 + 21 * (k - 1), 211, 189 + 21 * (k - 1)}; }
constexpr Rect SysMenuItem(int k) { return {206, 171 + 21 * (k - 1), 272, 189 + 21 * (k - 1)}; }

// The twelve command buttons, two rows of six: button i from 1.
constexpr Rect CmdButton(int i) {
    const int x = 112 + 96 * ((i - 1) % 6), y = 496 + 46 * ((i - 1) / 6);
    return {x, y, x + 91, y + 41};
}

}  // namespace geo
