#pragma once
// The composed texts of the custom-game settings, shared by the setup's rows and the menus that
// choose them. Each is the raw text in the table's language; the screen prepares it for display.
#include <array>
#include <string>

#include "text/language_data.h"

namespace sandbox_texts {

using Key = LanguageText LanguageData::*;

// The labels of the five budget shares: defence, economy, technology, diplomacy, espionage.
const std::array<Key, 5>& budgetLabels();

// "Defence Budget": a share's label and the budget word.
std::string budgetTitle(const LanguageData& texts, Key label);
// A menu row of a budget share: "35% Budget".
std::string budgetOption(const LanguageData& texts, int percent);
// The setup's row of a share: "Defence Budget" while none is chosen, else "35% Defence Budget".
std::string budgetSetting(const LanguageData& texts, Key label, int percent);

// Unlimited money: the menu's rows 0 none, 1 for the player, 2 for every country, and the setup's
// row by the chosen value.
std::string unlimitedMoneyOption(const LanguageData& texts, int choice);
std::string unlimitedMoneySetting(const LanguageData& texts, int choice);

// Weapons of mass destruction: 1 allowed, 2 removed.
std::string massDestructionOption(const LanguageData& texts, int choice);
std::string massDestructionSetting(const LanguageData& texts, int choice);

// The United Nations: 1 active, 2 removed.
std::string unitedNationsTitle(const LanguageData& texts);
std::string unitedNationsOption(const LanguageData& texts, int choice);
std::string unitedNationsSetting(const LanguageData& texts, int choice);

}  // namespace sandbox_texts
