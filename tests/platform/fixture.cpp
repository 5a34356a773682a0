/*
 * Builds a PNG file from a per-pixel callback. It fills a w×h buffer row by row, four bytes per
 * pixel in r, g, b, a order, then hands it to stb_image_write with a row stride of w*4 bytes.
 */
#include "fixture.h"

#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

bool write_png(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& pixel) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba p = pixel(x, y);
            unsigned char* o = &px[(static_cast<size_t>(y) * w + x) * 4];
            o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
        }
    // stbi_write_png returns 0 when it cannot write, so false means no usable file.
    return stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
}
