#include "flow/flow_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace flowtest {

bool GameFolderReady() {
    namespace fs = std::filesystem;
    return fs::exists(GameFolder() + "/Data/Time 4/Kingdoms.dat") &&
           fs::exists(GameFolder() + "/Pics/System/StartBG");
}

Pic SolidPic(uint32_t argb, int w, int h) {
    namespace fs = std::filesystem;
    static std::map<std::tuple<uint32_t, int, int>, Pic> made;
    static const fs::path dir = [] {
        char tmpl[] = "/tmp/tol_flow_solids_XXXXXX";
        const fs::path d = mkdtemp(tmpl) ? tmpl : "/tmp";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dir, ec);
        });
        return d;
    }();
    const auto key = std::make_tuple(argb, w, h);
    if (auto it = made.find(key); it != made.end() && rt_image_width(it->second) == w) return it->second;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = uint8_t(argb >> 16);
        rgba[i + 1] = uint8_t(argb >> 8);
        rgba[i + 2] = uint8_t(argb);
        rgba[i + 3] = uint8_t(argb >> 24);
    }
    const std::string path = (dir / ("solid" + std::to_string(made.size()) + ".png")).string();
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0);
    const Pic pic = rt_load_image(path);
    EXPECT_GT(pic, 0) << path;
    made[key] = pic;
    return pic;
}

void SmallWorld() {
    G.PlayerKingdom = 1;
    G.TurnKingdom = 1;
    G.Year = 1620;
    G.Month = 1;
    G.Season = 1;
    for (int k = 1; k <= 2; ++k) {
        G.Kingdom[k].King = static_cast<Int>(k);
        G.Kingdom[k].Alive = 1;
        G.Kingdom[k].Money = 1000;
        G.Kingdom[k].CityCount = 1;
        G.Kingdom[k].GeShaCount = 1;
        G.City[k].Owner = static_cast<Int>(k);
        G.GeSha[k] = {};
        G.GeSha[k].Kingdom = static_cast<Int>(k);
        G.GeSha[k].IdKind = 1;
        G.GeSha[k].Age = 30;
        G.GeSha[k].Adult = 1;
        G.GeSha[k].City = static_cast<Int>(k);
        G.GeSha[k].Hp = 100;
    }
    G.City[1].Neighbour[1] = 2;
    G.City[2].Neighbour[1] = 1;
}

void RunUntilDone() {
    try {
        RunSteps();
    } catch (const RunDone&) {
    }
}

}  // namespace flowtest
