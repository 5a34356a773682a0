// The two pages and the picture store: loading, copying with alpha, filled rectangles.
// Pictures are kept premultiplied, with each row split into runs of transparent, opaque
// and partly transparent pixels: transparent runs are skipped, opaque runs copied whole,
// and only the rest is blended.
// A waiting screen draws the same frame over and over, so drawing is deferred: each frame's
// puts, fills and texts are listed, and at the page copy only the part of the page that the
// listed draws differing from the frame before can touch is drawn again and compared.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/picture_decode.h"
#include "platform/runtime.h"

namespace {

constexpr int kPagePixels = kScreenW * kScreenH;
constexpr int32_t kScreenHandle = 0x7fff0000;  // not a picture handle
alignas(64) uint32_t g_pages[2][kPagePixels];
// The shown page was written outside a page copy (cleared, the end prompt): the next copy
// reports the whole page as changed, since what the backend holds may differ anywhere.
bool g_shownTouched = true;

enum RunKind : int32_t { kClear, kSolid, kBlend };
struct Run {
    int32_t x0, x1;  // [x0, x1)
    RunKind kind;
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;       // premultiplied 0xAARRGGBB
    std::vector<Run> runs;          // every row's runs, rows one after another
    std::vector<uint32_t> rowRuns;  // first run of each row, h + 1 entries
    bool opaque = false;            // every pixel has alpha 255
};

std::deque<Picture> g_pictures;  // handle n is element n - 1; never released

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return a << 24 | div255(r * a) << 16 | div255(g * a) << 8 | div255(b * a);
}

// dst = src + dst * (255 - src alpha) / 255 per channel, src premultiplied. Two channels
// at a time in 16-bit lanes; no lane can carry into the next (255 * 255 + 128 < 65536).
inline uint32_t over(uint32_t s, uint32_t d) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0xff00ffu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t ag = ((d >> 8) & 0xff00ffu) * ia + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return s + (rb | ag);
}

#ifdef __SSE2__
inline __m128i div255_epi16(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline __m128i alpha_inv_epi16(__m128i s16) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
    return _mm_sub_epi16(_mm_set1_epi16(255), a);
}
#endif

void blend_row(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // Four opaque or four clear pixels need no arithmetic.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), opaque)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xffff) continue;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i slo = _mm_unpacklo_epi8(sv, zero), shi = _mm_unpackhi_epi8(sv, zero);
        __m128i dlo = _mm_unpacklo_epi8(dv, zero), dhi = _mm_unpackhi_epi8(dv, zero);
        dlo = _mm_add_epi16(slo, div255_epi16(_mm_mullo_epi16(dlo, alpha_inv_epi16(slo))));
        dhi = _mm_add_epi16(shi, div255_epi16(_mm_mullo_epi16(dhi, alpha_inv_epi16(shi))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(dlo, dhi));
    }
#endif
    for (; i < n; ++i) d[i] = over(s[i], d[i]);
}

// Every pixel of the row under one colour (premultiplied) with the same alpha.
void blend_const_row(uint32_t* d, uint32_t s, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    const __m128i ia = alpha_inv_epi16(s16);
    for (; i + 4 <= n; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i dlo = _mm_unpacklo_epi8(dv, zero), dhi = _mm_unpackhi_epi8(dv, zero);
        dlo = _mm_add_epi16(s16, div255_epi16(_mm_mullo_epi16(dlo, ia)));
        dhi = _mm_add_epi16(s16, div255_epi16(_mm_mullo_epi16(dhi, ia)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(dlo, dhi));
    }
#endif
    for (; i < n; ++i) d[i] = over(s, d[i]);
}

// Splits each row into runs. Short solid or clear stretches inside blended ones are blended
// too: one longer loop costs less than many tiny runs.
void build_runs(Picture& p) {
    constexpr int kMinRun = 64;
    p.rowRuns.assign(static_cast<size_t>(p.h) + 1, 0);
    std::vector<Run> raw;
    for (int y = 0; y < p.h; ++y) {
        p.rowRuns[y] = static_cast<uint32_t>(p.runs.size());
        const uint32_t* row = p.px.data() + static_cast<size_t>(y) * p.w;
        raw.clear();
        for (int x = 0; x < p.w; ++x) {
            uint32_t a = row[x] >> 24;
            RunKind k = a == 0 ? kClear : a == 255 ? kSolid : kBlend;
            if (!raw.empty() && raw.back().kind == k)
                raw.back().x1 = x + 1;
            else
                raw.push_back({x, x + 1, k});
        }
        for (size_t i = 0; i < raw.size(); ++i) {
            bool shortStretch = raw[i].x1 - raw[i].x0 < kMinRun;
            bool nearBlend = (i > 0 && raw[i - 1].kind == kBlend) ||
                             (i + 1 < raw.size() && raw[i + 1].kind == kBlend);
            if (raw[i].kind != kBlend && shortStretch && nearBlend) raw[i].kind = kBlend;
        }
        for (const Run& r : raw) {
            if (p.runs.size() > p.rowRuns[y] && p.runs.back().kind == r.kind)
                p.runs.back().x1 = r.x1;
            else
                p.runs.push_back(r);
        }
    }
    p.rowRuns[p.h] = static_cast<uint32_t>(p.runs.size());
}

Picture* picture(int32_t handle) {
    if (handle < 1 || static_cast<size_t>(handle) > g_pictures.size()) return nullptr;
    return &g_pictures[static_cast<size_t>(handle) - 1];
}

bool read_file(const std::string& path, std::string& data) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// ---- deferred drawing ---------------------------------------------------------------------

namespace {

using rt_internal::kWholePage;
using rt_internal::PageArea;

enum class DrawKind : uint8_t { Put, Fill, Text };

// One drawing call as the game made it, with every page pixel it can change.
struct Draw {
    DrawKind kind;
    int x = 0, y = 0;  // a put's or a text's top-left
    int32_t pic = 0;   // a put's picture and its source rectangle (0,0)-(lastX,lastY)
    int lastX = 0, lastY = 0;
    uint32_t colour = 0;               // a fill's or a text's colour
    uint32_t textAt = 0, textLen = 0;  // a text's bytes in its list's text
    PageArea area;
};

struct DrawList {
    std::vector<Draw> draws;
    std::string text;  // the texts' bytes, one after another
    void clear() {
        draws.clear();
        text.clear();
    }
    std::string_view text_of(const Draw& d) const { return {text.data() + d.textAt, d.textLen}; }
};

bool same_draw(const DrawList& a, const Draw& da, const DrawList& b, const Draw& db) {
    if (da.kind != db.kind || da.x != db.x || da.y != db.y || da.pic != db.pic ||
        da.lastX != db.lastX || da.lastY != db.lastY || da.colour != db.colour ||
        !(da.area == db.area))
        return false;
    return da.kind != DrawKind::Text || a.text_of(da) == b.text_of(db);
}

// A draw after which the page holds nothing of what was there before.
bool covers_page(const Draw& d) {
    if (!(d.area == kWholePage)) return false;
    if (d.kind == DrawKind::Fill) return d.colour >> 24 == 255;
    return d.kind == DrawKind::Put && picture(d.pic)->opaque;
}

DrawList g_frame;      // the draws since the last page copy
size_t g_applied = 0;  // how many of them are on the drawing page already
DrawList g_onPage;     // while g_known: the draws whose result the drawing page holds exactly
bool g_known = false;
PageArea g_touched;       // where the drawing page may differ from the shown page
bool g_pageLent = false;  // the drawing page was handed out: it may be written until the next copy

// The page pixels where two frames' draws can disagree: those of the draws outside their
// common start and common end. Any other pixel meets the same draws in the same order.
PageArea differing_area(const DrawList& a, const DrawList& b) {
    const size_t na = a.draws.size(), nb = b.draws.size();
    size_t head = 0, tail = 0;
    while (head < na && head < nb && same_draw(a, a.draws[head], b, b.draws[head])) ++head;
    while (tail < na - head && tail < nb - head &&
           same_draw(a, a.draws[na - 1 - tail], b, b.draws[nb - 1 - tail]))
        ++tail;
    PageArea out;
    for (size_t i = head; i < na - tail; ++i) out.add(a.draws[i].area);
    for (size_t i = head; i < nb - tail; ++i) out.add(b.draws[i].area);
    return out;
}

void blit(const Picture& p, int x, int y, const PageArea& a);
void fill(const PageArea& a, uint32_t argb);

void draw(const DrawList& list, const Draw& d, const PageArea& clip) {
    const PageArea a = d.area.cut(clip);
    if (a.empty()) return;
    switch (d.kind) {
        case DrawKind::Put: blit(*picture(d.pic), d.x, d.y, a); break;
        case DrawKind::Fill: fill(a, d.colour); break;
        case DrawKind::Text:
            rt_internal::print_on(g_pages[1], d.x, d.y, list.text_of(d), d.colour, a);
            break;
    }
}

// Brings the drawing page up to every draw listed so far. When the page holds a known frame and
// this one starts by covering the page, only where the two frames differ is drawn again.
void settle() {
    const std::vector<Draw>& draws = g_frame.draws;
    if (g_applied == draws.size()) return;
    if (g_known && g_applied == 0 && covers_page(draws.front())) {
        const PageArea redo = differing_area(g_onPage, g_frame);
        if (!redo.empty())
            for (const Draw& d : draws) draw(g_frame, d, redo);
        g_touched.add(redo);
    } else {
        g_known = false;
        for (size_t i = g_applied; i < draws.size(); ++i) {
            draw(g_frame, draws[i], kWholePage);
            g_touched.add(draws[i].area);
        }
    }
    g_applied = draws.size();
}

void list_draw(Draw d, std::string_view text = {}) {
    if (d.area.empty()) return;
    // Nothing drawn before a draw that covers the page can show.
    if (g_applied == 0 && covers_page(d)) g_frame.clear();
    if (d.kind == DrawKind::Text) {
        d.textAt = static_cast<uint32_t>(g_frame.text.size());
        d.textLen = static_cast<uint32_t>(text.size());
        g_frame.text.append(text);
    }
    g_frame.draws.push_back(d);
    // Whoever holds the page sees each draw at once, in order. A frame of very many draws
    // (one that never reaches a copy) is drawn as it comes instead of kept.
    constexpr size_t kMostKept = 4096;
    if (g_pageLent || g_frame.draws.size() >= kMostKept) {
        settle();
        g_frame.clear();
        g_applied = 0;
        g_known = false;
    }
}

}  // namespace

// ---- pages --------------------------------------------------------------------------------

int32_t rt_screen_create() {
    rt_internal::reset_pages();
    return kScreenHandle;
}

// Copies only the rows that differ, from their first to their last differing pixel, and tells
// the backend the rectangle holding them. Only the part this frame's drawing touched is compared.
void rt_screen_copy() {
    RtBackend& backend = rt_backend();
    backend.before_copy();
    settle();
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    const PageArea t = g_touched;
    const size_t width = t.empty() ? 0 : static_cast<size_t>(t.x2 - t.x1 + 1);
    for (int y = t.y1; y <= t.y2; ++y) {
        const uint32_t* src = g_pages[1] + y * kScreenW;
        uint32_t* dst = g_pages[0] + y * kScreenW;
        if (std::memcmp(src + t.x1, dst + t.x1, width * sizeof(uint32_t)) == 0) continue;
        int a = t.x1, b = t.x2;
        while (src[a] == dst[a]) ++a;
        while (src[b] == dst[b]) --b;
        std::memcpy(dst + a, src + a, static_cast<size_t>(b - a + 1) * sizeof(uint32_t));
        x1 = std::min(x1, a);
        x2 = std::max(x2, b);
        if (y2 < 0) y1 = y;
        y2 = y;
    }
    if (std::exchange(g_shownTouched, false)) x1 = 0, y1 = 0, x2 = kScreenW - 1, y2 = kScreenH - 1;

    // Done with this frame before the backend runs: a test's frame hook may draw the next one.
    if (g_pageLent) {
        g_known = false;
    } else if (!g_frame.draws.empty()) {
        g_known = covers_page(g_frame.draws.front());
        if (g_known) std::swap(g_onPage, g_frame);
    }
    g_frame.clear();
    g_applied = 0;
    g_pageLent = false;
    g_touched = PageArea{};
    backend.present_part(g_pages[0], x1, y1, x2, y2);
}

uint32_t* rt_drawing_page() {
    settle();
    g_pageLent = true;
    g_known = false;
    g_touched = kWholePage;
    return g_pages[1];
}

const uint32_t* rt_shown_page() { return g_pages[0]; }
uint32_t* rt_internal::shown_page_mut() {
    g_shownTouched = true;
    g_touched = kWholePage;
    return g_pages[0];
}

void rt_internal::reset_pages() {
    std::fill(std::begin(g_pages[0]), std::end(g_pages[0]), 0xff000000u);
    std::fill(std::begin(g_pages[1]), std::end(g_pages[1]), 0xff000000u);
    g_shownTouched = true;
    g_frame.clear();
    g_onPage.clear();
    g_applied = 0;
    g_known = false;
    g_pageLent = false;
    g_touched = PageArea{};
}

// ---- pictures -----------------------------------------------------------------------------

int32_t rt_load_image(std::string_view name) {
    std::string data;
    DecodedPicture decoded;
    if (name.empty() || !read_file(rt_native_path(name), data) ||
        !rt_decode_picture(reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                           decoded))
        return -1;
    Picture p;
    p.w = decoded.w;
    p.h = decoded.h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    const unsigned char* c = decoded.rgba.data();
    for (size_t i = 0; i < p.px.size(); ++i, c += 4) p.px[i] = premultiply(c[0], c[1], c[2], c[3]);
    p.opaque = std::all_of(p.px.begin(), p.px.end(), [](uint32_t v) { return v >> 24 == 255; });
    build_runs(p);
    g_pictures.push_back(std::move(p));
    return static_cast<int32_t>(g_pictures.size());
}

int rt_image_width(int32_t pic) {
    const Picture* p = picture(pic);
    return p ? p->w : 0;
}

int rt_image_height(int32_t pic) {
    const Picture* p = picture(pic);
    return p ? p->h : 0;
}

namespace {
std::vector<RtDrawCall>* g_noted = nullptr;
}  // namespace

void rt_note_draws(std::vector<RtDrawCall>* calls) { g_noted = calls; }

void rt_internal::note_print(int x, int y, std::string_view text, uint32_t argb) {
    if (g_noted) g_noted->push_back({true, x, y, 0, 0, 0, std::string(text), argb});
}

void rt_put_image(int x, int y, int32_t pic, int lastX, int lastY, RtLoc where) {
    if (g_noted) [[unlikely]]
        g_noted->push_back({false, x, y, pic, lastX, lastY, {}, 0});
    if (pic == 0) return;  // never loaded: nothing to draw, nothing to report
    const Picture* p = picture(pic);
    if (!p) {
        rt_error(kErrInvalidHandle, where);
        return;
    }
    // Source columns [sx0, sx1) and rows [sy0, sy1) that land on the page.
    long sx1 = std::min<long>(static_cast<long>(lastX) + 1, p->w);
    long sy1 = std::min<long>(static_cast<long>(lastY) + 1, p->h);
    long sx0 = std::max<long>(0, -static_cast<long>(x));
    long sy0 = std::max<long>(0, -static_cast<long>(y));
    sx1 = std::min<long>(sx1, static_cast<long>(kScreenW) - x);
    sy1 = std::min<long>(sy1, static_cast<long>(kScreenH) - y);
    if (sx0 >= sx1 || sy0 >= sy1) return;
    const PageArea a{static_cast<int>(x + sx0), static_cast<int>(y + sy0),
                     static_cast<int>(x + sx1 - 1), static_cast<int>(y + sy1 - 1)};
    list_draw({.kind = DrawKind::Put,
               .x = x,
               .y = y,
               .pic = pic,
               .lastX = lastX,
               .lastY = lastY,
               .area = a});
}

void rt_fill_rect(int x1, int y1, int x2, int y2, uint32_t argb) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const PageArea a = PageArea{x1, y1, x2, y2}.cut(kWholePage);
    if (a.empty() || argb >> 24 == 0) return;
    list_draw({.kind = DrawKind::Fill, .colour = argb, .area = a});
}

void rt_internal::list_text(int x, int y, std::string_view text, uint32_t argb) {
    if (text.empty()) return;
    // The glyph boxes; a glyph the font lacks only makes the box larger than need be.
    const long right = static_cast<long>(x) + 8L * static_cast<long>(text.size()) - 1;
    const long bottom = static_cast<long>(y) + 15;
    const PageArea a{x, y, static_cast<int>(std::min<long>(right, kScreenW)),
                     static_cast<int>(std::min<long>(bottom, kScreenH))};
    list_draw({.kind = DrawKind::Text, .x = x, .y = y, .colour = argb, .area = a.cut(kWholePage)},
              text);
}

namespace {

// The part `a` of a put of `p` at (x,y); `a` lies inside what the put can reach.
void blit(const Picture& p, int x, int y, const PageArea& a) {
    const int sx0 = a.x1 - x, sx1 = a.x2 + 1 - x;
    uint32_t* page = g_pages[1];
    for (int sy = a.y1 - y; sy <= a.y2 - y; ++sy) {
        const uint32_t* src = p.px.data() + static_cast<size_t>(sy) * p.w;
        uint32_t* row = page + (sy + y) * kScreenW;
        const Run* first = p.runs.data() + p.rowRuns[sy];
        const Run* last = p.runs.data() + p.rowRuns[sy + 1];
        const Run* r =
            sx0 == 0 ? first : std::upper_bound(first, last, sx0, [](int v, const Run& run) {
                return v < run.x1;
            });
        for (; r != last && r->x0 < sx1; ++r) {
            const int from = std::max(r->x0, sx0), to = std::min(r->x1, sx1);
            if (r->kind == kSolid)
                std::memcpy(row + x + from, src + from, static_cast<size_t>(to - from) * 4);
            else if (r->kind == kBlend)
                blend_row(row + x + from, src + from, to - from);
        }
    }
}

void fill(const PageArea& a, uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const int n = a.x2 - a.x1 + 1;
    const uint32_t s = premultiply(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, alpha);
    for (int y = a.y1; y <= a.y2; ++y) {
        uint32_t* row = g_pages[1] + y * kScreenW + a.x1;
        if (alpha == 255)
            std::fill(row, row + n, argb);
        else
            blend_const_row(row, s, n);
    }
}

}  // namespace

namespace rt_internal {
// One pixel of text: the colour replaces, or blends when it is not opaque.
void put_text_pixel(uint32_t* px, uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255)
        *px = argb;
    else if (a != 0)
        *px = over(premultiply(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, a), *px);
}
}  // namespace rt_internal
