#pragma once
// The spy news page's list: the spy operations on record against the player's country, in table
// order, each as the row it shows.
#include <vector>

#include "screens/rows/game_news_spy_item.h"

class Database;
class Zimo_Handler;

// Whether any spy operation against the player is on record: the page's news indicator, 1 or 0.
int spyNewsIndicator(const Zimo_Handler& h, Database& db);

// One record per spy news row aimed at PlayerIDX: its picture and " <mission> - <outcome>" ready to
// show. Each row passes through the spy working fields (SpyID .. SpyTurnNumber), which keep the
// last one listed.
std::vector<GameNewsSpyData> listSpyNews(Zimo_Handler& h, Database& db);
