// Pages, pictures, filled rectangles and text, checked pixel by pixel.
#include <random>

#include "fixture.h"

namespace {

// A reference into the drawing page, whose rows are kScreenW pixels long. There is no bounds
// check, so callers keep x and y inside the page.
uint32_t& page_px(int x, int y) { return rt_drawing_page()[y * kScreenW + x]; }

// A background where every pixel differs, so a misplaced copy shows.
void paint_background() {
    // The alpha byte is always 0xff, so every background pixel is opaque and a blend over it
    // leaves an opaque result.
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            page_px(x, y) = 0xff000000u | uint32_t(x * 7 % 256) << 16 | uint32_t(y * 5 % 256) << 8 |
                            uint32_t((x + y) % 256);
}

// Tests of drawing on the page, with a helper that checks a picture put against the page saved
// before it.
class ScreenTest : public RuntimeTest {
protected:
    // Copies the drawing page, draws, and checks every page pixel: inside the expected
    // rectangle it must be `src(sx, sy)` over the old pixel, outside it unchanged.
    void expect_blit(int x, int y, int32_t pic, int w, int h, int pw, int ph,
                     const std::function<Rgba(int, int)>& src) {
        // The copy of the page taken before the put is the reference both for the blend inside and
        // for the unchanged pixels outside.
        std::vector<uint32_t> before(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
        rt_put_image(x, y, pic, w, h);
        int bad = 0;
        // Checking stops after five failures, so a badly misplaced copy does not flood the output.
        for (int py = 0; py < kScreenH && bad < 5; ++py)
            for (int px = 0; px < kScreenW && bad < 5; ++px) {
                int sx = px - x, sy = py - y;
                uint32_t old = before[py * kScreenW + px], now = page_px(px, py);
                // The put is inclusive: w and h are the last source column and row, so w=3,h=2
                // covers 4×3 pixels. It is also cut to the picture's pw×ph, so w=5000 still ends
                // at the picture's last column. Pixels off the page are never visited.
                bool inside = sx >= 0 && sy >= 0 && sx <= w && sy <= h && sx < pw && sy < ph;
                if (inside) {
                    auto r = blends_to(now, src(sx, sy), old);
                    if (!r) ++bad, ADD_FAILURE() << "at " << px << "," << py << ": " << r.message();
                } else if (now != old) {
                    ++bad, ADD_FAILURE() << "changed outside the copy at " << px << "," << py;
                }
            }
    }
};

// Gives a repeatable colour for each pixel from a multiplicative hash of x and y, so the checker
// can recompute any source pixel without reading the picture back.
Rgba noise(int x, int y) {
    uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Long stretches of one alpha kind, with partial alpha sprinkled in.
    int band = (x / 23 + y) % 4;
    uint8_t a = band == 0 ? 0 : band == 1 ? 255 : uint8_t(h >> 24);
    return {uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), a};
}

}  // namespace

TEST_F(ScreenTest, CopyIsInclusiveClippedAndBlended) {
    constexpr int W = 301, H = 9;
    ASSERT_TRUE(write_png("noise.png", W, H, noise));
    int32_t pic = rt_load_image("noise.png");
    ASSERT_GE(pic, 1);
    EXPECT_EQ(rt_image_width(pic), W);
    EXPECT_EQ(rt_image_height(pic), H);
    struct Case {
        int x, y, w, h;
    } cases[] = {
        {10, 20, W - 1, H - 1},    // the whole picture
        {10, 40, 3, 2},            // (0,0)-(3,2): 4 x 3 pixels
        {100, 60, 0, 0},           // a single pixel
        {-37, -4, W - 1, H - 1},   // off the top left
        {700, 595, 5000, 5000},    // beyond the picture and the page
        {-500, 80, W - 1, H - 1},  // entirely off the page
        {5, 100, 150, 100},        // part of each row
    };
    // The background is repainted before each case, so every put is checked over the same known
    // page.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        paint_background();
        expect_blit(c.x, c.y, pic, c.w, c.h, W, H, noise);
    }
}

TEST_F(ScreenTest, AlphaZeroHalfAndFull) {
    ASSERT_TRUE(write_png("a.png", 3, 1, [](int x, int) {
        return Rgba{200, 100, 50, uint8_t(x == 0 ? 0 : x == 1 ? 128 : 255)};
    }));
    int32_t pic = rt_load_image("a.png");
    rt_fill_rect(0, 0, 10, 10, 0xff204080u);
    // w=2,h=0 covers columns 0 to 2 of row 0, so all three alphas are drawn.
    rt_put_image(0, 0, pic, 2, 0);
    // Alpha 0 leaves the filled colour untouched.
    EXPECT_EQ(page_px(0, 0), 0xff204080u);
    // (200*128 + 32*127)/255 = 116.3, (100*128 + 64*127)/255 = 82.1, (50*128 + 128*127)/255 = 88.9
    EXPECT_TRUE(blends_to(page_px(1, 0), {200, 100, 50, 128}, 0xff204080u));
    EXPECT_NEAR(int(page_px(1, 0) >> 16 & 0xff), 116, 1);
    EXPECT_NEAR(int(page_px(1, 0) >> 8 & 0xff), 82, 1);
    EXPECT_NEAR(int(page_px(1, 0) & 0xff), 89, 1);
    // Alpha 255 replaces the pixel outright: 200,100,50 is c8,64,32, with the alpha byte ff.
    EXPECT_EQ(page_px(2, 0), 0xffc86432u);
}

TEST_F(ScreenTest, EveryAlphaOverEveryShade) {
    // 256 alphas across, a different colour per row, over a graded page: covers the
    // vector loop and its tail alike.
    ASSERT_TRUE(write_png("grad.png", 256, 7, [](int x, int y) {
        // Alpha equals x, so each row runs through all 256 alphas, while the colour changes with
        // both x and y.
        return Rgba{uint8_t(255 - x), uint8_t(x * 3 + y * 40), uint8_t(y * 37), uint8_t(x)};
    }));
    int32_t pic = rt_load_image("grad.png");
    // Shifting the start by 0 to 3 and the width by 255-start moves where each run begins on the
    // page, while its last column stays at page x 255. Rows start*9 apart keep the four runs
    // apart.
    for (int start : {0, 1, 2, 3}) {
        paint_background();
        expect_blit(start, start * 9, pic, 255 - start, 6, 256, 7, [](int x, int y) {
            return Rgba{uint8_t(255 - x), uint8_t(x * 3 + y * 40), uint8_t(y * 37), uint8_t(x)};
        });
    }
}

TEST_F(ScreenTest, FillCoversCornersAndBlendsByAlpha) {
    paint_background();
    std::vector<uint32_t> before(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
    // A fill with alpha 0 must leave every pixel unchanged.
    rt_fill_rect(285, 536, 514, 568, 0x00000000u);  // alpha 0 changes nothing
    EXPECT_TRUE(std::equal(before.begin(), before.end(), rt_drawing_page()));

    // The fill is inclusive: 10..13 by 20..22 sets both named corners, and the pixels one past
    // them keep the background.
    rt_fill_rect(10, 20, 13, 22, 0xff123456u);
    EXPECT_EQ(page_px(10, 20), 0xff123456u);
    EXPECT_EQ(page_px(13, 22), 0xff123456u);
    EXPECT_EQ(page_px(14, 22), before[22 * kScreenW + 14]);
    EXPECT_EQ(page_px(13, 23), before[23 * kScreenW + 13]);

    rt_fill_rect(799, 599, 700, 500, 0x80000000u);  // corners in either order, half black
    for (int x : {700, 733, 799}) {
        uint32_t old = before[599 * kScreenW + x];
        EXPECT_TRUE(blends_to(page_px(x, 599), {0, 0, 0, 128}, old)) << x;
    }
    // Corners far outside the page are cut to it, and the opaque black reaches both page corners.
    rt_fill_rect(-100, -100, 900, 900, 0xff000000u);  // clipped to the page, all black
    EXPECT_EQ(page_px(0, 0), 0xff000000u);
    EXPECT_EQ(page_px(799, 599), 0xff000000u);

    // A fade of 51 steps of alpha 5 ends in black from any colour.
    rt_fill_rect(0, 0, 799, 599, 0xffffffffu);
    // i runs from 0 to 51, so the last fill has alpha 255. That opaque black ends the fade in
    // exact black, whatever rounding the partial steps left.
    for (int i = 0; i < 52; ++i) rt_fill_rect(0, 0, 799, 599, rt_make_color_rgba(0, 0, 0, i * 5));
    EXPECT_EQ(page_px(400, 300), 0xff000000u);
}

TEST_F(ScreenTest, FailedPicturesAndHandleZero) {
    // The good picture is written under a name with a blank. A half-length copy and a plain text
    // file give the loader broken and non-picture input.
    write_png("Flag 7.png", 2, 2, [](int, int) { return Rgba{1, 2, 3, 255}; });
    std::string png = read_file("Flag 7.png");
    write_file("Truncated.png", png.substr(0, png.size() / 2));
    write_file("Text", "1\r\n2\r\n");
    fs::create_directories("Pics/Folder");
    fs::create_directories("Pics/Flags");
    fs::copy_file("Flag 7.png", "Pics/Flags/Flag 7.png");

    // The backslash path finds the copy made above. Each other name returns -1: a wrong name, a
    // missing extension, truncated data, text, a folder, the empty name and a missing folder.
    EXPECT_GE(rt_load_image("Pics\\Flags\\Flag 7.png"), 1);
    for (const char* name : {"Pics\\Flags\\Flag7.png", "Pics\\Flags\\Flag 7", "Truncated.png",
                             "Text", "Pics\\Folder", "Pics", "", "Missing\\x.png"})
        EXPECT_EQ(rt_load_image(name), -1) << name;
    EXPECT_TRUE(script::errors().empty()) << "a failed load is silent";

    paint_background();
    std::vector<uint32_t> before(rt_drawing_page(), rt_drawing_page() + kScreenW * kScreenH);
    // Handle 0 draws nothing and reports nothing. -1 and an unknown number each report
    // kErrInvalidHandle.
    rt_put_image(0, 0, 0, 10, 10);  // never loaded: nothing at all
    EXPECT_TRUE(script::errors().empty());
    rt_put_image(0, 0, -1, 10, 10);
    rt_put_image(0, 0, -1, 10, 10);
    rt_put_image(0, 0, 123456, 10, 10);
    EXPECT_EQ(error_numbers(),
              (std::vector<int>{kErrInvalidHandle, kErrInvalidHandle, kErrInvalidHandle}));
    EXPECT_EQ(script::errors()[0].message, "Invalid handle");
    // None of the invalid puts touched the page.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), rt_drawing_page()));
    // Width and height of an invalid handle or of handle 0 read as 0.
    EXPECT_EQ(rt_image_width(-1), 0);
    EXPECT_EQ(rt_image_height(0), 0);
}

TEST_F(ScreenTest, PageCopyShowsTheDrawingAndKeepsIt) {
    paint_background();
    // Before any copy the shown page is opaque black.
    EXPECT_EQ(script::shown_pixel(5, 5), 0xff000000u);
    rt_screen_copy();
    EXPECT_EQ(script::shown_pixel(5, 5), page_px(5, 5));
    EXPECT_EQ(script::shown_pixel(799, 599), page_px(799, 599));
    // The copy leaves the drawing page as it was, so the next frame draws over the old one.
    EXPECT_NE(page_px(5, 5), 0xff000000u) << "the drawing page is not cleared by a copy";
}

TEST_F(ScreenTest, TextDrawsGlyphPixelsOnly) {
    constexpr uint32_t bg = 0xff102030u;
    // Counts the pixels of one colour in the 8×16 cell at x0,y0; a whole cell has 128 pixels.
    auto count_in = [](int x0, int y0, uint32_t colour) {
        int n = 0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 8; ++x) n += page_px(x, y) == colour;
        return n;
    };
    rt_fill_rect(0, 0, 799, 599, bg);
    // The cells hold '8' at 100, a blank at 108, '8' at 116 and '-' at 124. The row above, the row
    // below and the column past the last cell must stay background.
    rt_print_string(100, 50, "8 8-");
    int ink = count_in(100, 50, 0xffffffffu);
    EXPECT_GT(ink, 10);
    // Every pixel of the cell is either glyph white or untouched background, with no blended edge.
    EXPECT_EQ(count_in(100, 50, bg), 128 - ink)
        << "only white glyph pixels and the untouched background";
    EXPECT_EQ(count_in(116, 50, 0xffffffffu), ink) << "glyph i stands at x + 8i";
    EXPECT_EQ(count_in(108, 50, bg), 128) << "a blank draws nothing";
    EXPECT_GT(count_in(124, 50, 0xffffffffu), 0);
    for (int x = 92; x < 132; ++x) {
        EXPECT_EQ(page_px(x, 49), bg);
        EXPECT_EQ(page_px(x, 66), bg);
    }
    for (int y = 50; y < 66; ++y) EXPECT_EQ(page_px(132, y), bg);

    // The colour lasts until set again; install brings back white.
    rt_set_color(rt_make_color_rgb(207, 117, 170));
    rt_print_string(200, 50, "8");
    rt_print_string(300, 50, "8");
    EXPECT_EQ(count_in(300, 50, 0xffcf75aau), ink);

    // Clipped at the page edges: what shows is the matching part of the glyph.
    rt_print_string(-4, -8, "8");
    rt_print_string(796, 592, "88");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(page_px(x, y), page_px(304 + x, 58 + y));
            EXPECT_EQ(page_px(796 + x, 592 + y), page_px(300 + x, 50 + y));
        }
    // Installing again brings the text colour back to white.
    script::install(dir().string());
    rt_fill_rect(0, 0, 799, 599, bg);
    rt_print_string(0, 0, "8");
    EXPECT_EQ(count_in(0, 0, 0xffffffffu), ink);
}
