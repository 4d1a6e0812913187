#pragma once
// What the hot-seat lobby does to the game: the seats as the hot-seat record holds them, what
// each seat shows, when the lobby passes the turn of an out seat on, which seat may play, the
// messages it opens, and the game's figures. The lobby shows and calls these; they touch only the
// handler and the record store.
class Database;
class Zimo_Handler;

// On activation: a hot-seat game.
void prepareHotSeatLobby(Zimo_Handler& handler);

// Every refresh: the seats from the hot-seat record, and the seat on turn as the sender of the
// messages the lobby counts and opens (left as it was when no seat 1 to 8 is on turn).
void reloadLobbySeats(Zimo_Handler& handler);

// A game whose every seat, 1 to playersPlaying, is out has ended, lost for every seat: nobody is
// left to hand the turn to, so the lobby passes nothing on and nobody plays.
bool hotSeatGameOver(const Zimo_Handler& handler);

enum class LobbySeatState {
    Ready,    // on turn and in play: its player may start the turn
    Waiting,  // in play, waiting for its turn
    Out,      // lost
};
struct LobbySeat {
    int country = 0;
    LobbySeatState state = LobbySeatState::Waiting;
    // Its message button may be used: only a waiting seat can be written to.
    bool takesMessages = false;

    friend bool operator==(const LobbySeat&, const LobbySeat&) = default;
};
// Seat `seat`, 1 to 8.
LobbySeat lobbySeat(const Zimo_Handler& handler, int seat);

// The seat on turn is out and the lobby has not passed it on during this opening (and the game
// has not ended): the pass-turn screen is to hand the turn on.
bool lobbyPassesTurnOn(const Zimo_Handler& handler, bool turnActivated);

// The play button of seat `seat` acts: it is the seat on turn and in play.
bool seatMayPlay(const Zimo_Handler& handler, int seat);

// A seat's message button and the messages button open the messages screen through
// writeMessageToSeat and openInbox (hot_seat_messages.h).

// The game's figures the lobby shows.
struct LobbyFigures {
    int turn = 0;
    int humanPlayers = 0;
    int computerPlayers = 0;
    int messages = 0;  // addressed to the country of the seat on turn

    friend bool operator==(const LobbyFigures&, const LobbyFigures&) = default;
};
LobbyFigures lobbyFigures(const Zimo_Handler& handler, Database& db);
