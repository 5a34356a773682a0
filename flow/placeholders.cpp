// Placeholders for the game-flow routines not built yet: each does nothing, and a real
// definition elsewhere replaces it at link time. Each line goes when its routine lands; the
// file goes with the last one.
#include "flow/steps.h"
#include "state/routines.h"

__attribute__((weak)) void Cmd4Attack() {}
__attribute__((weak)) void RunPlayerBattle() {}
__attribute__((weak)) void GameOverStep() {}
