/*
 * Joins entries of the language table into the labels of the custom-game settings. For most
 * settings an option function words one menu row and a setting function words the setup's row,
 * falling back to a title or a plain entry when nothing is chosen. Everything is built from the
 * table passed in, so the texts follow its language.
 */
#include "screens/shared/sandbox_texts.h"

namespace sandbox_texts {

namespace {

constexpr int kFirstChoice = 1;  // allowed, active; any other chosen value is the second

// A Key is a pointer to a member, so the same key picks the matching entry from whichever table is
// given.
std::string text(const LanguageData& texts, Key key) { return (texts.*key).InnerText(); }

std::string joined(const LanguageData& texts, Key first, Key second) {
    return text(texts, first) + " - " + text(texts, second);
}

}  // namespace

const std::array<Key, 5>& budgetLabels() {
    // Same order as the fields of budgetShareFields, so one index finds a share's label and its
    // value.
    static const std::array<Key, 5> labels{&LanguageData::_sandbox_14, &LanguageData::_GAMEBUTTON7,
                                           &LanguageData::_technology, &LanguageData::_relations,
                                           &LanguageData::_sandbox_15};
    return labels;
}

std::string budgetTitle(const LanguageData& texts, Key label) {
    return text(texts, label) + " " + text(texts, &LanguageData::_sandbox_6);
}

std::string budgetOption(const LanguageData& texts, int percent) {
    return std::to_string(percent) + "% " + text(texts, &LanguageData::_sandbox_6);
}

std::string budgetSetting(const LanguageData& texts, Key label, int percent) {
    // Zero and negative values both count as not chosen and show the title without a number.
    if (percent < 1) return budgetTitle(texts, label);
    return std::to_string(percent) + "% " + budgetTitle(texts, label);
}

std::string unlimitedMoneyOption(const LanguageData& texts, int choice) {
    switch (choice) {
        case 1: return text(texts, &LanguageData::_money_unlimited_2);
        case 2: return text(texts, &LanguageData::_money_unlimited_3);
        default: return text(texts, &LanguageData::_none);
    }
}

std::string unlimitedMoneySetting(const LanguageData& texts, int choice) {
    // Out of range gives the bare "none" entry, while 0 is a valid choice and gives the heading, a
    // dash and "none".
    if (choice < 0 || choice > 2) return text(texts, &LanguageData::_none);
    return text(texts, &LanguageData::_money_unlimited_1) + " - " + unlimitedMoneyOption(texts, choice);
}

std::string massDestructionOption(const LanguageData& texts, int choice) {
    // Only 1 selects the first wording; any other value, even 0, gets the second. The setting
    // function below therefore handles 0 before calling this.
    return joined(texts, &LanguageData::_GAMEUPDATE1213,
                  choice == kFirstChoice ? &LanguageData::_GAMEUPDATE1214 : &LanguageData::_GAMEUPDATE1215);
}

std::string massDestructionSetting(const LanguageData& texts, int choice) {
    if (choice == 0) return text(texts, &LanguageData::_GAMEUPDATE1212);
    return massDestructionOption(texts, choice);
}

std::string unitedNationsTitle(const LanguageData& texts) {
    return text(texts, &LanguageData::_GAMEUPDATE1216) + " " + text(texts, &LanguageData::_united_nations_1);
}

std::string unitedNationsOption(const LanguageData& texts, int choice) {
    return joined(texts, &LanguageData::_united_nations_1,
                  choice == kFirstChoice ? &LanguageData::_GAMEUPDATE1217 : &LanguageData::_GAMEUPDATE1218);
}

std::string unitedNationsSetting(const LanguageData& texts, int choice) {
    // Zero means not chosen yet and must be caught here, since the option function would word it
    // like choice 2.
    if (choice == 0) return unitedNationsTitle(texts);
    return unitedNationsOption(texts, choice);
}

}  // namespace sandbox_texts
