#pragma once
// The filter of the country lists (diplomacy, economy, economy news, relations news): the region
// codes of selectedRegionDone, the entries of the region menu, what choosing one writes, and
// which list the menu returns to.
#include <array>
#include <string_view>

#include "text/language_data.h"

class Zimo_Handler;

// Values of Zimo_Handler::selectedRegionDone: a region of the region table, every country, or
// the one country of the news pages' country view (DCountryID).
namespace RegionCode {
enum : int {
    NorthAmerica = 1,
    SouthAmerica = 2,
    Europe = 3,
    Asia = 4,
    Africa = 5,
    Oceania = 6,
    EveryCountry = 7,
    OneCountry = 8,
};
}  // namespace RegionCode

// The menu's own codes beyond the regions: the three diplomacy filters.
namespace RegionMenuCode {
enum : int {
    Allies = 8,
    Wars = 9,
    AllRelations = 10,
};
}  // namespace RegionMenuCode

// The lists' screen numbers (Zimo_Handler::showScreenNumber and VerifyScreen).
namespace FilteredListNumber {
enum : int {
    Diplomacy = 4,
    Economy = 6,
    EconomyNews = 10,
    RelationsNews = 31,
    DiplomacyResult = 41,
};
}  // namespace FilteredListNumber

// Values of Zimo_Handler::diplomacyTypeShow the filters write.
namespace DiplomacyShow {
enum : int {
    EveryRelation = 0,
    AlliesOnly = 1,
    WarsOnly = 2,
    // The diplomacy menu's: plain lists, without the message of an empty one.
    WarsListed = 3,
    AlliesListed = 4,
    Neighbours = 5,
};
}  // namespace DiplomacyShow

struct RegionMenuEntry {
    std::string_view name;  // the entry's object
    LanguageText LanguageData::*caption;
    int code;
    // A region of its own: new games put every country in the every-country region, so these
    // would only lead to empty lists and are not offered.
    bool singleRegion;
    // Filters only the diplomacy list reads.
    bool diplomacyOnly;
};

const std::array<RegionMenuEntry, 10>& regionMenuEntries();

// Whether the menu offers the diplomacy filters: not on the economy screen and the news pages.
bool offersDiplomacyFilters(const Zimo_Handler& handler);

// Writes the filter of a menu code (the region, and for the diplomacy filters the relation kind
// seen from the player's country).
void writeRegionChoice(Zimo_Handler& handler, int code);

// The list the menu returns to.
enum class FilteredList { EconomyNews, RelationsNews, Economy, Diplomacy, MainScreen };
// By showScreenNumber; when it names none of the lists, by VerifyScreen if consulted, else the
// main screen.
FilteredList regionMenuReturn(const Zimo_Handler& handler, bool consultVerifyScreen);
