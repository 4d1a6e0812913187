#pragma once
// Checks a game state read from the file or the server before the game uses it: what later
// operations would index out of bounds, and numbers beyond what a game can hold, whose sums and
// counters would then overflow. Missing lists have already become empty lists; short sandbox
// arrays are left to the settings loader, which passes them over.
#include <cstdint>
#include <optional>
#include <string>

#include "state/game_state.h"

// What a game can really hold. The save loader and the check of a received state refuse the same
// values, so a save, a state from another device and the get-game-data reply meet one bound.
namespace game_limits {

// Turn numbers run from 1 (a new game) up; 0 is the seat fields' reset value. A turn is a month,
// so this is more than 8,000 years of play, and a number this size can still be raised.
inline constexpr std::int64_t kLastGameTurn = 100'000;

// People of one country in each of civilians, rebels and troops, either sign. A country starts
// with under two billion and gains at most 2,147,483,647 a turn (a month's births are a 32-bit
// amount), so kLastGameTurn turns stay below it; the sum over every country and the military
// power (troops at weight 1, the 32-bit counts' products added to them) stay far inside 64 bits.
inline constexpr std::int64_t kMostPeople = 1'000'000'000'000'000;

}  // namespace game_limits

// Nothing when the game can use the state; otherwise the first problem found.
std::optional<std::string> findUnusableGameState(const GameStateData& game);

// Nothing when turn is a turn number a game reaches (0 to game_limits::kLastGameTurn); otherwise
// why not.
std::optional<std::string> findUnreachableTurnNumber(std::int64_t turn);
