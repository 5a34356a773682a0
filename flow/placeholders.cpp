// Placeholders for the game-flow routines not built yet: each does nothing, and a real
// definition elsewhere replaces it at link time. Each line goes when its routine lands; the
// file goes with the last one.
#include "flow/steps.h"
#include "state/routines.h"

__attribute__((weak)) void Cmd1Work() {}
__attribute__((weak)) void Cmd2Alliance() {}
__attribute__((weak)) void Cmd3Meeting() {}
__attribute__((weak)) void Cmd5Search() {}
__attribute__((weak)) void Cmd6Lesson() {}
__attribute__((weak)) void Cmd7Study() {}
__attribute__((weak)) void Cmd8Study() {}
__attribute__((weak)) void Cmd9Study() {}
__attribute__((weak)) void Cmd10Recruit() {}
__attribute__((weak)) void Cmd11MoveKing() {}
