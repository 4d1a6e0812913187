/*
 * Turns a region menu choice into the handler's filter fields and works out which list to show
 * afterwards. The menu takes its entries from the table, offersDiplomacyFilters tells whether the
 * last three belong on it, writeRegionChoice stores the chosen code, and regionMenuReturn picks
 * the list from the screen numbers.
 */
#include "screens/shared/region_filter.h"

#include <optional>

#include "state/zimo_handler.h"

namespace {

using L = LanguageData;
namespace N = FilteredListNumber;

// Two numbers, 4 and 41, lead to the diplomacy list; an unknown number gives no list, so the
// caller can try another source.
std::optional<FilteredList> listOfNumber(int number) {
    switch (number) {
        case N::EconomyNews: return FilteredList::EconomyNews;
        case N::RelationsNews: return FilteredList::RelationsNews;
        case N::Economy: return FilteredList::Economy;
        case N::Diplomacy:
        case N::DiplomacyResult: return FilteredList::Diplomacy;
        default: return std::nullopt;
    }
}

}  // namespace

const std::array<RegionMenuEntry, 10>& regionMenuEntries() {
    static constexpr std::array<RegionMenuEntry, 10> entries{{
        {"northAmerica", &L::_GAMENEW9, RegionCode::NorthAmerica, true, false},
        {"southAmerica", &L::_GAMENEW10, RegionCode::SouthAmerica, true, false},
        {"europe", &L::_united_nations_3, RegionCode::Europe, true, false},
        {"asia", &L::_united_nations_4, RegionCode::Asia, true, false},
        {"africa", &L::_united_nations_6, RegionCode::Africa, true, false},
        {"oceania", &L::_GAMENEW11, RegionCode::Oceania, true, false},
        {"All", &L::_MULTIPL199, RegionCode::EveryCountry, false, false},
        {"showalliance", &L::_GAMEDETX898, RegionMenuCode::Allies, false, true},
        {"showwars", &L::_GAMEDETX899, RegionMenuCode::Wars, false, true},
        {"showstatus", &L::_GAMEDETX900, RegionMenuCode::AllRelations, false, true},
    }};
    return entries;
}

bool offersDiplomacyFilters(const Zimo_Handler& handler) {
    const int n = handler.showScreenNumber;
    return n != N::Economy && n != N::EconomyNews && n != N::RelationsNews;
}

void writeRegionChoice(Zimo_Handler& handler, int code) {
    auto diplomacyFilter = [&handler](int show) {
        handler.selectedRegionDone = RegionCode::EveryCountry;
        handler.diplomacyTypeShow = show;
        handler.diplomacyCountryID = handler.PlayerIDX;
    };
    // Menu code 8 means allies here, although 8 as a stored region means one country. It must be
    // translated before the default case: 8 stores region 7 with the allies filter, while 3 is
    // stored as it is and leaves the diplomacy fields untouched.
    switch (code) {
        case RegionMenuCode::Allies: diplomacyFilter(DiplomacyShow::AlliesOnly); break;
        case RegionMenuCode::Wars: diplomacyFilter(DiplomacyShow::WarsOnly); break;
        case RegionMenuCode::AllRelations: diplomacyFilter(DiplomacyShow::EveryRelation); break;
        default: handler.selectedRegionDone = code; break;
    }
}

FilteredList regionMenuReturn(const Zimo_Handler& handler, bool consultVerifyScreen) {
    // showScreenNumber wins whenever it names a list, so 41 gives the diplomacy list here but the
    // main screen when it stands only in VerifyScreen.
    if (auto list = listOfNumber(handler.showScreenNumber)) return *list;
    if (consultVerifyScreen) {
        // The diplomacy result (41) is not one of the lists VerifyScreen remembers.
        if (handler.VerifyScreen != N::DiplomacyResult)
            if (auto list = listOfNumber(handler.VerifyScreen)) return *list;
    }
    return FilteredList::MainScreen;
}
