// The war screen's base: the hall with the stage, and the two fighters' panels with their
// kingdoms, names, faces and health and fatigue gauges.
#include "interface/interface.h"
#include "state/routines.h"
#include "war/geometry.h"

namespace {

// The gauge shows the first 64 - w of its columns, w = 64 * (100 - v) / 100 without the
// remainder; a value of 100 or more (and 99) leaves it whole.
void DrawGauge(const Rect& gauge, Pic full, Int v) {
    ui::PutIn(gauge, full);
    if (v >= 100) return;
    const int missing = 100 - v;
    const int w = gauge.Width() * missing / 100;
    if (w >= 1) rt_fill_rect(gauge.x2 + 1 - w, gauge.y1, gauge.x2, gauge.y2, 0xFF000000u);
}

void DrawPanel(const geo::FighterPanel& p, Pic frame, Pic gauge, int kingdom, int fighter) {
    ui::PutIn(p.frame, frame);
    ui::PutIn(p.flag, G.PicFlag[kingdom]);
    ui::PutIn(p.kingdomName, G.PicBelongTo[1][kingdom]);
    ui::PutIn(p.fighterName, G.PicGsName[1][fighter]);
    ui::PutIn(p.face, G.PicFace[fighter]);
    const GeShaRecord& g = G.GeSha[fighter];
    DrawGauge(p.hpGauge, gauge, g.Hp);
    DrawGauge(p.fatigueGauge, gauge, g.Fatigue);
    // The messages over the war screen print their numbers in the colour left here.
    ui::SetWhiteText();
    ui::PrintInt(p.hpNumberX, p.hpNumberY, g.Hp);
    ui::PrintInt(p.fatigueNumberX, p.fatigueNumberY, g.Fatigue);
}

}  // namespace

void DrawWarScreen() {
    ui::PutIn(geo::kFullScreen, G.PicWarBG);
    ui::PutIn(geo::kBattleScene, G.PicTheBattle);
}

void DrawAtkGeShaPanel() {
    DrawPanel(geo::kAtkPanel, G.PicATKGeShaMsg, G.PicATKBlood, G.AtkKingdom, G.AtkFighter);
}

void DrawDefGeShaPanel() {
    DrawPanel(geo::kDefPanel, G.PicDEFGeShaMsg, G.PicDEFBlood, G.DefKingdom, G.DefFighter);
}
