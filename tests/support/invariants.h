// The rules the world tables keep through any game: counts that match the tables, alliances
// that name each other, fallen kingdoms that hold nothing, gauges and money within bounds.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One line for every rule broken by the game state now; empty when all hold.
std::vector<std::string> BrokenInvariants();

}  // namespace testsupport
