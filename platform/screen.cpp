// The two pages and the picture store: loading, copying with alpha, filled rectangles.
// Pictures are kept premultiplied, with each row split into runs of transparent, opaque
// and partly transparent pixels: transparent runs are skipped, opaque runs copied whole,
// and only the rest is blended.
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
    std::vector<uint32_t> px;         // premultiplied 0xAARRGGBB
    std::vector<Run> runs;            // every row's runs, rows one after another
    std::vector<uint32_t> rowRuns;    // first run of each row, h + 1 entries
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
            if (!raw.empty() && raw.back().kind == k) raw.back().x1 = x + 1;
            else raw.push_back({x, x + 1, k});
        }
        for (size_t i = 0; i < raw.size(); ++i) {
            bool shortStretch = raw[i].x1 - raw[i].x0 < kMinRun;
            bool nearBlend = (i > 0 && raw[i - 1].kind == kBlend) || (i + 1 < raw.size() && raw[i + 1].kind == kBlend);
            if (raw[i].kind != kBlend && shortStretch && nearBlend) raw[i].kind = kBlend;
        }
        for (const Run& r : raw) {
            if (p.runs.size() > p.rowRuns[y] && p.runs.back().kind == r.kind) p.runs.back().x1 = r.x1;
            else p.runs.push_back(r);
        }
    }
    p.rowRuns[p.h] = static_cast<uint32_t>(p.runs.size());
}

Picture* picture(int32_t handle) {
    if (handle < 1 || static_cast<size_t>(handle) > g_pictures.size()) return nullptr;
    return &g_pictures[static_cast<size_t>(handle) - 1];
}

bool read_file(const std::string& path, std::string& data) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// ---- pages --------------------------------------------------------------------------------

int32_t rt_screen_create() {
    rt_internal::reset_pages();
    return kScreenHandle;
}

// Copies only the rows that differ, from their first to their last differing pixel, and tells
// the backend the rectangle holding them: most frames repeat most of the one before.
void rt_screen_copy() {
    RtBackend& backend = rt_backend();
    backend.before_copy();
    int x1 = kScreenW, y1 = kScreenH, x2 = -1, y2 = -1;
    for (int y = 0; y < kScreenH; ++y) {
        const uint32_t* src = g_pages[1] + y * kScreenW;
        uint32_t* dst = g_pages[0] + y * kScreenW;
        if (std::memcmp(src, dst, kScreenW * sizeof(uint32_t)) == 0) continue;
        int a = 0, b = kScreenW - 1;
        while (src[a] == dst[a]) ++a;
        while (src[b] == dst[b]) --b;
        std::memcpy(dst + a, src + a, static_cast<size_t>(b - a + 1) * sizeof(uint32_t));
        x1 = std::min(x1, a);
        x2 = std::max(x2, b);
        if (y2 < 0) y1 = y;
        y2 = y;
    }
    if (std::exchange(g_shownTouched, false)) x1 = 0, y1 = 0, x2 = kScreenW - 1, y2 = kScreenH - 1;
    backend.present_part(g_pages[0], x1, y1, x2, y2);
}

uint32_t* rt_drawing_page() { return g_pages[1]; }
const uint32_t* rt_shown_page() { return g_pages[0]; }
uint32_t* rt_internal::shown_page_mut() {
    g_shownTouched = true;
    return g_pages[0];
}

void rt_internal::reset_pages() {
    std::fill(std::begin(g_pages[0]), std::end(g_pages[0]), 0xff000000u);
    std::fill(std::begin(g_pages[1]), std::end(g_pages[1]), 0xff000000u);
    g_shownTouched = true;
}

// ---- pictures -----------------------------------------------------------------------------

int32_t rt_load_image(std::string_view name) {
    std::string data;
    DecodedPicture decoded;
    if (name.empty() || !read_file(rt_native_path(name), data) ||
        !rt_decode_picture(reinterpret_cast<const unsigned char*>(data.data()), data.size(), decoded))
        return -1;
    Picture p;
    p.w = decoded.w;
    p.h = decoded.h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    const unsigned char* c = decoded.rgba.data();
    for (size_t i = 0; i < p.px.size(); ++i, c += 4) p.px[i] = premultiply(c[0], c[1], c[2], c[3]);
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
    if (g_noted) [[unlikely]] g_noted->push_back({false, x, y, pic, lastX, lastY, {}, 0});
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

    uint32_t* page = g_pages[1];
    for (long sy = sy0; sy < sy1; ++sy) {
        const uint32_t* src = p->px.data() + static_cast<size_t>(sy) * p->w;
        uint32_t* row = page + (sy + y) * kScreenW;
        const Run* first = p->runs.data() + p->rowRuns[sy];
        const Run* last = p->runs.data() + p->rowRuns[sy + 1];
        const Run* r = sx0 == 0 ? first
                                : std::upper_bound(first, last, sx0, [](long v, const Run& run) { return v < run.x1; });
        for (; r != last && r->x0 < sx1; ++r) {
            long a = std::max<long>(r->x0, sx0), b = std::min<long>(r->x1, sx1);
            if (r->kind == kSolid) std::memcpy(row + x + a, src + a, static_cast<size_t>(b - a) * 4);
            else if (r->kind == kBlend) blend_row(row + x + a, src + a, static_cast<int>(b - a));
        }
    }
}

void rt_fill_rect(int x1, int y1, int x2, int y2, uint32_t argb) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kScreenW - 1);
    y2 = std::min(y2, kScreenH - 1);
    uint32_t a = argb >> 24;
    if (x1 > x2 || y1 > y2 || a == 0) return;
    int n = x2 - x1 + 1;
    uint32_t* page = g_pages[1];
    uint32_t s = premultiply(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, a);
    for (int y = y1; y <= y2; ++y) {
        uint32_t* row = page + y * kScreenW + x1;
        if (a == 255) std::fill(row, row + n, argb);
        else blend_const_row(row, s, n);
    }
}

namespace rt_internal {
// One pixel of text: the colour replaces, or blends when it is not opaque.
void put_text_pixel(uint32_t* px, uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) *px = argb;
    else if (a != 0) *px = over(premultiply(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, a), *px);
}
}  // namespace rt_internal
