/*
 * Records a command as done and switches it off for this turn.
 */
#include "flow/command_list.h"

namespace cmd {

void MarkUsed(int i) {
    G.CmdDone[i] = 1;
    G.CmdEnabled[i] = 0;
}

}  // namespace cmd
