#pragma once
// The outside power an attack on rebels turned against the attacker, by the war rules' code
// SuperPowerSelect (1 USA, 3 Russia, 4 Europe or all four, 5 China). The war report and the war
// room's results both name it.
#include <string>

// The power's name in the current language; the unknown-country text for a code that names none.
std::string rebelAttackPowerName(int superPowerSelect);
