#pragma once
// The high-score table's records: one per recorded result of the account, newest first, with
// the leader of the country played, its name, the difficulty and the date reached in the current
// language, and the values as stored (marker rows included).
#include <vector>

#include "screens/rows/game_high_score_row.h"

class Database;

std::vector<GameHighScoreData> highScoreRecords(Database& db, int startYear);
