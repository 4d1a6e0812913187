#pragma once
// Kinds of game (typeOfGamePlaying) and the seat families the turn engine walks.
#include <array>

#include "multiplayer/multiplayer_codes.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "world/map_rows.h"

namespace turn {

inline constexpr int kSinglePlayer = KindOfGame::SinglePlayer;
inline constexpr int kHotSeat = KindOfGame::HotSeat;
inline constexpr int kOnline = KindOfGame::Online;
inline constexpr int kSeats = multiplayer::kSeats;
inline constexpr int kSeatLost = SeatStatus::Lost;
inline constexpr int kSeatPlaying = SeatStatus::InPlay;

inline bool isSeatGame(const Zimo_Handler& h) {
    return h.typeOfGamePlaying == kHotSeat || h.typeOfGamePlaying == kOnline;
}

// Entry k of a per-country array, 0 when k is no index of it (an absent or short array).
using turn_amounts::entryOf;
inline bool hasEntry(const IntArray& a, int k) { return k >= 0 && static_cast<std::size_t>(k) < a.size(); }

// Seat statuses 1 to 8 in seat order.
inline std::array<int, kSeats> seatStatuses(const Zimo_Handler& h) {
    std::array<int, kSeats> s{};
    for (std::size_t k = 0; k < s.size(); ++k) s[k] = h.*Zimo_Handler::playerStatusFields()[k];
    return s;
}

}  // namespace turn
