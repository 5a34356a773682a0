// The two fighters' figures in their poses, with a speech balloon for crying, anger and
// laughter, and the player's action bar with the sweet zone and the round's skill button.
// The fight icon that runs along the bar belongs to the battle loop.
#include "interface/interface.h"
#include "state/routines.h"
#include "war/geometry.h"

namespace {

constexpr int kPoses = 7;  // 0 Normal, 1 Cry, 2 Angry, 3 Laugh, 4 Sing, 5 Dance, 6 Fail

bool HasBalloon(int pose) { return pose >= 1 && pose <= 3; }

// A pose outside the table draws nothing and reports nothing: it is tested before any index.
void DrawFigure(int pose, const Table<Pic, 6>& figures, const Rect& figure, const Rect& balloon) {
    if (pose < 0 || pose >= kPoses) return;
    ui::PutIn(figure, figures[pose]);
    if (HasBalloon(pose)) ui::PutIn(balloon, G.PicSay[pose]);
}

// A skill outside 1..9 shows no button, the empty place of the bar standing for it.
void DrawActBar(int skill) {
    ui::PutIn(geo::kActBar, G.PicActBar);
    ui::Put(G.SweetZoneX, geo::kSweetZoneY, G.PicSweetZone, geo::kSweetZone);
    if (skill >= 1 && skill <= 9) ui::PutIn(geo::kSkillButton, G.PicSkillButton[skill]);
}

}  // namespace

void DrawAtkPose() { DrawFigure(G.AtkPose, G.PicATK, geo::kAtkFigure, geo::kAtkBalloon); }
void DrawDefPose() { DrawFigure(G.DefPose, G.PicDEF, geo::kDefFigure, geo::kDefBalloon); }

void DrawAtkActBar() { DrawActBar(G.AtkSkillBtn); }
void DrawDefActBar() { DrawActBar(G.DefSkillBtn); }
