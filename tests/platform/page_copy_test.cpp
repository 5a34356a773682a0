// The page copy tells its backend which part of the shown page changed: the window takes only
// that part, so a rectangle too small would leave old pixels on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace {

struct Part {
    int x1, y1, x2, y2;
    bool operator==(const Part&) const = default;
};

class PartBackend final : public RtBackend {
public:
    std::vector<Part> parts;
    std::string program_folder() override { return "."; }
    double clock() override { return 0.0; }
    void idle(double) override {}
    void before_copy() override {}
    void present(const uint32_t*) override { ADD_FAILURE() << "a page copy presented the whole page"; }
    void present_part(const uint32_t*, int x1, int y1, int x2, int y2) override { parts.push_back({x1, y1, x2, y2}); }
    void set_caption(std::string_view) override {}
    bool ask_error(int, std::string_view, std::string_view) override { return true; }
    [[noreturn]] void end_program() override { std::abort(); }
};

bool pages_equal() {
    const uint32_t* a = rt_drawing_page();
    const uint32_t* b = rt_shown_page();
    for (int i = 0; i < kScreenW * kScreenH; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

TEST(PageCopy, HandsOverExactlyTheRectangleThatChanged) {
    static PartBackend backend;
    backend.parts.clear();
    rt_install_backend(&backend);
    constexpr Part kNothing{kScreenW, kScreenH, -1, -1};
    constexpr Part kWhole{0, 0, kScreenW - 1, kScreenH - 1};

    rt_screen_create();  // cleared pages: what the backend holds may differ anywhere
    rt_screen_copy();
    rt_screen_copy();
    rt_fill_rect(10, 20, 30, 40, 0xff336699u);
    rt_screen_copy();
    rt_fill_rect(10, 20, 30, 40, 0xff336699u);  // the same pixels again
    rt_screen_copy();
    // Changes far apart: single pixels at the two ends of rows, a square below them.
    rt_drawing_page()[5 * kScreenW] = 0xffffffffu;
    rt_drawing_page()[300 * kScreenW + 799] = 0xff0000ffu;
    rt_fill_rect(700, 500, 710, 510, 0xff00ff00u);
    rt_screen_copy();
    EXPECT_TRUE(pages_equal());
    // A clear fill draws nothing.
    rt_fill_rect(0, 0, 799, 599, 0x00000000u);
    rt_screen_copy();

    EXPECT_EQ(backend.parts, (std::vector<Part>{kWhole, kNothing, {10, 20, 30, 40}, kNothing,
                                                {0, 5, 799, 510}, kNothing}));
    rt_install_backend(nullptr);
}
