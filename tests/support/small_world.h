// Small worlds for tests, built in a few lines on a cleared game state: living kingdoms with
// their kings, cities with owners, values, borders and places on the map, GeSha where a test
// wants them. Each call sets only what it names.
#pragma once

#include <initializer_list>

#include "state/state.h"

namespace testsupport {

class World {
public:
    World& Date(int year, int month, int season);
    // The player holds kingdom k, whose king is GeSha k.
    World& Player(int k);
    World& Turn(int k);
    // Kingdom k lives with GeSha k as its king.
    World& Kingdom(int k, Real money = 0);
    World& City(int c, int owner, Real value = 0);
    // City a's neighbours, in its slots from the first (one way).
    World& Border(int a, std::initializer_list<int> neighbours);
    // Cities a and b become neighbours, each in its first free slot.
    World& Link(int a, int b);
    // Where city c is hit on the map, its mark and its flag.
    World& Box(int c, int x1, int y1, int x2, int y2);
    World& Marks(int c, int markX, int markY, int flagX, int flagY);
    // GeSha g, cleared: of kingdom k (0 free), kind 1 king, 2 retainer, 0 free, staying in city
    // c; with an age, an adult of that age with full health.
    GeShaRecord& GeSha(int g, int k, int idKind, int c, int age = 0);
    World& Abilities(int g, Real a);
    // Every kingdom's cities and members counted from the tables.
    World& Count();
};

}  // namespace testsupport
