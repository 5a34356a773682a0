// Shared helpers of the runtime tests: a scratch folder that becomes the working folder,
// small files and PNG pictures written on the spot, and the straight-alpha reference blend.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/runtime.h"
#include "platform/scripted.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

struct Rgba {
    uint8_t r, g, b, a;
};

bool write_png(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& pixel);

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        fs::current_path(dir_);
        script::install(dir_.string());
    }
    void TearDown() override {
        rt_close(1);
        fs::current_path(old_);
    }

    const fs::path& dir() const { return dir_; }

    static void write_file(const std::string& name, const std::string& bytes) {
        fs::create_directories(fs::path(name).parent_path().empty() ? "."
                                                                    : fs::path(name).parent_path());
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<int> error_numbers() {
        std::vector<int> v;
        for (const auto& e : script::errors()) v.push_back(e.number);
        return v;
    }

private:
    fs::path old_;
    testsupport::TempFolder temp_{"tol-runtime"};
    const fs::path dir_ = temp_.Path();
};

// Straight-alpha "over" of one channel, rounded: the result the runtime must match within 1.
inline int over_channel(int s, int a, int d) { return (s * a + d * (255 - a) + 127) / 255; }

// Checks every channel of `got` against `src` (straight alpha) drawn over `dst`.
inline ::testing::AssertionResult blends_to(uint32_t got, Rgba src, uint32_t dst) {
    int want[3] = {over_channel(src.r, src.a, dst >> 16 & 0xff),
                   over_channel(src.g, src.a, dst >> 8 & 0xff),
                   over_channel(src.b, src.a, dst & 0xff)};
    int have[3] = {int(got >> 16 & 0xff), int(got >> 8 & 0xff), int(got & 0xff)};
    for (int c = 0; c < 3; ++c)
        if (std::abs(want[c] - have[c]) > 1)
            return ::testing::AssertionFailure()
                   << std::hex << "got 0x" << got << " over 0x" << dst << " channel " << c
                   << std::dec << ": want " << want[c] << " have " << have[c];
    return ::testing::AssertionSuccess();
}
