#pragma once
// What the online game lobby does to the game: how each seat stands as the user sees it, which
// seat may play, the seats the rules look at (the seat on turn out, a winner), the player card and
// the composer it fills, the world's settings and the countdown's text. The lobby shows and calls
// these; they touch only the handler.
#include <string>

#include "text/language_data.h"

class Zimo_Handler;
struct OnlineFields;

namespace gamelobby {

enum class SeatPlay {
    Ready,    // the user's own seat, on turn and in play: he may play it
    OnTurn,   // another player's seat on turn
    Waiting,  // in play, waiting for its turn
    Out,      // no longer plays (lost, out, winner or draw)
};
enum class SeatMessage {
    Own,   // the user's own seat: nobody to write to
    Out,   // a seat out of play
    Open,  // a player in play, who can be written to
};
struct LobbySeat {
    bool hasPlayer = false;  // a seat without a player keeps what it showed
    SeatPlay play = SeatPlay::Waiting;
    SeatMessage message = SeatMessage::Open;
    int skips = 0;
    int country = 0;
    bool ownSeat = false;

    friend bool operator==(const LobbySeat&, const LobbySeat&) = default;
};
// Seat `seat`, 1 to 8.
LobbySeat lobbySeat(const Zimo_Handler& h, int seat);

// On activation: an online game, the lobby's screen number and the return of the composer and
// the card to it; the end lobby's data is to be loaded again.
void prepareGameLobby(Zimo_Handler& h);

// The seat on turn has a player and no longer plays: the game data is stale.
bool seatOnTurnIsOut(const Zimo_Handler& h);
// A seat with a player has won.
bool worldHasWinner(const Zimo_Handler& h);
// The user still plays a seat of this world (surrender is offered).
bool userPlaysInWorld(const Zimo_Handler& h);

// Seat `seat` may start its turn: it is on turn and in play.
bool seatMayPlay(const Zimo_Handler& h, int seat);
// Before the turn is played: the four statuses the lobby waits for back to 0, and no upload due.
void prepareTurnEntry(OnlineFields& h);

// The composer's fields back to nothing chosen (its messageSent flag is the caller's).
void resetMessageVars(Zimo_Handler& h);
// The composer addresses seat `seat` (nobody for another number), from the user's first seat.
void writeMessageToSeat(Zimo_Handler& h, int seat);
// The messages list's first page, unfiltered, for the messages lobby.
void prepareMessagesList(Zimo_Handler& h);

// The player card shows seat `seat`'s player; another number leaves the card as it is.
void writeCardOfSeat(Zimo_Handler& h, int seat);

// The world's settings, one line each ended by "\r\n", in the current language.
std::string worldDataText(const Zimo_Handler& h, const LanguageData& texts);

// The countdown's running text: total hours (at least two digits), minutes and seconds of the
// whole seconds left; "00h:00m:00s" at zero or below.
std::string countdownText(float secondsLeft);
// The countdown after a frame of `frameSeconds`: it runs at 1.1 times the frame's time.
float countdownAfter(float secondsLeft, double frameSeconds);

}  // namespace gamelobby
