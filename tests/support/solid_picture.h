// Single-colour pictures for tests: exact pixels make positions and sizes easy to check.
#pragma once

#include <cstdint>

#include "state/state.h"

namespace testsupport {

// A loaded w x h picture of one colour (0xAARRGGBB), made once per run for each colour and size.
Pic SolidPicture(uint32_t argb, int w, int h);

}  // namespace testsupport
