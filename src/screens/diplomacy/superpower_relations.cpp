/*
 * Keeps one table that ties each outside power's id to its label, its level field and its row's
 * object names, so raising a level needs no branch per power.
 */
#include "screens/diplomacy/superpower_relations.h"

#include "rules/economy/weapons.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using L = LanguageData;

}  // namespace

const std::array<SuperpowerRow, 4>& superpowerRows() {
    static const std::array<SuperpowerRow, 4> rows{{
        {SupplierIDs::USA, &L::_GAMEDETX88, &H::RelationsWithUSAX, "RelationsWithUSA", "RelationsWithUSAText"},
        {SupplierIDs::Russia, &L::_GAMEDETX100, &H::RelationsWithRussiaX, "RelationsWithRussia",
         "RelationsWithRussiaText"},
        {SupplierIDs::Europe, &L::_GAMEDETX99, &H::RelationsWithEuropeX, "RelationsWithEurope",
         "RelationsWithEuropeText"},
        {SupplierIDs::China, &L::_GAMEDETX101, &H::RelationsWithChinaX, "RelationsWithChina", "RelationsWithChinaText"},
    }};
    return rows;
}

// The choice is cleared before the ids are compared, so an id that matches no row still uses it
// up.
void improveSuperpowerRelations(Zimo_Handler& h, int superpowerID) {
    h.TechInternationalRelationsX = 0;
    for (const SuperpowerRow& row : superpowerRows())
        if (row.code == superpowerID) h.*row.level += 1;
    // Runs last so that it sees both the cleared choice and the raised level.
    h.updatePlayerCountryDataX();
}
