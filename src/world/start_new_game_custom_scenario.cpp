/*
 * Overwrites relation levels pair by pair from the scenario settings in h. Both passes walk tables
 * of member pointers, so one loop reads every slot's fields out of h, and membersOf turns a slot's
 * marks into country ids. The relation rows have to exist before apply runs.
 */
#include "world/start_new_game_custom_scenario.h"

#include <vector>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"
#include "world/relation_pair.h"

namespace {

constexpr int kAlliedType = 1;
constexpr int kBestShortOfAlliance = 9;
constexpr int kLowestLevel = 1, kHighestLevel = 10;

// The countries a member array marks (an entry holds the country's id, 0 for no member).
std::vector<int> membersOf(const IntArray& marks) {
    std::vector<int> members;
    for (int c = countries::kFirstCountry; c <= countries::kLastCountry; ++c) {
        // A mark counts only if it equals the country's own id: for country 5, a mark of 5 is a
        // member and 1 is not.
        if (scenarioMark(marks, c) == c) members.push_back(c);
    }
    return members;
}

}  // namespace

void StartNewGameCustomScenario::apply(Zimo_Handler& h) {
    if (h.alliancesNumber > 0) {
        for (const ScenarioAlliance& a : scenarioAlliances()) {
            if (h.*a.members <= 0) continue;
            const int level = h.*a.type == kAlliedType ? RelationEntry::Allied : kBestShortOfAlliance;
            const std::vector<int> members = membersOf(h.*a.marks);
            for (int c : members) {
                for (int e : members) {
                    // Members 2, 5 and 9 give six calls, each pair reached from both sides with
                    // the same level.
                    if (c != e) world::setRelationPair(h, c, e, level);
                }
            }
        }
    }
    if (h.relationsNumber > 0) {
        for (const ScenarioRelationGroup& g : scenarioRelationGroups()) {
            const int target = h.*g.target;
            const int type = h.*g.type;
            if (h.*g.members <= 0 || target <= 0) continue;
            // Only the levels of the relation model; a type of 0 would write a level that isn't one.
            if (type < kLowestLevel || type > kHighestLevel) continue;
            for (int e : membersOf(h.*g.marks)) {
                // A target marked in its own group gets no relation with itself.
                if (e != target) world::setRelationPair(h, e, target, type);
            }
        }
    }
}
