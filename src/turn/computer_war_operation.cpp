// A computer country's war operation: the war rule resolves it on the two working slots, then the
// consequences outside the rule are applied and recorded.
#include "turn/computer_war_operation.h"

#include "rules/diplomacy.h"
#include "rules/war/war_arrays.h"
#include "state/codes/relation_entry.h"
#include "state/codes/war_action.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/war_battle_data.h"
#include "turn/war_operation_consequences.h"
#include "world/losing.h"

namespace computer_war {
namespace {

using turn_amounts::entryOf;

constexpr int kActive = 1;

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

void carryOut(Zimo_Handler& h, RandomSource& random, int& landMassX, int& landMassY, const WarRule& rule) {
    const int action = h.selectedMission;
    const bool ownRebels = action == WarAction::RebelsAttack;
    if (h.targetCountry < 1 || h.PlayerIDX < 1) return;
    if (h.targetCountry == h.PlayerIDX && !ownRebels) return;

    h.getPlayingCountryDataY(h.targetCountry);
    h.getPlayerRelationDataY(h.targetCountry);
    if (entryOf(h.CheckActivePlayer, h.PlayerIDX) != kActive) return;

    const std::int64_t civiliansBefore = h.CiviliansY;
    // The turn engine launches every missile it holds.
    const auto result = war_consequences::resolve(h, random, landMassX, landMassY, h.BallisticMissilesX, rule);

    PassTurnFunctions::resetDataWarOp(h);
    applyWarResult(h, result);

    war_consequences::blockadeAfterSeaBattle(h, action);

    // The framing's declaration of war is told in the diplomacy news.
    const bool framed = war_consequences::frameThirdCountry(h, random, action);
    if (framed) h.addDiplomacyNews(h.targetCountry, h.targetCountryFrame, kWarDeclaredNews, 0, noNewsData());

    war_consequences::storeBothSides(h, {.country = !ownRebels, .relationRow = !ownRebels && !framed});

    // Unlike the war room, the turn engine marks an attack on the own rebels too.
    if (!isBorderMove(action)) war_consequences::markAttacked(h, h.attackerID, h.targetCountry);

    h.getPlayerRelationDataX(h.attackerID);

    if (h.CiviliansY == 0 && h.PlayerIDY >= 1 && h.CiviliansLostY >= 1 && h.CiviliansLostY >= civiliansBefore) {
        h.LostType = kLostAllCivilians;
        Losing::updateLosing(h, h.targetCountry, kLostAllCivilians);
    }

    if (killsCivilians(action)) massacreCost(h);

    // The table keeps one record per attacker and target (total wars aside).
    if (h.db->countAttackNews(h.attackerID, h.defenderID) != 0) return;
    if (h.attackerID >= 1 && h.defenderID >= 1)
        h.addWarNews(h.attackerID, h.defenderID, action, h.WarWin, h.WarStatus, warOperationBattleData(h));
}

}  // namespace computer_war

void PassTurnStart::WarOperationSent(Zimo_Handler& h, RandomSource& random) {
    computer_war::carryOut(h, random, LandMassX, LandMassY);
}
