/*
 * Resolves a clash in which each side fields one squad, so its strength comes from technology and
 * the general's bonus rather than from its number of troops. The two strengths are matched into a
 * side and a ratio, which select the chance of success and the highest loss of each side, and the
 * losses are then drawn from those. The success draw is left to the caller, which compares it with
 * the chance returned.
 */
#include "rules/war/squad_battle.h"

namespace {

constexpr std::int64_t kSquad = 50;

std::int64_t squadStrength(std::int64_t troops, std::int32_t technology, std::int32_t general,
                           std::int64_t minimumTroops, std::initializer_list<battle::GeneralBonus> generals) {
    if (troops < minimumTroops || technology < 1) return 0;
    // Troops beyond the minimum add nothing: technology 4 gives 4 * 50 = 200 before the general's
    // percentage.
    return battle::addPercent64(technology * kSquad, battle::generalPercent(general, generals));
}

std::int64_t squadLoss(RandomSource& random, std::int64_t maxLoss, std::int64_t present) {
    // A maximum of 0 makes no draw, so the row chosen also decides how many values are taken from
    // random.
    return maxLoss >= 1 ? battle::drawLoss(random, maxLoss, present).lost : 0;
}

}  // namespace

SquadBattle fightSquads(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int64_t TroopsY,
                        std::int32_t TroopsTechY, std::int32_t GeneralsX, std::int32_t GeneralsY,
                        std::int64_t minimumTroops, std::initializer_list<battle::GeneralBonus> generals) {
    using battle::Side;
    SquadBattle fight;
    fight.attack = squadStrength(Troops, TroopsTech, GeneralsX, minimumTroops, generals);
    fight.defence = squadStrength(TroopsY, TroopsTechY, GeneralsY, minimumTroops, generals);
    fight.matchup = battle::matchup(fight.attack, fight.defence);
    const std::int64_t ratio = fight.matchup.ratio;
    auto set = [&fight](std::int64_t chance, std::int64_t attackerMax, std::int64_t targetMax) {
        fight.chance = chance;
        fight.attackerMaxLoss = attackerMax;
        fight.targetMaxLoss = targetMax;
    };
    // An attacker ahead with ratio 3 gets chance 100, at most 5 troops lost and at most 50 killed;
    // a defender ahead by the same ratio turns this into 0, 50 and 3.
    switch (fight.matchup.side) {
        case Side::attackerStronger:
            if (ratio <= 1)
                set(40, 30, 25);
            else if (ratio == 2)
                set(75, 20, 40);
            else if (ratio <= 4)
                set(100, 5, 50);
            else
                set(100, 0, 50);
            break;
        case Side::defenderAtLeast:
            if (ratio <= 1)
                set(30, 35, 15);
            else if (ratio == 2)
                set(10, 45, 7);
            else if (ratio <= 4)
                set(0, 50, 3);
            else
                set(0, 50, 0);
            break;
        case Side::defenderNone: set(100, 0, 0); break;
        case Side::attackerNone: set(0, 0, 0); break;
    }
    fight.troopsLost = squadLoss(random, fight.attackerMaxLoss, Troops);
    fight.targetTroopsLost = squadLoss(random, fight.targetMaxLoss, TroopsY);
    return fight;
}
