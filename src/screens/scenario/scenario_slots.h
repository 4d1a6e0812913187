#pragma once
// Saving the scenario being built into one of the account's ten slots and loading one back.
#include <string>

#include "screens/scenario/scenario_slot_string.h"

class Zimo_Handler;

// Writes the working fields' slot string and the name, exactly as typed, into slot 1 to 10 and
// stores the account record (adding it when the account has none). When nothing could be
// stored, the slot's set flag, name and string go back to what they held and false is returned.
bool saveScenarioToSlot(Zimo_Handler& handler, int slot, const std::string& name);

// Reads slot 1 to 10 into the working fields; any other slot reads the empty text. A string that
// fails its checks changes nothing and its fault is returned.
SlotStringFault loadScenarioFromSlot(Zimo_Handler& handler, int slot);
