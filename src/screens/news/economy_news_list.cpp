/*
 * Turns the filter held in the handler into database queries, and the items found into records for
 * the rows. The indicator only counts, while economyNewsRecords picks a branch by the filter and
 * passes each item it keeps to recordOf. Neither function changes the handler.
 */
#include "screens/news/economy_news_list.h"

#include "news/news.h"
#include "rules/economy/economy.h"
#include "screens/rows/row_fill.h"
#include "screens/shared/region_filter.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "world/map.h"

namespace {

using rowfill::shown;

// The mode alone is not enough: without a positive country id this is false, and
// economyNewsRecords goes on to its region test.
bool oneCountryChosen(const Zimo_Handler& h) {
    return h.selectedRegionDone == RegionCode::OneCountry && h.DCountryID > 0;
}

// The caller passes the name with or without its leading blank, as the two lists differ in that;
// the news text gets its blank here, before shown() prepares it.
GameNewsEconomyData recordOf(const TblEconomyNews& item, const std::string& countryName) {
    return {Map::CountryLeaderImageSprite(item.EconomyPlayerID), shown(countryName),
            Economy::economyNewsTypeImageSprite(item.EconomyType, item.EconomyUnitType),
            shown(" " + News::EconomyNewsText(item.EconomyType, item.EconomyUnitType, item.EconomyUnitsBought,
                                              item.EconomySupplier, item.EconomyPlayerID))};
}

}  // namespace

int economyNewsIndicator(const Zimo_Handler& h, Database& db) {
    if (h.selectedRegionDone == RegionCode::OneCountry)
        return h.DCountryID > 0 ? db.countEconomyNewsByCountryID(h.DCountryID) : 0;
    return db.countEconomyNews();
}

std::vector<GameNewsEconomyData> economyNewsRecords(const Zimo_Handler& h, Database& db) {
    std::vector<GameNewsEconomyData> records;
    if (oneCountryChosen(h)) {
        // Looked up once, since all these items belong to the same country.
        const std::string name = Map::CountryText(h.DCountryID);
        for (const auto& item : db.getEconomyNewsByCountryID(h.DCountryID)) records.push_back(recordOf(*item, name));
        return records;
    }
    if (h.selectedRegionDone <= 0) return records;
    for (const auto& item : db.getEconomyNews()) {
        // The player's own items drop out first, which also spares them the region query below.
        if (item->EconomyPlayerID == h.PlayerIDX) continue;
        // A count of 0 means the item's country is not in the chosen region.
        if (db.countRegionCountries(h.selectedRegionDone, item->EconomyPlayerID) == 0) continue;
        records.push_back(recordOf(*item, " " + Map::CountryText(item->EconomyPlayerID)));
    }
    return records;
}
