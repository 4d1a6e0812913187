#pragma once
// The war room's checks of a chosen action, in the order the player meets their refusals: the
// action groups they test, the pending refusal worked out from this turn's attacks, relations and
// borders, the route of an attack, and the table of checks with the message code of each.
#include <span>
#include "state/codes/error_message_code.h"

class Zimo_Handler;

namespace war_operation {

// The action groups of the checks and of the route.
bool isMissileLaunch(int action);
bool isHostileRelationAction(int action);
bool isLandRouteAction(int action);
bool isAirAction(int action);
bool isSingleBorderWithdrawal(int action);
bool isBorderMove(int action);
bool isMassDestruction(int action);
// 120 and 136 act without a target: the own rebels, every border.
bool takesNoTarget(int action);

// The route of an attack (the rule's borderAction).
namespace Route {
enum : int { None = 0, LandBorder = 1, AirBorder = 2, AircraftCarriers = 3 };
}  // namespace Route

// The pending refusal (0 for none) from the player's loaded rows: this turn's war-operation marks,
// the relation row, the border row and the sea-invasion row. A later rule that holds replaces an
// earlier one; the checks show it only in their turn.
int pendingRefusal(const Zimo_Handler& h);

// The route of the chosen action to the target.
int attackRoute(const Zimo_Handler& h);

// When in the operation a check runs: on the choice alone, on the player's loaded slots, or after
// the target's country is loaded into slot Y.
enum class CheckStage { Choice, PlayerSide, TargetSide };

struct WarCheckInput {
    const Zimo_Handler& h;
    int action;
    int pending;
};

struct WarCheck {
    CheckStage stage;
    // The message code the check refuses with, 0 when it passes.
    int (*refusal)(const WarCheckInput&);
};

// Every check, in its order; the first that refuses decides.
std::span<const WarCheck> warChecks();

// The first refusal of the checks of one stage, 0 when all pass.
int firstRefusal(CheckStage stage, const WarCheckInput& input);

}  // namespace war_operation
