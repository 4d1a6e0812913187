#pragma once
// The composed texts of the create-world form and its password pop-up, in the table's language
// (the chosen options' names in the current language); the screens prepare them for display.
#include <string>

#include "text/language_data.h"

class Zimo_Handler;

namespace create_world_texts {

// "3 Human Players", or the words alone while no count is chosen.
std::string counted(int count, const LanguageText& text);
// The password row: "Password: Active" once one is set, else the word alone; the password itself
// is never shown.
std::string passwordSetting(const LanguageData& texts, int worldPassword);
// Every choice made so far, a line each, under a heading; empty until the player count is chosen.
std::string summary(const LanguageData& texts, const Zimo_Handler& handler);

// The password pop-up's title and message, by whether a password is set.
std::string passwordTitle(const LanguageData& texts, int worldPassword);
std::string passwordMessage(const LanguageData& texts, int worldPassword);

}  // namespace create_world_texts
