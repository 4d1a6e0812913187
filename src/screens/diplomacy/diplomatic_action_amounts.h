#pragma once
// The fixed amounts of the player's diplomatic actions that the diplomacy rule does not decide:
// what a package, a grant of independence and a rebuilding cost and hand over, and the scores.
#include <cstdint>

namespace diplomatic_action_amounts {

// The military assistance package: what it takes from the player and gives the target, and so
// what the player must hold to send it.
struct Package {
    std::int64_t troops;
    int APCs, tanks, artillery, helicopters, jets;
};
inline constexpr Package kPackage{20'000, 750, 500, 500, 48, 24};
// Turns a package stays with the target before it comes back.
inline constexpr int kPackageTurns = 5;

// Granting independence to a country the player annexed: the player pays, the freed country
// starts with the same.
struct Independence {
    int price;
    std::int64_t troops;
    int APCs;
    int score;
};
inline constexpr Independence kIndependence{750, 20'000, 250, 750};

// Rebuilding a lost country: what the player must hold and hands over.
struct Rebuilding {
    int price;
    std::int64_t troops;
    int artillery, APCs, tanks;
    std::int64_t civilians;
    int money;  // the rebuilt country's treasury
    int score;
};
inline constexpr Rebuilding kRebuilding{25'000, 20'000, 250, 500, 250, 1'000'000, 1'000, 1'000};

// The freed or rebuilt country's standing with the outside powers, and the highest level the
// player's own standing rises to.
inline constexpr int kFreedPowerRelations = 8;
inline constexpr int kPowerRelationsRiseUpTo = 9;

// Pressing the target to a cease-fire: its price, its chance out of 100 and its score.
inline constexpr int kPressurePrice = 1'000;
inline constexpr int kPressureChance = 33;
inline constexpr int kPressureScore = 50;

// Calling an ally to war scores for each ally that joins.
inline constexpr int kAllyToWarScore = 75;
// The level the allies' joint souring leaves.
inline constexpr int kSouredLevel = 4;

}  // namespace diplomatic_action_amounts
