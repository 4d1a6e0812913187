#pragma once
// Every working field of the custom scenario at one moment, marks included (an absent mark array
// as an empty list), for tests that an action left the scenario as it was.
#include <string>
#include <vector>

#include "state/custom_scenario_families.h"
#include "state/zimo_handler.h"

struct ScenarioSnapshot {
    std::vector<int> numbers;
    std::vector<std::string> texts;
    std::vector<std::vector<int>> marks;

    friend bool operator==(const ScenarioSnapshot&, const ScenarioSnapshot&) = default;
};

inline ScenarioSnapshot snapshotOf(const Zimo_Handler& h) {
    ScenarioSnapshot s;
    s.numbers = {h.alliancesNumber, h.allianceSetup,  h.redirectInformation,         h.typeFlagSelect,
                 h.relationsNumber, h.relationsSetup, h.relationsRedirectInformation};
    for (const ScenarioAlliance& a : scenarioAlliances()) {
        s.numbers.push_back(h.*a.type);
        s.numbers.push_back(h.*a.members);
        for (int Zimo_Handler::*slot : a.slots) s.numbers.push_back(h.*slot);
        s.texts.push_back(h.*a.name);
        s.marks.push_back((h.*a.marks).toVector());
    }
    for (const ScenarioRelationGroup& g : scenarioRelationGroups()) {
        s.numbers.push_back(h.*g.type);
        s.numbers.push_back(h.*g.target);
        s.numbers.push_back(h.*g.members);
        for (int Zimo_Handler::*slot : g.slots) s.numbers.push_back(h.*slot);
        s.texts.push_back(h.*g.text);
        s.marks.push_back((h.*g.marks).toVector());
    }
    return s;
}
