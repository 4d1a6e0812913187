/*
 * Moves the custom scenario saves between the handler's fields and their table row. Clearing,
 * saving and loading all walk customScenarioSlots(), whose member pointers tie a handler field to
 * its row column, so a new slot has to be added to that list. Saving builds a fresh row from the
 * current fields, so the fields must be filled before a row is added or updated.
 */
#include <memory>

#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

// The row is keyed by uID, not by customScenariouID, which only records the User of the row last
// loaded.
std::shared_ptr<TblCustomScenario> rowFromSlots(const Zimo_Handler& handler) {
    auto row = std::make_shared<TblCustomScenario>();
    row->User = handler.uID;
    for (const auto& slot : Zimo_Handler::customScenarioSlots()) {
        (*row).*slot.rowSaveSet = handler.*slot.saveSet;
        (*row).*slot.rowSaveName = handler.*slot.saveName;
        (*row).*slot.rowSaveData = handler.*slot.saveData;
    }
    return row;
}

}  // namespace

// Clears the fields only; the stored row stays until an update writes the emptied slots.
void Zimo_Handler::emptyCustomScenarioData() {
    customScenariouID = 0;
    for (const auto& slot : customScenarioSlots()) {
        this->*slot.saveSet = 0;
        (this->*slot.saveName).clear();
        (this->*slot.saveData).clear();
    }
}

void Zimo_Handler::addCustomScenarioRow() { db->addCustomScenarioData(rowFromSlots(*this)); }

bool Zimo_Handler::updateCustomScenarioInformation() { return db->updateCustomScenarioData(rowFromSlots(*this)); }

// Does not clear first, so without a row the fields keep their contents; with several rows the
// last one wins.
void Zimo_Handler::getCustomScenarioInformation() {
    for (const auto& row : db->getCustomScenarioData()) {
        customScenariouID = row->User;
        for (const auto& slot : customScenarioSlots()) {
            this->*slot.saveSet = (*row).*slot.rowSaveSet;
            this->*slot.saveName = (*row).*slot.rowSaveName;
            this->*slot.saveData = (*row).*slot.rowSaveData;
        }
    }
}
