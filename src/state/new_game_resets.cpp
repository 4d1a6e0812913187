/*
 * Clears the handler's per-game fields in memory, then brings the stored sandbox row into line
 * with the zeroed settings.
 */
#include "state/new_game_resets.h"

#include "state/database.h"
#include "state/zimo_handler.h"

namespace Functions {

void resetMultiplayerData(Zimo_Handler& handler) {
    for (int* field :
         {&handler.selectedDifficultyDone, &handler.hotSeatID, &handler.playersJoined, &handler.AIPlayersSelect,
          &handler.playersPlaying, &handler.playerTurn, &handler.gameTurnNumber, &handler.gameTurnTime})
        *field = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        handler.countrySelect(seat) = 0;
        handler.playerStatus(seat) = 0;
        handler.playerScoreOfSeat(seat) = 0;
    }
}

void resetCustomParameters(Zimo_Handler& handler) {
    // Zeroed before the table is touched, as the stored row is to hold these values.
    for (auto setting : Zimo_Handler::customSettings()) handler.*setting = 0;
    const int rows = handler.db->checkForSandbox();
    if (rows == 1) {
        handler.updateSandBoxInformation();
        return;
    }
    // Several rows are deleted before one is added; with none stored, only the add runs.
    if (rows > 1) handler.db->deleteSandbox();
    handler.addSandBoxInformation();
}

}  // namespace Functions
