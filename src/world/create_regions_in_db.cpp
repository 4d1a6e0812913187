#include "world/create_regions_in_db.h"

#include <memory>

#include "state/database.h"
#include "state/zimo_handler.h"

namespace {
constexpr int kWholeMap = 7;
}

void CreateRegionsInDB::createRegions() {
    for (int id = 1; id <= 17; ++id)
        Zimo_Handler::Instance->db->addRegionData(std::make_shared<TblRegion>(kWholeMap, id));
}
