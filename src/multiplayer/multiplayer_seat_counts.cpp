// Whether a world has reached its end, how many seats still play and whether a full world has a
// country on every seat.
#include <array>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_codes.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "state/zimo_handler.h"

using multiplayer::kSeats;
using multiplayer::seat;

namespace {

constexpr int kFewestSeats = 2;

// The upper bound also keeps the loops below, which run up to the checked count, within the eight
// seats.
bool isSeatCount(int n) { return n >= kFewestSeats && n <= kSeats; }

}  // namespace

// A winner on any of the eight seats ends the world, even when the seat count is out of range.
// Otherwise the world's own seats decide: with 4 seats, one in play and three out gives true, as
// do four out, while two in play and two out gives false.
bool Multiplayer::checkForDrawOption(const Zimo_Handler& h) {
    for (int n = 1; n <= kSeats; ++n)
        if (h.*seat(n).playerStatus == SeatStatus::Winner) return true;
    const int seats = h.playersPlaying;
    if (!isSeatCount(seats)) return false;
    int inPlay = 0, out = 0;
    for (int n = 1; n <= seats; ++n) {
        const int status = h.*seat(n).playerStatus;
        // A seat marked in play but without a player counts neither as in play nor as out, so it
        // keeps both end conditions from being met.
        if (status == SeatStatus::InPlay && h.*seat(n).playerID >= 1) ++inPlay;
        if (SeatStatus::isOut(status)) ++out;
    }
    return (inPlay == 1 && out == seats - 1) || out == seats;
}

int Multiplayer::totalActivePlaying(int playersPlaying, int playerID1, int playerID2, int playerID3, int playerID4,
                                    int playerID5, int playerID6, int playerID7, int playerID8, int playerStatus1,
                                    int playerStatus2, int playerStatus3, int playerStatus4, int playerStatus5,
                                    int playerStatus6, int playerStatus7, int playerStatus8) {
    if (!isSeatCount(playersPlaying)) return 0;
    const std::array<int, kSeats> ids{playerID1, playerID2, playerID3, playerID4,
                                      playerID5, playerID6, playerID7, playerID8};
    const std::array<int, kSeats> statuses{playerStatus1, playerStatus2, playerStatus3, playerStatus4,
                                           playerStatus5, playerStatus6, playerStatus7, playerStatus8};
    // All eight seats count, not only those of the world: the server may mark any of them out.
    int active = playersPlaying;
    // An out mark takes a seat off the count only if a player ID stands with it: with 4 playing
    // and two such seats the result is 2, and an out seat with ID 0 changes nothing.
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] > 0 && SeatStatus::isOut(statuses[k])) --active;
    return active;
}

bool Multiplayer::checkIfAllSelectedCountries(int playersTotal, int playersJoined, int countrySelect1,
                                              int countrySelect2, int countrySelect3, int countrySelect4,
                                              int countrySelect5, int countrySelect6, int countrySelect7,
                                              int countrySelect8) {
    // The range test must come before the loop, since playersTotal bounds the index into the eight
    // choices.
    if (playersTotal != playersJoined || !isSeatCount(playersTotal)) return false;
    const std::array<int, kSeats> chosen{countrySelect1, countrySelect2, countrySelect3, countrySelect4,
                                         countrySelect5, countrySelect6, countrySelect7, countrySelect8};
    // Seats beyond the world's total are not looked at, and two seats with the same country both
    // pass.
    for (int n = 0; n < playersTotal; ++n)
        if (chosen[static_cast<std::size_t>(n)] <= 0) return false;
    return true;
}
