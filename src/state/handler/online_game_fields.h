#pragma once
// Online play: the fields of the game exchange (the game state sent to and fetched from the
// server, and the seats' results).

struct OnlineGameFields {
    // The world's game status as the get-game-data reply gives it, stored as received.
    int gameStatus = 0;
};
