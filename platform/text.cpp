// Text in the 8x16 console font embedded at build time: glyph pixels only, background kept.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/internal.h"
#include "platform/runtime.h"

// The font's bytes are linked in from elsewhere; load_font accepts them only as a PSF1 or PSF2
// font with 8x16 glyphs.
extern const unsigned char kConsoleFontPsf[];
extern const std::size_t kConsoleFontPsfSize;

namespace {

constexpr int kGlyphW = 8, kGlyphH = 16;

// When the data is not such a font, glyphs stays null, and print_on then draws nothing.
struct Font {
    const unsigned char* glyphs = nullptr;  // 16 bytes per glyph, top row first, bit 7 = left
    size_t count = 0;
    std::array<int, 256> forByte{};  // glyph of each byte (Latin-1), -1 none
};

// Header fields are read byte by byte in little-endian order, so they do not depend on the host's
// byte order.
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads the PSF header and its Unicode table, which says which glyph shows which character.
Font load_font() {
    Font f;
    f.forByte.fill(-1);
    const unsigned char* d = kConsoleFontPsf;
    const size_t n = kConsoleFontPsfSize;
    size_t tableAt = 0, tableEnd = n;
    bool psf2 = false;
    // PSF1 keeps its mode in d[2] and its glyph height in d[3]. Mode bit 0 means 512 glyphs and
    // bit 1 a Unicode table after them; with mode 3 the table starts at 4 + 512*16 = 8196.
    if (n >= 4 && d[0] == 0x36 && d[1] == 0x04 && d[3] == kGlyphH) {
        f.count = (d[2] & 1) ? 512 : 256;
        f.glyphs = d + 4;
        if (d[2] & 2) tableAt = 4 + f.count * kGlyphH;
    } else if (n >= 32 && le32(d) == 0x864ab572u && le32(d + 20) == kGlyphH &&
               le32(d + 24) == kGlyphH && le32(d + 28) == kGlyphW) {
        // PSF2 stores the header size at offset 8, flags at 12 and the glyph count at 16; flag bit
        // 0 means a Unicode table follows the glyphs.
        psf2 = true;
        uint32_t header = le32(d + 8);
        f.count = le32(d + 16);
        f.glyphs = d + header;
        if (le32(d + 12) & 1) tableAt = header + f.count * kGlyphH;
    } else {
        return f;  // not an 8x16 console font: text draws nothing
    }
    // With no usable table, byte i shows glyph i, for at most the first 256 glyphs.
    for (size_t i = 0; i < 256 && i < f.count; ++i) f.forByte[i] = static_cast<int>(i);
    if (tableAt == 0 || tableAt >= tableEnd) return f;

    // A table rebuilds the map from nothing, so any byte the table does not list shows no glyph.
    f.forByte.fill(-1);
    size_t glyph = 0, p = tableAt;
    bool inSequence = false;
    // Each glyph's entry ends at 0xffff (PSF1) or 0xff (PSF2), which moves on to the next glyph.
    // After 0xfffe or 0xfe the entry holds only sequences, which are skipped.
    while (glyph < f.count && p < tableEnd) {
        uint32_t cp;
        if (!psf2) {
            if (p + 2 > tableEnd) break;
            cp = le16(d + p);
            p += 2;
            if (cp == 0xffff) {
                ++glyph;
                inSequence = false;
                continue;
            }
            if (cp == 0xfffe) {
                inSequence = true;
                continue;
            }
        } else {
            unsigned char b = d[p];
            if (b == 0xff) {
                ++p;
                ++glyph;
                inSequence = false;
                continue;
            }
            if (b == 0xfe) {
                ++p;
                inSequence = true;
                continue;
            }
            // Decodes UTF-8 from the lead byte: 0xC3 0xA9 gives len 2, then 0xC3 & 0x1f = 3, and
            // 3<<6 | 0x29 = 0xE9.
            int len = b < 0x80 ? 1 : b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : 2;
            cp = len == 1 ? b : b & (0x7f >> len);
            for (int k = 1; k < len && p + k < tableEnd; ++k) cp = cp << 6 | (d[p + k] & 0x3f);
            p += len;
        }
        // The first glyph that lists a code point keeps it, and only code points below 256 can be
        // reached from a byte.
        if (!inSequence && cp < 256 && f.forByte[cp] < 0) f.forByte[cp] = static_cast<int>(glyph);
    }
    return f;
}

const Font& font() {
    // The font is loaded once, on first use.
    static const Font f = load_font();
    return f;
}

// The colour for later prints starts as opaque white; reset_text restores it.
uint32_t g_textColour = 0xffffffffu;

}  // namespace

void rt_set_color(uint32_t argb) { g_textColour = argb; }

uint32_t rt_make_color_rgba(int r, int g, int b, int a) {
    // Each part is clamped to 0..255 and packed as 0xAARRGGBB, so (300,-5,128,255) gives
    // 0xFFFF0080.
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

uint32_t rt_make_color_rgb(int r, int g, int b) { return rt_make_color_rgba(r, g, b, 255); }

void rt_print_string(int x, int y, std::string_view text) {
    rt_internal::note_print(x, y, text, g_textColour);
    rt_internal::list_text(x, y, text, g_textColour);
}

void rt_internal::print_on(uint32_t* page, int x, int y, std::string_view text, uint32_t argb,
                           const PageArea& clip) {
    const Font& f = font();
    // Clip bounds are inclusive; a line whose 16-pixel band misses the clip draws nothing.
    if (!f.glyphs || y > clip.y2 || y + kGlyphH <= clip.y1) return;
    for (size_t i = 0; i < text.size(); ++i) {
        long gx = x + 8L * static_cast<long>(i);
        // Characters advance 8 pixels each, so once one starts right of the clip, every later one
        // does too.
        if (gx > clip.x2) break;
        if (gx + kGlyphW <= clip.x1) continue;
        int g = f.forByte[static_cast<unsigned char>(text[i])];
        if (g < 0) continue;
        const unsigned char* rows = f.glyphs + static_cast<size_t>(g) * kGlyphH;
        for (int r = 0; r < kGlyphH; ++r) {
            int py = y + r;
            if (py < clip.y1 || py > clip.y2 || rows[r] == 0) continue;
            for (int c = 0; c < kGlyphW; ++c) {
                long px = gx + c;
                // Bit 7 of a glyph row is its leftmost pixel, so column c tests 0x80 >> c.
                if (px < clip.x1 || px > clip.x2 || !(rows[r] & (0x80 >> c))) continue;
                put_text_pixel(page + py * kScreenW + px, argb);
            }
        }
    }
}

void rt_internal::reset_text() { g_textColour = 0xffffffffu; }
