// Labels beside the pointer on the war screen while the fight icon runs: a fighter's name in
// a frame chosen by her role while the pointer rests on her figure, and two fixed labels on
// four spots beside the figures.
#include "state/routines.h"
#include "war/war_draw.h"

namespace {

// Roles 2 to 5 have a frame 16 * role + 3 pixels wide; any other role shows the name alone.
void DrawFighterTip(int g) {
    const int x = war::MouseXi(), y = war::MouseYi();
    const int role = G.GeSha[g].Role;
    if (role >= 2 && role <= 5)
        war::PutSized(x + geo::kTipFrameDX, y + geo::kTipFrameDY, G.PicRoleLabel[role], 16 * role + 3, geo::kTipH);
    war::PutSized(x + geo::kTipNameDX, y + geo::kTipNameDY, G.PicGsName[3][g], 115, 15);
}

void DrawFixedTip(int label, int width) {
    war::PutSized(war::MouseXi() + geo::kTipLabelDX, war::MouseYi() + geo::kTipLabelDY, G.PicRoleLabel[label],
                  width, geo::kTipH);
}

}  // namespace

// The boxes lie in separate columns, so at most one label shows in a frame.
void DrawWarTooltips() {
    if (MouseIn(geo::kAtkFigureTip)) DrawFighterTip(G.AtkFighter);
    if (MouseIn(geo::kDefFigureTip)) DrawFighterTip(G.DefFighter);
    if (MouseIn(geo::kAtkNearSpot) || MouseIn(geo::kDefFarSpot)) DrawFixedTip(1, geo::kLanternLabelW);
    if (MouseIn(geo::kAtkFarSpot) || MouseIn(geo::kDefNearSpot)) DrawFixedTip(6, geo::kDrumLabelW);
}
