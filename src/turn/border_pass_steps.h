#pragma once
// The steps of the border-forces pass, over the country loaded into the handler's slot X (its
// country record, relation row, border row and sea-invasion row).
#include <cstdint>

#include "state/shared_array.h"

class RandomSource;
class Zimo_Handler;

namespace border_pass {

// The month's military industry output and the moves between civilians, troops and reserves;
// sets the pass's active-duty level and enemy count.
void militaryIndustryAndManpower(Zimo_Handler& h, int x);
// Reserves called up for the war, by the number of enemies, fronts and strengths.
void warCallUp(Zimo_Handler& h, int x);
// A computer country's new sea invasion of an enemy across the sea.
void launchSeaInvasion(Zimo_Handler& h, RandomSource& random, int x);
// Forces sent to every front with a bordering enemy.
void deployOverLand(Zimo_Handler& h);
// Forces shipped to the enemies under the country's sea invasion.
void shipBySea(Zimo_Handler& h);
// Forces brought home from fronts where the war is over, with their news.
void bringForcesBack(Zimo_Handler& h, int x);

// Sums and differences of units in 64 bits, brought back into the field's range.
std::int64_t addTroops(std::int64_t troops, std::int64_t delta);
int addUnits(int units, std::int64_t delta);
// Adds delta to entry k of a per-country array (saturated); nothing for an id it lacks.
void addToEntry(const IntArray& array, int k, std::int64_t delta);

}  // namespace border_pass
