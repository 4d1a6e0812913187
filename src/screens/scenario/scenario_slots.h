#pragma once
// Saving the scenario being built into one of the account's ten slots and loading one back.
#include <optional>
#include <string>

#include "screens/scenario/scenario_slot_string.h"

class Zimo_Handler;

// The account's save slots, numbered from 1.
inline constexpr int kScenarioSaveSlots = 10;

namespace engine {
class DebugLog;
}  // namespace engine

// Writes the working fields' slot string and the name, exactly as typed, into slot 1 to 10 and
// stores the account record (adding it when the account has none). When nothing could be
// stored, the slot's set flag, name and string go back to what they held and false is returned.
bool saveScenarioToSlot(Zimo_Handler& handler, int slot, const std::string& name);

// Reads slot 1 to 10 into the working fields; any other slot reads the empty text. A string that
// fails its checks changes nothing, its fault goes to the debug log and is returned.
SlotStringFault loadScenarioFromSlot(Zimo_Handler& handler, int slot, engine::DebugLog& log);

// Slot 1 to 10's name as stored while it holds a scenario; nothing for an empty slot or another
// number.
std::optional<std::string> savedSlotName(const Zimo_Handler& handler, int slot);
// Slot 1 to 10's stored name, saved or not; the empty text for another number.
std::string storedSlotName(const Zimo_Handler& handler, int slot);

// After a save or a load: the hub's save leads back to the setup, and choosing the custom
// scenario again keeps the working data.
void keepScenarioForSetup(Zimo_Handler& handler);
