/*
 * Implements the flow-test helpers: solid pictures come from the shared picture maker, the small
 * world is built through a chained builder, and runs stop on RunDone.
 */
#include "flow/flow_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "support/small_world.h"
#include "support/solid_picture.h"

namespace flowtest {

Pic SolidPic(uint32_t argb, int w, int h) { return testsupport::SolidPicture(argb, w, h); }

void SmallWorld() {
    testsupport::World w;
    w.Date(1620, 1, 1).Player(1).Turn(1);
    for (int k = 1; k <= 2; ++k) w.Kingdom(k, 1000).City(k, k).GeSha(k, k, 1, k, 30);
    w.Border(1, {2}).Border(2, {1}).Count();
}

void RunUntilDone() {
    try {
        RunSteps();
    } catch (const RunDone&) {}
}

}  // namespace flowtest
