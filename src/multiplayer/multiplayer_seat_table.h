#pragma once
// The handler's fields of each seat, seats 1 to 8, and the questions the rules ask of them.
#include <array>
#include <cstdint>

#include "state/countries.h"
#include "state/zimo_handler.h"

namespace multiplayer {

inline constexpr int kSeats = 8;

struct SeatFields {
    int Zimo_Handler::*countrySelect;
    int Zimo_Handler::*playerStatus;
    int Zimo_Handler::*playerID;
    int Zimo_Handler::*playerLand;
    std::int64_t Zimo_Handler::*playerCivilians;
    int Zimo_Handler::*playerConquests;
    int Zimo_Handler::*playerFinalScore;
};

// Entry k is seat k + 1.
const std::array<SeatFields, kSeats>& seatFields();

inline const SeatFields& seat(int n) { return seatFields()[static_cast<std::size_t>(n - 1)]; }

// Whether n numbers a seat (1 to 8).
inline bool isSeat(int n) { return n >= 1 && n <= kSeats; }
// The country of seat n; 0 for a number that is no seat.
inline int countryOfSeat(const Zimo_Handler& h, int n) { return isSeat(n) ? h.*seat(n).countrySelect : 0; }

// The first seat, in seat order, whose country is `country`; 0 when none holds it.
int firstSeatHolding(const Zimo_Handler& h, int country);

// The countries 1 to 17 that `country` holds, itself included, by the relation row in working
// slot X (every row carries the same holding marks).
int countriesHeldX(const Zimo_Handler& h, int country);

// For the countries 1 to 17 in ascending order, each that a seat holds is loaded into working
// slot X and handed with its first seat to visit(seat, country); a later seat with the same country
// gets nothing. False when no seat has a country. Slot X keeps the last country loaded.
template <class Visit>
bool forEachSeatCountryX(Zimo_Handler& h, Visit visit) {
    bool any = false;
    for (int country : countries::all()) {
        const int n = firstSeatHolding(h, country);
        if (n == 0) continue;
        h.getPlayingCountryDataX(country);
        visit(n, country);
        any = true;
    }
    return any;
}

}  // namespace multiplayer
