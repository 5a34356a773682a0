// Rules of the world shared by the player's battles, the computer kingdoms' turns and the
// automatic battle: one place for each, so the attack and the defence cannot drift apart.
#pragma once

#include "state/state.h"

// Fills a computer kingdom's team from kingdom k: its members in number order when it counts
// three or fewer (or really has fewer than three), else three drawn at random. Never more
// than three slots; returns the slots filled.
Int DrawComputerTeam(Table<Int, 3>& team, int k);

// Kingdom k has lost its last city: it falls, every alliance naming it ends (whatever its
// own record says), and its GeSha, the king among them, become free and unknown.
void FallKingdom(int k);
