// The relation changes that load and store the rows themselves: one pair set directly, and the
// standing of one country with every other lowered or raised.
#include "rules/diplomacy.h"

#include "rules/diplomacy_levels.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"
#include "world/relation_pair.h"

namespace {

using namespace diplomacy_levels;

// The pair of slots a change over all countries works in: one for the country whose standing
// changes, one for each other country in turn. Loads fill the working copy; stores store it.
struct SlotPair {
    void (Zimo_Handler::*loadOwn)(int);
    void (*storeOwn)(Zimo_Handler&);
    const Zimo_Handler::RelationSlot& (*own)();
    void (Zimo_Handler::*loadOther)(int);
    void (*storeOther)(Zimo_Handler&);
    const Zimo_Handler::RelationSlot& (*other)();
};

const SlotPair kXAndZ{&Zimo_Handler::getPlayerRelationDataX,
                      [](Zimo_Handler& h) { h.updatePlayerDiplomacyX(1); },
                      &Zimo_Handler::relationSlotX,
                      &Zimo_Handler::getPlayerRelationDataZ,
                      [](Zimo_Handler& h) { h.updatePlayerDiplomacyZ(1); },
                      &Zimo_Handler::relationSlotZ};
const SlotPair kYYAndZZ{&Zimo_Handler::getPlayerRelationDataYY,
                        [](Zimo_Handler& h) { h.updatePlayerDiplomacyYY(); },
                        &Zimo_Handler::relationSlotYY,
                        &Zimo_Handler::getPlayerRelationDataZZ,
                        [](Zimo_Handler& h) { h.updatePlayerDiplomacyZZ(); },
                        &Zimo_Handler::relationSlotZZ};

// Walks every other country with a row: change(their entry for id, id's entry for them) on the
// working copies, stores each other row, then id's row, and leaves id's row in slot X.
template <class Change>
void overAllCountries(Zimo_Handler& h, const SlotPair& slots, int id, Change change) {
    (h.*slots.loadOwn)(id);
    const Zimo_Handler::RelationSlot& own = slots.own();
    const Zimo_Handler::RelationSlot& other = slots.other();
    // Without its own row the working copy is an older row's: leave it alone.
    const bool ownLoaded = h.*own.RPlayerID > 0;
    for (int k = 0; k <= countries::kLastCountry; ++k) {
        if (k == id) continue;
        (h.*slots.loadOther)(k);
        if ((h.*other.relationsData).absent()) continue;
        int* theirs = changeableEntry(h.*other.relationsID, id);
        int* ours = ownLoaded ? changeableEntry(h.*own.relationsID, k) : nullptr;
        change(theirs, ours);
        slots.storeOther(h);
    }
    slots.storeOwn(h);
    h.getPlayerRelationDataX(id);
}

void lowerOverAll(Zimo_Handler& h, const SlotPair& slots, int attackingID, int decreaseBy) {
    overAllCountries(h, slots, attackingID, [decreaseBy](int* theirs, int* ours) {
        for (int* e : {theirs, ours}) {
            if (e != nullptr) *e -= Map::checkIfCanDecreaseRelations(*e, decreaseBy);
        }
    });
}

}  // namespace

void Diplomacy::quickUpdateRelations(Zimo_Handler& h, int countryIDGet, int targetIDGet, int changeTo) {
    world::setRelationPair(h, countryIDGet, targetIDGet, changeTo);
}

void Diplomacy::lowerRelations(Zimo_Handler& h, int attackingID, int decreaseBy) {
    lowerOverAll(h, kXAndZ, attackingID, decreaseBy);
}

void Diplomacy::quickLowerRelations(Zimo_Handler& h, int attackingID, int decreaseBy) {
    lowerOverAll(h, kYYAndZZ, attackingID, decreaseBy);
}

void Diplomacy::quickImproveRelations(Zimo_Handler& h, int targetID, int improveBy) {
    overAllCountries(h, kYYAndZZ, targetID, [improveBy](int* theirs, int* ours) {
        // The target's entry follows the other country's new level.
        if (theirs == nullptr) return;
        const int level = improvedLevel(*theirs, improveBy);
        if (level == *theirs) return;
        *theirs = level;
        if (ours != nullptr) *ours = level;
    });
}
