/*
 * Adds and removes member countries in the scenario's alliances and relation groups. Both families
 * are described by tables of member pointers, so one add routine and one remove routine serve them
 * both. The public functions turn a number counted from 1 into a table entry, and a number outside
 * the table becomes null, which ends the edit without a change. Slots, member count and marks
 * describe the same membership and have to change together.
 */
#include "screens/scenario/scenario_edits.h"

#include <span>

#include "screens/start/scenario_data.h"
#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/handler/scenario_editor_fields.h"

namespace {

using Slots = std::span<int ScenarioEditorFields::*const>;

// The mark answers "already a member?" without a search of the slots. With slots 3, 0, 5 and a
// count of 2, adding 7 gives 3, 7, 5 and a count of 3.
bool addMember(ScenarioEditorFields& h, int& count, IntArray& marks, Slots slots, int country) {
    if (!countries::isCountry(country) || scenarioMark(marks, country) != 0) return false;
    if (count >= static_cast<int>(slots.size())) return false;
    for (int ScenarioEditorFields::*slot : slots) {
        if (h.*slot != 0) continue;
        h.*slot = country;
        setScenarioMark(marks, country, country);
        ++count;
        return true;
    }
    return false;
}

bool removeMember(ScenarioEditorFields& h, int& count, IntArray& marks, Slots slots, int slot) {
    if (slot < 1 || slot > static_cast<int>(slots.size())) return false;
    // A reference to the field itself, so the country must be used to clear its mark before the
    // slot is set to 0; the other way round, the mark to clear would be lost.
    int& held = h.*slots[static_cast<std::size_t>(slot - 1)];
    if (held == 0) return false;
    --count;
    setScenarioMark(marks, held, 0);
    held = 0;
    return true;
}

const ScenarioAlliance* allianceOf(int alliance) {
    if (alliance < 1 || alliance > kScenarioAlliances) return nullptr;
    return &scenarioAlliances()[static_cast<std::size_t>(alliance - 1)];
}

const ScenarioRelationGroup* groupOf(int group) {
    if (group < 1 || group > kScenarioGroups) return nullptr;
    return &scenarioRelationGroups()[static_cast<std::size_t>(group - 1)];
}

}  // namespace

bool addAllianceMember(ScenarioEditorFields& h, int alliance, int country) {
    const ScenarioAlliance* a = allianceOf(alliance);
    // The null test comes first because the remaining arguments read through the table entry.
    return a && addMember(h, h.*a->members, h.*a->marks, a->slots, country);
}

bool removeAllianceMember(ScenarioEditorFields& h, int alliance, int slot) {
    const ScenarioAlliance* a = allianceOf(alliance);
    return a && removeMember(h, h.*a->members, h.*a->marks, a->slots, slot);
}

bool addGroupMember(ScenarioEditorFields& h, int group, int country) {
    const ScenarioRelationGroup* g = groupOf(group);
    return g && addMember(h, h.*g->members, h.*g->marks, g->slots, country);
}

bool removeGroupMember(ScenarioEditorFields& h, int group, int slot) {
    const ScenarioRelationGroup* g = groupOf(group);
    return g && removeMember(h, h.*g->members, h.*g->marks, g->slots, slot);
}

void resetGroup(ScenarioEditorFields& h, int group) {
    const ScenarioRelationGroup* g = groupOf(group);
    if (g) emptyRelationGroup(h, *g);
}

void setGroupTarget(ScenarioEditorFields& h, int group, int country) {
    if (const ScenarioRelationGroup* g = groupOf(group)) h.*g->target = country;
}
