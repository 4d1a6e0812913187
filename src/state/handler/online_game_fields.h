// Online play: the fields of the game exchange (the game state sent to and fetched from the
// server, and the seats' results).
// Included inside the Zimo_Handler class body; no include guard on purpose.

// The world's game status as the get-game-data reply gives it, stored as received.
int gameStatus = 0;
