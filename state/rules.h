// Rules of the world shared by the player's commands and battles, the computer kingdoms' turns
// and the automatic battle: one place for each, so the two paths cannot drift apart. What the
// paths really do differently (caps, messages) stays with their callers.
#pragma once

#include "state/state.h"

// ---- attacks ----

// City c may be attacked by kingdom k: not its own, not its ally's; an unowned city always.
bool MayAttack(int k, int c);
// City c is kingdom k's own and borders at least one city k may attack.
bool MayAttackFrom(int k, int c);

// Kingdom k takes city c: its count rises, the former owner's falls, and a kingdom left
// without a city falls (FallKingdom). True when the former owner fell.
bool TakeCity(int k, int c);

// Kingdom k has lost its last city: it falls, every alliance naming it ends (whatever its
// own record says), and its GeSha, the king among them, become free and unknown.
void FallKingdom(int k);

// ---- battles ----

// Fills a computer kingdom's team from kingdom k: its members in number order when it counts
// three or fewer (or really has fewer than three), else three drawn at random. Never more
// than three slots; returns the slots filled.
Int DrawComputerTeam(Table<Int, 3>& team, int k);

// GeSha g can still fight: a GeSha with health left.
bool IsFit(int g);
// The team's slots holding a fighter who is fit: a side's alive count, so a pairing never
// offers an empty list or draws without end.
Int FitMembers(const Table<Int, 3>& team);
// A fighter's fatigue after a round: up by 1 to 5 (drawn even for no GeSha), at most 100.
void GainFatigue(int g);
// After a battle everyone of either team knocked out comes back with 20 health.
void ReviveTeams();

// ---- commands of both paths ----

// Kingdoms a and b become allies until this month next year.
void MakeAlliance(int a, int b);

// Loyalty of GeSha g up by 7 to 10, at most to 100; down by 1 to 6, at least to 0. The
// amount is drawn even for no GeSha. Returns the amount applied, 0 when the loyalty was at
// its bound already (or g names no GeSha).
Int RaiseLoyalty(int g);
Int LowerLoyalty(int g);

// What a day's work of GeSha g in city c yields, drawn in this order: the money (two draws),
// the health (one draw), the fatigue (1 to 9). Each path applies them with its own caps.
struct WorkYield {
    Real money;
    Int hp;
    Int fatigue;
};
WorkYield DrawWorkYield(int g, int c);
