// Whether an online world has a winner under its win condition, with the status report to send.
#include <array>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_codes.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "state/zimo_handler.h"

using multiplayer::kSeats;
using multiplayer::seat;

namespace {

using SeatValues = std::array<int, kSeats>;  // entry k is seat k + 1

int& at(SeatValues& values, int n) { return values[static_cast<std::size_t>(n - 1)]; }
int at(const SeatValues& values, int n) { return values[static_cast<std::size_t>(n - 1)]; }

// The countries each seat's country holds besides itself; 0 for a seat without a country.
SeatValues conquestsOfSeats(const Zimo_Handler& h) {
    SeatValues conquests{};
    for (int n = 1; n <= kSeats; ++n) {
        const int country = h.*seat(n).countrySelect;
        if (country >= 1) at(conquests, n) = multiplayer::countriesHeldX(h, country) - 1;
    }
    return conquests;
}

void reportWinner(Zimo_Handler& h, int n, const SeatValues& conquests) {
    h.selectedPlayerStatus = SeatStatus::Winner;
    h.selectedPlayerID = h.*seat(n).playerID;
    h.conquestCountry = at(conquests, n);
}

// Codes 1 to 6: the first seat in seat order to reach the figure wins, whatever its status.
bool conquestRule(Zimo_Handler& h, const SeatValues& conquests) {
    const auto figure = WinCondition::conquestsToWin(h.worldWinConditions);
    if (!figure) return false;
    for (int n = 1; n <= kSeats; ++n) {
        if (at(conquests, n) >= *figure) {
            reportWinner(h, n, conquests);
            return true;
        }
    }
    return false;
}

// Codes 7 to 11 on their turn: the best score wins, the lower seat on ties; seats without a
// country take part with 0. Without any seat holding a country there is nobody to report, so
// the rule gives no result and the report stays as it was.
bool scoreRule(Zimo_Handler& h, const SeatValues& conquests) {
    const auto turn = WinCondition::scoreTurn(h.worldWinConditions);
    if (!turn || h.gameTurnNumber != *turn) return false;
    SeatValues scores{};
    if (!multiplayer::forEachSeatCountryX(h, [&](int n, int) { at(scores, n) = h.ScoreX; })) return false;
    int best = 1;
    for (int n = 2; n <= kSeats; ++n)
        if (at(scores, n) > at(scores, best)) best = n;
    reportWinner(h, best, conquests);
    return true;
}

// Code 12 once the world has reached its end: the first seat with a player still in play (or
// already the winner).
bool lastSeatRule(Zimo_Handler& h, const SeatValues& conquests) {
    if (h.worldWinConditions != WinCondition::LastSeatInPlay || !Multiplayer::checkForDrawOption(h)) return false;
    for (int n = 1; n <= kSeats; ++n) {
        const int status = h.*seat(n).playerStatus;
        if (h.*seat(n).playerID >= 1 && (status == SeatStatus::InPlay || status == SeatStatus::Winner)) {
            reportWinner(h, n, conquests);
            return true;
        }
    }
    return false;
}

}  // namespace

bool Multiplayer::checkWinningConditions(Zimo_Handler& h) {
    const SeatValues conquests = conquestsOfSeats(h);
    bool decided = conquestRule(h, conquests);
    h.selectedWorldID = h.worldID;
    if (scoreRule(h, conquests)) decided = true;
    if (lastSeatRule(h, conquests)) decided = true;
    return decided;
}
