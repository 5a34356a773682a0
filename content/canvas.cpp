/*
 * Draws on an in-memory ARGB image (alpha in the top byte, then red, green, blue) and saves it as
 * PNG. Every shape works out a coverage between 0 and 1 for each pixel it touches and hands it to
 * blend_pixel, which composites with straight alpha, so callers may pass coordinates partly off
 * the image. Pen's methods pass their points through X and Y and multiply sizes by s_ before
 * calling the free routines. Text goes through a per-thread FreeType face cache: a line becomes a
 * float coverage mask, then shadow, outline and glyphs are painted in that order. write_png
 * encodes with stb_image_write and writes through a temporary file.
 */
#include "content/canvas.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include FT_FREETYPE_H

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace content {

// Every pixel starts as fill; the pixel count is multiplied in size_t rather than int.
Image::Image(int w_, int h_, uint32_t fill) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}

// ---- pixels and shapes --------------------------------------------------------------------

void blend_pixel(Image& img, int x, int y, uint32_t c, float coverage) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || coverage <= 0.0f) return;
    // Source-over with straight alpha: the output alpha is sa + da(1 - sa), and each channel is
    // the average of source and destination weighted by their shares, divided by that alpha.
    // Example: white at alpha 128 over a fully transparent pixel gives da = 0 and oa = sa, so v =
    // 255 and a = 128; the colour stays white instead of darkening.
    float sa = float(c >> 24) / 255.0f * std::min(coverage, 1.0f);
    // Also guarantees oa > 0, so the division in ch cannot be by zero.
    if (sa <= 0.0f) return;
    uint32_t& d = img.at(x, y);
    float da = float(d >> 24) / 255.0f;
    float oa = sa + da * (1.0f - sa);
    auto ch = [&](int shift) {
        float s = float((c >> shift) & 255), t = float((d >> shift) & 255);
        float v = (s * sa + t * da * (1.0f - sa)) / oa;
        return uint32_t(std::clamp(int(std::lround(v)), 0, 255));
    };
    uint32_t r = ch(16), g = ch(8), b = ch(0);
    uint32_t a = uint32_t(std::clamp(int(std::lround(oa * 255.0f)), 0, 255));
    d = (a << 24) | (r << 16) | (g << 8) | b;
}

void fill_rect(Image& img, int x1, int y1, int x2, int y2, uint32_t c) {
    // Corners may come in either order, and both ends are inclusive; the rectangle is clipped to
    // the image before the loop.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, img.w - 1), y2 = std::min(y2, img.h - 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) blend_pixel(img, x, y, c);
}

void frame_rect(Image& img, int x1, int y1, int x2, int y2, uint32_t c, int t) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Draws t one-pixel rings, each one step further in, and stops once a ring would be empty.
    for (int i = 0; i < t; ++i) {
        int a = x1 + i, b = y1 + i, cc = x2 - i, d = y2 - i;
        if (a > cc || b > d) break;
        fill_rect(img, a, b, cc, b, c);
        // The d != b and cc != a checks keep a ring one pixel high or wide from blending the same
        // pixels twice, which would make a translucent colour denser there.
        if (d != b) fill_rect(img, a, d, cc, d, c);
        if (d - b > 1) {
            fill_rect(img, a, b + 1, a, d - 1, c);
            if (cc != a) fill_rect(img, cc, b + 1, cc, d - 1, c);
        }
    }
}

void fill_round_rect(Image& img, int x1, int y1, int x2, int y2, float radius, uint32_t c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The radius is held between zero and half the shorter side, so opposite corners never
    // overlap.
    float r = std::max(0.0f, std::min(radius, std::min(x2 - x1 + 1, y2 - y1 + 1) / 2.0f));
    // Pixel centres measured against a rectangle whose edges lie on the outer pixel borders.
    float L = float(x1), T = float(y1), R = float(x2 + 1), B = float(y2 + 1);
    for (int y = std::max(y1, 0); y <= std::min(y2, img.h - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, img.w - 1); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Clamping the pixel centre into the rectangle shrunk by r leaves a nonzero offset
            // only in the corners; there coverage is r - distance + 0.5. Example: with r = 4, a
            // centre exactly 4 pixels from the corner's centre gets 0.5.
            float cx = std::clamp(px, L + r, R - r), cy = std::clamp(py, T + r, B - r);
            float dx = px - cx, dy = py - cy;
            float cov = 1.0f;
            if (dx != 0.0f || dy != 0.0f)
                cov = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            blend_pixel(img, x, y, c, cov);
        }
}

// Linear blend of all four channels, alpha included: t = 0 gives a, t = 1 gives b.
static uint32_t mix(uint32_t a, uint32_t b, float t) {
    auto ch = [&](int s) {
        float v = float((a >> s) & 255) * (1 - t) + float((b >> s) & 255) * t;
        return uint32_t(std::clamp(int(std::lround(v)), 0, 255)) << s;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

void gradient_v(Image& img, int x1, int y1, int x2, int y2, uint32_t top, uint32_t bottom) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y) {
        // t runs from 0 on row y1 to 1 on row y2; example y1 = 0, y2 = 4: row 2 gets t = 0.5. A
        // single-row band takes the top colour.
        float t = y2 == y1 ? 0.0f : float(y - y1) / float(y2 - y1);
        fill_rect(img, x1, y, x2, y, mix(top, bottom, t));
    }
}

void gradient_h(Image& img, int x1, int y1, int x2, int y2, uint32_t left, uint32_t right) {
    if (x1 > x2) std::swap(x1, x2);
    for (int x = x1; x <= x2; ++x) {
        float t = x2 == x1 ? 0.0f : float(x - x1) / float(x2 - x1);
        fill_rect(img, x, y1, x, y2, mix(left, right, t));
    }
}

void fill_ellipse(Image& img, float cx, float cy, float rx, float ry, uint32_t c) {
    if (rx <= 0 || ry <= 0) return;
    // The box reaches one pixel past each radius so the soft edge pixels are visited.
    int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
    int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
    float rmin = std::min(rx, ry);
    for (int y = std::max(y0, 0); y <= std::min(y1, img.h - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img.w - 1); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Signed distance approximated in pixels of the smaller radius.
            float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * rmin;
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0) blend_pixel(img, x, y, c, cov);
        }
}

void line(Image& img, float ax, float ay, float bx, float by, float width, uint32_t c) {
    float hw = width / 2.0f;
    int x0 = int(std::floor(std::min(ax, bx) - hw - 1)),
        x1 = int(std::ceil(std::max(ax, bx) + hw + 1));
    int y0 = int(std::floor(std::min(ay, by) - hw - 1)),
        y1 = int(std::ceil(std::max(ay, by) + hw + 1));
    float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    for (int y = std::max(y0, 0); y <= std::min(y1, img.h - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, img.w - 1); ++x) {
            float px = x + 0.5f - ax, py = y + 0.5f - ay;
            // The projection is clamped to the segment, so the stroke is a capsule with round
            // ends; a zero-length segment draws a disc around (ax, ay).
            float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
            float dx = px - t * vx, dy = py - t * vy;
            float cov = std::clamp(hw - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            if (cov > 0) blend_pixel(img, x, y, c, cov);
        }
}

void fill_polygon(Image& img, const std::vector<std::pair<float, float>>& pts, uint32_t c) {
    if (pts.size() < 3) return;
    float minY = pts[0].second, maxY = minY;
    for (auto& p : pts) minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    int ya = std::max(0, int(std::floor(minY))), yb = std::min(img.h - 1, int(std::ceil(maxY)));
    // Each pixel row is sampled on four sub-scanlines and each adds at most 1/4 to a pixel's
    // coverage, giving vertical anti-aliasing.
    constexpr int S = 4;  // sub-scanlines per pixel row; spans carry exact horizontal coverage
    std::vector<float> acc(size_t(img.w) + 2);
    std::vector<float> xs;
    for (int y = ya; y <= yb; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < S; ++s) {
            float sy = y + (s + 0.5f) / S;
            xs.clear();
            for (size_t i = 0, n = pts.size(); i < n; ++i) {
                auto [x0, y0] = pts[i];
                auto [x1, y1] = pts[(i + 1) % n];
                // Half-open test: a vertex shared by two edges is counted once, and horizontal
                // edges never cross a sub-scanline.
                if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
                    xs.push_back(x0 + (sy - y0) / (y1 - y0) * (x1 - x0));
            }
            std::sort(xs.begin(), xs.end());
            // Sorted crossings are taken in pairs, so overlapping or self-crossing parts follow
            // the even-odd rule.
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                float l = std::clamp(xs[i], 0.0f, float(img.w)),
                      r = std::clamp(xs[i + 1], 0.0f, float(img.w));
                if (r <= l) continue;
                any = true;
                // Spans are clipped to [0, w]; the end pixels get only the covered fraction.
                // Example on one sub-scanline, span 2.25 to 4.5: acc[2] gains 0.75/4, acc[3] gains
                // 1/4, acc[4] gains 0.5/4.
                int li = int(l), ri = int(r);
                if (li == ri) {
                    acc[li] += (r - l) / S;
                } else {
                    acc[li] += (li + 1 - l) / S;
                    for (int k = li + 1; k < ri; ++k) acc[k] += 1.0f / S;
                    // A span ending exactly at the image width adds nothing past the last column.
                    if (ri < img.w) acc[ri] += (r - ri) / S;
                }
            }
        }
        if (!any) continue;
        for (int x = 0; x < img.w; ++x)
            if (acc[x] > 0.001f) blend_pixel(img, x, y, c, std::min(acc[x], 1.0f));
    }
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        for (int sx = 0; sx < src.w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            uint32_t c = src.at(sx, sy);
            // Opaque source pixels are copied as they are, fully transparent ones skipped, and the
            // rest blended.
            if ((c >> 24) == 255)
                dst.at(dx, dy) = c;
            else if (c >> 24)
                blend_pixel(dst, dx, dy, c);
        }
    }
}

static uint32_t hash3(int x, int y, uint32_t seed) {
    // Multiplies and xor-shifts the coordinates and seed; the same inputs always yield the same 32
    // bits.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float noise2(float x, float y, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // Lattice values are the hash's top 24 bits scaled into [0, 1).
    auto v = [&](int a, int b) { return float(hash3(a, b, seed) >> 8) / float(1u << 24); };
    // Smoothstep weights 3t² - 2t³ make the slope zero at lattice points, so cell edges show no
    // creases.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = v(xi, yi) + (v(xi + 1, yi) - v(xi, yi)) * sx;
    float bot = v(xi, yi + 1) + (v(xi + 1, yi + 1) - v(xi, yi + 1)) * sx;
    float r = top + (bot - top) * sy;
    // 0.99999994 is the largest float below 1, so the bilinear blend can never round up to 1.0.
    return std::min(r, 0.99999994f);
}

// Each output pixel averages an s×s block; rows and columns left over beyond a multiple of s are
// dropped.
Image downscale(const Image& big, int s) {
    Image out(big.w / s, big.h / s);
    // n/d rounded to the nearest whole number, halves up.
    auto rounded = [](uint64_t n, uint64_t d) { return int((2 * n + d) / (2 * d)); };
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < s; ++dy)
                for (int dx = 0; dx < s; ++dx) {
                    uint32_t p = big.at(x * s + dx, y * s + dy);
                    uint64_t pa = p >> 24;
                    // Colours are weighted by alpha so transparent pixels do not pull the average
                    // toward black. Example, s = 2 with two opaque red and two transparent pixels:
                    // alpha 128, red 255.
                    a += pa, r += pa * ((p >> 16) & 255), g += pa * ((p >> 8) & 255),
                        b += pa * (p & 255);
                }
            // A fully transparent block leaves the output pixel as the Image constructor made it.
            if (a == 0) continue;
            out.at(x, y) =
                argb(rounded(a, uint64_t(s * s)), rounded(r, a), rounded(g, a), rounded(b, a));
        }
    return out;
}

void Pen::ellipse(float cx, float cy, float rx, float ry, uint32_t c) {
    fill_ellipse(canvas_, X(cx), Y(cy), rx * float(s_), ry * float(s_), c);
}

void Pen::poly(std::vector<std::pair<float, float>> pts, uint32_t c) {
    for (auto& p : pts) p = {X(p.first), Y(p.second)};
    fill_polygon(canvas_, pts, c);
}

void Pen::stroke(float x0, float y0, float x1, float y1, float width, uint32_t c) {
    line(canvas_, X(x0), Y(y0), X(x1), Y(y1), width * float(s_), c);
}

void Pen::arc(float cx, float cy, float rx, float ry, float a0, float a1, float width, uint32_t c) {
    // The arc from a0 to a1 (radians, going through cos and sin) is drawn as twelve straight
    // strokes whose round ends cover the joins.
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
        float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
        stroke(cx + std::cos(t0) * rx, cy + std::sin(t0) * ry, cx + std::cos(t1) * rx,
               cy + std::sin(t1) * ry, width, c);
    }
}

// ---- text ---------------------------------------------------------------------------------

namespace {

const char* font_file(Font f) {
    switch (f) {
        case Font::Sans: return "DejaVuSans.ttf";
        case Font::SansBold: return "DejaVuSans-Bold.ttf";
        case Font::Serif: return "DejaVuSerif.ttf";
        case Font::SerifBold: return "DejaVuSerif-Bold.ttf";
        case Font::SansCondensed: return "DejaVuSansCondensed.ttf";
        case Font::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    }
    // Reached only for a value outside the six named cases.
    return "DejaVuSans.ttf";
}

// FreeType objects are not shared between threads: each thread keeps its own.
struct FontLib {
    FT_Library lib = nullptr;
    std::array<FT_Face, 6> faces{};
    FontLib() {
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType cannot start");
    }
    ~FontLib() {
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        FT_Done_FreeType(lib);
    }
    // Faces are opened lazily on first use and cached per style; the size is set on every call
    // because one face serves all sizes.
    FT_Face face(Font f, float size) {
        FT_Face& fc = faces[size_t(f)];
        if (!fc) {
            std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + font_file(f);
            if (FT_New_Face(lib, path.c_str(), 0, &fc)) {
                // The slot is reset to null so a later call tries the file again rather than using
                // a broken face.
                fc = nullptr;
                throw std::runtime_error("font missing: " + path);
            }
        }
        // Size is in 26.6 fixed point at 72 dpi, so one point is one pixel; example 12.5 becomes
        // 800.
        FT_Set_Char_Size(fc, 0, FT_F26Dot6(std::lround(size * 64.0f)), 72, 72);
        return fc;
    }
};

FontLib& fonts() {
    thread_local FontLib lib;
    return lib;
}

std::u32string decode_utf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        int n;
        // The lead byte fixes the sequence length; continuation bytes are not checked, only their
        // low six bits used. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        if (c < 0x80)
            cp = c, n = 1;
        else if ((c >> 5) == 6)
            cp = c & 0x1F, n = 2;
        else if ((c >> 4) == 14)
            cp = c & 0x0F, n = 3;
        else if ((c >> 3) == 30)
            cp = c & 0x07, n = 4;
        else {
            // A stray continuation byte or a lead byte of 0xF8 and above becomes '?' and consumes
            // one byte.
            out.push_back(U'?');
            ++i;
            continue;
        }
        // A sequence cut off at the end of the string yields '?' and ends decoding.
        if (i + n > s.size()) {
            out.push_back(U'?');
            break;
        }
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

// A line of text rendered to a coverage mask with `pad` pixels of room around it.
struct Mask {
    // a holds h rows of w coverages in [0, 1]; get returns 0 outside, so the outline dilation may
    // read past the edges.
    int w = 0, h = 0, pad = 0;
    int width = 0;  // advance width of the text
    std::vector<float> a;
    float get(int x, int y) const {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[size_t(y) * w + x];
    }
};

// FreeType's ascender is 26.6 and rounded up to whole pixels; the descender is negative there,
// hence the negation.
int ascent_px(FT_Face f) { return int((f->size->metrics.ascender + 63) >> 6); }
int descent_px(FT_Face f) { return int((-f->size->metrics.descender + 63) >> 6); }

// Walks the glyphs of a line with kerning; `at` sees each loaded glyph with its pen position
// (26.6 fixed point) before the pen moves on. Returns the pen at the end.
template <class At>
FT_Pos walk_glyphs(FT_Face f, const std::u32string& t, At&& at) {
    FT_Pos pen = 0;
    FT_UInt prev = 0;
    bool kern = FT_HAS_KERNING(f);
    for (char32_t ch : t) {
        FT_UInt gi = FT_Get_Char_Index(f, ch);
        // Kerning applies only between two found glyphs; characters without a glyph map to index
        // 0.
        if (kern && prev && gi) {
            FT_Vector k;
            FT_Get_Kerning(f, prev, gi, FT_KERNING_DEFAULT, &k);
            pen += k.x;
        }
        // A glyph that fails to load is skipped: no advance and prev is not updated.
        if (FT_Load_Glyph(f, gi, kLoadFlags)) continue;
        at(f->glyph, pen);
        pen += f->glyph->advance.x;
        prev = gi;
    }
    return pen;
}

int measure(FT_Face f, const std::u32string& t) {
    // The final pen is rounded to the nearest pixel: +32 then shift by 6.
    return int((walk_glyphs(f, t, [](FT_GlyphSlot, FT_Pos) {}) + 32) >> 6);
}

Mask render(FT_Face f, const std::u32string& t, int pad) {
    Mask m;
    m.pad = pad;
    m.width = measure(f, t);
    int asc = ascent_px(f), desc = descent_px(f);
    // Four extra columns leave room for glyphs that overhang their advance.
    m.w = m.width + 2 * pad + 4;
    m.h = asc + desc + 2 * pad + 2;
    m.a.assign(size_t(m.w) * m.h, 0.0f);
    walk_glyphs(f, t, [&](FT_GlyphSlot g, FT_Pos pen) {
        if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL) != 0) return;
        const FT_Bitmap& bm = g->bitmap;
        // The pen is rounded to whole pixels; the baseline lies asc pixels below the padding.
        int ox = pad + int((pen + 32) >> 6) + g->bitmap_left;
        int oy = pad + asc - g->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned cidx = 0; cidx < bm.width; ++cidx) {
                int x = ox + int(cidx), y = oy + int(r);
                if (x < 0 || y < 0 || x >= m.w || y >= m.h) continue;
                float v = bm.buffer[r * bm.pitch + cidx] / 255.0f;
                float& d = m.a[size_t(y) * m.w + x];
                // Overlapping glyphs add their coverage, capped at 1.
                d = std::min(1.0f, d + v);
            }
    });
    return m;
}

void paint_mask(Image& img, const Mask& m, int ox, int oy, uint32_t color,
                const std::vector<float>& a) {
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float v = a[size_t(y) * m.w + x];
            if (v > 0.0f) blend_pixel(img, ox + x, oy + y, color, v);
        }
}

}  // namespace

int text_width(std::string_view utf8, const TextStyle& st) {
    FT_Face f = fonts().face(st.font, st.size);
    return measure(f, decode_utf8(utf8));
}

int text_height(const TextStyle& st) {
    FT_Face f = fonts().face(st.font, st.size);
    return ascent_px(f) + descent_px(f);
}

int draw_text(Image& img, int x, int y, std::string_view utf8, const TextStyle& st, int align) {
    FT_Face f = fonts().face(st.font, st.size);
    // The padding holds the outline width rounded up, plus one pixel for the shadow offset.
    int pad = st.outline ? int(std::ceil(st.outlineWidth)) + 1 : 1;
    Mask m = render(f, decode_utf8(utf8), pad);
    // align 1 centres on x, 2 ends at x, any other value starts at x; y is the top of the text
    // box, the baseline falling at y plus the ascent.
    int left = align == 1 ? x - m.width / 2 : align == 2 ? x - m.width : x;
    int ox = left - pad, oy = y - pad;
    // A shadow colour of 0 draws no shadow; otherwise the mask is shifted one pixel right and
    // down.
    if (st.shadow) {
        std::vector<float> sh(m.a.size(), 0.0f);
        for (int yy = 1; yy < m.h; ++yy)
            for (int xx = 1; xx < m.w; ++xx)
                sh[size_t(yy) * m.w + xx] = m.a[size_t(yy - 1) * m.w + xx - 1];
        paint_mask(img, m, ox, oy, st.shadow, sh);
    }
    if (st.outline) {
        // Dilate the glyph coverage by a disc of the outline width (anti-aliased edge).
        float w = st.outlineWidth;
        int r = int(std::ceil(w));
        std::vector<float> ol(m.a.size(), 0.0f);
        for (int yy = 0; yy < m.h; ++yy)
            for (int xx = 0; xx < m.w; ++xx) {
                float best = 0.0f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        float v = m.get(xx + dx, yy + dy);
                        // Falloff never exceeds 1, so a coverage no larger than the current best
                        // cannot win.
                        if (v <= best) continue;
                        // Full strength within w - 0.5 and none beyond w + 0.5; example w = 1.5: a
                        // neighbour at distance 1 counts fully, one at √2 about 0.59.
                        float fall =
                            std::clamp(w + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                        best = std::max(best, v * fall);
                    }
                ol[size_t(yy) * m.w + xx] = best;
            }
        paint_mask(img, m, ox, oy, st.outline, ol);
    }
    // Glyphs go last so their fill lies over shadow and outline.
    paint_mask(img, m, ox, oy, st.color, m.a);
    return m.width;
}

static std::vector<std::string> wrap_lines(std::string_view text, const TextStyle& st,
                                           int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits at each '\n'; the <= lets empty text, or text ending in a newline, produce a final
    // empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        std::string cur;
        size_t i = 0;
        bool emitted = false;
        while (i < para.size()) {
            size_t sp = para.find(' ', i);
            std::string_view word =
                para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
            i = sp == std::string_view::npos ? para.size() : sp + 1;
            // Runs of spaces produce empty words and collapse to one space.
            if (word.empty()) continue;
            std::string trial = cur.empty() ? std::string(word) : cur + " " + std::string(word);
            // Greedy fill; a single word wider than maxWidth stays alone on its line and is never
            // broken.
            if (!cur.empty() && text_width(trial, st) > maxWidth) {
                lines.push_back(cur);
                emitted = true;
                cur = std::string(word);
            } else {
                cur = trial;
            }
        }
        // A paragraph with no words still yields one empty line, so blank lines keep their height.
        if (!cur.empty() || !emitted) lines.push_back(cur);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

int draw_text_wrapped(Image& img, int x, int y, int maxWidth, std::string_view utf8,
                      const TextStyle& st, int lineGap, int align) {
    int lh = text_height(st) + lineGap;
    // The anchor matches draw_text's align: the box's left edge, its middle or its right edge.
    int ax = align == 1 ? x + maxWidth / 2 : align == 2 ? x + maxWidth : x;
    for (const std::string& ln : wrap_lines(utf8, st, maxWidth)) {
        if (!ln.empty()) draw_text(img, ax, y, ln, st, align);
        // Empty lines still advance y; the value returned is the top of the line after the last.
        y += lh;
    }
    return y;
}

float fit_size(std::string_view utf8, TextStyle st, int maxWidth, float minSize) {
    // Shrinks in half-point steps; stops at minSize even if the text is still too wide. st is a
    // copy, so the caller's style is untouched.
    while (st.size > minSize && text_width(utf8, st) > maxWidth)
        st.size = std::max(minSize, st.size - 0.5f);
    return st.size;
}

// ---- files --------------------------------------------------------------------------------

std::string game_path(const std::string& root, std::string_view name) {
    std::string n(name);
    // Only the name's backslashes become slashes; root and name are joined with exactly one slash
    // between them.
    std::replace(n.begin(), n.end(), '\\', '/');
    if (root.empty()) return n;
    return root.back() == '/' ? root + n : root + "/" + n;
}

static void png_out(void* ctx, void* data, int size) {
    // stb_image_write's callback: each encoded chunk is appended to the vector.
    auto* buf = static_cast<std::vector<unsigned char>*>(ctx);
    auto* p = static_cast<unsigned char*>(data);
    buf->insert(buf->end(), p, p + size);
}

bool write_png(const std::string& root, std::string_view name, const Image& img) {
    if (img.w <= 0 || img.h <= 0) return false;
    std::string path = game_path(root, name);
    std::error_code ec;
    // A failure here is not reported; the fopen below then fails and returns false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::vector<unsigned char> rgba(size_t(img.w) * img.h * 4);
    for (size_t i = 0; i < img.px.size(); ++i) {
        uint32_t c = img.px[i];
        // Pixels are reordered from ARGB words into R, G, B, A bytes.
        rgba[i * 4 + 0] = (c >> 16) & 255;
        rgba[i * 4 + 1] = (c >> 8) & 255;
        rgba[i * 4 + 2] = c & 255;
        rgba[i * 4 + 3] = (c >> 24) & 255;
    }
    std::vector<unsigned char> out;
    if (!stbi_write_png_to_func(png_out, &out, img.w, img.h, 4, rgba.data(), img.w * 4))
        return false;
    // Write beside the target and rename, so an interrupted run leaves no half picture.
    std::string tmp = path + ".tmp";
    FILE* fp = std::fopen(tmp.c_str(), "wb");
    if (!fp) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), fp) == out.size();
    // fclose is checked too, since buffered write errors may appear only when the file closes.
    ok = (std::fclose(fp) == 0) && ok;
    if (ok) std::filesystem::rename(tmp, path, ec);
    // On any failure the temporary file is removed and the previous picture at path is left in
    // place.
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace content
