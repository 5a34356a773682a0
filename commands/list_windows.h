// The list windows of the commands and of the information menu: one geometry record per
// window, used both to draw the window and by the loops that test their clicks, and the frame
// every list window shares (selection reset, window, arrows, the bar under the pointer, rows).
#pragma once

#include "interface/geometry.h"
#include "state/state.h"

namespace lists {

// Whether the ten row boxes follow the pointer only while HoverOn is 1, or in every frame.
enum class Hover { Gated, Always };
// Whether ListSel is cleared only while HoverOn is 1, or in every frame.
enum class Reset { WhileHoverOn, EveryFrame };

inline constexpr Rect kNoRect{0, 0, -1, -1};  // holds no point

struct Window {
    Pic GameState::*picture;
    int x, y, w, h;  // drawn at (x,y) from the source (0,0)-(w,h)
    Pic GameState::*bar;
    int barW;          // the bar's source is (0,0)-(barW,18)
    int rowX1, rowX2;  // the row boxes' x range
    int boxTop;        // top of row box 0; the rows' pictures stand two pixels lower
    bool arrows;       // the arrows stand at x arrowX, level with the first and the last box
    int arrowX;
    Hover hover;
    Reset reset;
    Rect cancel;   // Cancel, or the close box of the information lists
    Rect confirm;  // OK of the study lists; kNoRect elsewhere

    // Row box k (0-9): 19 pixels high, the boxes touching without gap.
    constexpr Rect Box(int k) const { return {rowX1, boxTop + 19 * k, rowX2, boxTop + 19 * k + 18}; }
    // All ten row boxes together.
    constexpr Rect Rows() const { return {rowX1, boxTop, rowX2, boxTop + 19 * 9 + 18}; }
    // The arrow squares, where the arrows are drawn (tested even when no arrow shows).
    constexpr Rect Up() const { return arrows ? Rect{arrowX, boxTop, arrowX + 17, boxTop + 17} : kNoRect; }
    constexpr Rect Down() const {
        return arrows ? Rect{arrowX, boxTop + 171, arrowX + 17, boxTop + 171 + 17} : kNoRect;
    }
    // Top of the pictures and numbers of screen row k.
    constexpr int RowTop(int k) const { return boxTop + 2 + 19 * k; }
};

// Command geometry (row boxes from y 238) and information geometry (from y 216).
inline constexpr int kCmdTop = 238;
inline constexpr int kInfoTop = 216;

// The close and Cancel buttons share one size and, in the pick lists, one row.
constexpr Rect Button(int x1, int y1) { return {x1, y1, x1 + 36, y1 + 20}; }

// ---- GeSha stat lists ----
inline constexpr Window kGeShaListWin{
    &GameState::PicMsgWin1, 43, 150, 713, 299, &GameState::PicMsgWin1Bar, 643, 69, 712, kCmdTop, true, 714,
    Hover::Gated, Reset::WhileHoverOn, Button(698, 172), kNoRect};
inline constexpr Window kCmd1GeShaWin{
    &GameState::PicCmd1Win1, 97, 150, 605, 299, &GameState::PicCmd1Bar1, 537, 123, 600, kCmdTop, true, 662,
    Hover::Gated, Reset::WhileHoverOn, Button(644, 172), kNoRect};
inline constexpr Window kCmd6GeShaWin{
    &GameState::PicCmd6Win, 43, 150, 713, 299, &GameState::PicCmd6Bar, 643, 69, 712, kCmdTop, true, 714,
    Hover::Gated, Reset::WhileHoverOn, Button(698, 172), kNoRect};

// ---- city lists ----
inline constexpr Window kCityListWin{
    &GameState::PicMsgWin2, 199, 150, 401, 299, &GameState::PicMsgWin2Bar, 331, 225, 556, kInfoTop, true, 558,
    Hover::Always, Reset::EveryFrame, Button(382, 415), kNoRect};
inline constexpr Window kCmd1CityWin{
    &GameState::PicCmd1Win2, 250, 150, 299, 299, &GameState::PicCmd1Bar2, 225, 276, 501, kCmdTop, true, 503,
    Hover::Gated, Reset::WhileHoverOn, Button(491, 172), kNoRect};
inline constexpr Window kCmd11CityWin{
    &GameState::PicCmd11Win, 244, 150, 311, 299, &GameState::PicCmd11Bar, 258, 270, 528, kCmdTop, false, 0,
    Hover::Always, Reset::WhileHoverOn, Button(492, 172), kNoRect};

// ---- kingdom lists ----
inline constexpr Window kKingdomListWin{
    &GameState::PicMsgWin3, 121, 150, 557, 299, &GameState::PicMsgWin3Bar, 486, 147, 633, kInfoTop, true, 635,
    Hover::Always, Reset::EveryFrame, Button(382, 415), kNoRect};
inline constexpr Window kCmd2KingdomWin{
    &GameState::PicCmd2Win, 142, 150, 515, 299, &GameState::PicCmd2Bar, 450, 168, 618, kCmdTop, true, 620,
    Hover::Always, Reset::WhileHoverOn, Button(599, 172), kNoRect};
inline constexpr Window kCmd3KingdomWin{
    &GameState::PicCmd3Win, 142, 150, 515, 299, &GameState::PicCmd3Bar, 450, 168, 618, kCmdTop, true, 620,
    Hover::Always, Reset::WhileHoverOn, Button(599, 172), kNoRect};

// ---- study lists (one bar for all three) ----
inline constexpr Window kCmd7GeShaWin{
    &GameState::PicCmd7Win, 133, 150, 533, 299, &GameState::PicCmd7Bar, 533, 159, 622, kCmdTop, true, 624,
    Hover::Gated, Reset::WhileHoverOn, Button(608, 172), Button(565, 172)};
inline constexpr Window kCmd8GeShaWin{
    &GameState::PicCmd8Win, 133, 150, 533, 299, &GameState::PicCmd7Bar, 533, 159, 622, kCmdTop, true, 624,
    Hover::Gated, Reset::WhileHoverOn, Button(608, 172), Button(565, 172)};
inline constexpr Window kCmd9GeShaWin{
    &GameState::PicCmd9Win, 133, 150, 533, 299, &GameState::PicCmd7Bar, 533, 159, 622, kCmdTop, true, 624,
    Hover::Gated, Reset::WhileHoverOn, Button(608, 172), Button(565, 172)};

// ---- recruit list ----
inline constexpr Window kCmd10GeShaWin{
    &GameState::PicCmd10Win, 7, 150, 785, 299, &GameState::PicCmd10Bar, 717, 33, 750, kCmdTop, true, 752,
    Hover::Gated, Reset::WhileHoverOn, Button(734, 172), kNoRect};

// ---- the GeSha detail card, drawn over the information menu's GeSha list ----
inline constexpr Rect kCard{238, 192, 561, 407};
inline constexpr Rect kCardClose = Button(382, 373);

// The frame's first steps: ListSel cleared as the window's rule says, the window picture, the
// arrows of a long list, and the bar under the pointer with ListSel set to its row.
void DrawFrame(const Window& w);

// The list positions the rows show: 1..ListCount for ten or fewer, else ListFirst..ListLast,
// kept within the table and to ten rows.
struct Shown {
    int first, last;
};
Shown ShownRows(int tableHi);

}  // namespace lists
