#pragma once
// Checks a game state read from the file or the server before the game uses it: only what later
// operations would index out of bounds. Missing lists have already become empty lists; short
// sandbox arrays are left to the settings loader, which passes them over.
#include <optional>
#include <string>

#include "state/game_state.h"

// Nothing when the game can use the state; otherwise the first problem found.
std::optional<std::string> findUnusableGameState(const GameStateData& game);
