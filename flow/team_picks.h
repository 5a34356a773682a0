// The pick list shared by the attack and the defence team windows.
#pragma once

#include "state/state.h"

// Every adult GeSha of the player's kingdom who has not acted this turn, in number order
// (health and fatigue are not asked); no pick yet.
void FillTeamPickList();

// Takes a picked row back; the later picks close up in their order. A row whose GeSha sits in
// no slot only loses its mark. True when a pick was taken back.
bool TakeBackPick(ListEntry& row);
