// Placeholders for the command-window routines not built yet: each does nothing, and a real
// definition elsewhere replaces it at link time. Each line goes when its routine lands; the
// file goes with the last one.
#include "state/routines.h"

__attribute__((weak)) void DrawCmd1GeShaWin() {}
__attribute__((weak)) void DrawCmd1CityWin() {}
__attribute__((weak)) void DrawCmd2KingdomWin() {}
__attribute__((weak)) void DrawCmd3KingdomWin() {}
__attribute__((weak)) void DrawCmd6GeShaWin() {}
__attribute__((weak)) void DrawCmd7GeShaWin() {}
__attribute__((weak)) void DrawCmd8GeShaWin() {}
__attribute__((weak)) void DrawCmd9GeShaWin() {}
__attribute__((weak)) void DrawCmd10GeShaWin() {}
__attribute__((weak)) void DrawCmd11CityWin() {}
__attribute__((weak)) void DrawGeShaListWin() {}
__attribute__((weak)) void DrawGeShaMsgWin() {}
__attribute__((weak)) void DrawCityListWin() {}
__attribute__((weak)) void DrawKingdomListWin() {}
