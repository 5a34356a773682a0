#include "state/state.h"

#include <cstring>
#include <type_traits>

GameState G;

// Clearing byte by byte is only sound while the state holds plain values alone.
static_assert(std::is_trivially_copyable_v<GameState>);
void ClearGameState() { std::memset(static_cast<void*>(&G), 0, sizeof G); }
