#include "screens/maintenance/game_data_repair.h"

#include <algorithm>
#include <cstddef>

#include "state/codes/relation_entry.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/borders.h"

namespace {

constexpr int kNoTarget = 0;
// The relation slots store their working copy with this check type.
constexpr int kStoreWorkingCopy = 1;

void bringForcesHome(Zimo_Handler& h) {
    Borders::moveSlotXForces(h, WarAction::kAllForcesHomeForRepair, kNoTarget);
    h.updatePlayerCountryDataX();
    h.updateBordersDataAfterWar(h.PlayerIDX, h.BorderDataXNew);
}

// Only the player's: its forces for them have just come home, while the computer players' sea
// invasions still have their forces at the borders and go on as the turn engine planned them.
void callOffPlayerSeaInvasions(Zimo_Handler& h) {
    h.IPlayerIDBFX = h.PlayerIDX;
    h.InvadeCountryIDBFX = IntArray::zeros(countries::kByCountry);
    h.updateSeaInvadeDataBFX();
}

void liftAllBlockades(Zimo_Handler& h) {
    h.BlockadeCountry = IntArray::zeros(countries::kByCountry);
    h.updateBlockadeData();
}

bool rowExists(const IntArray& row) { return row.size() >= countries::kByCountry; }

void matchRelationPairs(Zimo_Handler& h, bool& rowChanged) {
    for (int b : countries::all()) {
        h.getPlayerRelationDataL(b);
        if (!rowExists(h.relationsDataL)) continue;
        rowChanged = false;
        const auto towardB = static_cast<std::size_t>(b);
        for (int j : countries::all()) {
            if (j == b) continue;
            h.getPlayerRelationDataT(j);
            if (!rowExists(h.relationsDataT)) continue;
            int& bTowardJ = h.relationsIDL[static_cast<std::size_t>(j)];
            int& jTowardB = h.relationsIDT[towardB];
            if (bTowardJ == jTowardB || !RelationEntry::isLevel(bTowardJ) || !RelationEntry::isLevel(jTowardB))
                continue;
            bTowardJ = jTowardB = std::max(bTowardJ, jTowardB);
            h.updatePlayerDiplomacyT(kStoreWorkingCopy);
            rowChanged = true;
        }
        if (rowChanged) h.updatePlayerDiplomacyL();
    }
}

}  // namespace

void updateAllRelations(Zimo_Handler& h, bool& rowChanged) {
    liftAllBlockades(h);
    matchRelationPairs(h, rowChanged);
}

void rebuildAllBorders(Zimo_Handler& h) {
    // The repair every turn pass asks for, run now.
    h.activateBordersFix = true;
    Borders::activateBordersFix(h);
}

bool repairGameData(Zimo_Handler& h, bool& rowChanged) {
    h.getPlayingCountryData();
    h.getBordersDataForChecking(h.PlayerIDX);
    if (h.PlayerIDX <= 0) return false;
    bringForcesHome(h);
    callOffPlayerSeaInvasions(h);
    updateAllRelations(h, rowChanged);
    rebuildAllBorders(h);
    return true;
}
