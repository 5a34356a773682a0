// The two map steps of the player's attack: the own city it starts from, then the
// neighbouring city it strikes. Each call draws one frame and names the city under the
// pointer that may be chosen (0 for none); the attack command reads the buttons.
#include "interface/interface.h"
#include "state/routines.h"
#include "state/rules.h"
#include "war/geometry.h"

namespace {

// The map screen of both steps, with the step's prompt along the bottom edge.
void DrawPickerMap(Pic prompt) {
    DrawMapBase();
    DrawSeasonBar();
    ui::PutIn(geo::kPromptBar, prompt);
}

}  // namespace

// Several cities under the pointer each get their label and, when they qualify, their mark;
// the highest-numbered qualifying one becomes the start city.
void PickStartPoint() {
    G.StartCity = 0;
    PollMouse();
    DrawPickerMap(G.PicStartPointMsg);
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (!MouseIn(geo::CityHitBox(city))) continue;
        ui::PutCityLabel(c);
        if (MayAttackFrom(G.TurnKingdom, c)) {
            ui::PutMark(city, 1);
            G.StartCity = static_cast<Int>(c);
        }
    }
}

// The marks follow from the state alone: the start city, the ally's neighbours and the
// neighbours that may be attacked. The pointer only shows labels and names the target.
void PickAtkPoint() {
    G.TargetCity = 0;
    PollMouse();
    DrawPickerMap(G.PicAtkPointMsg);
    // Without a start city there is nothing to mark and nothing to strike.
    const bool started = IsCity(G.StartCity);
    const CityRecord& start = G.City[started ? G.StartCity : 0];
    const int tk = G.TurnKingdom;
    const int ally = G.Kingdom[tk].Ally;
    if (started) {
        ui::PutMark(start, 4);
        for (int j = 1; j <= 6; ++j) {
            const int n = start.Neighbour[j];
            if (!IsCity(n) || G.City[n].Owner == tk) continue;
            ui::PutMark(G.City[n], ally != 0 && G.City[n].Owner == ally ? 3 : 2);
        }
    }

    for (int c = 1; c <= kCities; ++c) {
        if (!MouseIn(geo::CityHitBox(G.City[c]))) continue;
        ui::PutCityLabel(c);
        for (int j = 1; j <= 6 && started; ++j)
            if (start.Neighbour[j] == c && MayAttack(tk, c)) G.TargetCity = static_cast<Int>(c);
    }
}
