#pragma once
// A move of the player's forces to or from a border (or every border), once the checks have
// passed: the border rule moves them, the two countries and the border row are stored, the turn
// engine's border check is pointed at both countries, and a stopped sea invasion is called off.
// It adds no news and no mark, so it can be repeated within a turn.
class Zimo_Handler;

namespace war_operation {

struct BorderMoveReport {
    int message = 0;       // ErrorMessageCode::ForcesSent ... ForcesBack
    int returnScreen = 0;  // ErrorReturnCode
};

// Expects slot X, the player's border row and sea-invasion row loaded, and slot Y holding the
// target's country (or nothing without a target).
BorderMoveReport moveForces(Zimo_Handler& h);

}  // namespace war_operation
