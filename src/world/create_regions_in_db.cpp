#include "world/create_regions_in_db.h"

#include <memory>

#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {
constexpr int kWholeMap = 7;
}

void CreateRegionsInDB::createRegions() {
    for (int id : countries::all())
        Zimo_Handler::Instance->db->addRegionData(std::make_shared<TblRegion>(kWholeMap, id));
}
