#pragma once
// The rules over the seats of a game of several people (who has won, whether it has reached its
// end, the end-of-game figures, how many seats still play) and the text and picture tables of
// online play. Every operation is static and works on the handler it is given; nothing is kept
// between calls.
#include <string>

class Zimo_Handler;

class Multiplayer {
public:
    // --- rules over the seats ------------------------------------------------------------------------
    // Whether the world's win code (worldWinConditions) has a winner now; on true selectedPlayerID,
    // selectedPlayerStatus and conquestCountry hold the status report to send. selectedWorldID is
    // always set to worldID. A score rule loads the seats' countries into working slot X.
    static bool checkWinningConditions(Zimo_Handler& h);
    // One seat left in play and every other out, every seat out, or a winner already known.
    static bool checkForDrawOption(const Zimo_Handler& h);
    // Fills land, civilians, countries held and score of each seat's country into the end-of-game
    // fields; loads the seats' countries into working slot X.
    static void getEndGamePlayerData(Zimo_Handler& h);
    // playersPlaying less the seats among all eight with an online player (id above 0) that are
    // out (status 1 or 2); 0 for a seat count outside 2 to 8. Hot-seat seats have no player ids,
    // so a hot-seat game counts every seat as playing.
    static int totalActivePlaying(int playersPlaying, int playerID1, int playerID2, int playerID3, int playerID4,
                                  int playerID5, int playerID6, int playerID7, int playerID8, int playerStatus1,
                                  int playerStatus2, int playerStatus3, int playerStatus4, int playerStatus5,
                                  int playerStatus6, int playerStatus7, int playerStatus8);
    // A full world (2 to 8 seats, all joined) whose joined seats all have a country.
    static bool checkIfAllSelectedCountries(int playersTotal, int playersJoined, int countrySelect1, int countrySelect2,
                                            int countrySelect3, int countrySelect4, int countrySelect5,
                                            int countrySelect6, int countrySelect7, int countrySelect8);

    // --- texts in the current language (backslash-n turned into a line break) ------------------------
    static std::string selectedTurnTime(int turnTime);
    static std::string selectedWinConditions(int winConditions);
    // The short form for list rows: the score rules without their second half.
    static std::string selectedWinConditionsMin(int winConditions);
    static std::string getSkills(int score);
    // Reputation 0 shares the title of -1000 to -750; it has none of its own.
    static std::string getReputation(int reputation);
    // Home countries 1 to 180 have a name; every other code the unknown-country text.
    static std::string CountryTextOnline(int CountryID);
    static std::string getFinalGameStatusText(int status);

    // --- pictures: resource names ("Sprites/drawable-xxxhdpi/flag_chad") ------------------------------
    // 1-180 the country's, 181-208 the emblems, 777 the white flag, anything else the unknown flag.
    static std::string CountryFlagImageOnline(int CountryID);
    // 1-180 the country's, 181-208 the emblems, anything else (777 included) the unknown leader.
    static std::string CountryLeaderImageOnline(int CountryID);
    static std::string getFinalGameStatusImage(int status);
};
