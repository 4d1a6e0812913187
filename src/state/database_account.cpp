/*
 * Keeps the high score, achievement and custom scenario tables, which are reached through
 * saveData() rather than game(). A change is made in memory first and then written with Save(),
 * whose result is returned; the change is not undone here when that result is false. Clearing the
 * custom scenarios is the exception and writes nothing.
 */
#include "state/database.h"
#include "state/save_manager.h"

// ---- high scores -----------------------------------------------------------------------------------------

bool Database::addHighScore(Row<TblHighScore> row) {
    appendRow(saves_.saveData().tblHighScore, std::move(row));
    return saves_.Save();
}

int Database::countHighScore() {
    return countRows(saves_.saveData().tblHighScore, [](const TblHighScore& r) { return r.HSID > 0; });
}

// Counts rows in which all five values agree, so 0 means this result is not recorded yet. A row
// that differs just in HSTotalTurns, say 40 against 41, is a different result.
int Database::CheckRecordedHighScore(int countryID, int totalLand, int ownedCountries, int totalTurns, int Score) {
    return countRows(saves_.saveData().tblHighScore, [&](const TblHighScore& r) {
        return r.HSCountryID == countryID && r.HSTotalLand == totalLand && r.HSOwnCountries == ownedCountries &&
               r.HSTotalTurns == totalTurns && r.HSScore == Score;
    });
}

// Ordered by HSID, not by score: ids 1, 2 and 3 with scores 50, 90 and 70 come out as 3, 2, 1.
Table<TblHighScore> Database::getHighScores() {
    return sortedDescending(listAll(saves_.saveData().tblHighScore), [](const TblHighScore& r) { return r.HSID; });
}

bool Database::emptyHighScoreTable() {
    saves_.saveData().tblHighScore.clear();
    return saves_.Save();
}

// ---- achievements --------------------------------------------------------------------------------------

bool Database::addAchievementsData(Row<TblAchievements> row) {
    appendRow(saves_.saveData().tblAchievements, std::move(row));
    return saves_.Save();
}

bool Database::updateAchievementsData(Row<TblAchievements> AchievementsData) {
    // With no row for this AUser the function leaves before saving, so false can mean either
    // nothing to replace or a failed write.
    if (!replaceFirst(saves_.saveData().tblAchievements, std::move(AchievementsData), &TblAchievements::AUser)) {
        return false;
    }
    return saves_.Save();
}

Table<TblAchievements> Database::getAchievementsData() {
    return listRows(saves_.saveData().tblAchievements, [](const TblAchievements& r) { return r.AUser > 0; });
}

int Database::checkAchievementsTable() {
    return countRows(saves_.saveData().tblAchievements, [](const TblAchievements& r) { return r.AUser > 0; });
}

// ---- custom scenarios ----------------------------------------------------------------------------------

bool Database::addCustomScenarioData(Row<TblCustomScenario> row) {
    appendRow(saves_.saveData().tblCustomScenario, std::move(row));
    return saves_.Save();
}

bool Database::updateCustomScenarioData(Row<TblCustomScenario> CustomScenarioData) {
    // The table holds the account's one row. Matching on User would lose every save made after
    // the account id changed, so the first row is replaced and takes the given row's User.
    auto& table = saves_.saveData().tblCustomScenario;
    // A null row is refused so that the table's front row is not overwritten with nothing. An
    // empty table also gives false, so the first scenario has to go in through
    // addCustomScenarioData.
    if (table.empty() || !CustomScenarioData) return false;
    table.front() = std::move(CustomScenarioData);
    return saves_.Save();
}

Table<TblCustomScenario> Database::getCustomScenarioData() { return listAll(saves_.saveData().tblCustomScenario); }

// Counts every stored row, whatever its User.
int Database::checkCustomScenarioTable() { return static_cast<int>(saves_.saveData().tblCustomScenario.size()); }

void Database::cleanCustomScenarioTable() { saves_.saveData().tblCustomScenario.clear(); }
