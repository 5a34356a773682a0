// Frames saved for a person to look at: only when TOL_SHOTS names a folder.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/scripted.h"

namespace testsupport {

inline void SaveShot(const std::string& name) {
    if (const char* dir = std::getenv("TOL_SHOTS"))
        script::save_png(std::string(dir) + "/" + name + ".png");
}

}  // namespace testsupport
