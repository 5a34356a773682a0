// Where the player's battle draws and what its loops test: the stop button on the action bar
// and where the fight icon runs. The lists the attack and the battle show are war/'s.
#pragma once

#include "interface/geometry.h"

namespace geo {

inline constexpr Rect kStopButton{382, 516, 418, 536};
inline constexpr int kIconFirstX = 297;
inline constexpr int kIconLastX = 446;
inline constexpr int kIconY = 484;
inline constexpr Size kFightIcon{11, 12};

}  // namespace geo
