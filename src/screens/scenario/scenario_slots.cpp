#include "screens/scenario/scenario_slots.h"

#include "state/zimo_handler.h"

bool saveScenarioToSlot(Zimo_Handler& /*handler*/, int /*slot*/, const std::string& /*name*/) { return false; }

SlotStringFault loadScenarioFromSlot(Zimo_Handler& /*handler*/, int /*slot*/) { return SlotStringFault::TooFewValues; }
