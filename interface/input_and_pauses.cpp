// Mouse polling, the in-game redraw behind windows, and the three fixed pauses.
#include <cmath>

#include "interface/interface.h"
#include "state/routines.h"

namespace ui {

double ClockMs() { return std::nearbyint(rt_timer() * 1000.0) / 1000.0; }

double ElapsedSinceDelayStart() {
    double reading = ClockMs();
    if (reading < G.DelayStart) reading += 86400.0;  // the clock passed midnight
    return reading - G.DelayStart;
}

}  // namespace ui

void PollMouse() {
    while (rt_mouse_take()) {
    }
    G.MouseX = rt_mouse_x();
    G.MouseY = rt_mouse_y();
}

void RefreshMainScreen() {
    PollMouse();
    DrawMap();
    DrawKingdomPanel();
    DrawSeasonBar();
}

namespace {

// The elapsed time is compared in single precision, so a difference that falls a hair short
// of the limit in double arithmetic (0.0999999...) still counts as reached. The test comes
// before the first clock reading.
void WaitUntil(float limit) {
    double elapsed = 0.0;
    while (static_cast<float>(elapsed) < limit) {
        elapsed = ui::ElapsedSinceDelayStart();
        if (static_cast<float>(elapsed) < limit) rt_idle(static_cast<double>(limit) - elapsed);
    }
}

}  // namespace

void WaitUntil100ms() { WaitUntil(0.1f); }
void WaitUntil150ms() { WaitUntil(0.15f); }
void WaitUntil1500ms() { WaitUntil(1.5f); }

void Pause100ms() {
    G.DelayStart = ui::ClockMs();
    WaitUntil100ms();
}

void Pause150ms() {
    G.DelayStart = ui::ClockMs();
    WaitUntil150ms();
}

void Pause1500ms() {
    G.DelayStart = ui::ClockMs();
    WaitUntil1500ms();
}
