// Decodes a picture file held in memory to straight RGBA bytes, row by row.
#pragma once

#include <cstddef>
#include <vector>

struct DecodedPicture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
};

bool rt_decode_picture(const unsigned char* data, size_t size, DecodedPicture& out);
