// The map view: background, map, owners' flags, the player's king and ally marks, and the
// label of the city under the pointer.
#include "interface/interface.h"
#include "state/routines.h"

namespace {

// The city where the player's king stays (0 before a game exists).
int KingCity() { return G.GeSha[ui::KingOf(G.PlayerKingdom)].City; }

void PutMark(int entry, const CityRecord& c) { ui::Put(c.MarkX, c.MarkY, G.PicMark[entry], 34, 21); }

}  // namespace

void DrawMap() {
    ui::Put(0, 0, G.PicBGInGame, 799, 599);
    ui::Put(13, 112, G.PicBigMap, 773, 375);
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (city.Owner != 0) ui::Put(city.FlagX, city.FlagY, G.PicFlag[city.Owner], 28, 15);
    }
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
            PutMark(5, city);
        } else if (city.Owner != 0 && city.Owner == ally) {
            PutMark(3, city);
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
        if (!MouseIn(Rect{city.HitX1, city.HitY1, city.HitX2, city.HitY2})) continue;
        ui::Put(static_cast<int>(G.MouseX) - 70, static_cast<int>(G.MouseY) + 23, G.PicCityLabel[c], 147, 18);
        if (c == kingCity) continue;
        if (ally != 0 && city.Owner == ally) continue;
        PutMark(1, city);
    }
}
