#pragma once
// What the new-game loading screen does to the game while it waits: the chain that registers a
// new online game with the server, the choice of the game's first screen once the build is done,
// and the cancel of an online load. The screen shows the progress and opens what these say.
class Zimo_Handler;

// Advances the registration of a new online game by what the replies have said so far; progress
// is the builder's shown value (the game is sent only once it is built). Each step starts its
// request with the status it waits for cleared.
void advanceOnlineGameRegistration(Zimo_Handler& handler, int progress);

enum class NewGameRoute {
    Wait,             // the build or the online registration is not done
    EnterGame,        // a single-player game: the turn-entry pop-up
    HotSeatLobby,     // a hot-seat game
    OnlineGameLobby,  // an online game the server has registered and returned
};

// The game's first screen once the build is done. When it routes, the progress is set back to 0
// (the next new game starts from 0), the finished online chain is closed and the news of the new
// game's turn are taken afresh (renewGeneralNews).
NewGameRoute takeNewGameRoute(Zimo_Handler& handler, int& progress);

// A load left with Back, and the start of every new game set up on this device: the registration
// chain and the statuses it waits on are cleared and every reply still on its way is dropped, so
// that a later game is neither uploaded nor replaced by a stale world.
void abandonOnlineGameRegistration(Zimo_Handler& handler);
