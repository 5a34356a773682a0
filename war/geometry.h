// Where the war screen, the attack pickers and the battle team's lists draw, and what the
// pointer is tested against. Every drawing and every hit test of the war routines and of the
// loops that run them takes its place from here.
#pragma once

#include "interface/list_window.h"
#include "state/routines.h"

namespace geo {

// ---- the war screen -------------------------------------------------------------------------

inline constexpr Rect kWarScreen{0, 0, 799, 599};
inline constexpr Rect kBattleScene{110, 161, 689, 438};

// A fighter's panel; the defender's is the attacker's moved to the right.
struct FighterPanel {
    Rect frame, flag, kingdomName, fighterName, face, hpGauge, fatigueGauge;
    int hpNumberX, hpNumberY, fatigueNumberX, fatigueNumberY;
};

inline constexpr int kDefPanelShift = 446;

inline constexpr FighterPanel kAtkPanel{
    {53, 45, 298, 182},   // frame, 246x138
    {131, 63, 159, 78},   // flag, 29x16
    {162, 63, 226, 77},   // kingdom name, 65x15
    {144, 95, 258, 109},  // fighter's name, 115x15
    {71, 87, 134, 166},   // face, 64x80
    {181, 124, 244, 133}, // health gauge, 64x10
    {181, 149, 244, 158}, // fatigue gauge, 64x10
    245, 121, 245, 146,
};

constexpr Rect ShiftRight(const Rect& r, int dx) { return {r.x1 + dx, r.y1, r.x2 + dx, r.y2}; }
constexpr FighterPanel ShiftRight(const FighterPanel& p, int dx) {
    return {ShiftRight(p.frame, dx),       ShiftRight(p.flag, dx),         ShiftRight(p.kingdomName, dx),
            ShiftRight(p.fighterName, dx), ShiftRight(p.face, dx),         ShiftRight(p.hpGauge, dx),
            ShiftRight(p.fatigueGauge, dx), p.hpNumberX + dx, p.hpNumberY, p.fatigueNumberX + dx,
            p.fatigueNumberY};
}

inline constexpr FighterPanel kDefPanel = ShiftRight(kAtkPanel, kDefPanelShift);

// The figures (42x50) and their speech balloons (25x29), one pair per side.
inline constexpr Rect kAtkFigure{386, 322, 427, 371};
inline constexpr Rect kDefFigure{484, 273, 525, 322};
inline constexpr Rect kAtkBalloon{387, 298, 411, 326};
inline constexpr Rect kDefBalloon{485, 249, 509, 277};

// The action bar, the same in attack and in defence.
inline constexpr Rect kActBar{277, 441, 522, 554};
inline constexpr int kSweetZoneY = 497;
inline constexpr int kSweetZoneW = 18, kSweetZoneH = 8;
inline constexpr Rect kSkillButton{460, 485, 496, 505};

// Tooltips: the pointer boxes (the left part of each figure, and four spots beside them) and
// where each label lies relative to the pointer.
inline constexpr Rect kAtkFigureTip{386, 322, 411, 371};
inline constexpr Rect kDefFigureTip{484, 273, 509, 322};
inline constexpr Rect kAtkNearSpot{362, 301, 381, 335};
inline constexpr Rect kDefFarSpot{418, 273, 437, 307};
inline constexpr Rect kAtkFarSpot{320, 322, 339, 356};
inline constexpr Rect kDefNearSpot{460, 252, 479, 286};
inline constexpr int kTipFrameDX = 10, kTipFrameDY = 23;  // the name frame
inline constexpr int kTipNameDX = 12, kTipNameDY = 25;    // the name over it
inline constexpr int kTipLabelDX = -70, kTipLabelDY = 23; // the fixed labels
inline constexpr int kLanternLabelW = 148, kDrumLabelW = 163, kTipH = 19;

// ---- the battle team's lists ----------------------------------------------------------------

// The attack and defence team windows stand at the same place; the attack window's OK sits
// left of its Cancel, the defence window's only button where the attack window has Cancel.
inline constexpr ui::ListWindow kAttackTeamWin{
    .picture = &GameState::PicCmd4Win1, .x = 25, .y = 150, .w = 749, .h = 299,
    .bar = &GameState::PicCmd4Bar, .barW = 680, .rowX1 = 51, .rowX2 = 731, .boxTop = 238, .arrowX = 734,
    .cancel = Button(716, 172), .confirm = Button(673, 172), .draw = DrawAttackTeamWin};
inline constexpr ui::ListWindow kDefendTeamWin{
    .picture = &GameState::PicCmd4Win3, .x = 25, .y = 150, .w = 749, .h = 299,
    .bar = &GameState::PicCmd4Bar, .barW = 680, .rowX1 = 51, .rowX2 = 731, .boxTop = 238, .arrowX = 734,
    .confirm = Button(716, 172), .draw = DrawDefendTeamWin};

// The fighter list of a pairing: at most three rows of the player's fit team members.
inline constexpr ui::ListWindow kFighterListWin{
    .picture = &GameState::PicCmd4Win2, .x = 25, .y = 216, .w = 749, .h = 167,
    .bar = &GameState::PicCmd4Bar, .barW = 680, .rowX1 = 51, .rowX2 = 731, .boxTop = 304, .arrows = false,
    .rows = 3};

// The columns of a team member's row, by the x where each begins.
struct TeamColumns {
    int name, age, loyalty, kingDashes, hp, fatigue, ability1, ability2, ability3, skill1, skillStep;
};
inline constexpr TeamColumns kTeamCols{.name = 54, .age = 140, .loyalty = 177, .kingDashes = 185, .hp = 214,
                                       .fatigue = 251, .ability1 = 288, .ability2 = 325, .ability3 = 365,
                                       .skill1 = 402, .skillStep = 37};
inline constexpr int kTeamNameW = 115, kTeamNameH = 15, kSkillIconW = 35, kSkillIconH = 15;

// ---- the attack pickers on the map ----------------------------------------------------------

inline constexpr Rect kPromptBar{0, 579, 799, 599};
inline constexpr int kCityLabelDX = -70, kCityLabelDY = 23;  // the label beside the pointer
inline constexpr int kCityLabelW = 148, kCityLabelH = 19;
inline constexpr int kMarkW = 35, kMarkH = 22;  // a mark, from the city's MarkX, MarkY

}  // namespace geo
