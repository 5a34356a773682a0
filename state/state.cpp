#include "state/state.h"

#include <cstring>

GameState G;

void ClearGameState() { std::memset(static_cast<void*>(&G), 0, sizeof G); }
