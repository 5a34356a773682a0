// Placeholders for the command-window routines not built yet: each does nothing, and a real
// definition elsewhere replaces it at link time. Each line goes when its routine lands; the
// file goes with the last one.
#include "state/routines.h"

__attribute__((weak)) void DrawAttackTeamWin() {}
__attribute__((weak)) void DrawDefendTeamWin() {}
