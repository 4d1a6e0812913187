#pragma once
// What starting each world mission costs, and the progress its settling draws against: at the
// turn pass a running mission succeeds when its progress reaches a draw from 1 to its
// missionSuccessRate, so the rate is the progress that makes success certain.
#include <array>
#include <cstddef>

#include "state/codes/world_mission.h"

namespace Constants {

struct WorldMissionCost {
    int missionCostMoney = 0;  // millions, as MoneyX
    int missionCostCivilians = 0;
    int missionCostTroops = 0;
    int missionSuccessRate = 0;
};

// Missions 1 to 12 in their order.
inline constexpr std::array<WorldMissionCost, WorldMission::kCount> worldMissionCosts{{
    {50, 0, 0, 7'500},            // Quantum
    {50, 1'000, 1'000, 200'000},  // Moon
    {10, 0, 0, 1'000'000},        // DetectLife
    {25, 1'000, 0, 1'000'000},    // Ark
    {25, 0, 1'000, 1'000'000},    // AlienTechnology
    {50, 1'000, 0, 15'000},       // SpaceStation
    {10, 500, 0, 10'000},         // HumanGenome
    {25, 0, 0, 5'000},            // ArtificialIntelligence
    {10, 0, 0, 1'000},            // OceanTreasures
    {10, 0, 100, 100'000},        // HolyArtifacts
    {50, 0, 2'500, 500'000},      // Teleportation
    {25, 0, 0, 250'000},          // Machines
}};

// The costs of a mission 1 to 12 (WorldMission::isMission).
constexpr const WorldMissionCost& worldMissionCost(int mission) {
    return worldMissionCosts[static_cast<std::size_t>(mission - WorldMission::Quantum)];
}

}  // namespace Constants
