/*
 * Keeps the news tables of the running game and its power table, all reached through game(). New
 * rows are moved in and appended, and queries hand a predicate to shared helpers such as countRows
 * and listRows, so a caller picks rows by country, by id or by pair of countries. The pair checks
 * differ in direction: those built on between accept the two countries in either order, while
 * countAttackNews keeps attacker and target apart. What a query finds also depends on the turn
 * resets in database_resets.cpp, which clear these tables whole or remove the rows of one turn.
 */
#include "state/database.h"

namespace {

// The WarType the total-war queries select. countAttackNews takes every other value as an attack,
// so a row belongs to exactly one of the two groups.
constexpr int kTotalWar = 100;

// True when the row links a and b in either direction. The member pointers name the two columns,
// so one helper serves relations, spy and war rows although their fields differ. With a = 3 and b
// = 7, the rows 3 to 7 and 7 to 3 both match.
template <class T>
bool between(const T& row, int T::*actor, int T::*target, int a, int b) {
    return (row.*actor == a && row.*target == b) || (row.*actor == b && row.*target == a);
}

}  // namespace

// ---- economy ------------------------------------------------------------------------------------------

void Database::addEconomyNews(Row<TblEconomyNews> row) { appendRow(game().tblEconomyNews, std::move(row)); }

// Takes its result from the EconomyNewsID column instead of counting rows, so it needn't equal the
// table's size once a reset has removed the rows of one turn.
int Database::countEconomyNews() { return lastId(game().tblEconomyNews, &TblEconomyNews::EconomyNewsID); }

// Leaves out rows whose id is 0 or below and orders the rest by country, not by id or turn.
Table<TblEconomyNews> Database::getEconomyNews() {
    return sortedAscending(listRows(game().tblEconomyNews, [](const TblEconomyNews& r) { return r.EconomyNewsID > 0; }),
                           [](const TblEconomyNews& r) { return r.EconomyPlayerID; });
}

// Uses the same condition as getEconomyNewsByCountryID; change both together, or the count stops
// matching the list.
int Database::countEconomyNewsByCountryID(int countryID) {
    return countRows(game().tblEconomyNews, [&](const TblEconomyNews& r) { return r.EconomyPlayerID == countryID; });
}

Table<TblEconomyNews> Database::getEconomyNewsByCountryID(int countryID) {
    return listRows(game().tblEconomyNews, [&](const TblEconomyNews& r) { return r.EconomyPlayerID == countryID; });
}

// ---- relations ----------------------------------------------------------------------------------------

void Database::addRelationsNews(Row<TblRelationsNews> row) { appendRow(game().tblRelationsNews, std::move(row)); }

// The stored row is found by RelationsID, so news must carry the id of the row it replaces. The
// result is false when there is no such row.
bool Database::updateRelationsNews(Row<TblRelationsNews> news) {
    return replaceFirst(game().tblRelationsNews, std::move(news), &TblRelationsNews::RelationsID);
}

int Database::countRelationsNews() { return lastId(game().tblRelationsNews, &TblRelationsNews::RelationsID); }

// Direction is ignored: a check for countries 2 and 5 also counts news sent from 5 to 2.
int Database::checkRelationsNews(int MainCountryID, int SelectCountry) {
    return countRows(game().tblRelationsNews, [&](const TblRelationsNews& r) {
        return between(r, &TblRelationsNews::PrimaryRPlayerID, &TblRelationsNews::TargetRPlayerID, MainCountryID,
                       SelectCountry);
    });
}

// Both sides are tested in one condition, so a row counts once even if the country stands in both
// columns.
int Database::checkRelationsNewsByCountryID(int SelectCountry) {
    return countRows(game().tblRelationsNews, [&](const TblRelationsNews& r) {
        return r.TargetRPlayerID == SelectCountry || r.PrimaryRPlayerID == SelectCountry;
    });
}

// Counts only news aimed at the country. News it started itself is left out, unlike in
// checkRelationsNewsByCountryID.
int Database::checkPlayerRelationsNews(int countryID) {
    return countRows(game().tblRelationsNews,
                     [&](const TblRelationsNews& r) { return r.TargetRPlayerID == countryID; });
}

Table<TblRelationsNews> Database::getRelationsNews() {
    return sortedAscending(
        listRows(game().tblRelationsNews, [](const TblRelationsNews& r) { return r.RelationsID > 0; }),
        [](const TblRelationsNews& r) { return r.PrimaryRPlayerID; });
}

// An unknown id gives an empty table, so look at the size before reading a row.
Table<TblRelationsNews> Database::getRelationsNewsID(int NID) {
    return listRows(game().tblRelationsNews, [&](const TblRelationsNews& r) { return r.RelationsID == NID; });
}

Table<TblRelationsNews> Database::getRelationsNewsByCountryID(int SelectCountry) {
    return listRows(game().tblRelationsNews, [&](const TblRelationsNews& r) {
        return r.TargetRPlayerID == SelectCountry || r.PrimaryRPlayerID == SelectCountry;
    });
}

// ---- spy ----------------------------------------------------------------------------------------------

void Database::addSpyNews(Row<TblSpyNews> row) { appendRow(game().tblSpyNews, std::move(row)); }

int Database::countSpyNews() { return lastId(game().tblSpyNews, &TblSpyNews::SpyID); }

int Database::checkSpyNews(int SelectCountryID) {
    return countRows(game().tblSpyNews, [&](const TblSpyNews& r) { return r.TargetSPlayerID == SelectCountryID; });
}

Table<TblSpyNews> Database::getSpyNews(int PID) {
    return listRows(game().tblSpyNews, [&](const TblSpyNews& r) { return r.TargetSPlayerID == PID; });
}

// Selects by the news id, while getSpyNews selects by the target country. Both take a plain int,
// so the compiler won't notice a mix-up.
Table<TblSpyNews> Database::getSpyNewsID(int NID) {
    return listRows(game().tblSpyNews, [&](const TblSpyNews& r) { return r.SpyID == NID; });
}

int Database::checkSpyNewsAction(int MainCountryID, int SelectCountry) {
    return countRows(game().tblSpyNews, [&](const TblSpyNews& r) {
        return between(r, &TblSpyNews::PrimarySPlayerID, &TblSpyNews::TargetSPlayerID, MainCountryID, SelectCountry);
    });
}

// Matches on SpyID alone; an id that isn't in the table changes nothing.
void Database::deleteAfterSpyInvestigation(int NID) {
    removeRows(game().tblSpyNews, [&](const TblSpyNews& r) { return r.SpyID == NID; });
}

// ---- war ----------------------------------------------------------------------------------------------

void Database::addWarNews(Row<TblWarNews> row) { appendRow(game().tblWarNews, std::move(row)); }

int Database::countWarNews() { return lastId(game().tblWarNews, &TblWarNews::WarID); }

// The order of the two countries doesn't matter here, but it does in countAttackNews. With one
// total war and one attack stored from 4 to 9, asking for (9, 4) gives 1 here and 0 there.
int Database::countTotalWarNews(int PrimaryWPlayerID, int TargetWPlayerID) {
    return countRows(game().tblWarNews, [&](const TblWarNews& r) {
        return r.WarType == kTotalWar && between(r, &TblWarNews::PrimaryWPlayerID, &TblWarNews::TargetWPlayerID,
                                                 PrimaryWPlayerID, TargetWPlayerID);
    });
}

int Database::countAttackNews(int PrimaryWPlayerID, int TargetWPlayerID) {
    return countRows(game().tblWarNews, [&](const TblWarNews& r) {
        return r.WarType != kTotalWar && r.PrimaryWPlayerID == PrimaryWPlayerID && r.TargetWPlayerID == TargetWPlayerID;
    });
}

// Counts total wars and attacks alike, but only those where the country is the target.
int Database::countWarNewsPlayer(int countryID) {
    return countRows(game().tblWarNews, [&](const TblWarNews& r) { return r.TargetWPlayerID == countryID; });
}

// Counts rows, not pairs of countries: two total-war rows between the same two countries give 2.
int Database::countTotalWars() {
    return countRows(game().tblWarNews, [](const TblWarNews& r) { return r.WarType == kTotalWar; });
}

Table<TblWarNews> Database::getWarNews() {
    return sortedAscending(listRows(game().tblWarNews, [](const TblWarNews& r) { return r.WarID > 0; }),
                           [](const TblWarNews& r) { return r.PrimaryWPlayerID; });
}

Table<TblWarNews> Database::getWarNewsID(int NID) {
    return listRows(game().tblWarNews, [&](const TblWarNews& r) { return r.WarID == NID; });
}

// ---- general news and power ------------------------------------------------------------------------------

void Database::addGeneralNews(Row<TblGeneralNews> row) { appendRow(game().tblGeneralNews, std::move(row)); }

int Database::countGeneralNews() { return lastId(game().tblGeneralNews, &TblGeneralNews::NewsID); }

int Database::checkGeneralNews(int SelectCountryID) {
    return countRows(game().tblGeneralNews,
                     [&](const TblGeneralNews& r) { return r.NewsCountryID == SelectCountryID; });
}

// The argument is a country, matched against NewsCountryID, and not the NewsID that
// countGeneralNews reads.
Table<TblGeneralNews> Database::getGeneralNewsID(int SelectCountryID) {
    return listRows(game().tblGeneralNews, [&](const TblGeneralNews& r) { return r.NewsCountryID == SelectCountryID; });
}

void Database::addPower(Row<TblPower> row) { appendRow(game().tblPower, std::move(row)); }

// Lists all rows without an id filter, largest PLand first. After readyPassTurn or
// readyPassTurnMultiplayer3 the list is empty until addPower is called again.
Table<TblPower> Database::getPowerList() {
    return sortedDescending(listAll(game().tblPower), [](const TblPower& r) { return r.PLand; });
}
