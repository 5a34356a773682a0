// An era's three data files fill the game tables; its name pictures and face 100 follow.
#include <map>
#include <string>

#include "state/fields.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

std::string EraFolder() { return "Data\\Time" + rt_str_integer(G.Era); }

// Every era choice and every loaded game loads the era pictures again, and the runtime keeps
// every picture it has loaded: a file loaded before is reused, so going back and forth
// between the era and kingdom choices, or loading game after game, does not eat memory.
Pic LoadEraPic(const std::string& name) {
    static std::map<std::string, Pic> loaded;
    const std::string file = rt_full_path(name);
    if (auto it = loaded.find(file); it != loaded.end() && rt_image_width(it->second) > 0)
        return it->second;
    const Pic pic = rt_load_image(name);
    if (pic > 0) loaded[file] = pic;
    return pic;
}

void LoadEraNamePics() {
    for (int c = 1; c <= 3; ++c)
        for (int g = 1; g <= kGeShaPictures; ++g)
            G.PicGsName[c][g] =
                LoadEraPic("Pics\\Chars\\GS-names\\time" + rt_str_integer(G.Era) + "\\color" +
                           rt_str_integer(c) + "\\GS" + rt_str_integer(g) + ".png");
}

void LoadEraFace() { G.PicFace[100] = LoadEraPic("Pics\\Faces\\Face 100" + rt_str_integer(G.Era)); }

}  // namespace

void LoadEraData() {
    const auto read = [](auto& v) { rt_input(1, v); };
    rt_open_input(1, EraFolder() + "\\GeSha.dat");
    for (int g = 1; g <= kGeSha; ++g) ForEachField(G.GeSha[g], read);
    rt_close(1);

    rt_open_input(1, EraFolder() + "\\CityBelong.dat");
    for (int c = 1; c <= kCities; ++c) rt_input(1, G.City[c].Owner);
    rt_close(1);

    rt_open_input(1, EraFolder() + "\\Kingdoms.dat");
    for (int k = 1; k <= kKingdoms; ++k) ForEachField(G.Kingdom[k], read);
    rt_close(1);

    // The files hold bases; the owned cities and the members are added to them.
    for (int k = 1; k <= kKingdoms; ++k) {
        if (G.Kingdom[k].Alive != 1) continue;
        for (int c = 1; c <= kCities; ++c)
            if (G.City[c].Owner == k) ++G.Kingdom[k].CityCount;
    }
    for (int k = 1; k <= kKingdoms; ++k) {
        if (G.Kingdom[k].Alive != 1) continue;
        for (int g = 1; g <= kGeSha; ++g)
            if (G.GeSha[g].Kingdom == k) ++G.Kingdom[k].GeShaCount;
    }

    LoadEraNamePics();
    LoadEraFace();

    switch (G.Era) {
        case 1:
            G.Year = 1620;
            G.Month = 1;
            break;
        case 2:
            G.Year = 1625;
            G.Month = 10;
            break;
        case 3:
            G.Year = 1627;
            G.Month = 6;
            break;
        case 4:
            G.Year = 1632;
            G.Month = 7;
            break;
        default: break;
    }
    if (G.Month >= 1 && G.Month <= 3) G.Season = 1;
    if (G.Month >= 4 && G.Month <= 6) G.Season = 2;
    if (G.Month >= 7 && G.Month <= 9) G.Season = 3;
    if (G.Month >= 10 && G.Month <= 12) G.Season = 4;
}

void ReloadGeShaPics() {
    for (int g = 1; g <= kGeShaPictures; ++g)
        if (g != 100) G.PicFace[g] = LoadEraPic("Pics\\Faces\\Face" + rt_str_integer(g));
    LoadEraNamePics();
    LoadEraFace();
}
