// Where the set-up screens' buttons and rows lie: the title prompt, the start menu, the era
// buttons and the slot windows. Each screen draws from and hit-tests the same
// rectangle, so a picture and its hit box cannot drift apart.
#pragma once

#include "interface/geometry.h"

namespace geo {

// The title's blinking prompt box.
inline constexpr Rect kTitlePrompt{285, 536, 514, 568};

// The start menu window; its two items are part of its picture.
inline constexpr Rect kBeginWin{316, 255, 483, 344};
inline constexpr Rect kNewGameItem{340, 279, 458, 299};
inline constexpr Rect kLoadGameItem{340, 300, 458, 320};

// The era choice over its backdrop: four buttons down the left, each lit by its own picture
// as wide as the button, and the chosen era's story. Era 1's picture sits one row below the
// top of its button.
inline constexpr Rect kStorySelect{0, 0, 799, 464};
inline constexpr int kEraPictureH = 49;
inline constexpr int kStoryX = 256, kStoryY = 68;
inline constexpr Size kStory[5] = {{0, 0}, {415, 175}, {422, 135}, {472, 215}, {493, 195}};
struct EraButton {
    Rect area;
    int pictureY;
};
// clang-format off
inline constexpr EraButton kEraButtons[5] = {
    {{0, 0, -1, -1}, 0},
    {{33, 89, 218, 137}, 90},
    {{33, 165, 218, 213}, 165},
    {{33, 239, 218, 287}, 239},
    {{33, 314, 218, 362}, 314},
};
// clang-format on
inline constexpr Rect kEraMap{13, 237, 786, 586};

// The save and load windows: the window, its cancel button and five slot rows. The rows touch:
// row k (1 to 5) spans 21 pixel rows, its texts three below its top.
inline constexpr Rect kSlotWin{145, 204, 654, 395};
inline constexpr Rect kSlotCancel{590, 228, 626, 248};
constexpr Rect SlotRow(int k) { return {171, 271 + 21 * (k - 1), 626, 291 + 21 * (k - 1)}; }
// The columns of a used row: year, month, flag, kingdom, cities, GeSha.
struct SlotColumns {
    int year, month, flag, kingdom, cities, gesha;
};
inline constexpr SlotColumns kSlotCols{170, 227, 288, 319, 489, 592};

}  // namespace geo
