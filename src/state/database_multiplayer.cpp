/*
 * Keeps the hot-seat players and messages and the cached online lists: worlds, friends, messages,
 * history and players. They live in the game document reached through game(), so they change in
 * memory without a Save here and are replaced along with the running game. Adding appends without
 * looking for a row with the same id, so refilling a cached list means calling its delete function
 * first, or the old rows remain beside the new ones.
 */
#include "state/database.h"

// ---- hot seat -------------------------------------------------------------------------------------------

void Database::addHotSeatPlayersData(Row<TblHotSeatPlayers> row) {
    appendRow(game().tblHotSeatPlayers, std::move(row));
}

bool Database::updateHotSeatPlayersData(Row<TblHotSeatPlayers> Data) {
    return replaceFirst(game().tblHotSeatPlayers, std::move(Data), &TblHotSeatPlayers::hotSeatID);
}

// Looks for hotSeatID 1 exactly, while checkHotSeatPlayersTable counts any id above 0; a row with
// id 2 is counted there but not listed here.
Table<TblHotSeatPlayers> Database::getHotSeatPlayersData() {
    return listRows(game().tblHotSeatPlayers, [](const TblHotSeatPlayers& r) { return r.hotSeatID == 1; });
}

int Database::checkHotSeatPlayersTable() {
    return countRows(game().tblHotSeatPlayers, [](const TblHotSeatPlayers& r) { return r.hotSeatID > 0; });
}

void Database::addHotSeatMessagesData(Row<TblHotSeatMessages> row) {
    appendRow(game().tblHotSeatMessages, std::move(row));
}

bool Database::updateHotSeatMessagesData(Row<TblHotSeatMessages> Data) {
    return replaceFirst(game().tblHotSeatMessages, std::move(Data), &TblHotSeatMessages::hotMessageID);
}

// Filters by receiver first and sorts what is left, so the table keeps its own order. Stored ids
// 4, 9 and 6 for one country are returned as 9, 6, 4.
Table<TblHotSeatMessages> Database::getHotSeatMessagesData(int countryID) {
    return sortedDescending(listRows(game().tblHotSeatMessages,
                                     [&](const TblHotSeatMessages& r) { return r.hotReceiverCountryID == countryID; }),
                            [](const TblHotSeatMessages& r) { return r.hotMessageID; });
}

// Uses the same receiver test as getHotSeatMessagesData, so the number equals the length of that
// list.
int Database::checkHotSeatMessagesTable(int countryID) {
    return countRows(game().tblHotSeatMessages,
                     [&](const TblHotSeatMessages& r) { return r.hotReceiverCountryID == countryID; });
}

// Gives the largest hotMessageID, not the number of rows: ids 2, 5 and 7 give 7. One more than the
// result is therefore an id no stored message uses.
int Database::countHotSeatMessagesTable() {
    return lastId(game().tblHotSeatMessages, &TblHotSeatMessages::hotMessageID);
}

// ---- online caches ------------------------------------------------------------------------------------

void Database::addMultiplayerWorldsData(Row<TblMultiplayerWorlds> row) {
    appendRow(game().tblMultiplayerWorlds, std::move(row));
}

// Takes every row without a test on worldID, unlike the friends, messages and history lists, which
// leave out ids of 0 or less.
Table<TblMultiplayerWorlds> Database::getLobbyWorldsList() {
    return sortedDescending(listAll(game().tblMultiplayerWorlds),
                            [](const TblMultiplayerWorlds& r) { return r.worldID; });
}

void Database::deleteWorldsLobbyList() { game().tblMultiplayerWorlds.clear(); }

void Database::addMultiplayerFriendsData(Row<TblMultiplayerFriends> row) {
    appendRow(game().tblMultiplayerFriends, std::move(row));
}

Table<TblMultiplayerFriends> Database::getMultiplayerFriendsData() {
    return listRows(game().tblMultiplayerFriends, [](const TblMultiplayerFriends& r) { return r.id > 0; });
}

void Database::deleteMultiplayerFriends() { game().tblMultiplayerFriends.clear(); }

void Database::addMultiplayerMessagesData(Row<TblMultiplayerMessages> row) {
    appendRow(game().tblMultiplayerMessages, std::move(row));
}

// Matched by mID, so among rows sharing an mID just the first is replaced.
bool Database::updateMultiplayerMessagesData(Row<TblMultiplayerMessages> Data) {
    return replaceFirst(game().tblMultiplayerMessages, std::move(Data), &TblMultiplayerMessages::mID);
}

Table<TblMultiplayerMessages> Database::getMultiplayerMessagesData() {
    return listRows(game().tblMultiplayerMessages, [](const TblMultiplayerMessages& r) { return r.mID > 0; });
}

void Database::deleteMultiplayerMessages() { game().tblMultiplayerMessages.clear(); }

void Database::addMultiplayerHistoryData(Row<TblMultiplayerHistory> row) {
    appendRow(game().tblMultiplayerHistory, std::move(row));
}

Table<TblMultiplayerHistory> Database::getMultiplayerHistoryData() {
    return listRows(game().tblMultiplayerHistory, [](const TblMultiplayerHistory& r) { return r.worldID > 0; });
}

// Compares for equality alone, so asking for world 0 can return rows that
// getMultiplayerHistoryData leaves out.
Table<TblMultiplayerHistory> Database::getMultiplayerHistoryWorldID(int worldID) {
    return listRows(game().tblMultiplayerHistory, [&](const TblMultiplayerHistory& r) { return r.worldID == worldID; });
}

void Database::deleteMultiplayerHistory() { game().tblMultiplayerHistory.clear(); }

void Database::addMultiplayerPlayersListData(Row<TblMultiplayerPlayersList> row) {
    appendRow(game().tblMultiplayerPlayersList, std::move(row));
}

Table<TblMultiplayerPlayersList> Database::getMultiplayerPlayersData() {
    return listRows(game().tblMultiplayerPlayersList,
                    [](const TblMultiplayerPlayersList& r) { return r.playerID > 0; });
}

// Returns a list even for a single player; an unknown pid gives an empty one, so check it before
// taking the first row.
Table<TblMultiplayerPlayersList> Database::getMultiplayerPlayerDataByID(int pid) {
    return listRows(game().tblMultiplayerPlayersList,
                    [&](const TblMultiplayerPlayersList& r) { return r.playerID == pid; });
}

void Database::deleteMultiplayerPlayers() { game().tblMultiplayerPlayersList.clear(); }
