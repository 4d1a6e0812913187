// Relation working slots X, Y, YY, Z, ZZ, T and L, and the relations of a freed country.
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using countries::kByCountry;
// Compared with a country's own entry in its relations row; giveIndependence changes that
// country's relation to the freed one only on a match.
constexpr int kIndependent = 100;
// Written on both sides: in other countries' rows towards the freed country, and in the freed
// country's row towards them.
constexpr int kFreedRelation = 7;
// Entries above this are not treated as ordinary relations, and giveIndependence leaves them
// unchanged.
constexpr int kHighestOrdinaryLevel = 10;

// A new array of the first kByCountry entries (fewer when the row holds fewer).
IntArray firstEntries(const IntArray& row) {
    std::vector<int> entries(row.begin(), row.begin() + std::min(row.size(), kByCountry));
    return IntArray(std::move(entries));
}

}  // namespace

// Key and row array are reset before the lookup, but relationsID is not. After a load without a
// row it still holds earlier entries, and the key of 0 keeps both store methods from writing.
void Zimo_Handler::loadRelationSlot(const RelationSlot& slot, int PID) {
    this->*slot.RPlayerID = 0;
    this->*slot.relationsData = IntArray();
    for (const auto& row : db->getRelationsDataID(PID)) {
        this->*slot.RPlayerID = row->RPlayerID;
        this->*slot.relationsData = row->RelationsCountryData;
        this->*slot.relationsID = firstEntries(row->RelationsCountryData);
    }
}

// Stores the edited working array relationsID. The slot's relationsData is not updated, so it goes
// on holding the loaded row.
void Zimo_Handler::storeRelationSlotCopy(const RelationSlot& slot) {
    IntArray copy = (this->*slot.relationsID).copy();
    if (this->*slot.RPlayerID <= 0 || copy.absent()) return;
    db->updateRelationsData(std::make_shared<TblRelations>(this->*slot.RPlayerID, copy));
}

// Stores relationsData instead, so edits made only in relationsID are not saved this way.
void Zimo_Handler::storeRelationSlotRowArray(const RelationSlot& slot) {
    if (this->*slot.RPlayerID <= 0 || (this->*slot.relationsData).absent()) return;
    db->updateRelationsData(std::make_shared<TblRelations>(this->*slot.RPlayerID, this->*slot.relationsData));
}

void Zimo_Handler::getPlayerRelationDataX(int PID) { loadRelationSlot(relationSlotX(), PID); }
void Zimo_Handler::getPlayerRelationDataY(int PID) { loadRelationSlot(relationSlotY(), PID); }
void Zimo_Handler::getPlayerRelationDataYY(int PID) { loadRelationSlot(relationSlotYY(), PID); }
void Zimo_Handler::getPlayerRelationDataZ(int PID) { loadRelationSlot(relationSlotZ(), PID); }
void Zimo_Handler::getPlayerRelationDataZZ(int PID) { loadRelationSlot(relationSlotZZ(), PID); }
void Zimo_Handler::getPlayerRelationDataT(int PID) { loadRelationSlot(relationSlotT(), PID); }
void Zimo_Handler::getPlayerRelationDataL(int PID) { loadRelationSlot(relationSlotL(), PID); }

// Loads the key and the row array but does not refresh the working copy, unlike
// getPlayerRelationDataT. A later store of the copy would therefore write older entries under the
// new key.
void Zimo_Handler::getPlayerRelationDataTTT(int PID) {
    RPlayerIDT = 0;
    relationsDataT = IntArray();
    for (const auto& row : db->getRelationsDataID(PID)) {
        RPlayerIDT = row->RPlayerID;
        relationsDataT = row->RelationsCountryData;
    }
}

namespace {
// Selects the working copy in the update methods below; any other argument stores the row array.
constexpr int kStoreCopy = 1;
}

void Zimo_Handler::updatePlayerDiplomacyX(int typeUpdate) {
    typeUpdate == kStoreCopy ? storeRelationSlotCopy(relationSlotX()) : storeRelationSlotRowArray(relationSlotX());
}
void Zimo_Handler::updatePlayerDiplomacyY(int typeUpdate) {
    typeUpdate == kStoreCopy ? storeRelationSlotCopy(relationSlotY()) : storeRelationSlotRowArray(relationSlotY());
}
void Zimo_Handler::updatePlayerDiplomacyZ(int typeUpdate) {
    typeUpdate == kStoreCopy ? storeRelationSlotCopy(relationSlotZ()) : storeRelationSlotRowArray(relationSlotZ());
}
void Zimo_Handler::updatePlayerDiplomacyT(int checkType) {
    checkType == kStoreCopy ? storeRelationSlotCopy(relationSlotT()) : storeRelationSlotRowArray(relationSlotT());
}
void Zimo_Handler::updatePlayerDiplomacyYY() { storeRelationSlotCopy(relationSlotYY()); }
void Zimo_Handler::updatePlayerDiplomacyZZ() { storeRelationSlotCopy(relationSlotZZ()); }
void Zimo_Handler::updatePlayerDiplomacyL() { storeRelationSlotCopy(relationSlotL()); }

// Unlike the overload with typeUpdate, this writes without checking the key or the array, so call
// it only while the slot holds a loaded row.
void Zimo_Handler::updatePlayerDiplomacyX() {
    db->updateRelationsData(std::make_shared<TblRelations>(RPlayerIDX, relationsDataX));
}
void Zimo_Handler::updatePlayerDiplomacyY() {
    db->updateRelationsData(std::make_shared<TblRelations>(RPlayerIDY, relationsDataY));
}

// Writes newOwnerID into the target's entry of each country's relations row, one load and one
// store per country. Slot L is used as scratch space, so whatever it held before is lost.
void Zimo_Handler::updateScenarioData(int targetCountryID, int newOwnerID) {
    for (int a = 0; a <= countries::kLastCountry; ++a) {
        getPlayerRelationDataL(a);
        // The sign is tested before the cast, since a negative id would turn into a huge index. An
        // id out of range leaves the entries as they are.
        if (targetCountryID >= 0 && static_cast<std::size_t>(targetCountryID) < relationsIDL.size())
            relationsIDL[static_cast<std::size_t>(targetCountryID)] = newOwnerID;
        // For an id without a row the load left the key at 0, so nothing is stored even though
        // relationsIDL was changed.
        updatePlayerDiplomacyL();
    }
}

// Works in two passes: first the rows of the other countries, then the freed country's own row.
// Slots Z and Y are overwritten on the way, and the owner's row is not changed.
void Zimo_Handler::giveIndependence(int ownerCountry, int targetCountryID) {
    independenceTargetCountryID = targetCountryID;
    independenceOwnerCountry = ownerCountry;
    updateMapUI = true;
    const auto target = static_cast<std::size_t>(targetCountryID);
    // The counter is a handler field, so nothing called in the loop may change it. After the loop
    // it is one past kLastCountry.
    for (independenceZID = countries::kFirstCountry; independenceZID <= countries::kLastCountry; ++independenceZID) {
        if (independenceZID == ownerCountry || independenceZID == targetCountryID) continue;
        getPlayerRelationDataZ(independenceZID);
        if (relationsDataZ.absent()) continue;  // no row: nothing to store
        relationsIDZ = firstEntries(relationsDataZ);
        const auto own = static_cast<std::size_t>(independenceZID);
        // With target 9, country 5 gets 7 in its entry 9 only if its own entry 5 is 100. Otherwise
        // its row is stored back unchanged. The size checks also reject a negative target, which
        // the cast made huge.
        if (own < relationsIDZ.size() && relationsIDZ[own] == kIndependent && target < relationsIDZ.size())
            relationsIDZ[target] = kFreedRelation;
        updatePlayerDiplomacyZ(kStoreCopy);
    }
    // The freed country was skipped in the loop because its row needs many entries changed, not
    // just one.
    getPlayerRelationDataY(targetCountryID);
    if (relationsDataY.absent()) return;
    relationsIDY = firstEntries(relationsDataY);
    // Only the entries of countries: entry 0 belongs to none and stays 0, as every reader of a row
    // expects (it is at most 10, so it would otherwise become 7 too).
    for (int k : countries::all()) {
        const auto at = static_cast<std::size_t>(k);
        // Stopping at the first id past a short row relies on the ids coming in ascending order.
        if (at >= relationsIDY.size()) break;
        // The freed country's own entry and the one for its former owner keep their values.
        if (k == targetCountryID || k == ownerCountry) continue;
        // Entries of 3 or 10 become 7, while one of 100 stays.
        if (relationsIDY[at] <= kHighestOrdinaryLevel) relationsIDY[at] = kFreedRelation;
    }
    updatePlayerDiplomacyY(kStoreCopy);
}
