/*
 * Holds the queries for United Nations resolutions and their votes, for losers, regions and world
 * missions. Votes point to their resolution through resolutionID, so the two tables are emptied
 * together and a resolution is deleted along with its votes. Many checks return a row count that
 * callers can read as yes or no, with 0 meaning no match. The resolution queries differ in whether
 * they look at resolutionStatus, which decides if finished or open proposals are counted too.
 */
#include "state/database.h"

namespace {

// The two resolutionStatus values tested here. The queries by type and the random pick want
// kInForce, while checkSentUNResolutions wants kOpen.
constexpr int kInForce = 1;
constexpr int kOpen = 0;

}  // namespace

// ---- resolutions ----------------------------------------------------------------------------------------

using Resolution = TblUnitedNationsResolutions;
using Vote = TblUnitedNationsVotes;

void Database::addUNResolutionData(Row<Resolution> row) {
    appendRow(game().tblUnitedNationsResolutions, std::move(row));
}

// Data must carry the resolutionID of the stored row, as that is how the row to replace is found.
bool Database::updateUNResolutionData(Row<Resolution> Data) {
    return replaceFirst(game().tblUnitedNationsResolutions, std::move(Data), &Resolution::resolutionID);
}

Table<Resolution> Database::getUNResolutionData(int resolutionID) {
    return listRows(game().tblUnitedNationsResolutions,
                    [&](const Resolution& r) { return r.resolutionID == resolutionID; });
}

Table<Resolution> Database::getAllUNResolutionsData() {
    return listRows(game().tblUnitedNationsResolutions, [](const Resolution& r) { return r.resolutionID > 0; });
}

// Yields an id from the resolutionID column, not a number of rows; after deleteRequestFromUN the
// two can differ.
int Database::checkUNResolutionsTable() {
    return lastId(game().tblUnitedNationsResolutions, &Resolution::resolutionID);
}

int Database::checkUNResolutionID(int resolutionID) {
    return countRows(game().tblUnitedNationsResolutions,
                     [&](const Resolution& r) { return r.resolutionID == resolutionID; });
}

// Reads the tallies kept in the resolution row, not the votes table. A single abstention is enough
// to take a resolution out of the count, and its status plays no part.
int Database::checkUNResolutionsIfVote() {
    return countRows(game().tblUnitedNationsResolutions, [](const Resolution& r) {
        return r.resolutionYes == 0 && r.resolutionNo == 0 && r.resolutionAbstain == 0;
    });
}

int Database::checkSentUNResolutions(int countryID) {
    return countRows(game().tblUnitedNationsResolutions,
                     [&](const Resolution& r) { return r.senderID == countryID && r.resolutionStatus == kOpen; });
}

// Counts resolutions of any status against the country; checkIfTargetHaveUNResolution narrows this
// to one type in force.
int Database::checkTargetUNResolutions(int countryID) {
    return countRows(game().tblUnitedNationsResolutions, [&](const Resolution& r) { return r.targetID == countryID; });
}

int Database::checkIfTargetHaveUNResolution(int countryID, int resolutionType) {
    return countRows(game().tblUnitedNationsResolutions, [&](const Resolution& r) {
        return r.targetID == countryID && r.resolutionType == resolutionType && r.resolutionStatus == kInForce;
    });
}

int Database::checkByUNResolutionType(int resolutionType) {
    return countRows(game().tblUnitedNationsResolutions, [&](const Resolution& r) {
        return r.resolutionType == resolutionType && r.resolutionStatus == kInForce;
    });
}

// Returns 0 when no resolution of the type is in force. The chance goes by resolution, not by
// country: with targets 5, 5 and 8, country 5 comes out two times in three.
int Database::getRandomTargetCountryByUNResolutionType(int resolutionType) {
    // One draw per matching resolution, the smallest wins (the earlier row on a tie): every
    // matching resolution is equally likely.
    int target = 0;
    // Must start above every value uniformDraw can return, so that the first matching row is
    // always taken.
    double best = 2.0;
    for (const auto& r : game().tblUnitedNationsResolutions) {
        // Skipping before the draw means other rows use up no random number; drawing first would
        // shift the random values that follow.
        if (r->resolutionType != resolutionType || r->resolutionStatus != kInForce) continue;
        double draw = uniformDraw();
        // The strict comparison keeps the earlier row on a tie: draws of 0.40, 0.15 and 0.15
        // choose the second row.
        if (draw < best) {
            best = draw;
            target = r->targetID;
        }
    }
    return target;
}

// Direction matters: a resolution sent by targetID against senderID isn't listed. Every status is
// included.
Table<Resolution> Database::getUNResolutionNumber(int senderID, int targetID) {
    return listRows(game().tblUnitedNationsResolutions,
                    [&](const Resolution& r) { return r.senderID == senderID && r.targetID == targetID; });
}

// ---- votes --------------------------------------------------------------------------------------------

void Database::addUNVoteData(Row<Vote> row) { appendRow(game().tblUnitedNationsVotes, std::move(row)); }

Table<Vote> Database::getUNVoteData(int resolutionID, int countryID) {
    return listRows(game().tblUnitedNationsVotes,
                    [&](const Vote& v) { return v.resolutionID == resolutionID && v.countryID == countryID; });
}

// Sorting by voteType puts equal votes next to each other.
Table<Vote> Database::getUNVotingData(int resolutionID) {
    return sortedAscending(
        listRows(game().tblUnitedNationsVotes, [&](const Vote& v) { return v.resolutionID == resolutionID; }),
        [](const Vote& v) { return v.voteType; });
}

int Database::getLastVotedID() { return lastId(game().tblUnitedNationsVotes, &Vote::voteID); }

int Database::checkVotedID(int voteID) {
    return countRows(game().tblUnitedNationsVotes, [&](const Vote& v) { return v.voteID == voteID; });
}

// Same condition as getUNVoteData, so a result of 0 means that table would be empty.
int Database::checkIfVotedToRequest(int resolutionID, int countryID) {
    return countRows(game().tblUnitedNationsVotes,
                     [&](const Vote& v) { return v.resolutionID == resolutionID && v.countryID == countryID; });
}

// The votes have to go with the resolution. Left behind, they would show up under any later
// resolution given the same id.
void Database::deleteRequestFromUN(int resolutionID) {
    removeRows(game().tblUnitedNationsResolutions, [&](const Resolution& r) { return r.resolutionID == resolutionID; });
    removeRows(game().tblUnitedNationsVotes, [&](const Vote& v) { return v.resolutionID == resolutionID; });
}

void Database::deleteAllFromUN() {
    game().tblUnitedNationsResolutions.clear();
    game().tblUnitedNationsVotes.clear();
}

// ---- losers -------------------------------------------------------------------------------------------

void Database::addLoserData(Row<TblLosers> row) { appendRow(game().tblLosers, std::move(row)); }

Table<TblLosers> Database::getLosersData() {
    return listRows(game().tblLosers, [](const TblLosers& r) { return r.LoserID > 0; });
}

int Database::checkIfHaveLosers() {
    return countRows(game().tblLosers, [](const TblLosers& r) { return r.LoserID > 0; });
}

// Tests one given id, whereas checkIfHaveLosers counts all rows with an id above 0.
int Database::checkIfLoserInDB(int LoserID) {
    return countRows(game().tblLosers, [&](const TblLosers& r) { return r.LoserID == LoserID; });
}

void Database::deleteLoserData(int LoserID) {
    removeRows(game().tblLosers, [&](const TblLosers& r) { return r.LoserID == LoserID; });
}

// ---- regions ------------------------------------------------------------------------------------------

void Database::addRegionData(Row<TblRegion> row) { appendRow(game().tblRegion, std::move(row)); }

// Tells whether a country is in a region: 0 means it isn't.
int Database::countRegionCountries(int regionID, int countryID) {
    return countRows(game().tblRegion,
                     [&](const TblRegion& r) { return r.regionID == regionID && r.countryID == countryID; });
}

int Database::checkRegionCountries(int regionID) {
    return countRows(game().tblRegion, [&](const TblRegion& r) { return r.regionID == regionID; });
}

// Counts country entries over all regions with an id above 0, not the number of regions. Two
// regions of three rows each give 6.
int Database::checkRegionCountriesAdded() {
    return countRows(game().tblRegion, [](const TblRegion& r) { return r.regionID > 0; });
}

// The order is by countryID, whatever order the rows were added in.
Table<TblRegion> Database::getRegionData(int regionID) {
    return sortedAscending(listRows(game().tblRegion, [&](const TblRegion& r) { return r.regionID == regionID; }),
                           [](const TblRegion& r) { return r.countryID; });
}

// ---- world missions -----------------------------------------------------------------------------------

void Database::addWorldMissionsData(Row<TblWorldMissions> row) { appendRow(game().tblWorldMissions, std::move(row)); }

// The key is the player, so a player's stored row is replaced as a whole, with every field taken
// from the new row.
bool Database::updateWorldMissionsData(Row<TblWorldMissions> row) {
    return replaceFirst(game().tblWorldMissions, std::move(row), &TblWorldMissions::playerID);
}

Table<TblWorldMissions> Database::getWorldMissionsByID(int PID) {
    return listRows(game().tblWorldMissions, [&](const TblWorldMissions& r) { return r.playerID == PID; });
}

// Rows with a playerID of 0 or below don't count as added missions.
int Database::verifyIfAddedWorldMissions() {
    return countRows(game().tblWorldMissions, [](const TblWorldMissions& r) { return r.playerID > 0; });
}
