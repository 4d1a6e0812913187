/*
 * Turns stored history rows into the records the history lobby lists, and works out its page
 * buttons. rowsToShow picks the rows and notes their world ids in shownIds; historyRecord composes
 * one row's texts, with the result as historyResult sees it for the given user. The paging
 * functions depend only on the number of worlds and the current page, counted from 1.
 */
#include "screens/online/history_lobby_rows.h"

#include <cmath>
#include <string>

#include "multiplayer/multiplayer.h"
#include "multiplayer/multiplayer_codes.h"
#include "screens/online/history_world_pick.h"
#include "screens/online/online_seat_profile.h"
#include "screens/rows/row_fill.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using L = LanguageData;
using R = TblMultiplayerHistory;

bool holdsSeat(const R& row, int uID) {
    for (const auto& seat : onlineseats::seatProfiles<R>())
        if (row.*seat.playerID == uID) return true;
    return false;
}

// dir(key + ": " + value).
std::string labelledLine(keytext::Key key, const std::string& value) {
    return rowfill::shown(keytext::text(key) + ": " + value);
}

keytext::Key resultKey(int result) {
    switch (result) {
        case SeatStatus::Winner: return &L::_GAMEUPDATE1395;
        case SeatStatus::Draw: return &L::_GAMEUPDATE1397;
        // Lost and any other code share this text.
        default: return &L::_GAMEUPDATE1396;
    }
}

}  // namespace

int historyResult(const TblMultiplayerHistory& row, int uID) {
    // The win is tested first, and a draw counts only for a user who held a seat. Everything else
    // is a loss, including a drawn world in which uID had no seat.
    if (row.worldWinner == uID) return SeatStatus::Winner;
    if (row.worldWinner == HistoryOutcome::DrawWinner && holdsSeat(row, uID)) return SeatStatus::Draw;
    return SeatStatus::Lost;
}

std::vector<Row<TblMultiplayerHistory>> rowsToShow(const Table<TblMultiplayerHistory>& rows, IntArray& shownIds) {
    std::vector<Row<TblMultiplayerHistory>> added;
    std::size_t slot = 0;
    for (const Row<TblMultiplayerHistory>& row : rows) {
        // Skipped before slot moves, so rows without a world id leave no gaps in shownIds.
        if (row->worldID <= 0) continue;
        // The size of shownIds limits how many rows are added; later rows are ignored.
        if (slot >= shownIds.size()) break;
        // A slot is filled only while it holds 0, and slot moves only after filling, so shownIds
        // must be zeroed before a new list is built.
        if (shownIds[slot] != 0) continue;
        shownIds[slot] = row->worldID;
        added.push_back(row);
        ++slot;
    }
    return added;
}

GameOnlineMultiplayerHistoryData historyRecord(const TblMultiplayerHistory& row, int uID, int customScenarioSet) {
    const std::string scenario = row.worldScenario < 1
                                     ? keytext::text(&L::_none)
                                     : Map::selectedGameScenario(row.worldScenario, customScenarioSet);
    // Worked out once, so the result's text and its image agree.
    const int result = historyResult(row, uID);
    return GameOnlineMultiplayerHistoryData(
        row.worldID, labelledLine(&L::_sandbox_7, Map::selectedAIAggressiveness(row.worldAIAggressiveness)),
        labelledLine(&L::_MULTIPL11, Multiplayer::selectedTurnTime(row.worldTurnTime)),
        labelledLine(&L::_GAMEUPDATE1314, scenario),
        labelledLine(&L::_GAMEUPDATE1284, Multiplayer::selectedWinConditionsMin(row.worldWinConditions)),
        row.worldRemoveWMD, row.worldRemoveUnitedNations,
        labelledLine(&L::_MULTIPL214, std::to_string(row.playersTotal)),
        rowfill::shown(keytext::text(resultKey(result))),
        labelledLine(&L::_MULTIPL137, std::to_string(row.worldLastTurnNum)),
        Multiplayer::getFinalGameStatusImage(result));
}

int historyPageCount(int totalWorlds) {
    // Divided as floats so that a part page rounds up: exactly kHistoryPageSize worlds give 1
    // page, one more gives 2, and none gives 0.
    return static_cast<int>(std::ceil(static_cast<float>(totalWorlds) / static_cast<float>(kHistoryPageSize)));
}

bool showsPreviousPage(int cPage) { return cPage > 1; }

bool showsNextPage(int totalWorlds, int cPage) {
    // The first test also covers an empty history: with 0 worlds the page count is 0, and page 1
    // would otherwise differ from it and show the button.
    return totalWorlds > kHistoryPageSize && cPage != historyPageCount(totalWorlds);
}
