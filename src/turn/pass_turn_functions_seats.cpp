// Which countries are played by people, and whose seat is on turn.
#include "turn/game_kind.h"
#include "turn/pass_turn_functions.h"

// In a seat game the seat's status isn't looked at, so a country whose seat has lost still counts
// as human.
bool PassTurnFunctions::verifyHumanPlayer(Zimo_Handler& h, int checkPlayerID) {
    if (!turn::isSeatGame(h)) return checkPlayerID == h.vPlayerID;
    for (int seat = 1; seat <= turn::kSeats; ++seat)
        if (h.countrySelect(seat) == checkPlayerID) return true;
    return false;
}

// In a seat game, 0 means that the seat on turn has no country.
int PassTurnFunctions::getHumanPlayerNumber(Zimo_Handler& h) {
    if (!turn::isSeatGame(h)) return h.vPlayerID;
    for (int seat = 1; seat <= turn::kSeats; ++seat)
        if (h.countrySelect(seat) > 0 && h.playerTurn == seat) return h.countrySelect(seat);
    return 0;
}
