// A clean scripted run for tests: a fresh backend in the build folder, a zeroed game state
// and a screen; no pictures loaded.
#pragma once

#include "platform/scripted.h"
#include "state/state.h"

namespace testsupport {

inline void FreshRun() {
    script::install(TOL_BUILD_DIR);
    ClearGameState();
    G.ScreenImage = rt_screen_create();
}

}  // namespace testsupport
