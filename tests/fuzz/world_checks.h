// Consistency of a game world that the game itself produced: counts match the tables,
// alliances are mutual, fallen kingdoms hold nothing, gauges and money stay in their ranges.
#pragma once

#include <string>
#include <vector>

namespace fuzzcheck {

// Every broken rule, one line each; empty when the world is whole.
std::vector<std::string> WorldFaults();

}  // namespace fuzzcheck
