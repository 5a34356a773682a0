// The player's defence of a city a computer kingdom attacks, run from inside that kingdom's
// turn, and the one button of its team window.
#pragma once

#include "interface/geometry.h"

namespace geo {

// The defence team window's only button confirms; it sits where the attack window has Cancel.
inline constexpr Rect kDefendOk{716, 172, 752, 192};

}  // namespace geo

// The computer turn has set the target, both kingdoms and the attacking team, paid and
// announced the attack. Leaves NextStep at EndOfTurn, or at GameOver when the player's last
// city fell.
void DefendBattle();
