/*
 * Builds a separate TblRegion for each id in countries::all() and hands it to the Database.
 */
#include "world/create_regions_in_db.h"

#include <memory>

#include "state/countries.h"
#include "state/database.h"

namespace {
constexpr int kWholeMap = 7;
}

void CreateRegionsInDB::createRegions(Database& db) {
    for (int id : countries::all()) db.addRegionData(std::make_shared<TblRegion>(kWholeMap, id));
}
