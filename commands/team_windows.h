// The attack and defence team windows, and the row of a team member that they share with
// the war screen's fighter list: name, age, loyalty, health, fatigue, three abilities and the
// nine contest-skill icons.
#pragma once

#include "interface/geometry.h"
#include "state/state.h"

namespace geo {

// Both team windows stand at the same place; their rows use the command windows' geometry.
inline constexpr Rect kTeamWin{25, 150, 774, 449};
inline constexpr int kTeamWinRows = 10;
// Box k (0..9) under the pointer selects the row drawn there; the highlight bar covers it.
constexpr Rect TeamWinBox(int k) { return {51, 238 + 19 * k, 731, 256 + 19 * k}; }
constexpr int TeamWinRowTop(int k) { return 240 + 19 * k; }

// The columns of a team member's row, by the x where each begins.
struct TeamColumns {
    int name, age, loyalty, kingDashes, hp, fatigue, ability1, ability2, ability3, skill1, skillStep;
};
inline constexpr TeamColumns kTeamCols{54, 140, 177, 185, 214, 251, 288, 325, 365, 402, 37};

}  // namespace geo

namespace team {

// One team member's row with its top at y, in the text colour set now and the name and icon
// pictures of colour set `set`. The player's king shows two dashes for her loyalty.
void DrawRow(int g, int y, int set);

}  // namespace team
