/*
 * Makes single-colour pictures for tests by writing a PNG into a temporary folder and loading it
 * through rt_load_image, cached by colour and size.
 */
#include "support/solid_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/temp_folder.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace testsupport {

namespace {

const std::filesystem::path& SolidDir() {
    // Created on the first call and kept for the rest of the run.
    static const TempFolder dir("tol-solids");
    return dir.Path();
}

}  // namespace

Pic SolidPicture(uint32_t argb, int w, int h) {
    // Pictures outlive a backend's reinstall, so each is made once per run.
    static std::map<std::tuple<uint32_t, int, int>, Pic> made;
    const auto key = std::make_tuple(argb, w, h);
    // A cached handle is reused only while rt_image_width still gives w; otherwise the picture is
    // written and loaded again under the same key.
    if (auto it = made.find(key); it != made.end() && rt_image_width(it->second) == w)
        return it->second;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // ARGB becomes RGBA bytes: 0x80FF0000 gives 255, 0, 0, 128.
        rgba[i] = uint8_t(argb >> 16);
        rgba[i + 1] = uint8_t(argb >> 8);
        rgba[i + 2] = uint8_t(argb);
        rgba[i + 3] = uint8_t(argb >> 24);
    }
    const std::string path =
        (SolidDir() / ("solid" + std::to_string(made.size()) + ".png")).string();
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0);
    const Pic pic = rt_load_image(path);
    EXPECT_GT(pic, 0) << path;
    made[key] = pic;
    return pic;
}

}  // namespace testsupport
