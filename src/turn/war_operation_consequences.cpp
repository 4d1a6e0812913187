/*
 * Runs the rule of one war operation and carries its outcome into the stored records. The steps
 * share the handler: its slots X and Y hold attacker and target, slot Z takes a framed third
 * country, and WarWin and BlockadeY steer what follows. Framing can turn a win into a loss, so
 * WarWin is final only after that step.
 */
#include "turn/war_operation_consequences.h"

#include "rules/war/war.h"
#include "rules/war/war_arrays.h"
#include "state/codes/relation_entry.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace war_consequences {
namespace {

using turn_amounts::setEntry;

constexpr int kBlockaded = 1;
constexpr int kMarked = 1;
constexpr int kWarWon = 1;
constexpr int kWarLost = 0;
constexpr int kStoreCopy = 1;
constexpr int kStoreRowArray = 0;
// The framed country stands with the target strictly between these (war, cease-fire, hostile),
// read from the target's row as the rule left it.
constexpr int kFrameAbove = 0;
// Both bounds are excluded, so 1, 2 and 3 qualify.
constexpr int kFrameBelow = 4;
constexpr int kPickFromSlotY = 1;

}  // namespace

// Hands both land masses back through the references and returns the rule's raw result without
// applying it to the handler. A supplied rule replaces War::WarOP and gets the same inputs except
// the generator.
std::vector<std::int64_t> resolve(Zimo_Handler& h, RandomSource& random, int& landMassX, int& landMassY,
                                  std::int64_t missilesToLaunch, const computer_war::WarRule& rule) {
    landMassX = Map::CountryLandMassX(h, h.PlayerIDX);
    landMassY = Map::CountryLandMassY(h, h.targetCountry);
    const auto attacker = packAttackerArray(h, landMassX, landMassY, missilesToLaunch);
    const auto target = packTargetArray(h);
    const WarRelationRows rows = slotRelationRows(h);
    return rule ? rule(attacker, target, rows) : War::WarOP(random, attacker, target, rows);
}

void blockadeAfterSeaBattle(Zimo_Handler& h, int action) {
    if (action != WarAction::SeaPowerBattle || h.BlockadeY <= 0) return;
    h.getBlockadeDataOpen();
    setEntry(h.BlockadeCountry, h.defenderID, kBlockaded);
    h.updateBlockadeData();
}

bool frameThirdCountry(Zimo_Handler& h, RandomSource& random, int action) {
    // Reset first, so that an operation without framing leaves no country from an earlier one.
    h.targetCountryFrame = 0;
    if (action != WarAction::CommandoAttack || h.WarWin != kWarWon) return false;
    h.targetCountryFrame =
        Map::selectRandomTargetCountry(h, random, h.attackerID, kFrameAbove, kFrameBelow, h.attackerID, kPickFromSlotY);
    // With no country to blame, the won commando attack counts as lost.
    if (h.targetCountryFrame == 0) {
        h.WarWin = kWarLost;
        return false;
    }
    h.getPlayerRelationDataZ(h.targetCountryFrame);
    // The war is entered in both rows, since either one alone would leave it one-sided.
    setEntry(h.relationsIDY, h.targetCountryFrame, RelationEntry::AtWar);
    setEntry(h.relationsIDZ, h.targetCountry, RelationEntry::AtWar);
    h.updatePlayerDiplomacyY(kStoreCopy);
    h.updatePlayerDiplomacyZ(kStoreCopy);
    return true;
}

void storeBothSides(Zimo_Handler& h, TargetStores target) {
    h.updatePlayerCountryDataX();
    if (target.country) h.updatePlayerCountryDataY();
    h.updatePlayerDiplomacyX(kStoreRowArray);
    if (target.relationRow) h.updatePlayerDiplomacyY(kStoreRowArray);
}

void markAttacked(Zimo_Handler& h, int attackerID, int targetCountry) {
    h.getWarOPData(attackerID);
    setEntry(h.WarCIDX, targetCountry, kMarked);
    h.updateWarOPData();
}

}  // namespace war_consequences
