/*
 * Filters the power table by the scenario and turns its rows into display records. A small fixed
 * table says which countries a scenario goes without; a scenario not in it keeps every row.
 */
#include "screens/news/ranking.h"

#include <algorithm>
#include <array>

#include "map/generate_ui_mesh.h"
#include "state/countries.h"
#include "state/database.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using namespace countries;

struct ScenarioLeavesOut {
    int gameScenario;
    // Shorter lists are filled up with 0 by the initialisation, so scenario 14, with three
    // countries, has a 0 in its last place.
    std::array<int, 4> countries;  // 0: no country
};

// The scenarios played without some countries of the map.
constexpr std::array<ScenarioLeavesOut, 3> kLeftOut{{
    {14, {Turkey, Kuwait, Qatar}},
    {20, {Iran, UnitedArabEmirates}},
    {23, {Jordan, SaudiArabia, Oman, Bahrain}},
}};

}  // namespace

bool leftOutOfRanking(int gameScenario, int country) {
    // The first entry for the scenario decides, so all its countries belong in one entry. The
    // isCountry test keeps an id of 0 from matching the zeros that fill up a list.
    for (const ScenarioLeavesOut& s : kLeftOut)
        if (s.gameScenario == gameScenario)
            return isCountry(country) && std::ranges::find(s.countries, country) != s.countries.end();
    return false;
}

Table<TblPower> rankedPowerRows(Database& db, int gameScenario) {
    Table<TblPower> rows = db.getPowerList();
    // Erasing keeps the remaining rows in their order, so the ranking needs no new sort.
    std::erase_if(rows, [&](const Row<TblPower>& r) { return leftOutOfRanking(gameScenario, r->PPlayerID); });
    return rows;
}

GameRankData gameRankRecord(const TblPower& power) {
    const int c = power.PPlayerID;
    return GameRankData(Map::CountryLeaderImageSprite(c), GenerateUIMesh::SetColorBasedOnHex(Map::CountryBaseColor(c)),
                        Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + Map::CountryText(c)),
                        power.PLand, power.PCivilians, power.PRebels, power.PConquered);
}
