// The two map steps of the player's attack: the own city it starts from, then the
// neighbouring city it strikes. Each call draws one frame and names the city under the
// pointer that may be chosen (0 for none); the attack command reads the buttons.
#include "state/routines.h"
#include "state/rules.h"
#include "war/war_draw.h"

namespace {

Rect HitBox(const CityRecord& c) { return {c.HitX1, c.HitY1, c.HitX2, c.HitY2}; }

void PutMark(int entry, const CityRecord& c) {
    war::PutSized(c.MarkX, c.MarkY, G.PicMark[entry], geo::kMarkW, geo::kMarkH);
}

void PutCityLabel(int c) {
    war::PutSized(war::MouseXi() + geo::kCityLabelDX, war::MouseYi() + geo::kCityLabelDY, G.PicCityLabel[c],
                  geo::kCityLabelW, geo::kCityLabelH);
}

// The map screen of both steps, with the step's prompt along the bottom edge.
void DrawPickerMap(Pic prompt) {
    war::DrawMapWithFlags();
    DrawSeasonBar();
    war::PutIn(geo::kPromptBar, prompt);
}

}  // namespace

namespace war {

void DrawMapWithFlags() {
    ui::Put(0, 0, G.PicBGInGame, 799, 599);
    ui::Put(13, 112, G.PicBigMap, 773, 375);
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (city.Owner != 0) ui::Put(city.FlagX, city.FlagY, G.PicFlag[city.Owner], 28, 15);
    }
}

}  // namespace war

// Several cities under the pointer each get their label and, when they qualify, their mark;
// the highest-numbered qualifying one becomes the start city.
void PickStartPoint() {
    G.StartCity = 0;
    PollMouse();
    DrawPickerMap(G.PicStartPointMsg);
    for (int c = 1; c <= kCities; ++c) {
        const CityRecord& city = G.City[c];
        if (!MouseIn(HitBox(city))) continue;
        PutCityLabel(c);
        if (MayAttackFrom(G.TurnKingdom, c)) {
            PutMark(1, city);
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
        PutMark(4, start);
        for (int j = 1; j <= 6; ++j) {
            const int n = start.Neighbour[j];
            if (!IsCity(n) || G.City[n].Owner == tk) continue;
            PutMark(ally != 0 && G.City[n].Owner == ally ? 3 : 2, G.City[n]);
        }
    }

    for (int c = 1; c <= kCities; ++c) {
        if (!MouseIn(HitBox(G.City[c]))) continue;
        PutCityLabel(c);
        for (int j = 1; j <= 6 && started; ++j)
            if (start.Neighbour[j] == c && MayAttack(tk, c)) G.TargetCity = static_cast<Int>(c);
    }
}
