// Country names, capitals and the texts of the set-up options and canned messages, in the
// current language.
#include <array>

#include "state/codes/game_scenario.h"
#include "state/countries.h"
#include "text/language.h"
#include "text/text_table_reader.h"
#include "world/canned_messages.h"
#include "world/map.h"

namespace {

using TextField = LanguageText LanguageData::*;

// The current table; English when no language manager runs (tools, tests).
const LanguageData& currentTable() {
    // The manager is asked on every lookup, so a language change shows in the next text fetched.
    // Keeping finished strings anywhere in these helpers would break that.
    if (Language::Instance) return Language::Instance->getLanguageText();
    // Built on first use and kept for the rest of the run, which is what lets the function return
    // a reference into it.
    static const LanguageType english = englishStandIn(-1);
    return english.languageData;
}

std::string textOf(TextField field) {
    std::string s = (currentTable().*field).InnerText();
    // The tables write a line break as a backslash followed by the letter n. Each such pair
    // becomes one real newline, and the search resumes just after it, so the loop moves forward
    // and ends. Text is changed only in the local copy.
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}

// The name and capital fields of each country, found once from the keys its row names.
struct CountryTexts {
    // Both fields start at the text CountryText uses for an unknown identifier. A key that matches
    // no field therefore shows that text instead of leaving a null member pointer for textOf to
    // follow.
    TextField name = &LanguageData::_GAMEDETX3;
    TextField capital = &LanguageData::_GAMEDETX3;
};

const countries::ByCountry<CountryTexts>& countryTexts() {
    // The table is filled once, on the first call, and that initialisation is thread-safe in C++.
    // It stores which field to read, not the text, so it stays right after the language changes.
    static const countries::ByCountry<CountryTexts> texts = [] {
        countries::ByCountry<CountryTexts> t{};
        for (const countries::CountryEntry& c : countries::table()) {
            // Rows are stored by country identifier, not by their position in the list, so textsOf
            // can index directly.
            CountryTexts& entry = t[static_cast<std::size_t>(c.id)];
            // A null result leaves the default in place; the name and the capital are looked up
            // separately, so one can fail without the other.
            if (TextField name = LanguageData::placeNamed(c.nameKey)) entry.name = name;
            if (TextField capital = LanguageData::placeNamed(c.capitalKey)) entry.capital = capital;
        }
        return t;
    }();
    return texts;
}

// There is no range check here, so callers test isCountry first.
const CountryTexts& textsOf(int id) { return countryTexts()[static_cast<std::size_t>(id)]; }

// USA, Russia, Europe, China (55 to 58, also 10001 to 10004).
const std::array<TextField, 4> kPowerNames{&LanguageData::_GAMEDETX88, &LanguageData::_GAMEDETX100,
                                           &LanguageData::_GAMEDETX99, &LanguageData::_GAMEDETX101};

// Difficulty 1 to 8.
const std::array<TextField, 8> kDifficulties{&LanguageData::_difficulty_easy,
                                             &LanguageData::_difficulty_normal,
                                             &LanguageData::_difficulty_hard,
                                             &LanguageData::_difficulty_very_hard,
                                             &LanguageData::_difficulty_impossible,
                                             &LanguageData::_GAMEDETX725,
                                             &LanguageData::_sandbox_3,
                                             &LanguageData::_new_update26};

// Scenario 1 to 28.
const std::array<TextField, 28> kScenarios{
    &LanguageData::_SCENARIO1,  &LanguageData::_SCENARIO2,  &LanguageData::_SCENARIO3,  &LanguageData::_SCENARIO4,
    &LanguageData::_SCENARIO5,  &LanguageData::_SCENARIO6,  &LanguageData::_SCENARIO7,  &LanguageData::_SCENARIO8,
    &LanguageData::_SCENARIO9,  &LanguageData::_SCENARIO10, &LanguageData::_SCENARIO11, &LanguageData::_SCENARIO12,
    &LanguageData::_SCENARIO13, &LanguageData::_SCENARIO14, &LanguageData::_SCENARIO15, &LanguageData::_SCENARIO16,
    &LanguageData::_SCENARIO17, &LanguageData::_SCENARIO18, &LanguageData::_SCENARIO19, &LanguageData::_SCENARIO20,
    &LanguageData::_SCENARIO21, &LanguageData::_SCENARIO22, &LanguageData::_SCENARIO23, &LanguageData::_SCENARIO24,
    &LanguageData::_SCENARIO25, &LanguageData::_SCENARIO26, &LanguageData::_SCENARIO27, &LanguageData::_SCENARIO28};

// Aggressiveness 1 to 6.
const std::array<TextField, 6> kAggressiveness{&LanguageData::_sandbox_8,  &LanguageData::_sandbox_9,
                                               &LanguageData::_sandbox_10, &LanguageData::_sandbox_11,
                                               &LanguageData::_sandbox_12, &LanguageData::_sandbox_13};

// The number carries its own trailing space, so it can be joined directly to the unit in the
// current language.
struct CountedText {
    const char* count;
    TextField unit;
};

// Turn-time presets 1 to 17: a number and its unit.
const std::array<CountedText, 17> kTurnTimes{{{"5 ", &LanguageData::_MULTIPL29},
                                              {"10 ", &LanguageData::_MULTIPL29},
                                              {"15 ", &LanguageData::_MULTIPL29},
                                              {"20 ", &LanguageData::_MULTIPL29},
                                              {"30 ", &LanguageData::_MULTIPL29},
                                              {"45 ", &LanguageData::_MULTIPL29},
                                              {"60 ", &LanguageData::_MULTIPL29},
                                              {"3 ", &LanguageData::_MULTIPL31},
                                              {"6 ", &LanguageData::_MULTIPL31},
                                              {"12 ", &LanguageData::_MULTIPL31},
                                              {"24 ", &LanguageData::_MULTIPL31},
                                              {"2 ", &LanguageData::_MULTIPL33},
                                              {"3 ", &LanguageData::_MULTIPL33},
                                              {"4 ", &LanguageData::_MULTIPL33},
                                              {"5 ", &LanguageData::_MULTIPL33},
                                              {"6 ", &LanguageData::_MULTIPL33},
                                              {"7 ", &LanguageData::_MULTIPL33}}};

// Win conditions 1 to 5 (countries owned) and 7 to 11 (turns played).
const std::array<const char*, 5> kOwnedCounts{"3 ", "5 ", "7 ", "10 ", "15 "};
// The two lists are indexed from different starts: condition 1 is the first owned count and
// condition 7 the first turn count. Condition 6 lies between them and has no number.
const std::array<const char*, 5> kTurnCounts{"24 ", "36 ", "48 ", "60 ", "72 "};

// Takes a position counted from 1 and does not check it. A 0 would wrap to a huge index, so each
// caller tests the range first, and that range must match the array's length.
template <class Array>
std::string entryText(const Array& fields, int oneBased) {
    return textOf(fields[static_cast<std::size_t>(oneBased - 1)]);
}

}  // namespace

std::string Map::CountryText(int CountryID) {
    if (countries::isCountry(CountryID)) return textOf(textsOf(CountryID).name);
    // Both ranges are brought to positions 1 to 4. Identifier 57 becomes 3 and reads the third
    // field, and so does 10003.
    if (CountryID >= 55 && CountryID <= 58) return entryText(kPowerNames, CountryID - 54);
    if (CountryID >= 10001 && CountryID <= 10004) return entryText(kPowerNames, CountryID - 10000);
    // This is the identifier that selectRandomWeaponSupplier returns as its last resort, so such a
    // supplier still has a name to show.
    if (CountryID == 100) return textOf(&LanguageData::_GAMEDETX594);
    return textOf(&LanguageData::_GAMEDETX3);
}

std::string Map::OwnerCountryText(int ownerID) {
    // An owner is expected as 1000 plus the country, so 1012 gives the name of country 12. Values
    // that do not lead to a country get the lost-country text.
    if (countries::isCountry(ownerID - 1000)) return textOf(textsOf(ownerID - 1000).name);
    return textOf(&LanguageData::_country_lost);
}

std::string Map::CapitalText(int CountryID) {
    if (countries::isCountry(CountryID)) return textOf(textsOf(CountryID).capital);
    // This placeholder is fixed and does not change with the language.
    return "???";
}

// The field returned for the message is followed without a check, so textKey has to give a valid
// one for each identifier passed in.
std::string Map::messageText(int messageID) { return textOf(canned_messages::textKey(messageID)); }

std::string Map::selectedDifficulty(int selectedDifficultyDone) {
    // The limit of 8 is the length of kDifficulties and must change with it. Anything else, such
    // as 0 before a choice is made, shows the prompt.
    if (selectedDifficultyDone >= 1 && selectedDifficultyDone <= 8)
        return entryText(kDifficulties, selectedDifficultyDone);
    return textOf(&LanguageData::_choose_difficulty);
}

std::string Map::selectedGameScenario(int gameScenario, int customScenarioSet) {
    if (gameScenario == GameScenario::None) return textOf(&LanguageData::_none);
    // The last listed scenario is left out of this range because its text is not in kScenarios.
    // The range must stay within the 28 entries, since entryText does not check.
    if (gameScenario >= GameScenario::FirstListed && gameScenario < GameScenario::LastListed)
        return entryText(kScenarios, gameScenario);
    if (gameScenario == GameScenario::LastListed) return textOf(&LanguageData::_GAMEUPDATE1224);
    if (gameScenario == GameScenario::Custom) {
        // Only the value 1 selects the first text; every other value counts as a custom scenario
        // that is not set.
        return textOf(customScenarioSet == 1 ? &LanguageData::_GAMEUPDATE1570 : &LanguageData::_GAMEUPDATE1532);
    }
    return textOf(&LanguageData::_SCENARIO);
}

std::string Map::selectedAIAggressiveness(int aggressiveness) {
    if (aggressiveness >= 1 && aggressiveness <= 6) return entryText(kAggressiveness, aggressiveness);
    return textOf(&LanguageData::_sandbox_7);
}

std::string Map::selectedTurnTime(int turnTime) {
    if (turnTime >= 1 && turnTime <= 17) {
        const CountedText& preset = kTurnTimes[static_cast<std::size_t>(turnTime - 1)];
        // Preset 8 reads index 7, so the result is "3 " followed by the second of the three units.
        return preset.count + textOf(preset.unit);
    }
    // Values outside 1 to 17 give a prompt made of two separate texts with a space between them.
    return textOf(&LanguageData::_select) + " " + textOf(&LanguageData::_MULTIPL11);
}

std::string Map::selectedWinConditions(int winConditions) {
    // Only the turn-based conditions get the longer ending. Condition 8 gives "36 " with its unit,
    // then " - " and the extra text; all others read the same as the short form.
    if (winConditions >= 7 && winConditions <= 11)
        return selectedWinConditionsMin(winConditions) + " - " + textOf(&LanguageData::_GAMEUPDATE1288);
    return selectedWinConditionsMin(winConditions);
}

std::string Map::selectedWinConditionsMin(int winConditions) {
    if (winConditions >= 1 && winConditions <= 5)
        return kOwnedCounts[static_cast<std::size_t>(winConditions - 1)] + textOf(&LanguageData::_GAMEUPDATE1285);
    // A text stands in for the number here, followed by the same unit as conditions 1 to 5.
    if (winConditions == 6) return textOf(&LanguageData::_MULTIPL199) + " " + textOf(&LanguageData::_GAMEUPDATE1285);
    if (winConditions >= 7 && winConditions <= 11)
        return kTurnCounts[static_cast<std::size_t>(winConditions - 7)] + textOf(&LanguageData::_GAMEUPDATE1287);
    if (winConditions == 12) return textOf(&LanguageData::_GAMEUPDATE1289);
    return textOf(&LanguageData::_select) + " " + textOf(&LanguageData::_GAMEUPDATE1284);
}

// Unlike the other selectors, this one has no prompt for an unlisted type.
std::string Map::selectedAllianceType(int type) {
    if (type == 1) return textOf(&LanguageData::_GAMEUPDATE1526);
    if (type == 2) return textOf(&LanguageData::_GAMEUPDATE1527);
    return "";
}
