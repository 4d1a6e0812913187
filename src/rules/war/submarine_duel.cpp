/*
 * Works out a submarine fight up to the losses and leaves the success draw to its callers.
 * Strengths give a side and a ratio, these select the chance and a loss cap per side, and each cap
 * is then turned into a loss that is taken off the starting count.
 */
#include "rules/war/submarine_duel.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

// Both sides go through the same bonus table, so a general is worth as much in defence as in
// attack.
std::int32_t submarineStrength(std::int32_t count, std::int32_t technology, std::int32_t general) {
    const std::int32_t percent = battle::generalPercent(general, {{5, {G::Qasim, G::Petrou}}, {3, {G::Saeed}}});
    return battle::addPercent(battle::strength(count, technology), percent);
}

// A cap of 1 sinks one boat without a draw.
battle::Loss submarineLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    if (cap == 1) return {0, battle::atMost(1, present)};
    if (cap > 1) return battle::drawLoss(random, cap, present);
    // A cap of 0 takes nothing from random and leaves the loss at its default.
    return {};
}

}  // namespace

SubmarineDuel fightSubmarines(RandomSource& random, std::int32_t Submarines, std::int32_t SubmarinesTech,
                              std::int32_t SubmarinesY, std::int32_t SubmarinesTechY, std::int32_t GeneralsX,
                              std::int32_t GeneralsY) {
    using battle::capBelow;
    using battle::Side;
    SubmarineDuel duel;
    duel.attack = submarineStrength(Submarines, SubmarinesTech, GeneralsX);
    duel.defence = submarineStrength(SubmarinesY, SubmarinesTechY, GeneralsY);
    duel.matchup = battle::matchup(duel.attack, duel.defence);
    const std::int64_t s = Submarines;
    const std::int64_t sy = SubmarinesY;
    const std::int64_t ratio = duel.matchup.ratio;
    auto set = [&duel](std::int64_t chance, std::int64_t attackerCap, std::int64_t defenderCap) {
        duel.chance = chance;
        duel.attackerCap = attackerCap;
        duel.defenderCap = defenderCap;
    };
    // Caps grow with the fleet they apply to, not with the enemy's. Where a fifteenth is used, 45
    // boats give a cap of 3, 16 give 1 and 15 or fewer give 0. In the last defender row 9 boats
    // give 4, while 2 boats give 2, so a very small fleet can be lost whole.
    switch (duel.matchup.side) {
        case Side::attackerStronger:
            if (ratio <= 1)
                set(40, capBelow(s, 7, 6), capBelow(sy, 7, 6));
            else if (ratio == 2)
                set(75, capBelow(s, 10, 9), capBelow(sy, 5, 4));
            else if (ratio <= 4)
                set(100, s < 16 ? 0 : s / 15, capBelow(sy, 4, 3));
            else
                set(100, 0, capBelow(sy, 3, 2));
            break;
        case Side::defenderAtLeast:
            if (ratio <= 1)
                set(30, capBelow(s, 6, 5), capBelow(sy, 9, 8));
            else if (ratio == 2)
                set(10, capBelow(s, 5, 4), sy < 16 ? 0 : sy / 15);
            else if (ratio <= 4)
                set(0, capBelow(s, 4, 3), sy < 26 ? 0 : sy / 25);
            else
                set(0, s > 2 ? s / 2 : s, 0);
            break;
        case Side::defenderNone: set(100, 0, 0); break;
        case Side::attackerNone: set(0, 0, 0); break;
    }
    // The attacker's loss is drawn before the defender's; exchanging the two would change results
    // for the same random sequence.
    duel.attackerLoss = submarineLoss(random, duel.attackerCap, s);
    duel.defenderLoss = submarineLoss(random, duel.defenderCap, sy);
    duel.submarinesAfter = s - duel.attackerLoss.lost;
    duel.targetSubmarinesAfter = sy - duel.defenderLoss.lost;
    return duel;
}
