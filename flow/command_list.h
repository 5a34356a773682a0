// What the player's commands share besides their list windows (commands/geometry.h): showing
// a numbered dialog or message, and marking a command as used.
#pragma once

#include "commands/geometry.h"
#include "interface/interface.h"
#include "state/state.h"

namespace cmd {

using ui::Dialog;
using ui::Message;

// Command i is used for this turn.
void MarkUsed(int i);

}  // namespace cmd
