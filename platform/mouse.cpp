// The mouse queue: backends push messages from any thread, the game takes them in order.
#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/runtime.h"

namespace {

struct MouseMessage {
    int x = 0, y = 0;
    bool b1 = false, b2 = false;
};

std::mutex g_lock;
std::deque<MouseMessage> g_queue;
MouseMessage g_current;  // the newest message taken; touched by the game thread only

}  // namespace

void rt_mouse_push(int x, int y, bool b1, bool b2) {
    MouseMessage m{std::clamp(x, 0, kScreenW - 1), std::clamp(y, 0, kScreenH - 1), b1, b2};
    std::lock_guard lock(g_lock);
    g_queue.push_back(m);
}

bool rt_mouse_take() {
    std::lock_guard lock(g_lock);
    if (g_queue.empty()) return false;
    g_current = g_queue.front();
    g_queue.pop_front();
    return true;
}

int rt_mouse_x() { return g_current.x; }
int rt_mouse_y() { return g_current.y; }

bool rt_mouse_button(int button) {
    if (button == 1) return g_current.b1;
    if (button == 2) return g_current.b2;
    return false;
}

void rt_internal::reset_mouse() {
    std::lock_guard lock(g_lock);
    g_queue.clear();
    g_current = MouseMessage{};
}
