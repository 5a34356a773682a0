// What the player's commands share besides their list windows (commands/geometry.h): the
// capped loyalty changes, showing a numbered dialog or message, and marking a command as used.
#pragma once

#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/state.h"

namespace cmd {

using ui::Dialog;
using ui::Message;

// Loyalty of GeSha g: up by 7 to 10, at most to 100, with message `msg` naming the amount
// added; a loyalty at 100 shows nothing.
void RaiseLoyalty(int g, int msg);
// Loyalty of GeSha g: down by 1 to 6, at least to 0, with message 8 naming the amount taken;
// a loyalty at 0 shows nothing.
void LowerLoyalty(int g);

// Command i is used for this turn.
void MarkUsed(int i);

// g names a GeSha of the table (1 to 108).
inline bool IsGeSha(int g) { return g >= 1 && g <= kGeSha; }

}  // namespace cmd
