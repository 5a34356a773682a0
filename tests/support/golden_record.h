// Golden games: a seeded whole game played through the real screens, written down as text.
// The record holds every dialog and message shown with the names and numbers printed into
// it (read from what the game drew, worded with the world's own names), every choice the
// players made, and the full contents of a save slot at the player's first turn in every new
// game-year (or an older one after a load) and at the end. Same program and seed, same
// record, byte for byte.
#pragma once

#include <cstdint>
#include <string>

#include "support/whole_game_player.h"

namespace testsupport {

struct GoldenGame {
    int era = 1;
    uint32_t seed = 1;
    int months = 24;
};

// What a golden game went through, counted from the boxes shown (for choosing seeds).
struct GoldenStats {
    int battlesWon = 0, battlesLost = 0;  // the player's battles
    int rounds = 0;                       // rounds of the player's battles with a loser
    int computerAttacks = 0, attacksOnPlayer = 0, autoBattles = 0;
    int falls = 0, alliancesMade = 0, alliancesExpired = 0, recruits = 0, studies = 0;
    int lossesEqualToLoyalty = 0;  // a loyalty loss that left nothing
    std::string Text() const;
};

// Plays the game in `programFolder` (a private game folder) and returns its record; `report`
// receives the whole-game report (its problems are not part of the record), `stats` the counts.
std::string RecordGoldenGame(const std::string& programFolder, const GoldenGame& game,
                             WholeGameReport* report, GoldenStats* stats = nullptr);

// Where two records first part, readably: the line number, a few lines of context and the
// expected and actual lines that follow. Empty when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual);

}  // namespace testsupport
