#pragma once
// The resets of handler groups that run before a new game (and when the player declines to
// continue a saved one): first resetMultiplayerData, then resetCustomParameters.
class Zimo_Handler;

namespace Functions {

// Zeroes the game-mode and seat fields: selectedDifficultyDone, hotSeatID, playersJoined,
// AIPlayersSelect, playersPlaying, playerTurn, gameTurnNumber, gameTurnTime and each seat's
// country, status and score.
void resetMultiplayerData(Zimo_Handler& handler);
// Zeroes custom1 to custom15 and leaves the sandbox table with exactly one row holding them.
// Only the replace of a single stored row writes the save file.
void resetCustomParameters(Zimo_Handler& handler);

}  // namespace Functions
