#pragma once
// Scenarios to write and read: one with every field set to its own value, and a look at the
// working data that tells whether anything changed.
#include <string>
#include <vector>

#include "screens/scenario/scenario_slot_string.h"
#include "screens/start/scenario_data.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"

namespace scenario_test {

// Every field of the slot string set to a value of its range that its neighbours do not share;
// the names in several scripts. Marks are left as they were.
inline void fillEveryField(Zimo_Handler& h) {
    const std::vector<std::string> names{"Northern League of the Sea", "حلف الشمال", "东方联盟", "Северный союз",
                                         "🌍 Earth 🚀"};
    h.alliancesNumber = 4;
    h.allianceSetup = 3;
    h.redirectInformation = 2;
    h.typeFlagSelect = 3;
    h.relationsNumber = 9;
    h.relationsSetup = 7;
    h.relationsRedirectInformation = -5;
    int k = 0;
    for (const ScenarioAlliance& a : scenarioAlliances()) {
        h.*a.type = k % 3;
        h.*a.members = 30 - k;
        h.*a.name = names[static_cast<std::size_t>(k)];
        for (std::size_t n = 0; n < a.slots.size(); ++n) h.*a.slots[n] = static_cast<int>((k * 5 + n) % 18);
        ++k;
    }
    int g = 0;
    for (const ScenarioRelationGroup& group : scenarioRelationGroups()) {
        h.*group.type = g + 1;
        h.*group.target = 17 - g;
        h.*group.members = 10 - g;
        h.*group.text = g % 2 == 0 ? std::string() : "group " + std::to_string(g + 1);
        for (std::size_t n = 0; n < group.slots.size(); ++n)
            h.*group.slots[n] = static_cast<int>((g * 3 + n * 2 + 1) % 18);
        ++g;
    }
}

// The marks of every alliance and group: absent, or their entries.
struct MarksLook {
    bool absent;
    std::vector<int> entries;
    friend bool operator==(const MarksLook&, const MarksLook&) = default;
};

inline std::vector<MarksLook> marksOf(const Zimo_Handler& h) {
    std::vector<MarksLook> out;
    for (const ScenarioAlliance& a : scenarioAlliances())
        out.push_back({(h.*a.marks).absent(), (h.*a.marks).toVector()});
    for (const ScenarioRelationGroup& g : scenarioRelationGroups())
        out.push_back({(h.*g.marks).absent(), (h.*g.marks).toVector()});
    return out;
}

// The marks a family should hold for its slots: the id at each member's index.
template <class Family>
std::vector<int> marksFromSlots(const Zimo_Handler& h, const Family& family) {
    std::vector<int> marks(18, 0);
    for (int Zimo_Handler::*slot : family.slots) marks[static_cast<std::size_t>(h.*slot)] = h.*slot;
    return marks;
}

}  // namespace scenario_test
