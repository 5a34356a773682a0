#include "flow/flow_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "support/solid_picture.h"

namespace flowtest {

Pic SolidPic(uint32_t argb, int w, int h) { return testsupport::SolidPicture(argb, w, h); }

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
