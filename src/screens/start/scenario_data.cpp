/*
 * Empties the custom scenario's working fields by walking the family tables, whose entries hold
 * pointers to members of the handler. Fields of an alliance or relation group are cleared through
 * their table entry, the counters and editing state by name.
 */
#include "screens/start/scenario_data.h"

#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/handler/scenario_editor_fields.h"

void customScenarioReset(ScenarioEditorFields& handler) {
    for (const ScenarioAlliance& alliance : scenarioAlliances()) {
        handler.*alliance.marks = IntArray::zeros(countries::kByCountry);
        handler.*alliance.type = 0;
        handler.*alliance.members = 0;
        (handler.*alliance.name).clear();
        for (int ScenarioEditorFields::*slot : alliance.slots) handler.*slot = 0;
    }
    handler.alliancesNumber = 0;
    handler.allianceSetup = 0;
    handler.typeFlagSelect = 0;
    // Uses the function that also empties a single group, so both ways of clearing cover the same
    // fields.
    for (const ScenarioRelationGroup& group : scenarioRelationGroups()) emptyRelationGroup(handler, group);
    handler.relationsNumber = 0;
    handler.relationsSetup = 0;
    handler.relationsRedirectInformation = 0;
}

void emptyRelationGroup(ScenarioEditorFields& handler, const ScenarioRelationGroup& group) {
    handler.*group.marks = IntArray::zeros(countries::kByCountry);
    handler.*group.type = 0;
    handler.*group.target = 0;
    handler.*group.members = 0;
    (handler.*group.text).clear();
    for (int ScenarioEditorFields::*slot : group.slots) handler.*slot = 0;
}
