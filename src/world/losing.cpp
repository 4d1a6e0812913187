/*
 * Carries a country's loss through the handler's zombie, relation, sea invasion and blockade rows.
 * updateLosing first requests the border repair and, in a zombie game, clears the country's mark;
 * a positive loss code is then written into the relation rows of countries 1 to 17. Codes from
 * OwnershipBase up go on to a second pass over the lost country's holdings. The static fields
 * serve as loop counters, so a call made inside another would upset the running loops.
 */
#include "world/losing.h"

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "world/map_rows.h"

int Losing::ulTargetCountryID = 0, Losing::ulLostType = 0, Losing::ulCountryOWID = 0, Losing::ulCountryIDZZ = 0;

void Losing::resetScratch() { ulTargetCountryID = ulLostType = ulCountryOWID = ulCountryIDZZ = 0; }

namespace {

// An index outside the row is ignored, so a short or empty row is never extended.
void setIfPresent(IntArray& row, int k, int value) {
    if (k >= 0 && static_cast<std::size_t>(k) < row.size()) row[static_cast<std::size_t>(k)] = value;
}

}  // namespace

void Losing::updateLosing(Zimo_Handler& h, int targetCountryID, int lostType) {
    ulTargetCountryID = targetCountryID;
    ulLostType = lostType;

    // The first news screen of the next turn repairs every country's border flags.
    h.activateBordersFix = true;

    if (targetCountryID > 0 && h.DifficultyX == Difficulty::Zombies) {
        h.getZombiesData();
        if (world::entry(h.zombiesID, targetCountryID) == 1) setIfPresent(h.zombiesID, targetCountryID, 0);
        h.updateZombiesData();
    }

    // Even a zero or negative code has had the border repair requested and the zombie mark handled
    // above.
    if (lostType <= 0 || targetCountryID < 1) return;

    h.updateMapUI = true;
    h.getPlayerRelationDataT(targetCountryID);
    setIfPresent(h.CheckActivePlayer, targetCountryID, 0);
    h.getBlockadeDataOpen();

    for (ulCountryOWID = countries::kFirstCountry; ulCountryOWID <= countries::kLastCountry; ++ulCountryOWID) {
        const int a = ulCountryOWID;
        // Its enemies are no longer blockaded.
        if (world::entry(h.relationsIDT, a) == RelationEntry::AtWar) setIfPresent(h.BlockadeCountry, a, 0);
        h.getPlayerRelationDataL(a);
        h.getSeaInvadeDataY(a);
        setIfPresent(h.relationsIDL, targetCountryID, lostType);
        h.updatePlayerDiplomacyL();
        setIfPresent(h.InvadeCountryIDY, targetCountryID, 0);
        h.updateSeaInvadeDataY();
    }
    // The blockade row is loaded once before the loop and stored once after it, while slots L and
    // Y are reloaded for each country and must be stored inside it.
    h.updateBlockadeData();

    if (lostType < RelationEntry::OwnershipBase) return;

    // What the lost country held goes to its conqueror, or is lost with it.
    const int heldCode = RelationEntry::ownershipCode(targetCountryID);
    // If Kuwait (9) falls to Iraq (8), lostType is 1008 and each 1009 in a relation row becomes
    // 1008.
    for (ulCountryOWID = countries::kFirstCountry; ulCountryOWID <= countries::kLastCountry; ++ulCountryOWID) {
        h.getPlayerRelationDataZ(ulCountryOWID);
        for (ulCountryIDZZ = countries::kFirstCountry; ulCountryIDZZ <= countries::kLastCountry; ++ulCountryIDZZ) {
            const int value = world::entry(h.relationsIDZ, ulCountryIDZZ);
            if (!RelationEntry::isOwnership(value) || value != heldCode) continue;
            setIfPresent(h.relationsIDZ, ulCountryIDZZ, lostType);
            h.updatePlayerDiplomacyZ(1);
        }
    }
}
