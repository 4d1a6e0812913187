/*
 * Moves the scenario being built between the working fields and the account's save slots, each a
 * set flag, a name and a slot string held in the handler. Saving fills the slot in the handler
 * first and then stores the whole record, so a failed store has to be undone in the handler too.
 * Loading hands the stored string to the slot string reader and logs any fault. A slot number out
 * of range gives null fields, which each function tests before use.
 */
#include "screens/scenario/scenario_slots.h"

#include "engine/services/debug_log.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

// Slot 1 to 10's fields in the handler; null for any other number.
const Zimo_Handler::CustomScenarioSlot* slotFields(int slot) {
    const auto& slots = Zimo_Handler::customScenarioSlots();
    if (slot < 1 || slot > static_cast<int>(slots.size())) return nullptr;
    return &slots[static_cast<std::size_t>(slot - 1)];
}

// A slot's three values by copy, so that they can be put back after a failed save.
struct SlotContent {
    int saveSet = 0;
    std::string saveName;
    std::string saveData;
};

SlotContent contentOf(const Zimo_Handler& handler, const Zimo_Handler::CustomScenarioSlot& fields) {
    return {handler.*fields.saveSet, handler.*fields.saveName, handler.*fields.saveData};
}

void putContent(Zimo_Handler& handler, const Zimo_Handler::CustomScenarioSlot& fields, SlotContent content) {
    handler.*fields.saveSet = content.saveSet;
    handler.*fields.saveName = std::move(content.saveName);
    handler.*fields.saveData = std::move(content.saveData);
}

}  // namespace

bool saveScenarioToSlot(Zimo_Handler& handler, int slot, const std::string& name) {
    const Zimo_Handler::CustomScenarioSlot* fields = slotFields(slot);
    SlotContent before;
    if (fields) {
        // The old content must be copied before the new is written, as it exists nowhere else in
        // the handler afterwards.
        before = contentOf(handler, *fields);
        putContent(handler, *fields, {1, name, writeScenarioSlotString(handler)});
    }
    // The record is replaced whatever its User, so it must exist first; the replacement's answer
    // also tells whether the file was written.
    if (handler.db->checkCustomScenarioTable() == 0) handler.addCustomScenarioRow();
    // Success ends here with the new content in place; the code below runs only when the store
    // failed.
    if (handler.updateCustomScenarioInformation()) return true;
    if (fields) {
        putContent(handler, *fields, std::move(before));
        // The store keeps what the handler holds again, whether or not the file takes it now.
        handler.updateCustomScenarioInformation();
    }
    return false;
}

SlotStringFault loadScenarioFromSlot(Zimo_Handler& handler, int slot, engine::DebugLog& log) {
    const Zimo_Handler::CustomScenarioSlot* fields = slotFields(slot);
    // A named string makes both branches of the conditional below refer to existing objects, so
    // the saved text is passed on without a copy.
    static const std::string kNoString;
    const SlotStringFault fault = readScenarioSlotString(handler, fields ? handler.*fields->saveData : kNoString);
    if (fault != SlotStringFault::None)
        log.warning("custom scenario slot " + std::to_string(slot) +
                    " not loaded: " + std::string(slotStringFaultName(fault)));
    return fault;
}

std::optional<std::string> savedSlotName(const Zimo_Handler& handler, int slot) {
    const Zimo_Handler::CustomScenarioSlot* fields = slotFields(slot);
    // The flag decides, not the name: a slot saved under a blank name still counts as filled.
    if (!fields || handler.*fields->saveSet == 0) return std::nullopt;
    return handler.*fields->saveName;
}

std::string storedSlotName(const Zimo_Handler& handler, int slot) {
    const Zimo_Handler::CustomScenarioSlot* fields = slotFields(slot);
    return fields ? handler.*fields->saveName : std::string();
}

void keepScenarioForSetup(Zimo_Handler& handler) {
    // Only the handler's fields change here; nothing is written to the database.
    handler.customScenarioChange = 1;
    handler.customScenarioSet = 1;
}
