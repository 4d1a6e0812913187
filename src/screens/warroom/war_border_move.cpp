/*
 * Runs one border move on the loaded slots and stores the result: the border rule works first,
 * then countries and border row are written, then the marks and the sea invasion, and last the
 * message is chosen from the action alone.
 */
#include "screens/warroom/war_border_move.h"

#include "screens/warroom/war_operation_checks.h"
#include "state/codes/error_return_code.h"
#include "state/codes/war_action.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "world/borders.h"

namespace war_operation {
namespace {

namespace A = WarAction;
namespace M = ErrorMessageCode;
using turn_amounts::setEntry;

constexpr int kMarked = 1;
constexpr int kNotInvaded = 0;

BorderMoveReport reportOf(int action) {
    if (action == A::StopSeaInvasion) return {M::SeaInvasionStopped, ErrorReturnCode::WarRoom};
    if (action == A::AllForcesBackFromEveryBorder)
        return {M::ForcesBackFromEveryBorder, ErrorReturnCode::WarRoomBorders};
    if (isSingleBorderWithdrawal(action)) return {M::ForcesBack, ErrorReturnCode::WarRoom};
    // Whatever no test above caught is reported as forces sent.
    return {M::ForcesSent, ErrorReturnCode::WarRoomBorders};
}

}  // namespace

BorderMoveReport moveForces(Zimo_Handler& h) {
    const int target = h.targetCountry;
    // Keeps the border row as it stood before the move, so it must be copied first.
    h.BorderDataCX = h.BorderDataX.copy();
    Borders::moveSlotXForces(h, h.selectedMission, target);

    h.updatePlayerCountryDataX();
    // Slot Y was loaded before the move: stored over the player's own record it would undo it.
    if (countries::isCountry(target) && target != h.PlayerIDX) h.updatePlayerCountryDataY();
    h.updateBordersDataAfterWar(h.CIDX, h.BorderDataXNew);

    // A fresh array drops the marks of an earlier move.
    h.checkBordersForActions = IntArray::zeros(countries::kByCountry);
    setEntry(h.checkBordersForActions, h.PlayerIDX, kMarked);
    // A target below 1 means no target, so just the player is marked.
    if (target >= 1) setEntry(h.checkBordersForActions, target, kMarked);

    const int action = h.selectedMission;
    if (action == A::StopSeaInvasion || action == A::AllForcesBackFromEveryBorder) {
        setEntry(h.InvadeCountryIDX, target, kNotInvaded);
        h.updateSeaInvadeDataX();
    }
    return reportOf(action);
}

}  // namespace war_operation
