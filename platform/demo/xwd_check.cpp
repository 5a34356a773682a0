// Reads a true-colour window dump made by xwd, for the window smoke test:
//   tol_xwd_check DUMP pixel X Y                 prints the pixel as RRGGBB
//   tol_xwd_check DUMP count X1 Y1 X2 Y2 RRGGBB  prints how many pixels in the box have it
//   tol_xwd_check DUMP png OUT                   writes the dump as a PNG
//   tol_xwd_check DUMP match X Y PICTURE         prints the percentage of the picture's opaque
//                                                pixels that the dump shows unchanged with the
//                                                picture's top-left at (X,Y)
//   tol_xwd_check DUMP differ X1 Y1 X2 Y2 OTHER  prints how many pixels in the box differ from
//                                                those of another dump
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Holds the decoded pixels of one dump, each repacked as 0xRRGGBB whatever the dump's own depth
// and masks were. at() indexes the vector directly, so every caller checks the coordinates first.
struct Dump {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row-major
    uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads four bytes as a big-endian 32-bit word, the layout of the xwd header fields; bytes 00 00
// 00 07 give 7.
uint32_t be32(const std::vector<unsigned char>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// Shifts the masked bits down and scales them from the mask's range to 0..255, rounding to
// nearest. For mask 0xF800 (max 31) and a field value of 16: (16*255 + 15) / 31 = 132. A zero mask
// returns 0 before countr_zero would give 32 and the shift and division could not be done.
uint32_t channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    uint32_t v = (pixel & mask) >> std::countr_zero(mask);
    uint32_t max = mask >> std::countr_zero(mask);
    return (v * 255 + max / 2) / max;
}

// Parses the 100-byte header as 25 words, checks the format, size and length, then decodes every
// pixel into `out`. On any failure it returns false with the reason in `why`.
bool load(const char* path, Dump& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d(std::istreambuf_iterator<char>(in), {});
    if (d.size() < 100) return why = "too short", false;
    uint32_t h[25];
    for (int i = 0; i < 25; ++i) h[i] = be32(d, size_t(i) * 4);
    const uint32_t headerSize = h[0], version = h[1], format = h[2], width = h[4], height = h[5];
    const uint32_t byteOrder = h[7], bpp = h[11], bytesPerLine = h[12];
    const uint32_t redMask = h[14], greenMask = h[15], blueMask = h[16], colours = h[19];
    if (version != 7 || format != 2) return why = "not a ZPixmap dump", false;
    if (bpp != 16 && bpp != 24 && bpp != 32) return why = "unsupported depth", false;
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        return why = "bad size", false;
    // Pixel data begins after the header and a colour map of `colours` entries of 12 bytes each.
    const size_t data = size_t(headerSize) + size_t(colours) * 12;
    // Each row must hold `width` whole pixels, so 800 pixels at 32 bits need at least 3200 bytes
    // per line; rows may be padded beyond that.
    if (bytesPerLine < width * (bpp / 8) || d.size() < data + size_t(bytesPerLine) * height)
        return why = "truncated", false;

    out.width = int(width);
    out.height = int(height);
    out.rgb.resize(size_t(width) * height);
    const unsigned bytes = bpp / 8;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &d[data + size_t(y) * bytesPerLine + size_t(x) * bytes];
            uint32_t v = 0;
            for (unsigned i = 0; i < bytes; ++i) {
                // With byte order 0 the bytes 11 22 33 44 form 0x44332211; otherwise they form
                // 0x11223344.
                unsigned shift = byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i);  // 0: LSB first
                v |= uint32_t(p[i]) << shift;
            }
            out.rgb[size_t(y) * width + x] =
                channel(v, redMask) << 16 | channel(v, greenMask) << 8 | channel(v, blueMask);
        }
    }
    return true;
}

// Exit status 2 marks a bad command line, apart from 1 for an unreadable file or a failed command.
int usage() {
    std::fprintf(stderr,
                 "usage: tol_xwd_check DUMP pixel X Y | count X1 Y1 X2 Y2 RRGGBB | png OUT |"
                 " match X Y PICTURE | differ X1 Y1 X2 Y2 OTHER\n");
    return 2;
}

}  // namespace

// The dump is loaded before the command is looked at, so a bad dump fails every command. Each
// command needs its exact argument count; any other count falls through to the usage text.
int main(int argc, char** argv) {
    if (argc < 3) return usage();
    Dump dump;
    std::string why;
    if (!load(argv[1], dump, why)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], why.c_str());
        return 1;
    }
    const std::string cmd = argv[2];
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < dump.width && y < dump.height;
    };
    if (cmd == "pixel" && argc == 5) {
        int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        // The comma expression prints the message and then returns 1.
        if (!inside(x, y)) return std::fprintf(stderr, "outside the dump\n"), 1;
        std::printf("%06X\n", dump.at(x, y));
        return 0;
    }
    // The box is inclusive of both corners, and its points outside the dump are skipped. The
    // colour is parsed as hex, so "FFFF00" needs no prefix.
    if (cmd == "count" && argc == 8) {
        int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]);
        int x2 = std::atoi(argv[5]), y2 = std::atoi(argv[6]);
        uint32_t want = uint32_t(std::strtoul(argv[7], nullptr, 16));
        long n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (inside(x, y) && dump.at(x, y) == want) ++n;
        std::printf("%ld\n", n);
        return 0;
    }
    // Unpacks each pixel into three bytes, so a row is width*3 bytes long. The exit status is 0
    // only when stb wrote the file.
    if (cmd == "png" && argc == 4) {
        std::vector<unsigned char> rgb(dump.rgb.size() * 3);
        for (size_t i = 0; i < dump.rgb.size(); ++i) {
            rgb[i * 3] = (dump.rgb[i] >> 16) & 0xFF;
            rgb[i * 3 + 1] = (dump.rgb[i] >> 8) & 0xFF;
            rgb[i * 3 + 2] = dump.rgb[i] & 0xFF;
        }
        return stbi_write_png(argv[3], dump.width, dump.height, 3, rgb.data(), dump.width * 3) ? 0
                                                                                               : 1;
    }
    // A box point outside either dump counts as different, so dumps of unequal size differ there.
    if (cmd == "differ" && argc == 8) {
        int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]);
        int x2 = std::atoi(argv[5]), y2 = std::atoi(argv[6]);
        Dump other;
        if (!load(argv[7], other, why))
            return std::fprintf(stderr, "%s: %s\n", argv[7], why.c_str()), 1;
        auto inBoth = [&](int x, int y) {
            return inside(x, y) && x < other.width && y < other.height;
        };
        long n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (!inBoth(x, y) || dump.at(x, y) != other.at(x, y)) ++n;
        std::printf("%ld\n", n);
        return 0;
    }
    // Asking stb for 4 channels makes every picture RGBA, so p[3] is always alpha. Only fully
    // opaque pixels that land inside the dump are counted.
    if (cmd == "match" && argc == 6) {
        int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
        int w = 0, h = 0, n = 0;
        unsigned char* pic = stbi_load(argv[5], &w, &h, &n, 4);
        if (!pic) return std::fprintf(stderr, "%s: cannot read the picture\n", argv[5]), 1;
        long opaque = 0, same = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = pic + (size_t(y) * size_t(w) + size_t(x)) * 4;
                if (p[3] != 255 || !inside(x0 + x, y0 + y)) continue;
                ++opaque;
                if (dump.at(x0 + x, y0 + y) == (uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]))
                    ++same;
            }
        }
        stbi_image_free(pic);
        // Integer percentage, truncated: 3 of 4 opaque pixels matching prints 75. A picture with
        // no counted pixels prints 0.
        std::printf("%ld\n", opaque ? same * 100 / opaque : 0);
        return 0;
    }
    return usage();
}
