#include "screens/hotseat/hot_seat_lobby.h"

#include <algorithm>

#include "multiplayer/multiplayer_codes.h"
#include "multiplayer/multiplayer_seat_table.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using multiplayer::isSeat;

int statusOf(const Zimo_Handler& h, int seat) { return h.*multiplayer::seat(seat).playerStatus; }

}  // namespace

void prepareHotSeatLobby(Zimo_Handler& h) { h.typeOfGamePlaying = KindOfGame::HotSeat; }

void reloadLobbySeats(Zimo_Handler& h) {
    h.getTblHotSeatPlayersData();
    if (isSeat(h.playerTurn)) h.mSenderID = multiplayer::countryOfSeat(h, h.playerTurn);
}

bool hotSeatGameOver(const Zimo_Handler& h) {
    const int seats = std::min(h.playersPlaying, multiplayer::kSeats);
    if (seats < 1) return false;
    for (int seat = 1; seat <= seats; ++seat)
        if (statusOf(h, seat) == SeatStatus::InPlay) return false;
    return true;
}

LobbySeat lobbySeat(const Zimo_Handler& h, int seat) {
    LobbySeat shown{.country = multiplayer::countryOfSeat(h, seat)};
    if (!isSeat(seat)) return shown;
    if (statusOf(h, seat) != SeatStatus::InPlay)
        shown.state = LobbySeatState::Out;
    else if (seat == h.playerTurn)
        shown.state = LobbySeatState::Ready;
    shown.takesMessages = shown.state == LobbySeatState::Waiting;
    return shown;
}

bool lobbyPassesTurnOn(const Zimo_Handler& h, bool turnActivated) {
    if (turnActivated || !isSeat(h.playerTurn) || hotSeatGameOver(h)) return false;
    return statusOf(h, h.playerTurn) > SeatStatus::InPlay;
}

bool seatMayPlay(const Zimo_Handler& h, int seat) {
    return isSeat(seat) && seat == h.playerTurn && statusOf(h, seat) == SeatStatus::InPlay;
}

LobbyFigures lobbyFigures(const Zimo_Handler& h, Database& db) {
    return {.turn = h.gameTurnNumber,
            .humanPlayers = h.playersPlaying,
            .computerPlayers = countries::kCountryCount - h.playersPlaying,
            .messages = db.checkHotSeatMessagesTable(h.mSenderID)};
}
