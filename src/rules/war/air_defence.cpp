/*
 * Turns the defender's units, technology, general and land mass into one defence figure by
 * chaining the shared battle steps.
 */
#include "rules/war/air_defence.h"

#include "rules/war/battle_pattern.h"
#include "state/codes/general.h"

namespace G = General;

std::int32_t antiAirDefence(std::int32_t units, std::int32_t technology, std::int32_t general, std::int32_t landMass,
                            std::int32_t threshold) {
    const std::int32_t percent =
        battle::generalPercent(general, {{5, {G::Rahimi, G::Jaber}}, {3, {G::Farouk, G::Saleh}}});
    // The bonus counts whole hundreds: strength 1050 at 5 percent gains 50.
    const std::int32_t defence = battle::addPercent(battle::strength(units, technology), percent);
    return battle::reduceByLandMass(defence, landMass, threshold);
}
