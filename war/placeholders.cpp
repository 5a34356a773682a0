// Placeholders for the war routines not built yet: each does nothing, and a real
// definition elsewhere replaces it at link time. Each line goes when its routine lands; the
// file goes with the last one.
#include "state/routines.h"

__attribute__((weak)) void PickStartPoint() {}
__attribute__((weak)) void PickAtkPoint() {}
__attribute__((weak)) void FadeMapToWar() {}
__attribute__((weak)) void FadeWarToMap() {}
__attribute__((weak)) void DrawAttackTeamList() {}
__attribute__((weak)) void DrawDefendTeamList() {}
__attribute__((weak)) void DrawWarTooltips() {}
