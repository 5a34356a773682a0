// Where the war screen, the attack pickers and the battle team's lists draw, and what the
// pointer is tested against. Every drawing and every hit test of the war routines and of the
// loops that run them takes its place from here.
#pragma once

#include "interface/list_window.h"
#include "state/routines.h"

namespace geo {

// ---- the war screen -------------------------------------------------------------------------

inline constexpr Rect kBattleScene{110, 161, 689, 438};

// A fighter's panel; the defender's is the attacker's moved to the right.
struct FighterPanel {
    Rect frame, flag, kingdomName, fighterName, face, hpGauge, fatigueGauge;
    int hpNumberX, hpNumberY, fatigueNumberX, fatigueNumberY;
};

inline constexpr Size kGauge{64, 10};
inline constexpr int kDefPanelShift = 446;

// clang-format off
inline constexpr FighterPanel kAtkPanel{
    .frame = {53, 45, 298, 182},
    .flag = At(131, 63, kFlag),
    .kingdomName = At(162, 63, kKingdomName),
    .fighterName = At(144, 95, kGsName),
    .face = At(71, 87, kFace),
    .hpGauge = At(181, 124, kGauge),
    .fatigueGauge = At(181, 149, kGauge),
    .hpNumberX = 245,
    .hpNumberY = 121,
    .fatigueNumberX = 245,
    .fatigueNumberY = 146,
};
// clang-format on

constexpr Rect ShiftRight(const Rect& r, int dx) { return {r.x1 + dx, r.y1, r.x2 + dx, r.y2}; }
constexpr FighterPanel ShiftRight(const FighterPanel& p, int dx) {
    return {
        .frame = ShiftRight(p.frame, dx),
        .flag = ShiftRight(p.flag, dx),
        .kingdomName = ShiftRight(p.kingdomName, dx),
        .fighterName = ShiftRight(p.fighterName, dx),
        .face = ShiftRight(p.face, dx),
        .hpGauge = ShiftRight(p.hpGauge, dx),
        .fatigueGauge = ShiftRight(p.fatigueGauge, dx),
        .hpNumberX = p.hpNumberX + dx,
        .hpNumberY = p.hpNumberY,
        .fatigueNumberX = p.fatigueNumberX + dx,
        .fatigueNumberY = p.fatigueNumberY,
    };
}

inline constexpr FighterPanel kDefPanel = ShiftRight(kAtkPanel, kDefPanelShift);

// The figures and their speech balloons, one pair per side.
inline constexpr Size kFigure{42, 50}, kBalloon{25, 29};
inline constexpr Rect kAtkFigure = At(386, 322, kFigure);
inline constexpr Rect kDefFigure = At(484, 273, kFigure);
inline constexpr Rect kAtkBalloon = At(387, 298, kBalloon);
inline constexpr Rect kDefBalloon = At(485, 249, kBalloon);

// The action bar, the same in attack and in defence.
inline constexpr Rect kActBar{277, 441, 522, 554};
inline constexpr int kSweetZoneY = 497;
inline constexpr Size kSweetZone{18, 8};
inline constexpr Rect kSkillButton{460, 485, 496, 505};

// Tooltips: the pointer boxes (the left part of each figure, and four spots beside them), where
// a fighter's name frame and name lie relative to the pointer, and the labels' sizes (the
// fixed labels lie where every label beside the pointer does).
inline constexpr Rect kAtkFigureTip{386, 322, 411, 371};
inline constexpr Rect kDefFigureTip{484, 273, 509, 322};
inline constexpr Rect kAtkNearSpot{362, 301, 381, 335};
inline constexpr Rect kDefFarSpot{418, 273, 437, 307};
inline constexpr Rect kAtkFarSpot{320, 322, 339, 356};
inline constexpr Rect kDefNearSpot{460, 252, 479, 286};
inline constexpr int kTipFrameDX = 10, kTipFrameDY = 23;  // the name frame
inline constexpr int kTipNameDX = 12, kTipNameDY = 25;    // the name over it
inline constexpr int kTipH = 19;
inline constexpr Size kLantern{148, kTipH}, kDrum{163, kTipH};  // the two fixed labels

// ---- the battle team's lists ----------------------------------------------------------------

// The attack and defence team windows stand at the same place; the attack window's OK sits
// left of its Cancel, the defence window's only button where the attack window has Cancel.
// clang-format off
inline constexpr ui::ListWindow kAttackTeamWin{
    .picture = &GameState::PicCmd4Win1, .x = 25, .y = 150, .w = 749, .h = 299,
    .bar = &GameState::PicCmd4Bar, .barW = 680, .rowX1 = 51, .rowX2 = 731, .boxTop = 238, .arrowX = 734,
    .cancel = Button(716, 172), .confirm = Button(673, 172), .draw = DrawAttackTeamWin};
// clang-format on
inline constexpr ui::ListWindow kDefendTeamWin{.picture = &GameState::PicCmd4Win3,
                                               .x = 25,
                                               .y = 150,
                                               .w = 749,
                                               .h = 299,
                                               .bar = &GameState::PicCmd4Bar,
                                               .barW = 680,
                                               .rowX1 = 51,
                                               .rowX2 = 731,
                                               .boxTop = 238,
                                               .arrowX = 734,
                                               .confirm = Button(716, 172),
                                               .draw = DrawDefendTeamWin};

// The fighter list of a pairing: at most three rows of the player's fit team members.
// clang-format off
inline constexpr ui::ListWindow kFighterListWin{
    .picture = &GameState::PicCmd4Win2, .x = 25, .y = 216, .w = 749, .h = 167,
    .bar = &GameState::PicCmd4Bar, .barW = 680, .rowX1 = 51, .rowX2 = 731, .boxTop = 304, .arrows = false,
    .rows = 3};
// clang-format on

// The columns of a team member's row, by the x where each begins.
struct TeamColumns {
    int name, age, loyalty, kingDashes, hp, fatigue, ability1, ability2, ability3, skill1,
        skillStep;
};
// clang-format off
inline constexpr TeamColumns kTeamCols{.name = 54, .age = 140, .loyalty = 177, .kingDashes = 185, .hp = 214,
                                       .fatigue = 251, .ability1 = 288, .ability2 = 325, .ability3 = 365,
                                       .skill1 = 402, .skillStep = 37};
// clang-format on

// ---- the attack pickers on the map ----------------------------------------------------------

inline constexpr Rect kPromptBar{0, 579, 799, 599};

}  // namespace geo
