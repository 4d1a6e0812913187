/*
 * Turns country and owner codes into names from the current language table. A code selects a field
 * rather than a text, so one list serves every language and each call follows the language then in
 * force.
 */
#include "map/map_names.h"

#include <array>

#include "text/language.h"
#include "text/text_table_reader.h"

namespace {

using TextField = LanguageText LanguageData::*;

// Country names by identifier; slot 0 unused.
const std::array<TextField, 18> kCountryNames{
    nullptr,
    &LanguageData::_COUNTYID1,
    &LanguageData::_COUNTYID2,
    &LanguageData::_COUNTYID3,
    &LanguageData::_COUNTYID4,
    &LanguageData::_COUNTYID5,
    &LanguageData::_COUNTYID6,
    &LanguageData::_COUNTYID7,
    &LanguageData::_COUNTYID8,
    &LanguageData::_COUNTYID9,
    &LanguageData::_COUNTYID10,
    &LanguageData::_COUNTYID11,
    &LanguageData::_COUNTYID12,
    &LanguageData::_COUNTYID13,
    &LanguageData::_COUNTYID14,
    &LanguageData::_COUNTYID15,
    &LanguageData::_COUNTYID16,
    &LanguageData::_COUNTYID17};

// The current table; English when no language manager runs (tools, tests).
const LanguageData& currentTable() {
    if (Language::Instance) return Language::Instance->getLanguageText();
    // Built once, on first use, and kept, so the returned reference stays valid.
    static const LanguageType english = englishStandIn(-1);
    return english.languageData;
}

std::string textOf(TextField field) {
    std::string s = (currentTable().*field).InnerText();
    // The two characters backslash and n become one line break; the search resumes just after it.
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}

}  // namespace

std::string Map::CountryText(int CountryID) {
    // Slot 0 holds a null field, so 0 must not get through this range check.
    if (CountryID >= 1 && CountryID <= 17) return textOf(kCountryNames[static_cast<std::size_t>(CountryID)]);
    if (CountryID == 100) return textOf(&LanguageData::_GAMEDETX594);
    return textOf(&LanguageData::_GAMEDETX3);
}

std::string Map::OwnerCountryText(int ownerID) {
    // Owner code 1005 reads slot 5, the same name as CountryText(5).
    if (ownerID >= 1001 && ownerID <= 1017) return textOf(kCountryNames[static_cast<std::size_t>(ownerID - 1000)]);
    return textOf(&LanguageData::_country_lost);
}
