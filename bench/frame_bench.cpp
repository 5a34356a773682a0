// One typical in-game frame: a full-screen background, the 774x376 map, 64 flags with soft
// edges, 12 buttons with alpha, then the page copy. Our blit and page copy run beside pixman
// compositing the same premultiplied layers with OVER, and beside a plain memcpy of the page.
// A frame equal to the one before is drawn again only where it differs: the "whole" runs hand
// the drawing page out first, which makes every layer draw and the whole page compare.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace {

// Pacing and presentation cost nothing here: only the copy itself is measured.
class BenchBackend final : public RtBackend {
public:
    std::string program_folder() override { return "."; }
    double clock() override { return 0.0; }
    void idle(double) override {}
    void before_copy() override {}
    void present(const uint32_t*) override {}
    void set_caption(std::string_view) override {}
    bool ask_error(int, std::string_view, std::string_view) override { return true; }
    [[noreturn]] void end_program() override { std::abort(); }
};

struct Image {
    int w, h;
    std::vector<uint8_t> rgba;  // straight alpha, as stored in the file
    uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
};

// Opaque colour noise over a gradient: nothing a blitter could shortcut by content.
Image opaque_picture(int w, int h, uint32_t seed) {
    Image im{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint8_t* p = &im.rgba[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 255 / w ^ (seed >> 24 & 15));
            p[1] = uint8_t(y * 255 / h ^ (seed >> 16 & 15));
            p[2] = uint8_t(seed >> 8);
            p[3] = 255;
        }
    return im;
}

// Opaque inside, alpha falling off over `edge` pixels towards the border, clear corners.
Image soft_edged_picture(int w, int h, int edge, uint32_t rgb) {
    Image im{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
            int a = d >= edge ? 255 : 255 * (d + 1) / (edge + 1);
            if (dx + dy < edge - 1) a = 0;  // rounded-off corner
            uint8_t* p = &im.rgba[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(rgb >> 16);
            p[1] = uint8_t(rgb >> 8 ^ (x * 7));
            p[2] = uint8_t(rgb ^ (y * 11));
            p[3] = uint8_t(a);
        }
    return im;
}

struct Layer {
    int image;  // index into Scene::images
    int x, y;
};

struct Scene {
    std::vector<Image> images;
    std::vector<Layer> layers;
    std::vector<int32_t> handles;               // our picture per image
    std::vector<pixman_image_t*> pixman;        // pixman's picture per image
    std::vector<std::vector<uint32_t>> premul;  // the bits behind pixman's pictures
    std::vector<uint32_t> target = std::vector<uint32_t>(size_t(kScreenW) * kScreenH);
    std::vector<uint32_t> shown = std::vector<uint32_t>(size_t(kScreenW) * kScreenH);
    pixman_image_t* pixmanTarget = nullptr;
    // The ranges of `layers` that form each kind of layer.
    struct Group {
        const char* name;
        size_t first, count;
    };
    std::vector<Group> groups;
};

Scene& scene() {
    static Scene* s = [] {
        auto* sc = new Scene;
        static BenchBackend backend;
        rt_install_backend(&backend);
        rt_screen_create();

        sc->images = {opaque_picture(800, 600, 1), opaque_picture(774, 376, 2),
                      soft_edged_picture(21, 14, 2, 0xC02030),
                      soft_edged_picture(60, 40, 3, 0x806040)};
        sc->groups.push_back({"background 800x600", sc->layers.size(), 1});
        sc->layers.push_back({0, 0, 0});
        sc->groups.push_back({"map 774x376", sc->layers.size(), 1});
        sc->layers.push_back({1, 13, 112});
        sc->groups.push_back({"64 flags 21x14", sc->layers.size(), 64});
        for (int i = 0; i < 64; ++i)
            sc->layers.push_back({2, 20 + (i % 8) * 95, 120 + (i / 8) * 45});
        sc->groups.push_back({"12 buttons 60x40", sc->layers.size(), 12});
        for (int i = 0; i < 12; ++i) sc->layers.push_back({3, 10 + i * 65, 548});

        // Our pictures come from PNG files, as the game's do.
        char dirTemplate[] = "/tmp/tol_bench_XXXXXX";
        std::string dir = mkdtemp(dirTemplate);
        for (size_t i = 0; i < sc->images.size(); ++i) {
            const Image& im = sc->images[i];
            std::string path = dir + "/pic" + std::to_string(i) + ".png";
            stbi_write_png(path.c_str(), im.w, im.h, 4, im.rgba.data(), im.w * 4);
            sc->handles.push_back(rt_load_image(path));
            if (sc->handles.back() < 1) std::fprintf(stderr, "cannot load %s\n", path.c_str());

            std::vector<uint32_t> bits(size_t(im.w) * im.h);
            for (size_t p = 0; p < bits.size(); ++p) {
                const uint8_t* c = &im.rgba[p * 4];
                uint32_t a = c[3];
                auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
                bits[p] = a << 24 | mul(c[0]) << 16 | mul(c[1]) << 8 | mul(c[2]);
            }
            sc->premul.push_back(std::move(bits));
            sc->pixman.push_back(pixman_image_create_bits(PIXMAN_a8r8g8b8, im.w, im.h,
                                                          sc->premul.back().data(), im.w * 4));
        }
        std::filesystem::remove_all(dir);
        sc->pixmanTarget = pixman_image_create_bits(PIXMAN_a8r8g8b8, kScreenW, kScreenH,
                                                    sc->target.data(), kScreenW * 4);
        return sc;
    }();
    return *s;
}

void draw_ours(const Scene& s, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) {
        const Layer& l = s.layers[i];
        const Image& im = s.images[size_t(l.image)];
        rt_put_image(l.x, l.y, s.handles[size_t(l.image)], im.w - 1, im.h - 1);
    }
}

void draw_pixman(const Scene& s, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) {
        const Layer& l = s.layers[i];
        const Image& im = s.images[size_t(l.image)];
        pixman_image_composite32(PIXMAN_OP_OVER, s.pixman[size_t(l.image)], nullptr, s.pixmanTarget,
                                 0, 0, 0, 0, l.x, l.y, im.w, im.h);
    }
}

void BM_Frame_Ours(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt_drawing_page());
        draw_ours(s, 0, s.layers.size());
        rt_screen_copy();
        benchmark::DoNotOptimize(rt_shown_page()[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame_Ours)->Unit(benchmark::kMicrosecond);

// What a screen waiting for a click costs: the same frame again, and one flag over another
// city (the pointer moving over the map).
void BM_Frame_Waiting(benchmark::State& state) {
    Scene& s = scene();
    const bool moving = state.range(0) != 0;
    state.SetLabel(moving ? "one flag moving" : "the same frame");
    int step = 0;
    for (auto _ : state) {
        draw_ours(s, 0, s.layers.size());
        if (moving) rt_put_image(20 + (step++ % 8) * 95, 500, s.handles[2], 20, 13);
        rt_screen_copy();
        benchmark::DoNotOptimize(rt_shown_page()[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame_Waiting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Frame_Pixman(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        draw_pixman(s, 0, s.layers.size());
        std::memcpy(s.shown.data(), s.target.data(), s.target.size() * 4);
        benchmark::DoNotOptimize(s.shown.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame_Pixman)->Unit(benchmark::kMicrosecond);

void BM_Layers_Ours(benchmark::State& state) {
    Scene& s = scene();
    const auto& g = s.groups[size_t(state.range(0))];
    state.SetLabel(g.name);
    for (auto _ : state) {
        draw_ours(s, g.first, g.count);
        benchmark::DoNotOptimize(rt_drawing_page()[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Layers_Ours)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Layers_Pixman(benchmark::State& state) {
    Scene& s = scene();
    const auto& g = s.groups[size_t(state.range(0))];
    state.SetLabel(g.name);
    for (auto _ : state) {
        draw_pixman(s, g.first, g.count);
        benchmark::DoNotOptimize(s.target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Layers_Pixman)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_PageCopy_Ours(benchmark::State& state) {
    scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt_drawing_page());  // the whole page is compared
        rt_screen_copy();
        benchmark::DoNotOptimize(rt_shown_page()[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageCopy_Ours)->Unit(benchmark::kMicrosecond);

void BM_PageCopy_Memcpy(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        std::memcpy(s.shown.data(), s.target.data(), s.target.size() * 4);
        benchmark::DoNotOptimize(s.shown.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PageCopy_Memcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
