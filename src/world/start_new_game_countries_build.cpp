/*
 * Writes the country rows of a new game into h's store, row 0 first and then one for each id.
 * Normal and risk mode share one routine and differ only in the start data and in three fields of
 * row 0.
 */
#include "world/start_new_game_countries_build.h"

#include <memory>
#include <vector>

#include "state/countries.h"
#include "state/country_data.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"
#include "world/start_new_game.h"

LongArray StartNewGameCountriesBuild::DataArrayEmpty;

namespace {

LongArray freshEmptyData() {
    LongArray data = LongArray::zeros(CountryData::kPlayerDataSize);
    data[index(PlayerDataSlot::TurnPass)] = 1;
    return data;
}

LongArray startVector(const CountryData::CountryStartData& row) {
    const auto values = CountryData::startPlayerData(row);
    return LongArray(std::vector<std::int64_t>(values.begin(), values.end()));
}

struct RowZero {
    int Land, Rank, PositionAndStatus;
};

void buildRows(Zimo_Handler& h, bool riskMode) {
    const int difficulty = h.selectedDifficultyDone;
    // Covers a build entered without resetScratch, so row 0 is not given an absent array.
    if (StartNewGameCountriesBuild::DataArrayEmpty.absent()) StartNewGameCountriesBuild::resetScratch();
    // Risk mode gives row 0 the common land with rank and position 0; otherwise its land is 0 and
    // both are 1.
    const RowZero zero = riskMode ? RowZero{CountryData::RiskModeLand, 0, 0} : RowZero{0, 1, 1};
    h.db->addPlayerData(std::make_shared<TblCountry>(
        0, difficulty, zero.Land, StartNewGameCountriesBuild::DataArrayEmpty, zero.Rank, 0, zero.PositionAndStatus, 0));
    for (int id : countries::all()) {
        // The result of startData is dereferenced, so outside risk mode each listed id needs a
        // start row.
        const CountryData::CountryStartData& start =
            riskMode ? CountryData::riskModeStartData() : *CountryData::startData(id);
        h.db->addPlayerData(std::make_shared<TblCountry>(id, difficulty, start.Land, startVector(start), id, 0, id,
                                                         StartNewGame::checkIfHumanPlayer(h.selectedCountryDone, id)));
    }
}

}  // namespace

void StartNewGameCountriesBuild::resetScratch() { DataArrayEmpty = freshEmptyData(); }

void StartNewGameCountriesBuild::createCountriesData(Zimo_Handler& h) { buildRows(h, false); }
void StartNewGameCountriesBuild::createRiskCountriesData(Zimo_Handler& h) { buildRows(h, true); }
