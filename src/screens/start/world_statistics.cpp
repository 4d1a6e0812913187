/*
 * Collects the base figures of the countries into records, walking the identifiers upwards so that
 * a record's index is its identifier less kFirstCountry.
 */
#include "screens/start/world_statistics.h"

#include "state/countries.h"
#include "text/language.h"
#include "world/map.h"

std::vector<WorldMilitaryPowerData> worldMilitaryPowerRecords() {
    std::vector<WorldMilitaryPowerData> rows;
    rows.reserve(countries::kCountryCount);
    for (int k = countries::kFirstCountry; k <= countries::kLastCountry; ++k) {
        // The values are passed by position, so their order here must follow the constructor of
        // WorldMilitaryPowerData.
        rows.emplace_back(Map::CountryImageSprite(k),
                          Language::checkLanguageDirection(Language::GlobalLanguageVariable, " " + Map::CountryText(k)),
                          Map::CountryBaseTroops(k), Map::CountryBaseReserves(k), Map::CountryBaseAPCs(k),
                          Map::CountryBaseTanks(k), Map::CountryBaseArtillery(k), Map::CountryBaseAntiAir(k),
                          Map::CountryBaseHelicopters(k), Map::CountryBaseJets(k), Map::CountryBaseShips(k),
                          Map::CountryBaseSubmarines(k), Map::CountryBaseBallisticMissiles(k));
    }
    return rows;
}
