/*
 * Takes a chosen war operation from the handler through three stages of checks to either a border
 * move or an attack. Each stage runs as soon as the data it needs is loaded, and the first refusal
 * ends the operation with a message before anything is carried out.
 */
#include "screens/warroom/war_operation.h"

#include "screens/warroom/war_attack.h"
#include "screens/warroom/war_border_move.h"
#include "screens/warroom/war_operation_checks.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

using namespace war_operation;

namespace {

WarOperationOutcome refuse(int code) { return {WarOperationEnd::Message, code, ErrorReturnCode::WarRoom, false}; }

}  // namespace

WarOperationOutcome carryOutWarOperation(Zimo_Handler& h, int& landMassX, int& landMassY,
                                         const computer_war::WarRule& rule) {
    h.getPlayingCountryData();
    // Without a playing country there is nobody to act for.
    if (!countries::isCountry(h.PlayerIDX)) return refuse(ErrorMessageCode::NoWarAction);
    h.getBordersData(h.PlayerIDX);

    const int action = h.selectedMission;
    WarCheckInput input{h, action, 0};
    if (const int code = firstRefusal(CheckStage::Choice, input); code != 0) return refuse(code);

    h.getPlayerRelationDataX(h.PlayerIDX);
    // An action without a target loads the player's own relation row, so a leftover target is not
    // used.
    h.getPlayerRelationDataY(takesNoTarget(action) ? h.PlayerIDX : h.targetCountry);
    h.borderAction = Route::None;
    h.getWarOPData(h.PlayerIDX);
    h.getSeaInvadeDataX(h.PlayerIDX);
    // Taken while the route is still None; attackRoute sets it on the next line, and the
    // player-side checks then see both.
    input.pending = pendingRefusal(h);
    h.borderAction = attackRoute(h);
    if (const int code = firstRefusal(CheckStage::PlayerSide, input); code != 0) return refuse(code);

    // The rebels are fought in the player's own country.
    if (action == WarAction::RebelsAttack) h.targetCountry = h.PlayerIDX;
    // Must follow the substitution above, so that for rebels slot Y holds the player's own
    // country.
    h.getPlayingCountryDataY(h.targetCountry);
    if (const int code = firstRefusal(CheckStage::TargetSide, input); code != 0) return refuse(code);

    if (isBorderMove(action)) {
        const BorderMoveReport report = moveForces(h);
        return {WarOperationEnd::Message, report.message, report.returnScreen, true};
    }
    return attack(h, landMassX, landMassY, rule);
}
