// The player's defence of a city a computer kingdom attacks, run from inside that kingdom's
// turn.
#pragma once

// The computer turn has set the target, both kingdoms and the attacking team, paid and
// announced the attack. Leaves NextStep at EndOfTurn, or at GameOver when the player's last
// city fell.
void DefendBattle();
