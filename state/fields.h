// The stored fields of a record, in the order every data file and save slot keeps them. The
// era loader and the save slots walk these same lists, so the formats cannot drift apart.
#pragma once

#include "state/state.h"

// Role to ActedThisTurn: 26 values; InTeam lives only during a battle and is never stored.
template <class F>
void ForEachField(GeShaRecord& r, F&& f) {
    f(r.Role);
    f(r.Age);
    f(r.Kingdom);
    f(r.IdKind);
    f(r.City);
    f(r.Loyalty);
    f(r.Hp);
    f(r.Fatigue);
    for (int a = 1; a <= 3; ++a) f(r.Ability[a]);
    for (int s = 1; s <= 12; ++s) f(r.Skill[s]);
    f(r.Adult);
    f(r.Met);
    f(r.ActedThisTurn);
}

// King to AllyUntilMonth: 8 values.
template <class F>
void ForEachField(KingdomRecord& r, F&& f) {
    f(r.King);
    f(r.CityCount);
    f(r.GeShaCount);
    f(r.Money);
    f(r.Alive);
    f(r.Ally);
    f(r.AllyUntilYear);
    f(r.AllyUntilMonth);
}
