#pragma once
// Seat rotation of hot-seat and online games, the human test on a country, the end-of-game test
// and the three texts of the end screen. Stateless: every operation works on its arguments
// (CheckGameEnd reads relation slot X, the texts the current language).
#include <array>
#include <string>

class Zimo_Handler;

class Player {
public:
    // Statuses of seats 1 to 8, in seat order.
    using SeatStatuses = std::array<int, 8>;

    // The next seat after playerTurn (cyclic) whose status is 0; playerTurn itself when there is
    // none; 0 for a seat count outside 2 to 8 or a playerTurn outside 1 to playersPlaying.
    static int getPlayingPlayer(int playersPlaying, int playerTurn, int playerStatus1, int playerStatus2,
                                int playerStatus3, int playerStatus4, int playerStatus5, int playerStatus6,
                                int playerStatus7, int playerStatus8);
    // The world turn runs after playerTurn: it still plays and no later seat does.
    static bool checkRunAI(int playersPlaying, int playerTurn, int playerStatus1, int playerStatus2, int playerStatus3,
                           int playerStatus4, int playerStatus5, int playerStatus6, int playerStatus7,
                           int playerStatus8);
    static int getPlayingPlayer(int playersPlaying, int playerTurn, const SeatStatuses& statuses);
    static bool checkRunAI(int playersPlaying, int playerTurn, const SeatStatuses& statuses);

    // Whether playerID is one of the eight seat countries (0 counts when a seat has none).
    static bool checkIfHuman(int playerID, int countrySelect1, int countrySelect2, int countrySelect3,
                             int countrySelect4, int countrySelect5, int countrySelect6, int countrySelect7,
                             int countrySelect8);

    // {status, ownership code} of playerID from the relation row in slot X: {1, own entry} when
    // the country is annexed or lost, {2, 0} when every other country is, else {0, 0}.
    static std::array<int, 2> CheckGameEnd(const Zimo_Handler& h, int playerID);

    // End-screen texts; empty for codes outside their tables.
    static std::string LostReasons(int Ownership);
    static std::string GameDifficulty(int Difficulty);
    static std::string GameScoreText(int Score, int GameEndStatus, int CountryOwned);
};
