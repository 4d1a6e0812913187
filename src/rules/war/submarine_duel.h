#pragma once
// The submarine fight that the stealth attack and the submarines' part of a total war share:
// strengths, chance, loss caps and losses of both sides.
#include <cstdint>

#include "rules/war/battle_pattern.h"

struct SubmarineDuel {
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    battle::Matchup matchup{battle::Side::attackerNone, 0};
    std::int64_t chance = 0;
    std::int64_t attackerCap = 0;
    std::int64_t defenderCap = 0;
    battle::Loss attackerLoss;
    battle::Loss defenderLoss;
    std::int64_t submarinesAfter = 0;
    std::int64_t targetSubmarinesAfter = 0;
};

SubmarineDuel fightSubmarines(RandomSource& random, std::int32_t Submarines, std::int32_t SubmarinesTech,
                              std::int32_t SubmarinesY, std::int32_t SubmarinesTechY, std::int32_t GeneralsX,
                              std::int32_t GeneralsY);
