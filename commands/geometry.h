// The list windows of the commands, of the information menu and of the kingdom choice, one
// record per window, used both to draw the window and by the loops that test its clicks, and
// the GeSha card.
#pragma once

#include "interface/list_window.h"
#include "state/routines.h"

namespace geo {

using ui::Hover;
using ui::ListTable;
using ui::ListWindow;
using ui::Reset;

// Command geometry (row boxes from y 238) and information geometry (from y 216).
inline constexpr int kCmdTop = 238;
// The row boxes of a window start at its .boxTop. kCityListWin and kKingdomListWin use kInfoTop,
// and kKingdomChoiceWin, drawn at y 14, gives 80. Every other window here, kGeShaListWin included,
// uses kCmdTop. The information lists are drawn at y 150 like the command windows, so their first
// row sits 22 pixels higher. They also close with the button at 382,415 instead of one at y 172.
// Since one record serves both the drawing and the click loops, a change to either constant moves
// where rows are hovered, barred and hit at the same time.
inline constexpr int kInfoTop = 216;

// ---- GeSha stat lists ----
// clang-format off
inline constexpr ListWindow kGeShaListWin{
    .picture = &GameState::PicMsgWin1, .x = 43, .y = 150, .w = 713, .h = 299,
    .bar = &GameState::PicMsgWin1Bar, .barW = 643, .rowX1 = 69, .rowX2 = 712, .boxTop = kCmdTop,
    .arrowX = 714,
    .cancel = Button(698, 172), .table = ListTable::GeSha, .draw = DrawGeShaListWin};
// clang-format on
inline constexpr ListWindow kCmd1GeShaWin{.picture = &GameState::PicCmd1Win1,
                                          .x = 97,
                                          .y = 150,
                                          .w = 605,
                                          .h = 299,
                                          .bar = &GameState::PicCmd1Bar1,
                                          .barW = 537,
                                          .rowX1 = 123,
                                          .rowX2 = 600,
                                          .boxTop = kCmdTop,
                                          .arrowX = 662,
                                          .cancel = Button(644, 172),
                                          .table = ListTable::GeSha,
                                          .draw = DrawCmd1GeShaWin};
// clang-format off
inline constexpr ListWindow kCmd6GeShaWin{
    .picture = &GameState::PicCmd6Win, .x = 43, .y = 150, .w = 713, .h = 299,
    .bar = &GameState::PicCmd6Bar, .barW = 643, .rowX1 = 69, .rowX2 = 712, .boxTop = kCmdTop,
    .arrowX = 714,
    .cancel = Button(698, 172), .table = ListTable::GeSha, .draw = DrawCmd6GeShaWin};
// clang-format on

// ---- city lists ----
// clang-format off
inline constexpr ListWindow kCityListWin{
    .picture = &GameState::PicMsgWin2, .x = 199, .y = 150, .w = 401, .h = 299,
    .bar = &GameState::PicMsgWin2Bar, .barW = 331, .rowX1 = 225, .rowX2 = 556, .boxTop = kInfoTop,
    .arrowX = 558,
    .hover = Hover::Always, .reset = Reset::EveryFrame, .cancel = Button(382, 415), .table = ListTable::City, .draw = DrawCityListWin};
// clang-format on
inline constexpr ListWindow kCmd1CityWin{.picture = &GameState::PicCmd1Win2,
                                         .x = 250,
                                         .y = 150,
                                         .w = 299,
                                         .h = 299,
                                         .bar = &GameState::PicCmd1Bar2,
                                         .barW = 225,
                                         .rowX1 = 276,
                                         .rowX2 = 501,
                                         .boxTop = kCmdTop,
                                         .arrowX = 503,
                                         .cancel = Button(491, 172),
                                         .table = ListTable::City,
                                         .draw = DrawCmd1CityWin};
// clang-format off
inline constexpr ListWindow kCmd11CityWin{
    .picture = &GameState::PicCmd11Win, .x = 244, .y = 150, .w = 311, .h = 299,
    .bar = &GameState::PicCmd11Bar, .barW = 258, .rowX1 = 270, .rowX2 = 528, .boxTop = kCmdTop,
    .arrows = false,  // at most six neighbours
    .hover = Hover::Always, .cancel = Button(492, 172), .table = ListTable::City, .draw = DrawCmd11CityWin};
// clang-format on

// ---- kingdom lists ----
// clang-format off
inline constexpr ListWindow kKingdomListWin{
    .picture = &GameState::PicMsgWin3, .x = 121, .y = 150, .w = 557, .h = 299,
    .bar = &GameState::PicMsgWin3Bar, .barW = 486, .rowX1 = 147, .rowX2 = 633, .boxTop = kInfoTop,
    .arrowX = 635,
    .hover = Hover::Always, .reset = Reset::EveryFrame, .cancel = Button(382, 415), .table = ListTable::Kingdom, .draw = DrawKingdomListWin};
// clang-format on
inline constexpr ListWindow kCmd2KingdomWin{.picture = &GameState::PicCmd2Win,
                                            .x = 142,
                                            .y = 150,
                                            .w = 515,
                                            .h = 299,
                                            .bar = &GameState::PicCmd2Bar,
                                            .barW = 450,
                                            .rowX1 = 168,
                                            .rowX2 = 618,
                                            .boxTop = kCmdTop,
                                            .arrowX = 620,
                                            .hover = Hover::Always,
                                            .cancel = Button(599, 172),
                                            .table = ListTable::Kingdom,
                                            .draw = DrawCmd2KingdomWin};
// clang-format off
inline constexpr ListWindow kCmd3KingdomWin{
    .picture = &GameState::PicCmd3Win, .x = 142, .y = 150, .w = 515, .h = 299,
    .bar = &GameState::PicCmd3Bar, .barW = 450, .rowX1 = 168, .rowX2 = 618, .boxTop = kCmdTop,
    .arrowX = 620,
    .hover = Hover::Always, .cancel = Button(599, 172), .table = ListTable::Kingdom, .draw = DrawCmd3KingdomWin};
// clang-format on

// The kingdom choice of a new game, over the era map: the living kingdoms' list with a back
// button where the command windows have Cancel.
// clang-format off
inline constexpr ListWindow kKingdomChoiceWin{
    .picture = &GameState::PicSelectTheKingWin, .x = 121, .y = 14, .w = 557, .h = 275,
    .bar = &GameState::PicMsgWin3Bar, .barW = 486, .rowX1 = 147, .rowX2 = 633, .boxTop = 80, .arrowX = 635,
    .reset = Reset::EveryFrame, .cancel = Button(620, 30), .table = ListTable::Kingdom,
    .draw = DrawSelectTheKingWin};
// clang-format on

// ---- study lists (one bar for all three) ----
// clang-format off
inline constexpr ListWindow kCmd7GeShaWin{
    .picture = &GameState::PicCmd7Win, .x = 133, .y = 150, .w = 533, .h = 299,
    .bar = &GameState::PicCmd7Bar, .barW = 533, .rowX1 = 159, .rowX2 = 622, .boxTop = kCmdTop,
    .arrowX = 624,
    .cancel = Button(608, 172), .confirm = Button(565, 172), .table = ListTable::GeSha, .draw = DrawCmd7GeShaWin};
// clang-format on
inline constexpr ListWindow kCmd8GeShaWin{.picture = &GameState::PicCmd8Win,
                                          .x = 133,
                                          .y = 150,
                                          .w = 533,
                                          .h = 299,
                                          .bar = &GameState::PicCmd7Bar,
                                          .barW = 533,
                                          .rowX1 = 159,
                                          .rowX2 = 622,
                                          .boxTop = kCmdTop,
                                          .arrowX = 624,
                                          .cancel = Button(608, 172),
                                          .confirm = Button(565, 172),
                                          .table = ListTable::GeSha,
                                          .draw = DrawCmd8GeShaWin};
// clang-format off
inline constexpr ListWindow kCmd9GeShaWin{
    .picture = &GameState::PicCmd9Win, .x = 133, .y = 150, .w = 533, .h = 299,
    .bar = &GameState::PicCmd7Bar, .barW = 533, .rowX1 = 159, .rowX2 = 622, .boxTop = kCmdTop,
    .arrowX = 624,
    .cancel = Button(608, 172), .confirm = Button(565, 172), .table = ListTable::GeSha, .draw = DrawCmd9GeShaWin};
// clang-format on

// ---- recruit list ----
// clang-format off
inline constexpr ListWindow kCmd10GeShaWin{
    .picture = &GameState::PicCmd10Win, .x = 7, .y = 150, .w = 785, .h = 299,
    .bar = &GameState::PicCmd10Bar, .barW = 717, .rowX1 = 33, .rowX2 = 750, .boxTop = kCmdTop,
    .arrowX = 752,
    .cancel = Button(734, 172), .table = ListTable::GeSha, .draw = DrawCmd10GeShaWin};
// clang-format on

// ---- the GeSha detail card, drawn over the information menu's GeSha list ----
inline constexpr Rect kCard{238, 192, 561, 407};
// kCard is the area that DrawGeShaMsgWin fills with the card picture, 323 by 215 pixels from
// (238,192). The face, labels and figures are placed at fixed screen coordinates inside it, for
// example the face at 252,206 and the last figure row at y 345. Moving kCard alone would therefore
// part the picture from its text. kCardClose is the card's close button, at 382,373: inside kCard,
// below those figure rows.
inline constexpr Rect kCardClose = Button(382, 373);

}  // namespace geo
