#pragma once
// What the economy news page reads of the game: how much economy news there is for the chosen
// filter, and the rows it lists for it (a region, or one country). Plain functions over the
// handler and the store, so the page's choices can be checked without a scene.
#include <vector>

#include "screens/rows/game_news_economy_item.h"

class Database;
class Zimo_Handler;

// The page's news indicator: for one chosen country the number of its items (0 when none is
// chosen), otherwise the highest item id of the table (0 when it is empty). It applies no region
// and keeps the player's own items, so a page can hold news and show no row.
int economyNewsIndicator(const Zimo_Handler& h, Database& db);

// The records the page lists for the filter in selectedRegionDone / DCountryID: one chosen
// country's items in table order, named without a leading blank; otherwise the items of the
// other countries of the chosen region by country id, each country's in table order, named after
// a blank. No region chosen (0 or less) lists nothing. Texts are ready to show.
std::vector<GameNewsEconomyData> economyNewsRecords(const Zimo_Handler& h, Database& db);
