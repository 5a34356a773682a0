// Labels beside the pointer on the war screen while the fight icon runs: a fighter's name in
// a frame chosen by her role while the pointer rests on her figure, and two fixed labels on
// four spots beside the figures.
#include "interface/interface.h"
#include "state/routines.h"
#include "war/geometry.h"

namespace {

// Roles 2 to 5 have a frame 16 * role + 3 pixels wide; any other role shows the name alone.
void DrawFighterTip(int g) {
    const int x = ui::MouseXi(), y = ui::MouseYi();
    const int role = G.GeSha[g].Role;
    const Size frame{16 * role + 3, geo::kTipH};
    if (role >= 2 && role <= 5)
        ui::Put(x + geo::kTipFrameDX, y + geo::kTipFrameDY, G.PicRoleLabel[role], frame);
    ui::PutGsName(x + geo::kTipNameDX, y + geo::kTipNameDY, 3, g);
}

void DrawFixedTip(int label, Size size) {
    const int x = ui::MouseXi() + geo::kLabelDX, y = ui::MouseYi() + geo::kLabelDY;
    ui::Put(x, y, G.PicRoleLabel[label], size);
}

}  // namespace

// The boxes lie in separate columns, so at most one label shows in a frame.
void DrawWarTooltips() {
    if (MouseIn(geo::kAtkFigureTip)) DrawFighterTip(G.AtkFighter);
    if (MouseIn(geo::kDefFigureTip)) DrawFighterTip(G.DefFighter);
    if (MouseIn(geo::kAtkNearSpot) || MouseIn(geo::kDefFarSpot)) DrawFixedTip(1, geo::kLantern);
    if (MouseIn(geo::kAtkFarSpot) || MouseIn(geo::kDefNearSpot)) DrawFixedTip(6, geo::kDrum);
}
