// Small drawing helpers shared by the war routines.
#pragma once

#include "interface/interface.h"
#include "war/geometry.h"

namespace war {

// Copies the top-left part of a picture that fills r, to r's top-left corner.
inline void PutIn(const Rect& r, Pic pic, RtLoc where = RtLoc::current()) {
    rt_put_image(r.x1, r.y1, pic, r.Width() - 1, r.Height() - 1, where);
}

// Copies the top-left w x h pixels of a picture with its corner at (x,y).
inline void PutSized(int x, int y, Pic pic, int w, int h, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, pic, w - 1, h - 1, where);
}

// The in-game background, the map and every owned city's flag: the map screen before its
// marks, labels, panel and buttons.
void DrawMapWithFlags();

inline void SetWhiteText() { rt_set_color(rt_make_color_rgb(255, 255, 255)); }

// The pointer as whole pixels.
inline int MouseXi() { return static_cast<int>(G.MouseX); }
inline int MouseYi() { return static_cast<int>(G.MouseY); }

}  // namespace war
