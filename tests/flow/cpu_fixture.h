// Helpers of the computer-turn tests: a small world without pictures, seeds found for the
// rolls a case needs, and one computer turn run with a scripted player answering it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/defence.h"
#include "flow/steps.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/computer_turn_player.h"
#include "support/invariants.h"

namespace cputest {

// Kingdoms 1 to 4 live, each owning the city of its number with its king, the GeSha of the
// same number, as its only member; the others have fallen. No city has a neighbour. The player
// holds kingdom 1; kingdom 2 has the turn. Every other GeSha is a free child.
void SmallWorld();

// GeSha g joins kingdom k as an adult retainer (GeShaCount follows).
void AddMember(int g, int k);
// GeSha g becomes a free adult.
void FreeAdult(int g);
// City c goes to kingdom k (0: unowned); the counts follow.
void GiveCity(int c, int k);
// Cities a and b become neighbours.
void Link(int a, int b);
void Ally(int a, int b);

// The uniform values of the random generator after a reseed, read one after another.
class Draws {
public:
    double U() { return rt_rnd(); }
    int Int(int lo, int hi) { return static_cast<int>(U() * (hi - lo + 1)) + lo; }
};

// A seed whose random sequence satisfies `wanted`; the generator is left reseeded with it.
double SeedWhere(const std::function<bool(Draws&)>& wanted);

// Runs one computer turn of TurnKingdom with `player` answering it; true when it ended (false:
// the run stalled).
bool RunComputerTurn(testsupport::ComputerTurnPlayer& player);

// Every error report and every broken invariant as a test failure.
void ExpectCleanRun();

}  // namespace cputest
