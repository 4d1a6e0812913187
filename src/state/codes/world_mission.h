#pragma once
// The world missions (missionSelected; each has its status and progress fields): the turn settles
// and rewards them, the general news tells them.
namespace WorldMission {
enum : int {
    None = 0,
    Quantum = 1,
    Moon = 2,
    DetectLife = 3,
    Ark = 4,
    AlienTechnology = 5,
    SpaceStation = 6,
    HumanGenome = 7,
    ArtificialIntelligence = 8,
    OceanTreasures = 9,
    HolyArtifacts = 10,
    Teleportation = 11,
    Machines = 12,
};

inline constexpr int kCount = Machines;

constexpr bool isMission(int mission) { return mission >= Quantum && mission <= Machines; }
}  // namespace WorldMission
