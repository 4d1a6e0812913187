#pragma once
// The world missions as the list shows them: each mission's title and information keys, and its
// cost, chance and information texts, composed before the display preparation.
#include <string>
#include <vector>

#include "text/language_data.h"

struct WorldMissionTexts {
    LanguageText LanguageData::*title;
    std::vector<LanguageText LanguageData::*> information;
};

// The keys of mission 1 to 12.
const WorldMissionTexts& worldMissionTexts(int mission);

// " $50 million", then a line of civilians and one of troops where the mission costs any; under
// the screen reader led by the price title.
std::string missionCostText(const LanguageData& texts, int mission, bool screenReader);
// The points invested as plain digits, "/" and the points needed ("31/7,500"); under the screen
// reader led by the chance title.
std::string missionChanceText(const LanguageData& texts, int mission, int points, bool screenReader);
// What a success brings, a line per information key; under the screen reader led by the
// information title.
std::string missionInformationText(const LanguageData& texts, int mission, bool screenReader);
