#include "screens/scenario/scenario_slot_string.h"

#include "state/zimo_handler.h"

std::string writeScenarioSlotString(const Zimo_Handler& /*handler*/) { return {}; }

std::string_view slotStringFaultName(SlotStringFault fault) {
    switch (fault) {
        case SlotStringFault::None: return "none";
        case SlotStringFault::TooFewValues: return "fewer than 312 values";
        case SlotStringFault::NotAWholeNumber: return "a number that is not a whole 32-bit decimal";
        case SlotStringFault::MemberOutOfRange: return "a member slot outside 0 to 17";
    }
    return "unknown";
}

SlotStringFault readScenarioSlotString(Zimo_Handler& /*handler*/, std::string_view /*text*/) {
    return SlotStringFault::TooFewValues;
}
