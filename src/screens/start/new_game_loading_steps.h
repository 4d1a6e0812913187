#pragma once
// What the new-game loading screen does to the game while it waits: the chain that registers a
// new online game with the server, the choice of the game's first screen once the build is done,
// and the cancel of an online load. The screen shows the progress and opens what these say.
#include <optional>

#include "screens/online/show_game_start_multi_player_online_screen.h"
#include "screens/shared/new_game_setup.h"

class Zimo_Handler;

// What the registration of a new online game keeps between frames: which reply it waits for,
// and the world as it stood before the fetch cleared it, to be put back should the fetch fail.
struct OnlineGameRegistration {
    bool waitsForCreate = false;
    std::optional<showGameStartMultiPlayerOnlineScreen::WorldParameters> worldBeforeFetch;
};

// Advances the registration of a new online game by what the replies have said so far; progress
// is the builder's shown value (the game is sent only once it is built). Each step starts its
// request with the status it waits for cleared. A reply that will not let it go on (a fault, a
// refusal, a game the server already holds) ends the chain with the world's fields as they were
// and returns the message to show (0 while it goes on).
int advanceOnlineGameRegistration(Zimo_Handler& handler, int progress, OnlineGameRegistration& registration);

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

// A load left with Back: the registration chain abandoned as at the start of a new game
// (new_game_setup.h), and the world the loading screen had cleared for a fetch put back.
void abandonOnlineGameRegistration(Zimo_Handler& handler, OnlineGameRegistration& registration);
