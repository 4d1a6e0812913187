#pragma once
// The values the key tables' rows take where a value becomes an index, a code or a count, each
// from its code table (see ReplyKey::accepts).
#include "state/codes/game_scenario.h"
#include "state/codes/seat_status.h"
#include "state/codes/win_condition.h"
#include "state/countries.h"

namespace net::accepts {

constexpr bool seat(int value) { return Seat::isSeat(value); }
constexpr bool seatCount(int value) { return Seat::isSeatCount(value); }
constexpr bool seatStatus(int value) { return SeatStatus::isStatus(value); }
// A seat's country, or 0 while none is chosen.
constexpr bool seatCountry(int value) { return value == 0 || countries::isCountry(value); }
constexpr bool scenario(int value) { return GameScenario::isScenario(value); }
constexpr bool winCondition(int value) { return WinCondition::isCode(value); }
// Turns are counted from the first.
constexpr bool turnNumber(int value) { return value >= 1; }
// The player's own account; a seat's player id below 1 is an empty seat instead.
constexpr bool ownAccount(int value) { return value >= 1; }

}  // namespace net::accepts
