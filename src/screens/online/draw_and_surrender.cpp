/*
 * Writes a draw or a surrender into the handler: the report fields (world, player, status,
 * countries held) and the new seat statuses. Both functions find the user's seats by player id and
 * InPlay status, so the order of reading and overwriting those statuses matters. Sending the
 * report is left to the caller.
 */
#include "screens/online/draw_and_surrender.h"

#include "multiplayer/multiplayer_codes.h"
#include "screens/online/online_seats.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace gamelobby {

namespace {

using onlineseats::kSeats;
using onlineseats::onlineSeat;

bool ownSeatInPlay(const Zimo_Handler& h, int seat) {
    const onlineseats::OnlineSeatFields& f = onlineSeat(seat);
    return h.*f.playerID == h.uID && h.*f.playerStatus == SeatStatus::InPlay;
}

// The countries the seat's country holds, itself included. Its own relation row is loaded first:
// the count must not depend on which row working slot X held before.
int countriesHeldBy(Zimo_Handler& h, int seat) {
    const int country = h.*onlineSeat(seat).countrySelect;
    h.getPlayerRelationDataX(country);
    return Map::CountryOwnedX(h, country);
}

}  // namespace

void prepareDrawReport(Zimo_Handler& h) {
    // Must run before the last loop, which takes every seat out of InPlay. With own seats 2 and 5
    // in play, the count of seat 5 is the one kept.
    for (int seat = 1; seat <= kSeats; ++seat)
        if (ownSeatInPlay(h, seat)) h.conquestCountry = countriesHeldBy(h, seat);
    h.selectedWorldID = h.worldID;
    h.selectedPlayerStatus = SeatStatus::Draw;
    h.selectedPlayerID = h.uID;
    for (int seat = 1; seat <= kSeats; ++seat) h.*onlineSeat(seat).playerStatus = SeatStatus::Draw;
}

bool prepareSurrenderReport(Zimo_Handler& h) {
    bool any = false;
    // A pass that only reads, so that returning false leaves the handler as it was.
    for (int seat = 1; seat <= kSeats && !any; ++seat) any = ownSeatInPlay(h, seat);
    if (!any) return false;
    h.selectedPlayerID = h.uID;
    h.selectedWorldID = h.worldID;
    h.selectedPlayerStatus = SeatStatus::Lost;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (!ownSeatInPlay(h, seat)) continue;
        // Only the user's own seats change here, and each is tested before it is marked, so
        // marking one does not hide the next.
        h.*onlineSeat(seat).playerStatus = SeatStatus::Lost;
        h.conquestCountry = countriesHeldBy(h, seat);
    }
    return true;
}

}  // namespace gamelobby
