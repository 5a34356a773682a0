// Shared helpers of the game-flow tests: a clean scripted run, a small world, and a player
// who clicks through the screens by looking at the game state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "flow/steps.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/fresh_run.h"

namespace flowtest {

using testsupport::FreshRun;

inline std::string GameFolder() { return std::string(TOL_BUILD_DIR) + "/Tolvaranth"; }

// A tiny world: kingdom 1 (the player's) owns city 1, kingdom 2 owns city 2, the two cities
// are neighbours; GeSha 1 is king of 1, GeSha 2 king of 2; both are adult.
void SmallWorld();

// A picture of one colour, w x h pixels, written as PNG and loaded; made once per colour and
// size in a run.
Pic SolidPic(uint32_t argb, int w, int h);

// Thrown out of a frame hook to end a run from the test.
struct RunDone {};

// Runs the steps from NextStep until the hook throws RunDone; other exceptions pass.
void RunUntilDone();

}  // namespace flowtest
