#pragma once
// The rows of the world statistics: the forces each country starts a new game with, from the
// world's start statistics (not a running game's values), in identifier order.
#include <vector>

#include "screens/rows/world_military_power_row.h"

// One row per country; each name is " " + the country's localised name, shown in the current language.
std::vector<WorldMilitaryPowerData> worldMilitaryPowerRecords();
