// A small drawing library for the content generator: ARGB images, shapes, anti-aliased text
// (DejaVu via FreeType) and PNG output.
#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

constexpr uint32_t argb(int a, int r, int g, int b) {
    return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t rgb(int r, int g, int b) { return argb(255, r, g, b); }

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // straight (not premultiplied) ARGB, row-major
    Image() = default;
    Image(int w, int h, uint32_t fill = 0);
    uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Shapes: corners included; colours are blended over what is there (source-over).
void blend_pixel(Image& img, int x, int y, uint32_t c, float coverage = 1.0f);
void fill_rect(Image& img, int x1, int y1, int x2, int y2, uint32_t c);
void frame_rect(Image& img, int x1, int y1, int x2, int y2, uint32_t c, int thickness = 1);
void fill_round_rect(Image& img, int x1, int y1, int x2, int y2, float radius, uint32_t c);
void gradient_v(Image& img, int x1, int y1, int x2, int y2, uint32_t top, uint32_t bottom);
void gradient_h(Image& img, int x1, int y1, int x2, int y2, uint32_t left, uint32_t right);
void fill_ellipse(Image& img, float cx, float cy, float rx, float ry, uint32_t c);  // anti-aliased
void line(Image& img, float x0, float y0, float x1, float y1, float width,
          uint32_t c);  // anti-aliased
void fill_polygon(Image& img, const std::vector<std::pair<float, float>>& pts,
                  uint32_t c);  // anti-aliased
// Draws src over dst with its top-left at (x, y), clipped.
void blit(Image& dst, const Image& src, int x, int y);
// Deterministic value noise in [0,1) for textures (same inputs, same output).
float noise2(float x, float y, uint32_t seed);

inline constexpr float kPi = std::numbers::pi_v<float>;

// Averages s x s blocks, weighted by alpha: shapes drawn s times larger come out smooth.
Image downscale(const Image& big, int s);

// Draws in a picture's own units on a canvas `scale` times larger, mirrored left to right when
// asked; `shrunk()` is the picture at its own size.
class Pen {
public:
    Pen(int w, int h, int scale, bool mirror = false)
        : canvas_(w * scale, h * scale), w_(w), s_(scale), mirror_(mirror) {}
    Image& canvas() { return canvas_; }  // for drawing in the canvas's own pixels
    float X(float x) const { return (mirror_ ? float(w_) - x : x) * float(s_); }
    float Y(float y) const { return y * float(s_); }
    void ellipse(float cx, float cy, float rx, float ry, uint32_t c);
    void poly(std::vector<std::pair<float, float>> pts, uint32_t c);
    void stroke(float x0, float y0, float x1, float y1, float width, uint32_t c);
    // An elliptic arc from angle a0 to a1 (radians), stroked in twelve pieces.
    void arc(float cx, float cy, float rx, float ry, float a0, float a1, float width, uint32_t c);
    Image shrunk() const { return downscale(canvas_, s_); }

private:
    Image canvas_;
    int w_, s_;
    bool mirror_;
};

// Text. Sizes are pixel heights of the em square. `y` is the top of the line box.
enum class Font { Sans, SansBold, Serif, SerifBold, SansCondensed, SansCondensedBold };
struct TextStyle {
    Font font = Font::Sans;
    float size = 12.0f;
    uint32_t color = rgb(255, 255, 255);
    uint32_t outline = 0;  // 0 = none; else outline colour (drawn around the glyphs)
    float outlineWidth = 1.0f;
    uint32_t shadow = 0;  // 0 = none; else a 1-px drop shadow colour
};
int text_width(std::string_view utf8, const TextStyle& st);
int text_height(const TextStyle& st);  // ascent + descent, in pixels
// Returns the width drawn. align: 0 left at x, 1 centred on x, 2 right-aligned ending at x.
int draw_text(Image& img, int x, int y, std::string_view utf8, const TextStyle& st, int align = 0);
// Wraps text into lines no wider than `maxWidth`, draws them from y with `lineGap` extra pixels
// between lines; returns the y below the last line.
int draw_text_wrapped(Image& img, int x, int y, int maxWidth, std::string_view utf8,
                      const TextStyle& st, int lineGap = 2, int align = 0);
// Largest size <= st.size (down to minSize) at which the text fits in maxWidth.
float fit_size(std::string_view utf8, TextStyle st, int maxWidth, float minSize = 7.0f);

// Writes a PNG (RGBA, deterministic bytes), creating parent folders. `name` is a game name
// relative to `root`; '\' in it maps to '/'.
bool write_png(const std::string& root, std::string_view name, const Image& img);
std::string game_path(const std::string& root, std::string_view name);

}  // namespace content
