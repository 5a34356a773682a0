// The mouse queue: messages taken in order, the newest one taken is the state.
#include <thread>

#include "fixture.h"

using MouseTest = RuntimeTest;

// After SetUp the position is 0,0, no button is down and the queue is empty, so a take finds
// nothing.
TEST_F(MouseTest, NewestTakenMessageIsTheState) {
    EXPECT_EQ(rt_mouse_x(), 0);
    EXPECT_EQ(rt_mouse_y(), 0);
    EXPECT_FALSE(rt_mouse_button(1));
    EXPECT_FALSE(rt_mouse_take());

    // The first message holds button 1, the second button 2. After both are taken only the
    // second's flags make the state, so button 1 reads false.
    rt_mouse_push(10, 20, true, false);
    rt_mouse_push(30, 40, false, true);
    int taken = 0;
    while (rt_mouse_take()) ++taken;
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(rt_mouse_x(), 30);
    EXPECT_EQ(rt_mouse_y(), 40);
    EXPECT_FALSE(rt_mouse_button(1)) << "a press released before the poll is not seen";
    EXPECT_TRUE(rt_mouse_button(2));

    // An empty take returns false and keeps the last taken state. Button 3 is set by no push here.
    EXPECT_FALSE(rt_mouse_take());
    EXPECT_EQ(rt_mouse_x(), 30) << "with nothing pending the state stays";
    EXPECT_TRUE(rt_mouse_button(2));
    EXPECT_FALSE(rt_mouse_button(3));
}

// Each push is taken at once and its position is clamped into the page. For example 5000,12
// becomes 799,12, and -5,-1 becomes 0,0.
TEST_F(MouseTest, PositionsStayOnTheScreen) {
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {-5, -1, 0, 0},
        {800, 600, 799, 599},
        {5000, 12, 799, 12},
        {799, 599, 799, 599},
    };
    for (auto c : cases) {
        rt_mouse_push(c.x, c.y, false, false);
        ASSERT_TRUE(rt_mouse_take());
        EXPECT_EQ(rt_mouse_x(), c.wantX);
        EXPECT_EQ(rt_mouse_y(), c.wantY);
    }
}

// Four threads push at the same time. x carries the thread index and y the running count i % 600,
// so y for each thread must rise, except at the wrap from 599 to 0.
TEST_F(MouseTest, MessagesFromOtherThreadsArriveInOrder) {
    constexpr int kPerThread = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) rt_mouse_push(t, i % 600, false, false);
        });
    int taken = 0;
    int last[4] = {-1, -1, -1, -1};
    bool ordered = true;
    auto drain = [&] {
        while (rt_mouse_take()) {
            ++taken;
            int t = rt_mouse_x(), i = rt_mouse_y();
            // Both values stay inside 0..799 and 0..599, so clamping never alters them. A y that
            // fails to rise is out of order unless it is the 599 to 0 wrap.
            if (i <= last[t] && !(last[t] == 599 && i == 0)) ordered = false;
            last[t] = i;
        }
    };
    // The main thread drains while the producers run and yields between passes until all 20000
    // messages are taken.
    while (taken < 4 * kPerThread) {
        drain();
        if (taken < 4 * kPerThread) std::this_thread::yield();
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(taken, 4 * kPerThread);
    EXPECT_TRUE(ordered);
    // All producers have joined and every message has been taken, so the queue must be empty.
    EXPECT_FALSE(rt_mouse_take());
}
