#include "screens/start/scenario_data.h"

#include "state/countries.h"
#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"

void customScenarioReset(Zimo_Handler& handler) {
    for (const ScenarioAlliance& alliance : scenarioAlliances()) {
        handler.*alliance.marks = IntArray::zeros(countries::kByCountry);
        handler.*alliance.type = 0;
        handler.*alliance.members = 0;
        (handler.*alliance.name).clear();
        for (int Zimo_Handler::*slot : alliance.slots) handler.*slot = 0;
    }
    handler.alliancesNumber = 0;
    handler.allianceSetup = 0;
    handler.typeFlagSelect = 0;
    for (const ScenarioRelationGroup& group : scenarioRelationGroups()) emptyRelationGroup(handler, group);
    handler.relationsNumber = 0;
    handler.relationsSetup = 0;
    handler.relationsRedirectInformation = 0;
}

void emptyRelationGroup(Zimo_Handler& handler, const ScenarioRelationGroup& group) {
    handler.*group.marks = IntArray::zeros(countries::kByCountry);
    handler.*group.type = 0;
    handler.*group.target = 0;
    handler.*group.members = 0;
    (handler.*group.text).clear();
    for (int Zimo_Handler::*slot : group.slots) handler.*slot = 0;
}
