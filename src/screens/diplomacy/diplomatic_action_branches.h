#pragma once
// The branches of a diplomatic action after its refusals passed and the target's record and the
// blockade row were loaded; each stores what it changed and leaves the result screen's values.
#include "screens/diplomacy/diplomatic_action.h"
#include "state/shared_array.h"

class Zimo_Handler;

namespace diplomatic_action {

// 14: the military assistance package.
void sendPackage(Zimo_Handler& h);
// 16: a request for help, by the number at war with the target as the menu counted it.
void askForHelp(Zimo_Handler& h, int CountriesAtWarY);
// 17 and 18: independence for an annexed country, or a lost country rebuilt.
void freeCountry(Zimo_Handler& h, int action);
// 31, 32 and 33: the actions with the allies or against the target's enemies.
void sourWithAllies(Zimo_Handler& h);
void callAlliesToWar(Zimo_Handler& h);
void pressForCeaseFire(Zimo_Handler& h);
// 1 to 10: the actions the diplomacy rule decides.
void ruleAction(Zimo_Handler& h, int action, int totalPrice);

// A diplomacy news record of this turn: {improvement, cease-fire data, threat data, money}.
void recordNews(Zimo_Handler& h, int actor, int target, int operation, int before, int improvement, int ceaseFire,
                int threat, int money);

}  // namespace diplomatic_action
