#pragma once
// An attack of the war room, once the checks have passed: the war rule resolves it on the two
// working slots, then the consequences are applied and stored and the battle goes to the news;
// a sea invasion is begun instead.
#include <cstdint>

#include "screens/warroom/war_operation.h"

class Zimo_Handler;

namespace war_operation {

// Expects slot X, the player's relation row, war-operation row and sea-invasion row loaded, the
// target's relation row and country in slot Y, and borderAction set.
WarOperationOutcome attack(Zimo_Handler& h, int& landMassX, int& landMassY, const computer_war::WarRule& rule);

// The relation drop with everyone that `civiliansLost` civilians killed by a weapon of mass
// destruction cost: 0 below 10,000, 2, and 3 from 100,000.
int massCasualtiesDrop(std::int64_t civiliansLost);

}  // namespace war_operation
