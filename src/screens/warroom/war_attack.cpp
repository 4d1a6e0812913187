#include "screens/warroom/war_attack.h"

#include "rules/diplomacy.h"
#include "rules/war/war_arrays.h"
#include "screens/warroom/war_operation_checks.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/relation_entry.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "turn/war_battle_data.h"
#include "turn/war_operation_consequences.h"
#include "world/losing.h"

namespace war_operation {
namespace {

namespace A = WarAction;
using turn_amounts::setEntry;

constexpr int kSeaInvaded = 1;
constexpr int kStoreCopy = 1;
constexpr int kPutAtWar = 1;
constexpr int kLostAllCivilians = RelationEntry::NoCiviliansLeft;

void loseTargetWithoutCivilians(Zimo_Handler& h) {
    if (h.CiviliansY == 0) Losing::updateLosing(h, h.targetCountry, kLostAllCivilians);
}

// Mass casualties cost the attacker standing with everyone. Lowering reloads the attacker's row
// from the store, where the war the strike declared is not yet written: it is put back, unless
// the target is lost.
void massCasualties(Zimo_Handler& h, int action) {
    if (!isMassDestruction(action)) return;
    h.decreaseBy = massCasualtiesDrop(h.CiviliansLostY);
    if (h.decreaseBy == 0) return;
    loseTargetWithoutCivilians(h);
    Diplomacy::lowerRelations(h, h.attackerID, h.decreaseBy);
    if (h.WarStatus != kPutAtWar || h.CiviliansY == 0) return;
    h.relationsDataX = h.relationsDataX.copy();
    setEntry(h.relationsDataX, h.targetCountry, RelationEntry::AtWar);
    setEntry(h.relationsIDX, h.targetCountry, RelationEntry::AtWar);
}

// The two countries are at war from the first landing.
WarOperationOutcome beginSeaInvasion(Zimo_Handler& h) {
    setEntry(h.InvadeCountryIDX, h.targetCountry, kSeaInvaded);
    h.updateSeaInvadeDataX();
    setEntry(h.relationsIDY, h.PlayerIDX, RelationEntry::AtWar);
    setEntry(h.relationsIDX, h.targetCountry, RelationEntry::AtWar);
    h.updatePlayerDiplomacyX(kStoreCopy);
    h.updatePlayerDiplomacyY(kStoreCopy);
    return {WarOperationEnd::Message, ErrorMessageCode::SeaInvasionBegun, ErrorReturnCode::WarRoom, false};
}

}  // namespace

int massCasualtiesDrop(std::int64_t civiliansLost) {
    if (civiliansLost >= 100000) return 3;
    if (civiliansLost >= 10000) return 2;
    return 0;
}

WarOperationOutcome attack(Zimo_Handler& h, int& landMassX, int& landMassY, const computer_war::WarRule& rule) {
    const int action = h.selectedMission;
    const bool ownRebels = action == A::RebelsAttack;

    // The war room launches the number of missiles the player chose.
    const auto result = war_consequences::resolve(h, gameRandom(), landMassX, landMassY, h.selectedQuantity, rule);
    // A rule that answers less than a whole result leaves nothing to store.
    if (!applyWarResult(h, result))
        return {WarOperationEnd::Message, ErrorMessageCode::NoWarAction, ErrorReturnCode::WarRoom, false};
    h.decreaseBy = 0;

    massCasualties(h, action);
    war_consequences::blockadeAfterSeaBattle(h, action);
    const bool framed = war_consequences::frameThirdCountry(h, gameRandom(), action);
    war_consequences::storeBothSides(
        h, {.country = !ownRebels, .relationRow = !ownRebels && action != A::SeaInvasion && !framed});
    // The rebels are never marked, so the battle report can send the same attack again.
    if (!ownRebels) war_consequences::markAttacked(h, h.PlayerIDX, h.targetCountry);

    if (action == A::SeaInvasion) return beginSeaInvasion(h);

    loseTargetWithoutCivilians(h);
    h.actualTurnNumber = h.TurnPassX;
    h.addWarNews(h.attackerID, h.defenderID, action, h.WarWin, h.WarStatus, warOperationBattleData(h));
    return {WarOperationEnd::Results, 0, ErrorReturnCode::WarRoom, false};
}

}  // namespace war_operation
