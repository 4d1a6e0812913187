#pragma once
// Other players' contact addresses arrive with the online lists but no screen shows them; they are
// left out of a game state that leaves the device.
#include "state/game_state.h"

// The game state with every contact-option text of the online lists blanked. The rows of those
// lists are copies; every other table shares the rows of `game`.
GameStateData withoutContactAddresses(const GameStateData& game);
