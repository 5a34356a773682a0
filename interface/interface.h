// Small helpers shared by the screen framework's drawing routines.
#pragma once

#include <string>

#include "interface/geometry.h"
#include "platform/runtime.h"
#include "state/routines.h"
#include "state/state.h"

namespace ui {

// Puts the top-left `size` pixels of a picture with its corner at (x,y); the caller's line is
// the one an error report names.
inline void Put(int x, int y, Pic pic, Size size, RtLoc where = RtLoc::current()) {
    rt_put_image(x, y, pic, size.w - 1, size.h - 1, where);
}

// Puts a picture over a named rectangle: its top-left part of the rectangle's size.
inline void PutIn(const Rect& r, Pic pic, RtLoc where = RtLoc::current()) {
    Put(r.x1, r.y1, pic, {r.Width(), r.Height()}, where);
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

// The pictures drawn at many places, each at its own size; `colour` picks the picture's
// colour set.
inline void PutFlag(int x, int y, int k, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicFlag[k], geo::kFlag, where);
}
inline void PutFace(int x, int y, int g, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicFace[g], geo::kFace, where);
}
inline void PutMark(int x, int y, int entry, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicMark[entry], geo::kMark, where);
}
// The mark on a city of the in-game map.
inline void PutMark(const CityRecord& c, int entry, RtLoc where = RtLoc::current()) {
    PutMark(c.MarkX, c.MarkY, entry, where);
}
inline void PutGsName(int x, int y, int colour, int g, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicGsName[colour][g], geo::kGsName, where);
}
inline void PutBelongTo(int x, int y, int colour, int k, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicBelongTo[colour][k], geo::kKingdomName, where);
}
inline void PutCityName(int x, int y, int colour, int c, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicCityName[colour][c], geo::kCityName, where);
}
inline void PutSkillName(int x, int y, int s, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicSkillName[s], geo::kSkillName, where);
}
inline void PutIdLabel(int x, int y, int colour, int kind, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicID[colour][kind], geo::kIdLabel, where);
}
// A contest skill's icon, lit when the flag is 1 (the icon table holds 0 and 1 only).
inline void PutSkillIcon(int x, int y, int colour, Int flag, RtLoc where = RtLoc::current()) {
    Put(x, y, G.PicStudy[colour][flag == 1 ? 1 : 0], geo::kSkillIcon, where);
}

// The pointer as whole pixels.
inline int MouseXi() { return static_cast<int>(G.MouseX); }
inline int MouseYi() { return static_cast<int>(G.MouseY); }

// City c's label beside the pointer.
inline void PutCityLabel(int c, RtLoc where = RtLoc::current()) {
    const int x = MouseXi() + geo::kLabelDX, y = MouseYi() + geo::kLabelDY;
    Put(x, y, G.PicCityLabel[c], geo::kCityLabel, where);
}

// The text colours, lasting until the next is set: white everywhere, pink for a picked row.
inline void SetWhiteText() { rt_set_color(rt_make_color_rgb(255, 255, 255)); }
inline void SetPinkText() { rt_set_color(rt_make_color_rgb(207, 117, 170)); }

// 52 frames of `screen` under a black box growing opaque, or fading away.
void FadeToBlack(void (*screen)());
void FadeFromBlack(void (*screen)());

// A yes/no question: each frame draws `behind` (which polls the mouse; the in-game screen
// unless told otherwise), then `question`, and shows the page, until the left button is held
// on yes (true) or no (false). The right button does nothing; the caller does what follows.
bool AskYesNo(void (*question)(), void (*behind)() = RefreshMainScreen);

// Elapsed time has one rule: whole milliseconds from a start reading to a later one, a pass of
// midnight counted as one day more.
long ClockWholeMs();                    // the clock now, in whole milliseconds since midnight
long MsFrom(long startMs, long nowMs);  // nowMs - startMs, across midnight
long MsSinceDelayStart();               // from DelayStart to the clock now
// The clock in seconds, on a whole millisecond: what DelayStart holds.
double ClockSeconds();

}  // namespace ui

// The second halves of the three pauses: each returns once its time has passed since
// DelayStart.
void WaitUntil100ms();
void WaitUntil150ms();
void WaitUntil1500ms();
