// What the economy news page reads of the store: its news indicator by filter, which applies no
// region and keeps the player's own items, and the rows of a region with members or without.
#include "screens/news/economy_news_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/shared/region_filter.h"
#include "state/codes/economy_news.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "world/map.h"

namespace {

constexpr int kPlayer = countries::Syria;

class EconomyNewsList : public StateFixture {
protected:
    EconomyNewsList() {
        handler.PlayerIDX = kPlayer;
        for (int c : countries::all()) db.addRegionData(std::make_shared<TblRegion>(RegionCode::EveryCountry, c));
        // Ids as the turn leaves them: a gap where an item was taken out.
        int id = 0;
        for (int c : {countries::Iraq, kPlayer, countries::Egypt, countries::Iraq}) {
            id += 2;
            db.addEconomyNews(
                std::make_shared<TblEconomyNews>(id, c, EconomyNewsKind::MilitaryTechnology, 1, 10, 1, c, 1));
        }
    }
    std::vector<std::string> namesListed() {
        std::vector<std::string> names;
        for (const GameNewsEconomyData& r : economyNewsRecords(handler, db)) names.push_back(r.CountryName);
        return names;
    }
};

TEST_F(EconomyNewsList, TheIndicatorCountsByFilterOnly) {
    struct Case {
        const char* name;
        int region, country, indicator;
    };
    for (const Case& c : {Case{"every country: the highest id", RegionCode::EveryCountry, 0, 8},
                          Case{"a region without members", RegionCode::Asia, 0, 8}, Case{"no region", 0, 0, 8},
                          Case{"one country", RegionCode::OneCountry, countries::Iraq, 2},
                          Case{"the player's own", RegionCode::OneCountry, kPlayer, 1},
                          Case{"one country not chosen", RegionCode::OneCountry, 0, 0}}) {
        SCOPED_TRACE(c.name);
        handler.selectedRegionDone = c.region;
        handler.DCountryID = c.country;
        EXPECT_EQ(economyNewsIndicator(handler, db), c.indicator);
    }
}

TEST_F(EconomyNewsList, ARegionListsItsOtherMembersByCountry) {
    const std::string egypt = " " + Map::CountryText(countries::Egypt), iraq = " " + Map::CountryText(countries::Iraq);
    handler.selectedRegionDone = RegionCode::EveryCountry;
    EXPECT_EQ(namesListed(), (std::vector<std::string>{egypt, iraq, iraq}));
    handler.selectedRegionDone = RegionCode::Asia;
    EXPECT_TRUE(namesListed().empty());
    handler.selectedRegionDone = RegionCode::OneCountry;
    handler.DCountryID = 0;
    EXPECT_TRUE(namesListed().empty()) << "one country, none chosen";
}

}  // namespace
