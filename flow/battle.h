// The contest battle fought by the player: whose side he holds and the grading steps of a
// round.
#pragma once

#include "state/state.h"

// The player's side in the battle now being fought: he attacks when the attacking kingdom is
// his, and defends otherwise.
inline bool PlayerAttacks() { return G.AtkKingdom == G.PlayerKingdom; }

// The steps of a round's grading; each writes the score of the side it grades, the player's or
// the computer's as PlayerAttacks says.
void GradePlayerStop();  // the player's score from FightIconX - SweetZoneX and his skill button
void ComputeOpponentPower();  // OpponentPower of the computer's fighter for ContestStat
// Grades the roll held in the computer's score against OpponentPower; the caller clears
// ScoreDone first.
void GradeComputerRoll();
