#pragma once
// What the history lobby shows of its cached page: which rows a rebuild adds (each world once,
// noted in the shown-ids array), each row's record in the current language, the player's result
// in a world, and which page buttons show.
#include <vector>

#include "screens/rows/online/game_online_multiplayer_history_item.h"
#include "state/records/online_records.h"
#include "state/shared_array.h"
#include "state/table.h"

// The server's page size.
inline constexpr int kHistoryPageSize = 5;

// The player's result in a world: SeatStatus::Winner when the world's winner is the player (uID),
// SeatStatus::Draw when the world was drawn and the player held one of its seats, else
// SeatStatus::Lost.
int historyResult(const TblMultiplayerHistory& row, int uID);

// The rows of the table (worldID above 0, in table order) that a rebuild adds: while slot i of the
// shown ids is 0 the row is noted there and added; a taken slot skips the row. A row beyond the end
// of the array cannot be noted and is not added, so no rebuild reads or writes past it.
std::vector<Row<TblMultiplayerHistory>> rowsToShow(const Table<TblMultiplayerHistory>& rows, IntArray& shownIds);

// A row's record, its texts in the current language after the direction check; customScenarioSet
// is the handler's, which names a custom scenario.
GameOnlineMultiplayerHistoryData historyRecord(const TblMultiplayerHistory& row, int uID, int customScenarioSet);

// The pages of totalWorlds worlds (the ceiling of totalWorlds / 5).
int historyPageCount(int totalWorlds);
bool showsPreviousPage(int cPage);
bool showsNextPage(int totalWorlds, int cPage);
