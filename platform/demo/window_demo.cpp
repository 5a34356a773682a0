// A small program for the real window: fixed rectangles and text, a yellow square at every
// left press, an error report from the button at the bottom right, the end prompt on a right
// press. The window smoke test drives it under Xvfb.
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/window.h"

namespace {

constexpr uint32_t kBackground = 0xFF203040;
constexpr uint32_t kMark = 0xFFFFFF00;

struct Point {
    int x, y;
};

bool in_error_button(int x, int y) { return x >= 600 && x <= 779 && y >= 520 && y <= 579; }

void draw(const std::vector<Point>& marks) {
    rt_fill_rect(0, 0, kScreenW - 1, kScreenH - 1, kBackground);
    rt_fill_rect(40, 40, 239, 139, 0xFFC03030);
    rt_fill_rect(260, 40, 459, 139, 0xFF30A040);
    rt_fill_rect(480, 40, 679, 139, 0xFF3050C0);
    rt_fill_rect(100, 100, 599, 119, 0x80FFFFFF);  // blended over the three
    rt_fill_rect(600, 520, 779, 579, 0xFF806020);
    rt_set_color(0xFFFFFFFF);
    rt_print_string(40, 160, "Tolvaranth window demo");
    rt_print_string(40, 180, "Left press: mark   Right press: end");
    rt_print_string(40, 200, "Marks:" + rt_str_integer(int(marks.size())));
    rt_print_string(616, 542, "Error report");
    for (const Point& p : marks) rt_fill_rect(p.x - 8, p.y - 8, p.x + 7, p.y + 7, kMark);
}

void demo() {
    rt_set_caption("Tolvaranth");
    rt_screen_create();
    std::vector<Point> marks;
    bool wasLeft = false;
    for (;;) {
        // Every message is looked at, so a quick click between two frames still counts.
        while (rt_mouse_take()) {
            bool left = rt_mouse_button(1);
            if (rt_mouse_button(2)) {
                draw(marks);
                rt_screen_copy();
                rt_end();
            }
            if (left && !wasLeft) {
                if (in_error_button(rt_mouse_x(), rt_mouse_y())) {
                    rt_error(kErrInvalidHandle);
                } else if (marks.size() < 1000) {
                    marks.push_back({rt_mouse_x(), rt_mouse_y()});
                }
            }
            wasLeft = left;
        }
        draw(marks);
        rt_screen_copy();
    }
}

}  // namespace

int main() { rt_run_window(demo); }
