#pragma once
// The entries of the diplomatic action menu, in the menu's order: each action's code, the suffix
// of its controls, when the relation with the target offers it and how its label reads.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/language_data.h"

// What the menu read when it was shown; every entry is offered or not by these values alone.
struct DiplomacyMenuReading {
    int relationsStatus = 0;  // the player's relation entry for the target
    int CountriesAtWarX = 0;  // countries at war with the player's country
    int CountriesAtWarY = 0;  // countries at war with the target
    int PlayerIDX = 0;
    int MoneyX = 0;
    std::int64_t TroopsX = 0;
    int APCsX = 0;
};

struct DiplomaticActionEntry {
    int code;
    std::string_view suffix;                 // of relationsSelected…, relationsActive…, OptionIcon…
    LanguageText LanguageData::*key;         // the label's first line and the icon's spoken name
    LanguageText LanguageData::*secondLine;  // null for none
    int priceShown;                          // the price line's amount; 0 for none
    int sharePercent;                        // money shares: the percent of the money; else 0
};

const std::vector<DiplomaticActionEntry>& diplomaticActionEntries();

// Whether the menu offers the action of the entry.
bool diplomaticActionOffered(int code, const DiplomacyMenuReading& reading);

// The label of an entry (before the display preparation) with the money read when shown.
std::string diplomaticActionLabel(const DiplomaticActionEntry& entry, const LanguageData& texts, int money);
