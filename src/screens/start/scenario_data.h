#pragma once
// The custom scenario being built in the setup: the handler's working fields of the five
// alliances and ten relation groups, by number, and the reset that gives them their first
// values. The scenario menu resets them when the custom scenario is chosen anew; the editor's
// load resets them before it reads a saved slot.
#include <array>
#include <string>

#include "state/shared_array.h"

class Zimo_Handler;

inline constexpr int kAllianceSlots = 30;  // members per alliance
inline constexpr int kGroupSlots = 10;     // members per relation group

struct ScenarioAlliance {
    int Zimo_Handler::*type;
    int Zimo_Handler::*members;
    std::string Zimo_Handler::*name;
    IntArray Zimo_Handler::*marks;  // by country id: the id while a member, else 0
    std::array<int Zimo_Handler::*, kAllianceSlots> slots;
};

struct ScenarioRelationGroup {
    int Zimo_Handler::*type;
    int Zimo_Handler::*target;
    int Zimo_Handler::*members;
    std::string Zimo_Handler::*text;
    IntArray Zimo_Handler::*marks;
    std::array<int Zimo_Handler::*, kGroupSlots> slots;
};

// Alliances 1 to 5 and groups 1 to 10, in order.
const std::array<ScenarioAlliance, 5>& scenarioAlliances();
const std::array<ScenarioRelationGroup, 10>& scenarioRelationGroups();

// Every alliance and group empty, with new mark arrays of zeros, and nothing being edited. The
// help card's return, the member lists the editor hub shows, the editor's markers, the save
// slots and the chosen scenario are left as they are.
void customScenarioReset(Zimo_Handler& handler);
