/*
 * Reads and changes the running game's tables for countries, relations, blockades, borders,
 * operations and zombies. An operation asks game() for the current document, picks one table there
 * and hands it to a shared row helper with a key member or a test. Changes stay in memory: nothing
 * here calls Save, so writing the file is left to the caller. The random source set up in the
 * constructor is drawn on by the resolution picks, not by these tables.
 */
#include "state/database.h"

#include <cstdint>
#include <limits>

#include "state/countries.h"
#include "state/random.h"
#include "state/save_manager.h"

// Both arguments are kept as references, so the save manager and the handler must outlive this
// object.
Database::Database(SaveManager& saves, Zimo_Handler& handler) : saves_(saves), handler_(handler) {
    // From the game's generator, so a seeded game replays its resolution picks too.
    uniformDraw = [] {
        // The divisor is 2^31, one more than the largest 32-bit signed value, which keeps the
        // result below 1: a draw of 2147483647 gives about 0.9999999995. Dividing by the maximum
        // itself could give exactly 1.0, and an index computed as draw times size would then run
        // past the end.
        return static_cast<double>(gameRandom().draw(0, std::numeric_limits<std::int32_t>::max())) / 2147483648.0;
    };
}

// Asked anew on every call, because a reference kept from earlier could point into a game that has
// since been replaced.
GameStateData& Database::game() { return saves_.game(); }

IntArray Database::getFreshArray() const { return IntArray::zeros(countries::kByCountry); }

// ---- countries ----------------------------------------------------------------------------------

void Database::addPlayerData(Row<TblCountry> row) { appendRow(game().tblCountry, std::move(row)); }

// The key is read from the given row, so a row whose PlayerID was changed is matched against the
// new id, not the one it was stored under.
bool Database::updatePlayerData(Row<TblCountry> row) {
    return replaceFirst(game().tblCountry, std::move(row), &TblCountry::PlayerID);
}

Table<TblCountry> Database::getPlayerDataID(int PID) {
    return listRows(game().tblCountry, [&](const TblCountry& r) { return r.PlayerID == PID; });
}

// Matches IsPlayer, not the country's id: a row with PlayerID 7 and IsPlayer 2 is found here with
// 2 but by getPlayerDataID with 7.
Table<TblCountry> Database::getPlayingPlayerData(int playerNumber) {
    return listRows(game().tblCountry, [&](const TblCountry& r) { return r.IsPlayer == playerNumber; });
}

// Rows with an id of 0 or less are passed over, so ids 0, 3 and 5 count as 2.
int Database::verifyPlayingGame() {
    return countRows(game().tblCountry, [](const TblCountry& r) { return r.PlayerID > 0; });
}

// ---- relations ------------------------------------------------------------------------------------

void Database::addRelationsData(Row<TblRelations> row) { appendRow(game().tblRelations, std::move(row)); }

bool Database::updateRelationsData(Row<TblRelations> RelationsData) {
    return replaceFirst(game().tblRelations, std::move(RelationsData), &TblRelations::RPlayerID);
}

Table<TblRelations> Database::getRelationsDataID(int PID) {
    return listRows(game().tblRelations, [&](const TblRelations& r) { return r.RPlayerID == PID; });
}

// Counts by the same rule as verifyPlayingGame: a row whose RPlayerID is 0 is stored but not
// counted.
int Database::checkRelationsTable() {
    return countRows(game().tblRelations, [](const TblRelations& r) { return r.RPlayerID > 0; });
}

// ---- blockade, sea invasions, borders ---------------------------------------------------------------

void Database::addBlockadeData(Row<TblBlockade> row) { appendRow(game().tblBlockade, std::move(row)); }

bool Database::updateBlockadeData(Row<TblBlockade> BlockadeData) {
    return replaceFirst(game().tblBlockade, std::move(BlockadeData), &TblBlockade::BPlayerID);
}

// The key is fixed at 1, so a blockade row must be added with BPlayerID 1 to be found here, and
// must keep that value for an update to replace it.
Table<TblBlockade> Database::getBlockadeData() {
    return listRows(game().tblBlockade, [](const TblBlockade& r) { return r.BPlayerID == 1; });
}

void Database::addInvadeData(Row<TblSeaInvade> row) { appendRow(game().tblSeaInvade, std::move(row)); }

bool Database::updateInvadeData(Row<TblSeaInvade> InvadeData) {
    return replaceFirst(game().tblSeaInvade, std::move(InvadeData), &TblSeaInvade::IPlayerID);
}

Table<TblSeaInvade> Database::getInvadeData(int PID) {
    return listRows(game().tblSeaInvade, [&](const TblSeaInvade& r) { return r.IPlayerID == PID; });
}

void Database::addBorders(Row<TblBorders> row) { appendRow(game().tblBorders, std::move(row)); }

bool Database::updateBorders(Row<TblBorders> borders) {
    return replaceFirst(game().tblBorders, std::move(borders), &TblBorders::CID);
}

// Borders are keyed by CID, so PID is compared with that field.
Table<TblBorders> Database::getBorderDataByPlayerID(int PID) {
    return listRows(game().tblBorders, [&](const TblBorders& r) { return r.CID == PID; });
}

// ---- diplomatic operations and markers --------------------------------------------------------------

void Database::addRelationsOP(Row<TblRelationsOP> row) { appendRow(game().tblRelationsOP, std::move(row)); }

bool Database::updateRelationsOP(Row<TblRelationsOP> RelationsOP) {
    return replaceFirst(game().tblRelationsOP, std::move(RelationsOP), &TblRelationsOP::ROPPlayerID);
}

Table<TblRelationsOP> Database::getRelationsOPID(int PID) {
    return listRows(game().tblRelationsOP, [&](const TblRelationsOP& r) { return r.ROPPlayerID == PID; });
}

void Database::addRelationsActions(Row<TblRelationsActions> row) {
    appendRow(game().tblRelationsActions, std::move(row));
}

bool Database::updateRelationsActions(Row<TblRelationsActions> RelationsActions) {
    return replaceFirst(game().tblRelationsActions, std::move(RelationsActions), &TblRelationsActions::RAPlayerID);
}

Table<TblRelationsActions> Database::getRelationsActionsID(int PID) {
    return listRows(game().tblRelationsActions, [&](const TblRelationsActions& r) { return r.RAPlayerID == PID; });
}

void Database::addSpyOP(Row<TblSpyOP> row) { appendRow(game().tblSpyOP, std::move(row)); }

bool Database::updateSpyOP(Row<TblSpyOP> SpyOP) {
    return replaceFirst(game().tblSpyOP, std::move(SpyOP), &TblSpyOP::SOPPlayerID);
}

Table<TblSpyOP> Database::getSpyOPID(int PID) {
    return listRows(game().tblSpyOP, [&](const TblSpyOP& r) { return r.SOPPlayerID == PID; });
}

void Database::addWarOP(Row<TblWarOP> row) { appendRow(game().tblWarOP, std::move(row)); }

bool Database::updateWarOP(Row<TblWarOP> WarOP) {
    return replaceFirst(game().tblWarOP, std::move(WarOP), &TblWarOP::WOPPlayerID);
}

Table<TblWarOP> Database::getWarOPID(int PID) {
    return listRows(game().tblWarOP, [&](const TblWarOP& r) { return r.WOPPlayerID == PID; });
}

// ---- zombies ------------------------------------------------------------------------------------------

void Database::addZombiesData(Row<TblZombies> row) { appendRow(game().tblZombies, std::move(row)); }

// RZombies serves as the key here and as the test in the two functions below, so a replacement
// must carry 1 to take the place of the row they find.
bool Database::updateZombiesData(Row<TblZombies> Data) {
    return replaceFirst(game().tblZombies, std::move(Data), &TblZombies::RZombies);
}

Table<TblZombies> Database::getZombiesData() {
    return listRows(game().tblZombies, [](const TblZombies& r) { return r.RZombies == 1; });
}

int Database::checkTblZombies() {
    return countRows(game().tblZombies, [](const TblZombies& r) { return r.RZombies == 1; });
}

// Clears the whole table, including rows whose RZombies is not 1. Afterwards updateZombiesData
// returns false until a row is added again.
void Database::deleteZombiesData() { game().tblZombies.clear(); }
