// The contest battle fought by the player, and the attack command that leads into it: the
// rectangles their loops test and the grading steps of a round.
#pragma once

#include "interface/geometry.h"
#include "state/state.h"

namespace geo {

// The attack team window's controls (the rows are the window's own hover boxes).
inline constexpr Rect kAttackOk{673, 172, 709, 192};
inline constexpr Rect kAttackCancel{716, 172, 752, 192};
// The scroll arrows of the attack and defence team windows.
inline constexpr Rect kTeamUpArrow{734, 238, 751, 255};
inline constexpr Rect kTeamDownArrow{734, 409, 751, 426};

// The stop button on the action bar, and where the fight icon runs.
inline constexpr Rect kStopButton{382, 516, 418, 536};
inline constexpr int kIconFirstX = 297;
inline constexpr int kIconLastX = 446;
inline constexpr int kIconY = 484;
inline constexpr Size kFightIcon{11, 12};

}  // namespace geo

// The player's side in the battle now being fought: he attacks when the attacking kingdom is
// his, and defends otherwise.
inline bool PlayerAttacks() { return G.AtkKingdom == G.PlayerKingdom; }

// The steps of a round's grading; each writes the score of the side it grades, the player's or
// the computer's as PlayerAttacks says.
void GradePlayerStop();       // the player's score from FightIconX - SweetZoneX and his skill button
void ComputeOpponentPower();  // OpponentPower of the computer's fighter for ContestStat
// Grades the roll held in the computer's score against OpponentPower; the caller clears
// ScoreDone first.
void GradeComputerRoll();
