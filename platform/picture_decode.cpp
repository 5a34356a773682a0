// Picture decoding with stb_image, kept private to this file (static functions) so it never
// clashes with another copy of the library in the program.
#include "platform/picture_decode.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// Formats told by their content; TGA has no signature, so it is left out.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#include <stb/stb_image.h>
// The warnings stay off below too: they come from library code inlined into this file.

bool rt_decode_picture(const unsigned char* data, size_t size, DecodedPicture& out) {
    if (size == 0 || size > 0x7fffffff) return false;
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!px) return false;
    out.w = w;
    out.h = h;
    out.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return w > 0 && h > 0;
}
