// The page copy tells its backend which part of the shown page changed: the window takes only
// that part, so a rectangle too small would leave old pixels on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixture.h"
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
    void present(const uint32_t*) override {
        ADD_FAILURE() << "a page copy presented the whole page";
    }
    void present_part(const uint32_t*, int x1, int y1, int x2, int y2) override {
        parts.push_back({x1, y1, x2, y2});
    }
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

    EXPECT_EQ(backend.parts,
              (std::vector<Part>{
                  kWhole, kNothing, {10, 20, 30, 40}, kNothing, {0, 5, 799, 510}, kNothing}));
    rt_install_backend(nullptr);
}

namespace {

// One drawing call of a frame: a put (text empty, colour 0), a fill (pic 0) or a text.
struct Op {
    int32_t* pic;  // the picture to put, or null
    int x, y, w, h;
    uint32_t colour;
    std::string text;
    void run() const {
        if (pic)
            rt_put_image(x, y, *pic, w, h);
        else if (!text.empty())
            rt_set_color(colour), rt_print_string(x, y, text);
        else
            rt_fill_rect(x, y, w, h, colour);
    }
};

std::vector<uint32_t> shown() { return {rt_shown_page(), rt_shown_page() + kScreenW * kScreenH}; }

}  // namespace

// A waiting screen draws the same frame again and again, and only what differs is drawn
// anew: every frame of a run must show exactly what drawing all of it at once shows.
class RepeatedFrames : public RuntimeTest {};

TEST_F(RepeatedFrames, ShowWhatDrawingThemWholeShows) {
    ASSERT_TRUE(write_png("bg.png", kScreenW, kScreenH, [](int x, int y) {
        return Rgba{uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), 255};  // every pixel differs
    }));
    ASSERT_TRUE(write_png("soft.png", 60, 40, [](int x, int y) {
        return Rgba{uint8_t(x * 4), 90, uint8_t(y * 6),
                    uint8_t(x < 10 || y < 8 ? x * 20 + y : 255)};
    }));
    int32_t bg = rt_load_image("bg.png"), soft = rt_load_image("soft.png");
    ASSERT_GE(bg, 1);
    ASSERT_GE(soft, 1);
    const Op bgOp{&bg, 0, 0, 799, 599, 0, {}};
    const Op sprite{&soft, 100, 100, 59, 39, 0, {}};
    const Op hover{&soft, 120, 110, 59, 39, 0, {}};
    const Op label{nullptr, 10, 10, 0, 0, 0xFFFFFF00u, "Spring 1582"};
    const Op bar{nullptr, 0, 560, 799, 599, 0x80000000u, {}};
    // clang-format off
    const struct Frame {
        const char* what;
        std::vector<Op> ops;
    } frames[] = {
        {"first", {bgOp, sprite, label, bar}},
        {"the same again", {bgOp, sprite, label, bar}},
        {"a draw put in between", {bgOp, sprite, hover, label, bar}},
        {"and taken out", {bgOp, sprite, label, bar}},
        {"a fill of another alpha", {bgOp, sprite, label, {nullptr, 0, 560, 799, 599, 0x81000000u, {}}}},
        {"another text", {bgOp, sprite, {nullptr, 10, 10, 0, 0, 0xFFFFFF00u, "Summer 1582"}, bar}},
        {"a put half off the page", {bgOp, {&soft, -20, 580, 59, 39, 0, {}}, label, bar}},
        {"draws over the page as it is", {{nullptr, 200, 200, 260, 230, 0x80FF0000u, {}}, label}},
        {"the same over it again", {{nullptr, 200, 200, 260, 230, 0x80FF0000u, {}}, label}},
        {"draws before the covering one", {sprite, label, bgOp, hover}},
        {"an opaque fill covers the page", {{nullptr, 0, 0, 799, 599, 0xFF102030u, {}}, label}},
        {"back to the first", {bgOp, sprite, label, bar}},
    };
    // clang-format on
    // What each frame shows when all of it is drawn on the page at once, over the one before.
    std::vector<std::vector<uint32_t>> want;
    rt_screen_create();
    rt_drawing_page();  // a page handed out takes every draw at once
    for (const Frame& f : frames) {
        for (const Op& op : f.ops) op.run();
        want.emplace_back(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
    }

    rt_screen_create();
    for (size_t i = 0; i < std::size(frames); ++i) {
        for (const Op& op : frames[i].ops) op.run();
        rt_screen_copy();
        EXPECT_TRUE(shown() == want[i]) << frames[i].what;
    }
    EXPECT_TRUE(script::errors().empty());
}
