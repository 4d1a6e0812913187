/*
 * Does the shared arithmetic of the attack rules: strengths feed matchup, whose side and ratio let
 * a rule choose caps, and drawLoss turns a cap into units lost. The 32-bit strength products and
 * sums wrap on overflow, while results coming from floats are saturated into 32 bits. Nothing is
 * kept between calls apart from the state of the caller's random source.
 */
#include "rules/war/battle_pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/arith.h"
#include "state/functions.h"

namespace battle {

std::int32_t generalPercent(std::int32_t general, std::initializer_list<GeneralBonus> table) {
    // The first entry listing the general wins; percentages are not added up.
    for (const GeneralBonus& bonus : table) {
        if (std::find(bonus.generals.begin(), bonus.generals.end(), general) != bonus.generals.end()) {
            return bonus.percent;
        }
    }
    return 0;
}

std::int32_t strength(std::int32_t count, std::int32_t technology) {
    if (count < 1 || technology < 1) return 0;
    return wrappingMul32(count, technology);
}

std::int32_t addPercent(std::int32_t strength, std::int32_t percent) {
    const std::int32_t bonus = wrappingMul32(strength / 100, percent);
    // Unsigned addition wraps, where signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(strength) + static_cast<std::uint32_t>(bonus));
}

std::int64_t addPercent64(std::int64_t strength, std::int32_t percent) { return strength + (strength / 100) * percent; }

std::int32_t singlePrecision(std::int32_t strength) {
    return saturatingToInt32(roundHalfEven(static_cast<float>(strength)));
}

std::int32_t reduceByLandMass(std::int32_t defence, std::int32_t landMass, std::int32_t threshold) {
    if (landMass < threshold) return defence;
    // Thresholds of 1000 or more keep the root at 1 or above; 81000 gives 81 and a root of 3, so a
    // defence of 900 becomes 300.
    const float root = std::sqrt(std::sqrt(static_cast<float>(landMass / 1000)));
    const float reduced = static_cast<float>(defence) / root;
    return saturatingToInt32(reduced);
}

Matchup matchup(std::int64_t attack, std::int64_t defence) {
    // Tested first, so two zero strengths give attackerNone.
    if (attack < 1) return {Side::attackerNone, 0};
    if (defence < 1) return {Side::defenderNone, 0};
    const auto a = static_cast<std::uint64_t>(attack);
    const auto d = static_cast<std::uint64_t>(defence);
    if (attack > defence) return {Side::attackerStronger, static_cast<std::int64_t>(a / d)};
    return {Side::defenderAtLeast, static_cast<std::int64_t>(d / a)};
}

std::int64_t capBelow(std::int64_t count, std::int64_t n, std::int64_t d) { return count < n ? count : count / d; }

std::int64_t drawUpTo(RandomSource& random, std::int64_t max) {
    const std::int64_t top = std::clamp<std::int64_t>(max, 1, std::numeric_limits<std::int32_t>::max());
    return Functions::generateRandNum(random, 1, static_cast<std::int32_t>(top));
}

std::int64_t atMost(std::int64_t value, std::int64_t present) {
    // std::clamp needs its upper bound not below the lower one, so a negative count becomes 0
    // first.
    return std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(present, 0));
}

Loss drawLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    Loss loss;
    // Only the largest value is left as it is, since adding 1 would overflow.
    loss.draw = drawUpTo(random, cap < std::numeric_limits<std::int64_t>::max() ? cap + 1 : cap);
    loss.lost = atMost(loss.draw, present);
    return loss;
}

std::int32_t successDraw(RandomSource& random) { return Functions::generateRandNum(random, 1, 101); }

}  // namespace battle
