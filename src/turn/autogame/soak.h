#pragma once
// The long soak: whole games played by the computer, one per seed with the difficulty equal to the
// seed, the world's invariants checked after every turn. Shared by the release soak test and the
// benchmark, so both play and judge the same games.
#include <cstdint>
#include <filesystem>
#include <string>

struct SoakPlan {
    std::uint32_t firstSeed = 1;
    std::uint32_t lastSeed = 8;  // seeds are difficulties too, so at most 8
    int turns = 2000;
};

// Plays every seed of the plan in a fresh folder below scratchFolder (which must exist) and stops
// at the first fault: "seed S turn T: " and what broke, or an empty text when every game held.
std::string soakFault(const SoakPlan& plan, const std::filesystem::path& scratchFolder);
