#pragma once
// Picking a world of the history: the world and its eight seats copied from the cached history row
// into the handler's current-world and seat fields, with the seats' final statuses, for the end
// lobby to show.
class Database;
class Zimo_Handler;
struct TblMultiplayerHistory;

// What a history row's worldWinner and gameStarted hold for a world that ended in a draw.
namespace HistoryOutcome {
inline constexpr int DrawWinner = 4;
inline constexpr int DrawnGame = 4;
}  // namespace HistoryOutcome

// Copies the row's world and seats into the handler: every seat lost, the first seat of the winner
// won, every seat drawn when the game ended in a draw; playersPlaying, gameTurnNumber and
// conquestCountry from the row's total, last turn and winner's conquests.
void copyHistoryWorld(Zimo_Handler& h, const TblMultiplayerHistory& row);

// The pick of selectedWorldID: loadEndData raised, worldID cleared, then every cached row of that
// world copied in table order. Whether a world was found (worldID above 0): only then does the end
// lobby open.
bool pickHistoryWorld(Zimo_Handler& h, Database& db);
