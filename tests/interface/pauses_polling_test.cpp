#include <cmath>

#include "fixture.h"

namespace {

using fx::Screen;

double Ms(double seconds) { return std::nearbyint(seconds * 1000.0) / 1000.0; }

// Virtual seconds from `start` to now, across midnight.
double Since(double start) {
    double now = script::now();
    if (now < start) now += 86400.0;
    return Ms(now - start);
}

struct PauseCase {
    void (*pause)();
    double length;
    double start;
};

class Pauses : public Screen, public ::testing::WithParamInterface<PauseCase> {};

// Each pause ends at the first clock reading that lies its length after the start: at
// 10:00:00.000 the 100 ms reading differs by 0.0999999999985 in double arithmetic, which the
// single-precision test counts as reached; across midnight the day is added, not waited for.
TEST_P(Pauses, EndAtTheFirstReadingPastTheirLength) {
    const PauseCase& c = GetParam();
    script::set_clock(c.start);
    c.pause();
    EXPECT_DOUBLE_EQ(Since(c.start), c.length);
    EXPECT_DOUBLE_EQ(G.DelayStart, c.start);
}

INSTANTIATE_TEST_SUITE_P(Lengths, Pauses,
                         ::testing::Values(PauseCase{Pause100ms, 0.1, 36000.0},
                                           PauseCase{Pause150ms, 0.15, 36000.0},
                                           PauseCase{Pause1500ms, 1.5, 36000.0},
                                           PauseCase{Pause100ms, 0.1, 86399.95},
                                           PauseCase{Pause150ms, 0.15, 86399.95},
                                           PauseCase{Pause1500ms, 1.5, 86399.95}));

TEST_F(Screen, PauseNeitherPollsNorShowsAndTwoPausesEachWaitTheirOwnTime) {
    script::mouse(50, 60, true);
    const double start = script::now();
    Pause100ms();
    Pause100ms();
    EXPECT_GE(Since(start), 0.2);
    EXPECT_EQ(script::frames(), 0);
    EXPECT_EQ(G.MouseX, 0);  // the message waits in the queue for the next poll
    PollMouse();
    EXPECT_EQ(G.MouseX, 50);
    EXPECT_EQ(G.MouseY, 60);
}

TEST_F(Screen, PollKeepsOnlyTheNewestMessage) {
    PollMouse();  // before any message: top-left, no button
    EXPECT_EQ(G.MouseX, 0);
    EXPECT_EQ(G.MouseY, 0);
    EXPECT_FALSE(rt_mouse_button(1));

    script::mouse(10, 20, true);
    script::mouse(30, 40, false);
    PollMouse();
    EXPECT_EQ(G.MouseX, 30);
    EXPECT_EQ(G.MouseY, 40);
    EXPECT_FALSE(rt_mouse_button(1));  // a press released before the poll is not seen

    script::mouse(70, 80, true);
    PollMouse();
    PollMouse();  // nothing pending: position and button stay those of the last message
    EXPECT_EQ(G.MouseX, 70);
    EXPECT_TRUE(rt_mouse_button(1));
}

}  // namespace
