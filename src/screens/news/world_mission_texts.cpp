/*
 * Turns a mission number into the texts of its list entry. A static table gives the language keys,
 * the amounts come from Constants::worldMissionCost, and each composing function builds the plain
 * text first and puts a title before it only for the screen reader.
 */
#include "screens/news/world_mission_texts.h"

#include <array>
#include <cstddef>

#include "state/codes/world_mission.h"
#include "state/functions.h"
#include "state/world_mission_costs.h"

namespace {

using L = LanguageData;

// Row 0 belongs to WorldMission::Quantum and the rest follow in mission order, so a row can't be
// moved or inserted without shifting the texts of others.
const std::array<WorldMissionTexts, WorldMission::kCount>& table() {
    static const std::array<WorldMissionTexts, WorldMission::kCount> missions{{
        {&L::_GAMEUPDATE1414, {&L::_GAMEUPDATE1415}},
        {&L::_GAMEUPDATE1053, {&L::_GAMEUPDATE1421, &L::_GAMEUPDATE1422}},
        {&L::_GAMEUPDATE1054, {&L::_GAMEUPDATE1416, &L::_GAMEUPDATE1423}},
        {&L::_GAMEUPDATE1055, {&L::_GAMEUPDATE1424, &L::_GAMEUPDATE1425, &L::_GAMEUPDATE1426}},
        {&L::_GAMEUPDATE1056, {&L::_GAMEUPDATE1427}},
        {&L::_GAMEUPDATE1057, {&L::_GAMEUPDATE1428, &L::_GAMEUPDATE1429}},
        {&L::_GAMEUPDATE1430, {&L::_GAMEUPDATE1431, &L::_GAMEUPDATE1432}},
        {&L::_GAMEUPDATE1433, {&L::_GAMEUPDATE1434}},
        {&L::_GAMEUPDATE1435, {&L::_GAMEUPDATE1436}},
        {&L::_GAMEUPDATE1437, {&L::_GAMEUPDATE1438, &L::_GAMEUPDATE1439}},
        {&L::_GAMEUPDATE1440, {&L::_GAMEUPDATE1441, &L::_GAMEUPDATE1442}},
        {&L::_GAMEUPDATE1443, {&L::_GAMEUPDATE1444, &L::_GAMEUPDATE1445}},
    }};
    return missions;
}

std::string text(const LanguageData& texts, LanguageText LanguageData::*key) { return (texts.*key).InnerText(); }

}  // namespace

// The mission number is not checked here, so callers must pass one that has a row.
const WorldMissionTexts& worldMissionTexts(int mission) {
    return table()[static_cast<std::size_t>(mission - WorldMission::Quantum)];
}

std::string missionCostText(const LanguageData& texts, int mission, bool screenReader) {
    const Constants::WorldMissionCost& cost = Constants::worldMissionCost(mission);
    // The money line always ends in a line break, even when no line follows. Its leading space
    // comes on top of the one after the screen reader's title.
    std::string s =
        " $" + Functions::getFormatedAmount(cost.missionCostMoney) + " " + text(texts, &L::_million) + "\r\n";
    if (cost.missionCostCivilians > 0)
        s += Functions::getFormatedAmount(cost.missionCostCivilians) + " " + text(texts, &L::_GAMEDETX2) + "\r\n";
    if (cost.missionCostTroops > 0)
        s += Functions::getFormatedAmount(cost.missionCostTroops) + " " + text(texts, &L::_GAMEDETX54);
    return screenReader ? text(texts, &L::_GAMEDETX49) + " " + s : s;
}

std::string missionChanceText(const LanguageData& texts, int mission, int points, bool screenReader) {
    // Only the points needed are grouped: 1200 points of 7500 read "1200/7,500".
    const std::string s = std::to_string(points) + "/" +
                          Functions::getFormatedAmount(Constants::worldMissionCost(mission).missionSuccessRate);
    return screenReader ? text(texts, &L::_GAMEUPDATE1411) + " " + s : s;
}

std::string missionInformationText(const LanguageData& texts, int mission, bool screenReader) {
    std::string s = text(texts, &L::_GAMEUPDATE1412);
    // The break goes before each line, so three keys give three added lines and no break at the
    // end.
    for (auto key : worldMissionTexts(mission).information) s += "\r\n" + text(texts, key);
    return screenReader ? text(texts, &L::_GAMEUPDATE1420) + "\r\n" + s : s;
}
