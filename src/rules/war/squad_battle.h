#pragma once
// The fight of two squads of fifty troops that the deep-sea raid and the commando attack share:
// strengths, chance and the troops each side loses.
#include <cstdint>
#include <initializer_list>

#include "rules/war/battle_pattern.h"

struct SquadBattle {
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    battle::Matchup matchup{battle::Side::attackerNone, 0};
    std::int64_t chance = 0;
    std::int64_t attackerMaxLoss = 0;  // one less than the draw's top
    std::int64_t targetMaxLoss = 0;
    std::int64_t troopsLost = 0;
    std::int64_t targetTroopsLost = 0;
};

// A side fields its squad when it has at least minimumTroops troops and technology 1 or more.
SquadBattle fightSquads(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int64_t TroopsY,
                        std::int32_t TroopsTechY, std::int32_t GeneralsX, std::int32_t GeneralsY,
                        std::int64_t minimumTroops, std::initializer_list<battle::GeneralBonus> generals);
