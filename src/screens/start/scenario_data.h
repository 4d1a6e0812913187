#pragma once
// The custom scenario being built in the setup: the handler's working fields of the five
// alliances and ten relation groups, by number, and the reset that gives them their first
// values. The scenario menu resets them when the custom scenario is chosen anew; the editor's
// load resets them before it reads a saved slot.
#include "state/custom_scenario_families.h"

struct ScenarioEditorFields;

// Every alliance and group empty, with new mark arrays of zeros, and nothing being edited. The
// help card's return, the member lists the editor hub shows, the editor's markers, the save
// slots and the chosen scenario are left as they are.
void customScenarioReset(ScenarioEditorFields& handler);
// One relation group back to nothing: no type, target, text, members or marks.
void emptyRelationGroup(ScenarioEditorFields& handler, const ScenarioRelationGroup& group);
