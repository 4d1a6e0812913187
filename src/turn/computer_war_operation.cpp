// A computer country's war operation: the war rule resolves it on the two working slots, then the
// consequences outside the rule are applied and recorded.
#include "turn/computer_war_operation.h"

#include "rules/diplomacy.h"
#include "rules/war/war.h"
#include "rules/war/war_arrays.h"
#include "state/codes/relation_entry.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/war_battle_data.h"
#include "world/losing.h"
#include "world/map.h"

namespace computer_war {
namespace {

using turn_amounts::entryOf;
using turn_amounts::setEntry;

constexpr int kActive = 1;
constexpr int kMarked = 1;
constexpr int kBlockaded = 1;
constexpr int kWarWon = 1;
constexpr int kWarLost = 0;
constexpr int kStoreCopy = 1;
constexpr int kStoreRowArray = 0;
// The framed country stands with the target strictly between these (war, cease-fire, hostile),
// read from the target's row as the rule left it.
constexpr int kFrameAbove = 0;
constexpr int kFrameBelow = 4;
constexpr int kPickFromSlotY = 1;

bool isBorderMove(int action) {
    switch (action) {
        case WarAction::AllForcesToBorder:
        case WarAction::TroopsToBorder:
        case WarAction::ForcesBackFromBorder:
        case WarAction::ForcesToBorder10:
        case WarAction::ForcesToBorder25:
        case WarAction::ForcesToBorder50:
        case WarAction::ForcesToBorder75:
        case WarAction::ForcesToBorder90: return true;
        default: return false;
    }
}

bool killsCivilians(int action) {
    return action == WarAction::MissileChemical || action == WarAction::MissileBiological ||
           action == WarAction::MissileNuclear || action == WarAction::BombCivilians;
}

IntArray noNewsData() { return IntArray::zeros(4); }

// A successful commando action blames a third country hostile to the target: the two are at war
// from now on, in both rows, which are stored here. False when no country qualifies.
bool frameThirdCountry(Zimo_Handler& h) {
    h.targetCountryFrame =
        Map::selectRandomTargetCountry(h.attackerID, kFrameAbove, kFrameBelow, h.attackerID, kPickFromSlotY);
    if (h.targetCountryFrame == 0) return false;
    h.getPlayerRelationDataZ(h.targetCountryFrame);
    setEntry(h.relationsIDY, h.targetCountryFrame, RelationEntry::AtWar);
    setEntry(h.relationsIDZ, h.targetCountry, RelationEntry::AtWar);
    h.updatePlayerDiplomacyY(kStoreCopy);
    h.updatePlayerDiplomacyZ(kStoreCopy);
    h.addDiplomacyNews(h.targetCountry, h.targetCountryFrame, kWarDeclaredNews, 0, noNewsData());
    return true;
}

// Killing civilians by the thousand costs the attacker standing with everyone.
void massacreCost(Zimo_Handler& h) {
    const int step = massacreStep(h.CiviliansLostY);
    if (step == 0) return;
    if (h.db->checkRelationsNews(h.attackerID, h.defenderID) == 0)
        h.addDiplomacyNews(h.attackerID, h.defenderID, kWarDeclaredNews, 0, noNewsData());
    Diplomacy::quickLowerRelations(h, h.attackerID, step);
}

}  // namespace

int massacreStep(std::int64_t civiliansLost) {
    if (civiliansLost >= 100000) return 3;
    if (civiliansLost >= 10000) return 2;
    if (civiliansLost >= 1000) return 1;
    return 0;
}

void carryOut(int& landMassX, int& landMassY, const WarRule& rule) {
    Zimo_Handler& h = *Zimo_Handler::Instance;
    const int action = h.selectedMission;
    const bool ownRebels = action == WarAction::RebelsAttack;
    if (h.targetCountry < 1 || h.PlayerIDX < 1) return;
    if (h.targetCountry == h.PlayerIDX && !ownRebels) return;

    h.getPlayingCountryDataY(h.targetCountry);
    h.getPlayerRelationDataY(h.targetCountry);
    if (entryOf(h.CheckActivePlayer, h.PlayerIDX) != kActive) return;

    const std::int64_t civiliansBefore = h.CiviliansY;
    landMassX = Map::CountryLandMassX(h.PlayerIDX);
    landMassY = Map::CountryLandMassY(h.targetCountry);

    // The turn engine launches every missile it holds.
    const auto attacker = packAttackerArray(h, landMassX, landMassY, h.BallisticMissilesX);
    const auto target = packTargetArray(h);
    const WarRelationRows rows = slotRelationRows(h);
    const auto result = rule ? rule(attacker, target, rows) : War::WarOP(attacker, target, rows);

    PassTurnFunctions::resetDataWarOp();
    applyWarResult(h, result);

    if (action == WarAction::SeaPowerBattle && h.BlockadeY > 0) {
        h.getBlockadeDataOpen();
        setEntry(h.BlockadeCountry, h.defenderID, kBlockaded);
        h.updateBlockadeData();
    }

    h.targetCountryFrame = 0;
    bool framed = false;
    if (action == WarAction::CommandoAttack && h.WarWin == kWarWon) {
        framed = frameThirdCountry(h);
        if (!framed) h.WarWin = kWarLost;
    }

    h.updatePlayerCountryDataX();
    if (!ownRebels) h.updatePlayerCountryDataY();
    h.updatePlayerDiplomacyX(kStoreRowArray);
    if (!ownRebels && !framed) h.updatePlayerDiplomacyY(kStoreRowArray);

    if (!isBorderMove(action)) {
        h.getWarOPData(h.attackerID);
        setEntry(h.WarCIDX, h.targetCountry, kMarked);
        h.updateWarOPData();
    }

    h.getPlayerRelationDataX(h.attackerID);

    if (h.CiviliansY == 0 && h.PlayerIDY >= 1 && h.CiviliansLostY >= 1 && h.CiviliansLostY >= civiliansBefore) {
        h.LostType = kLostAllCivilians;
        Losing::updateLosing(h.targetCountry, kLostAllCivilians);
    }

    if (killsCivilians(action)) massacreCost(h);

    // The table keeps one record per attacker and target (total wars aside).
    if (h.db->countAttackNews(h.attackerID, h.defenderID) != 0) return;
    if (h.attackerID >= 1 && h.defenderID >= 1)
        h.addWarNews(h.attackerID, h.defenderID, action, h.WarWin, h.WarStatus, warOperationBattleData(h));
}

}  // namespace computer_war

void PassTurnStart::WarOperationSent() { computer_war::carryOut(LandMassX, LandMassY); }
