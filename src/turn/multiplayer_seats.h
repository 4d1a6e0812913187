#pragma once
// The one seat count of the multiplayer rules the turn engine needs, until those rules have a
// home of their own.
class Multiplayer {
public:
    // playersPlaying less the seats with an online player (playerID above 0) whose status is 1
    // (lost) or 2 (out of the world); 0 for a seat count outside 2 to 8.
    static int totalActivePlaying(int playersPlaying, int playerID1, int playerID2, int playerID3, int playerID4,
                                  int playerID5, int playerID6, int playerID7, int playerID8, int playerStatus1,
                                  int playerStatus2, int playerStatus3, int playerStatus4, int playerStatus5,
                                  int playerStatus6, int playerStatus7, int playerStatus8);
};
