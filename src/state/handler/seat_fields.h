#pragma once
// Game kind, turn and seats.
#include <cstdint>

struct SeatFields {
    // Kind of game (1 single player, 2 hot seat, 3 online), the seat on turn and the turn counters.
    int typeOfGamePlaying = 0, playerTurn = 0, playersPlaying = 0, gameTurnNumber = 0, actualTurnNumber = 0,
        initiateTurn = 0;
    int gameTurnTime = 0, hotSeatID = 0, vPlayerID = 0, playersJoined = 0, AIPlayersSelect = 0, playerIDSelect = 0;
    int selectedCountryDone = 0, selectedDifficultyDone = 0;
    std::int64_t gamePlayTime = 0;
    bool checkCountrySelect = false;
    // Per seat: its country, its status (0 still playing) and its score.
    int countrySelect1 = 0, countrySelect2 = 0, countrySelect3 = 0, countrySelect4 = 0, countrySelect5 = 0,
        countrySelect6 = 0;
    int countrySelect7 = 0, countrySelect8 = 0;
    int playerStatus1 = 0, playerStatus2 = 0, playerStatus3 = 0, playerStatus4 = 0, playerStatus5 = 0,
        playerStatus6 = 0;
    int playerStatus7 = 0, playerStatus8 = 0;
    int playerScore1 = 0, playerScore2 = 0, playerScore3 = 0, playerScore4 = 0, playerScore5 = 0, playerScore6 = 0;
    int playerScore7 = 0, playerScore8 = 0;
};
