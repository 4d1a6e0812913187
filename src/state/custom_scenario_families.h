#pragma once
// The numbered families of the custom scenario's working fields: alliances 1 to 5 and relation
// groups 1 to 10, each reached by member pointers into the handler's editor fields, so that the
// editor screens, the slot string and the new-game builder read and write one map of them. The membership marks
// (by country id: the id while a member, else 0) do not exist until the first scenario reset, so
// they are read and written only through the checked accessors below.
#include <array>
#include <string>
#include <vector>

#include "state/shared_array.h"

struct ScenarioEditorFields;

inline constexpr int kScenarioAlliances = 5;  // alliances a scenario can set up
inline constexpr int kScenarioGroups = 10;    // relation groups a scenario can set up
inline constexpr int kAllianceSlots = 30;     // member slots per alliance
inline constexpr int kGroupSlots = 10;        // member slots per relation group

struct ScenarioAlliance {
    int ScenarioEditorFields::*type;
    int ScenarioEditorFields::*members;
    std::string ScenarioEditorFields::*name;
    IntArray ScenarioEditorFields::*marks;
    // The member names the editor hub lists; never stored.
    std::vector<std::string> ScenarioEditorFields::*shownMembers;
    std::array<int ScenarioEditorFields::*, kAllianceSlots> slots;
};

struct ScenarioRelationGroup {
    int ScenarioEditorFields::*type;
    int ScenarioEditorFields::*target;
    int ScenarioEditorFields::*members;
    std::string ScenarioEditorFields::*text;
    IntArray ScenarioEditorFields::*marks;
    std::vector<std::string> ScenarioEditorFields::*shownMembers;
    std::array<int ScenarioEditorFields::*, kGroupSlots> slots;
};

// Alliances 1 to 5 and groups 1 to 10, in order.
const std::array<ScenarioAlliance, kScenarioAlliances>& scenarioAlliances();
const std::array<ScenarioRelationGroup, kScenarioGroups>& scenarioRelationGroups();

// A country's mark: 0 for an absent array and for anything but a country id.
int scenarioMark(const IntArray& marks, int country);
// Sets a country's mark, making the array of zeros first when it is absent; anything but a
// country id is ignored.
void setScenarioMark(IntArray& marks, int country, int value);
