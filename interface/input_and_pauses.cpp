// Mouse polling, the in-game redraw behind windows, and the three fixed pauses.
#include <cmath>

#include "interface/interface.h"
#include "state/routines.h"

namespace ui {

constexpr long kMsPerDay = 86'400'000;

long ClockWholeMs() { return std::lround(rt_timer() * 1000.0); }

long MsFrom(long startMs, long nowMs) {
    const long ms = nowMs - startMs;
    return ms < 0 ? ms + kMsPerDay : ms;  // the clock passed midnight
}

long MsSinceDelayStart() { return MsFrom(std::lround(G.DelayStart * 1000.0), ClockWholeMs()); }

double ClockSeconds() { return static_cast<double>(ClockWholeMs()) / 1000.0; }

}  // namespace ui

void PollMouse() {
    while (rt_mouse_take()) {}
    G.MouseX = rt_mouse_x();
    G.MouseY = rt_mouse_y();
}

void RefreshMainScreen() {
    PollMouse();
    DrawMapScreen();
}

namespace {

// The test comes before the first clock reading.
void WaitUntil(long limitMs) {
    long elapsed = 0;
    while (elapsed < limitMs) {
        elapsed = ui::MsSinceDelayStart();
        if (elapsed < limitMs) rt_idle(static_cast<double>(limitMs - elapsed) / 1000.0);
    }
}

}  // namespace

void WaitUntil100ms() { WaitUntil(100); }
void WaitUntil150ms() { WaitUntil(150); }
void WaitUntil1500ms() { WaitUntil(1500); }

void Pause100ms() {
    G.DelayStart = ui::ClockSeconds();
    WaitUntil100ms();
}

void Pause150ms() {
    G.DelayStart = ui::ClockSeconds();
    WaitUntil150ms();
}

void Pause1500ms() {
    G.DelayStart = ui::ClockSeconds();
    WaitUntil1500ms();
}
