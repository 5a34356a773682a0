// The map view: the base (background, map, owners' flags), the player's king and ally marks,
// and the label of the city under the pointer.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

// The city where the player's king stays (0 before a game exists).
int KingCity() { return G.GeSha[ui::KingOf(G.PlayerKingdom)].City; }

}  // namespace

void DrawMapBase() {
    ui::PutIn(geo::kFullScreen, G.PicBGInGame);
    ui::PutIn(geo::kBigMap, G.PicBigMap);
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (city.Owner != 0) ui::PutFlag(city.FlagX, city.FlagY, city.Owner);
    }
}

void DrawMap() {
    DrawMapBase();
    DrawKingAndAllyMarks();
}

// The marks follow the player's kingdom whoever's turn it is; the king's mark wins over the
// ally's on the same city.
void DrawKingAndAllyMarks() {
    const int kingCity = KingCity();
    const int ally = G.Kingdom[G.PlayerKingdom].Ally;
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (c == kingCity) {
            ui::PutMark(city, 5);
        } else if (city.Owner != 0 && city.Owner == ally) {
            ui::PutMark(city, 3);
        }
    }
}

// Every city whose box holds the pointer gets its label, so overlapping boxes show the later
// city on top; the king's and the ally's cities keep their own marks instead of the hover mark.
void DrawCityHover() {
    const int kingCity = KingCity();
    const int ally = G.Kingdom[G.PlayerKingdom].Ally;
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (!MouseIn(geo::CityHitBox(city))) continue;
        ui::PutCityLabel(c);
        if (c == kingCity) continue;
        if (ally != 0 && city.Owner == ally) continue;
        ui::PutMark(city, 1);
    }
}
