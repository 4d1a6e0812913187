#pragma once
// The ranking of the ranks and power screen: the power table's rows by land, largest first, with
// the countries the game's scenario leaves out dropped, and the row record of each.
#include "screens/rows/game_rank_row.h"
#include "state/records/news_records.h"
#include "state/table.h"

class Database;

// Whether the scenario (Zimo_Handler::gameScenario) leaves the country out of the ranking.
bool leftOutOfRanking(int gameScenario, int country);

// The power rows in rank order: land descending, and among equal land the table's order, which
// is the lower country id first.
Table<TblPower> rankedPowerRows(Database& db, int gameScenario);

// The row record of a ranked country, its name in the current language.
GameRankData gameRankRecord(const TblPower& power);
