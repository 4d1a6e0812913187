/*
 * Turns stored high-score rows into display records in the database's order, looking up picture,
 * names and date on the way.
 */
#include "screens/end/high_score_records.h"

#include "state/database.h"
#include "state/functions.h"
#include "text/language.h"
#include "turn/player.h"
#include "world/map.h"

namespace {

// Uses the language set at the time of the call, so records built before a language change keep
// their old texts.
std::string forDisplay(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

}  // namespace

std::vector<GameHighScoreData> highScoreRecords(Database& db, int startYear) {
    std::vector<GameHighScoreData> records;
    for (const Row<TblHighScore>& row : db.getHighScores()) {
        records.emplace_back(Map::CountryLeaderImageSprite(row->HSCountryID),
                             forDisplay(Map::CountryText(row->HSCountryID)), row->HSTotalLand, row->HSOwnCountries,
                             forDisplay(Player::GameDifficulty(row->HSDifficulty)),
                             forDisplay(Functions::showGameDate(row->HSTotalTurns, startYear)), row->HSScore);
    }
    return records;
}
