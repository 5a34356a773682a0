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

// A picture's true size in pixels.
struct Size {
    int w, h;
};

// The rectangle a picture of size s covers with its top-left corner at (x,y).
constexpr Rect At(int x, int y, Size s) { return {x, y, x + s.w - 1, y + s.h - 1}; }

// The pointer (as the last poll left it) lies inside r, edges included.
inline bool MouseIn(const Rect& r) {
    return G.MouseX >= r.x1 && G.MouseX <= r.x2 && G.MouseY >= r.y1 && G.MouseY <= r.y2;
}

namespace geo {

inline constexpr Rect kNoRect{0, 0, -1, -1};  // holds no point

// The small buttons (OK, Cancel, close) share one size; a list window's sit in one row.
constexpr Rect Button(int x1, int y1) { return {x1, y1, x1 + 36, y1 + 20}; }

// The box a city is pointed at by, on the in-game map.
constexpr Rect CityHitBox(const CityRecord& c) { return {c.HitX1, c.HitY1, c.HitX2, c.HitY2}; }

// The pictures drawn at many places, by their true sizes.
inline constexpr Size kFlag{29, 16};
inline constexpr Size kFace{64, 80};
inline constexpr Size kMark{35, 22};     // a city's mark on the map or the era map
inline constexpr Size kGsName{115, 15};  // a GeSha's name
inline constexpr Size kKingdomName{65, 15};
inline constexpr Size kCityName{145, 15};
inline constexpr Size kSkillName{35, 15};
inline constexpr Size kIdLabel{35, 15};    // a GeSha's standing: king, member, free...
inline constexpr Size kSkillIcon{35, 15};  // a contest skill, had or not
inline constexpr Size kSkillLabel{37, 19};
inline constexpr Size kCityLabel{148, 19};

// A label beside the pointer: its top-left corner from the pointer.
inline constexpr int kLabelDX = -70, kLabelDY = 23;

// Pictures that fill a fixed place of the screen.
inline constexpr Rect kFullScreen{0, 0, 799, 599};
inline constexpr Rect kBigMap{13, 112, 786, 487};
inline constexpr Rect kKingdomPanel{0, 0, 257, 179};
inline constexpr Rect kSeasonBar{616, 0, 799, 31};
inline constexpr Rect kDialogWin{223, 243, 576, 356};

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
