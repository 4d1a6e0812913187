#pragma once
// The military technologies a cyber attack can lower, numbered as the attack's draw numbers them;
// the war news names the one it lowered.
#include <cstdint>

namespace CyberTechnology {
enum : std::int32_t {
    Troops = 1,
    APCs = 2,
    Tanks = 3,
    Robots = 4,
    AntiAir = 5,
    Artillery = 6,
    Jets = 7,
    Helicopters = 8,
    Ships = 9,
    Submarines = 10,
    AircraftCarriers = 11,
    BallisticMissiles = 12,
    AntiBallisticMissiles = 13,
};

inline constexpr std::int32_t kCount = AntiBallisticMissiles;

constexpr bool isTechnology(std::int32_t technology) { return technology >= Troops && technology <= kCount; }
}  // namespace CyberTechnology
