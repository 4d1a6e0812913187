/*
 * Works out how many seats are still in play by starting from the player count and taking off the
 * seats that hold a country and have status 1 or 2.
 */
#include "turn/multiplayer_seats.h"

#include <array>

int Multiplayer::totalActivePlaying(int playersPlaying, int playerID1, int playerID2, int playerID3, int playerID4,
                                    int playerID5, int playerID6, int playerID7, int playerID8, int playerStatus1,
                                    int playerStatus2, int playerStatus3, int playerStatus4, int playerStatus5,
                                    int playerStatus6, int playerStatus7, int playerStatus8) {
    if (playersPlaying < 2 || playersPlaying > 8) return 0;
    const std::array<int, 8> ids{playerID1, playerID2, playerID3, playerID4,
                                 playerID5, playerID6, playerID7, playerID8};
    const std::array<int, 8> statuses{playerStatus1, playerStatus2, playerStatus3, playerStatus4,
                                      playerStatus5, playerStatus6, playerStatus7, playerStatus8};
    int active = playersPlaying;
    // With four players, countries on their seats and statuses 1, 0, 2, 0, the count goes from 4
    // to 2; a seat without a country takes nothing off.
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] > 0 && (statuses[k] == 1 || statuses[k] == 2)) --active;
    return active;
}
