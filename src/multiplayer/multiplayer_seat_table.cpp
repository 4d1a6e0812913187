/*
 * Ties seat numbers to the handler's numbered fields through one table of member pointers, so that
 * rules can loop over seats. The two searches below only read the handler, and they load nothing
 * into its working slots.
 */
#include "multiplayer/multiplayer_seat_table.h"

#include "state/codes/relation_entry.h"
#include "world/map_rows.h"

namespace multiplayer {

namespace {
using H = Zimo_Handler;
}

const std::array<SeatFields, kSeats>& seatFields() {
    // Built on the first call and then shared. Row order is the seat number: seat(3) reads entry
    // 2, so a row out of place would mix up two players.
    static const std::array<SeatFields, kSeats> fields{{
        {&H::countrySelect1, &H::playerStatus1, &H::playerID1, &H::playerLand1, &H::playerCivilians1,
         &H::playerConquests1, &H::playerFinalScore1},
        {&H::countrySelect2, &H::playerStatus2, &H::playerID2, &H::playerLand2, &H::playerCivilians2,
         &H::playerConquests2, &H::playerFinalScore2},
        {&H::countrySelect3, &H::playerStatus3, &H::playerID3, &H::playerLand3, &H::playerCivilians3,
         &H::playerConquests3, &H::playerFinalScore3},
        {&H::countrySelect4, &H::playerStatus4, &H::playerID4, &H::playerLand4, &H::playerCivilians4,
         &H::playerConquests4, &H::playerFinalScore4},
        {&H::countrySelect5, &H::playerStatus5, &H::playerID5, &H::playerLand5, &H::playerCivilians5,
         &H::playerConquests5, &H::playerFinalScore5},
        {&H::countrySelect6, &H::playerStatus6, &H::playerID6, &H::playerLand6, &H::playerCivilians6,
         &H::playerConquests6, &H::playerFinalScore6},
        {&H::countrySelect7, &H::playerStatus7, &H::playerID7, &H::playerLand7, &H::playerCivilians7,
         &H::playerConquests7, &H::playerFinalScore7},
        {&H::countrySelect8, &H::playerStatus8, &H::playerID8, &H::playerLand8, &H::playerCivilians8,
         &H::playerConquests8, &H::playerFinalScore8},
    }};
    return fields;
}

// Country 0 would match the first seat whose field is 0, so pass a real country when asking for a
// holder.
int firstSeatHolding(const Zimo_Handler& h, int country) {
    for (int n = 1; n <= kSeats; ++n)
        if (h.*seat(n).countrySelect == country) return n;
    return 0;
}

int countriesHeldX(const Zimo_Handler& h, int country) {
    // The count starts with the country itself: three entries with its ownership code give 4.
    // Callers after conquests alone take this one off again.
    int held = 1;
    for (int k : countries::all())
        if (world::entry(h.relationsIDX, k) == RelationEntry::ownershipCode(country)) ++held;
    return held;
}

}  // namespace multiplayer
