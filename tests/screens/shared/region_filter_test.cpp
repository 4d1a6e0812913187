// What the region menu writes for each of its entries and which list it returns to.
#include <gtest/gtest.h>

#include "screens/shared/region_filter.h"
#include "state/zimo_handler.h"

namespace {

namespace N = FilteredListNumber;

TEST(RegionFilter, OnlyTheEveryCountryEntryAndTheDiplomacyFiltersAreOffered) {
    // Collects the codes in menu order, and the vector comparison then checks that order as well
    // as the members.
    std::vector<int> offered;
    for (const RegionMenuEntry& entry : regionMenuEntries())
        if (!entry.singleRegion) offered.push_back(entry.code);
    EXPECT_EQ(offered, (std::vector<int>{RegionCode::EveryCountry, RegionMenuCode::Allies, RegionMenuCode::Wars,
                                         RegionMenuCode::AllRelations}));
    // Ties the flag to the numbering: codes from Allies upwards are diplomacy filters and lower
    // ones are not. A new plain region numbered above Allies would break this.
    for (const RegionMenuEntry& entry : regionMenuEntries())
        EXPECT_EQ(entry.diplomacyOnly, entry.code >= RegionMenuCode::Allies) << entry.name;
}

TEST(RegionFilter, TheDiplomacyFiltersAreLeftOutOnTheEconomyAndNewsLists) {
    struct Case {
        int screenNumber;
        bool offered;
    };
    // Screen 1 is none of the named lists and still offers the filters, so they are hidden by
    // naming the economy and news lists, not shown by naming the diplomacy ones.
    for (Case c : {Case{N::Diplomacy, true}, Case{N::DiplomacyResult, true}, Case{N::Economy, false},
                   Case{N::EconomyNews, false}, Case{N::RelationsNews, false}, Case{1, true}}) {
        Zimo_Handler handler;
        handler.showScreenNumber = c.screenNumber;
        EXPECT_EQ(offersDiplomacyFilters(handler), c.offered) << c.screenNumber;
    }
}

// A region entry changes the region alone: Africa gives 5 and leaves the earlier 2 and 3 in the
// other fields. A diplomacy filter writes three fields: region 7, its own show value and the
// player's country, 5. The Wars row starts with WarsOnly already set, so there the region and the
// country show that the choice was written.
TEST(RegionFilter, EachEntryWritesItsFilter) {
    struct Case {
        int code, region, show, country;
    };
    // Before each choice: region 3, the war filter seen from Iran; the player is Syria (5).
    for (Case c : {Case{RegionCode::EveryCountry, 7, 2, 3}, Case{RegionCode::Africa, 5, 2, 3},
                   Case{RegionMenuCode::Allies, 7, DiplomacyShow::AlliesOnly, 5},
                   Case{RegionMenuCode::Wars, 7, DiplomacyShow::WarsOnly, 5},
                   Case{RegionMenuCode::AllRelations, 7, DiplomacyShow::EveryRelation, 5}}) {
        SCOPED_TRACE(c.code);
        Zimo_Handler handler;
        handler.PlayerIDX = 5;
        handler.selectedRegionDone = 3;
        handler.diplomacyTypeShow = DiplomacyShow::WarsOnly;
        handler.diplomacyCountryID = 3;
        writeRegionChoice(handler, c.code);
        EXPECT_EQ(handler.selectedRegionDone, c.region);
        EXPECT_EQ(handler.diplomacyTypeShow, c.show);
        EXPECT_EQ(handler.diplomacyCountryID, c.country);
    }
}

// A list named by showScreenNumber wins, whatever VerifyScreen holds or the flag says.
// VerifyScreen counts only when the screen number names no list and the flag is true.
// DiplomacyResult leads to the diplomacy list as a screen number, but to the main screen as the
// last list.
TEST(RegionFilter, TheMenuReturnsByScreenNumberThenByTheLastListThenToTheMainScreen) {
    using F = FilteredList;
    struct Case {
        int screenNumber, verifyScreen;
        F withVerify, withoutVerify;
    };
    for (Case c : {
             Case{N::EconomyNews, N::Diplomacy, F::EconomyNews, F::EconomyNews},
             Case{N::RelationsNews, 0, F::RelationsNews, F::RelationsNews},
             Case{N::Economy, 0, F::Economy, F::Economy},
             Case{N::Diplomacy, N::Economy, F::Diplomacy, F::Diplomacy},
             Case{N::DiplomacyResult, 0, F::Diplomacy, F::Diplomacy},
             Case{1, N::RelationsNews, F::RelationsNews, F::MainScreen},
             Case{1, N::EconomyNews, F::EconomyNews, F::MainScreen},
             Case{1, N::Economy, F::Economy, F::MainScreen},
             Case{1, N::Diplomacy, F::Diplomacy, F::MainScreen},
             Case{1, N::DiplomacyResult, F::MainScreen, F::MainScreen},
             Case{1, 1, F::MainScreen, F::MainScreen},
         }) {
        // Folds both inputs into one number for the failure message: screen 1 with last list 1
        // prints 101.
        SCOPED_TRACE(c.screenNumber * 100 + c.verifyScreen);
        Zimo_Handler handler;
        handler.showScreenNumber = c.screenNumber;
        handler.VerifyScreen = c.verifyScreen;
        EXPECT_EQ(regionMenuReturn(handler, true), c.withVerify);
        EXPECT_EQ(regionMenuReturn(handler, false), c.withoutVerify);
    }
}

}  // namespace
