#include "world/start_new_game_custom_scenario.h"

#include <array>
#include <vector>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/relation_pair.h"

namespace {

constexpr int kAlliedType = 1;
constexpr int kBestShortOfAlliance = 9;
constexpr int kLowestLevel = 1, kHighestLevel = 10;

struct Alliance {
    int Zimo_Handler::*type;
    int Zimo_Handler::*members;
    IntArray Zimo_Handler::*selected;
};

struct RelationGroup {
    int Zimo_Handler::*type;
    int Zimo_Handler::*target;
    int Zimo_Handler::*total;
    IntArray Zimo_Handler::*selected;
};

const std::array<Alliance, 5> kAlliances{{
    {&Zimo_Handler::allianceType1, &Zimo_Handler::allianceMembers1, &Zimo_Handler::selectedCountriesAlliance1},
    {&Zimo_Handler::allianceType2, &Zimo_Handler::allianceMembers2, &Zimo_Handler::selectedCountriesAlliance2},
    {&Zimo_Handler::allianceType3, &Zimo_Handler::allianceMembers3, &Zimo_Handler::selectedCountriesAlliance3},
    {&Zimo_Handler::allianceType4, &Zimo_Handler::allianceMembers4, &Zimo_Handler::selectedCountriesAlliance4},
    {&Zimo_Handler::allianceType5, &Zimo_Handler::allianceMembers5, &Zimo_Handler::selectedCountriesAlliance5},
}};

const std::array<RelationGroup, 10> kGroups{{
    {&Zimo_Handler::relationsType1, &Zimo_Handler::relationsTarget1, &Zimo_Handler::totalCountries1,
     &Zimo_Handler::selectedCountriesRelations1},
    {&Zimo_Handler::relationsType2, &Zimo_Handler::relationsTarget2, &Zimo_Handler::totalCountries2,
     &Zimo_Handler::selectedCountriesRelations2},
    {&Zimo_Handler::relationsType3, &Zimo_Handler::relationsTarget3, &Zimo_Handler::totalCountries3,
     &Zimo_Handler::selectedCountriesRelations3},
    {&Zimo_Handler::relationsType4, &Zimo_Handler::relationsTarget4, &Zimo_Handler::totalCountries4,
     &Zimo_Handler::selectedCountriesRelations4},
    {&Zimo_Handler::relationsType5, &Zimo_Handler::relationsTarget5, &Zimo_Handler::totalCountries5,
     &Zimo_Handler::selectedCountriesRelations5},
    {&Zimo_Handler::relationsType6, &Zimo_Handler::relationsTarget6, &Zimo_Handler::totalCountries6,
     &Zimo_Handler::selectedCountriesRelations6},
    {&Zimo_Handler::relationsType7, &Zimo_Handler::relationsTarget7, &Zimo_Handler::totalCountries7,
     &Zimo_Handler::selectedCountriesRelations7},
    {&Zimo_Handler::relationsType8, &Zimo_Handler::relationsTarget8, &Zimo_Handler::totalCountries8,
     &Zimo_Handler::selectedCountriesRelations8},
    {&Zimo_Handler::relationsType9, &Zimo_Handler::relationsTarget9, &Zimo_Handler::totalCountries9,
     &Zimo_Handler::selectedCountriesRelations9},
    {&Zimo_Handler::relationsType10, &Zimo_Handler::relationsTarget10, &Zimo_Handler::totalCountries10,
     &Zimo_Handler::selectedCountriesRelations10},
}};

// The countries a member array marks (an entry holds the country's id, 0 for no member).
std::vector<int> membersOf(const IntArray& marks) {
    std::vector<int> members;
    for (int value : marks) {
        if (countries::isCountry(value)) members.push_back(value);
    }
    return members;
}

}  // namespace

void StartNewGameCustomScenario::apply() {
    Zimo_Handler& h = *Zimo_Handler::Instance;
    if (h.alliancesNumber > 0) {
        for (const Alliance& a : kAlliances) {
            if (h.*a.members <= 0) continue;
            const int level = h.*a.type == kAlliedType ? RelationEntry::Allied : kBestShortOfAlliance;
            const std::vector<int> members = membersOf(h.*a.selected);
            for (int c : members) {
                for (int e : members) {
                    if (c != e) world::setRelationPair(h, c, e, level);
                }
            }
        }
    }
    if (h.relationsNumber > 0) {
        for (const RelationGroup& g : kGroups) {
            const int target = h.*g.target;
            const int type = h.*g.type;
            if (h.*g.total <= 0 || target <= 0) continue;
            // Only the levels of the relation model; a type of 0 would write a level that isn't one.
            if (type < kLowestLevel || type > kHighestLevel) continue;
            for (int e : membersOf(h.*g.selected)) {
                if (e != target) world::setRelationPair(h, e, target, type);
            }
        }
    }
}
