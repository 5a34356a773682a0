// Small helpers shared by the screen framework's drawing routines.
#pragma once

#include <string>

#include "interface/geometry.h"
#include "platform/runtime.h"
#include "state/routines.h"
#include "state/state.h"

namespace ui {

// Copies the source rectangle (0,0)-(w,h) of a picture to (x,y); the caller's line is the
// one an error report names.
inline void Put(int x, int y, Pic pic, int w, int h, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, pic, w, h, where);
}

// Puts a picture over a named rectangle: its source rectangle is the rectangle's size.
inline void PutIn(const Rect& r, Pic pic, RtLoc where = RtLoc::current()) {
    rt_put_image(r.x1, r.y1, pic, r.x2 - r.x1, r.y2 - r.y1, where);
}

// Numbers on screen: the number-to-text form, with its leading blank for 0 and more.
inline void PrintInt(int x, int y, Int v) { rt_print_string(x, y, rt_str_integer(v)); }
inline void PrintReal(int x, int y, Real v) { rt_print_string(x, y, rt_str_double(v)); }


// Shows dialog n, or message box n, and returns once it is closed.
inline void Dialog(int n) {
    G.DialogId = static_cast<Int>(n);
    ShowDialog();
}
inline void Message(int n) {
    G.MsgBoxId = static_cast<Int>(n);
    ShowMsgBox();
}

// The GeSha who is king of kingdom k.
inline Int KingOf(int k) { return G.Kingdom[k].King; }

// Name pictures at their fixed sizes.
inline void PutGsName(int x, int y, int colour, int g, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, G.PicGsName[colour][g], 114, 14, where);
}
inline void PutBelongTo(int x, int y, int colour, int k, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, G.PicBelongTo[colour][k], 64, 14, where);
}
inline void PutCityName(int x, int y, int colour, int c, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, G.PicCityName[colour][c], 144, 14, where);
}
inline void PutSkillName(int x, int y, int s, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, G.PicSkillName[s], 34, 14, where);
}

// A yes/no question: each frame draws `behind` (which polls the mouse; the in-game screen
// unless told otherwise), then `question`, and shows the page, until the left button is held
// on yes (true) or no (false). The right button does nothing; the caller does what follows.
bool AskYesNo(void (*question)(), void (*behind)() = RefreshMainScreen);

// Elapsed time has one rule: whole milliseconds from a start reading to a later one, a pass of
// midnight counted as one day more.
long ClockWholeMs();                      // the clock now, in whole milliseconds since midnight
long MsFrom(long startMs, long nowMs);    // nowMs - startMs, across midnight
long MsSinceDelayStart();                 // from DelayStart to the clock now
// The clock in seconds, on a whole millisecond: what DelayStart holds.
double ClockSeconds();

}  // namespace ui

// The second halves of the three pauses: each returns once its time has passed since
// DelayStart.
void WaitUntil100ms();
void WaitUntil150ms();
void WaitUntil1500ms();
