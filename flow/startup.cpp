// The program's first steps: the game state, the game folder, the window caption, the random
// generator, the screen and the city table.
#include "platform/runtime.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

constexpr int kCityFile = 1;

// 17 numbers a city, each by its own read, however the file spreads them over lines.
void ReadCityTable() {
    rt_open_input(kCityFile, "Data\\CityCommonData.dat");
    for (int c = 1; c <= kCities; ++c) {
        CityRecord& city = G.City[c];
        rt_input(kCityFile, city.Value);
        rt_input(kCityFile, city.FlagX);
        rt_input(kCityFile, city.FlagY);
        rt_input(kCityFile, city.HitX1);
        rt_input(kCityFile, city.HitY1);
        rt_input(kCityFile, city.HitX2);
        rt_input(kCityFile, city.HitY2);
        rt_input(kCityFile, city.MarkX);
        rt_input(kCityFile, city.MarkY);
        rt_input(kCityFile, city.EraMarkX);
        rt_input(kCityFile, city.EraMarkY);
        for (int n = 1; n <= 6; ++n) rt_input(kCityFile, city.Neighbour[n]);
    }
    rt_close(kCityFile);
}

}  // namespace

// Plain 64-bit reals serve for every formula, so the floating-point unit is left as it is.
// Text always keeps the background: the runtime draws glyph pixels only.
void StartUp() {
    rt_enter_program_folder();
    ClearGameState();
    rt_chdir(".\\Tolvaranth");
    rt_set_caption("Tolvaranth");
    rt_randomize();
    G.ScreenImage = rt_screen_create();
    ReadCityTable();
}
