#pragma once
// What the diplomacy list shows and what its taps write: whose relations it lists (the viewed
// country), which countries its filter keeps, how each row reads, which rows the player can act
// on, and the writes of its buttons and of the diplomacy menu's list entries.
#include <string>
#include <vector>

#include "screens/base/screen_kit.h"
#include "screens/rows/game_diplomacy_row.h"
#include "state/shared_array.h"

class Database;
class Zimo_Handler;

// --- the viewed country ---------------------------------------------------------------------------
// The player's own id, 0 and below all mean the player's country.
bool viewsPlayersCountry(const Zimo_Handler& handler);
int viewedCountry(const Zimo_Handler& handler);

// --- the filter -----------------------------------------------------------------------------------
// The viewed row's allies and wars among the countries, and the filter in force for a rebuild
// (typeShowX): 0 when the filter keeps every row.
struct DiplomacyTally {
    int typeShowX = 0;
    int dipAlliances = 0;
    int dipWars = 0;
};
DiplomacyTally tallyViewedRow(const IntArray& viewedRow, int filter);

// The countries of the region the list keeps, in country order. viewedRow is the viewed
// country's relation row; the neighbour filter loads the player's border row into the handler.
std::vector<int> listedCountries(Zimo_Handler& handler, Database& db, int viewed, const IntArray& viewedRow, int filter,
                                 int typeShowX);

// The message of an empty ally or war list; null when the list shows none.
ScreenKit::Key emptyListMessage(const DiplomacyTally& tally, int filter);

// --- rows -----------------------------------------------------------------------------------------
// A row's record: the country's leader, its name and the viewed country's level with it, both
// ready for display.
GameDiplomacyData diplomacyRow(int country, int entry);
// The portrait of a country the viewed one has a level with views that country's relations.
bool portraitViewsCountry(int entry);
// The player may act on a row only while viewing the own relations, never on a zombie country,
// and only on a country at a level, without an entry (0), or held by the player or by nobody.
bool rowActionable(const Zimo_Handler& handler, int viewed, int country, int entry);

// --- what the taps and entries write ----------------------------------------------------------------
// A portrait tap: every country's relations with that one (the player's own when it is theirs).
void viewCountryRelations(Zimo_Handler& handler, int country);
// The player's relations with every country under a filter (the every-country and reload
// buttons with filter 0, the diplomacy menu's list entries).
void viewPlayersRelations(Zimo_Handler& handler, int filter);

// --- the top of the list ------------------------------------------------------------------------------
// The player's money or, while another country is viewed, that country's name and "Relations".
std::string diplomacyMoneyLine(const LanguageData& texts, const Zimo_Handler& handler);
std::string diplomacyMoneyPicture(const Zimo_Handler& handler);

// A game saved before it had regions gets the every-country region.
void ensureRegionRows(Database& db);
