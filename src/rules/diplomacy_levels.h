#pragma once
// Level arithmetic shared by the diplomacy rules' source files.
#include <cstddef>

#include "state/shared_array.h"

namespace diplomacy_levels {

// Entries from this value up (own entry, ownership and loss codes) never change.
inline constexpr int kUnchangeable = 100;
inline constexpr int kAtWar = 1;
inline constexpr int kCeaseFire = 2;
inline constexpr int kPeaceBroken = 7;
inline constexpr int kAtPeace = 9;
inline constexpr int kAllied = 10;
// The highest level money can buy.
inline constexpr int kHighestBoughtLevel = 9;

// Entry k of a row, or null when the row is absent or shorter.
inline int* entry(const IntArray& row, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return nullptr;
    return &row[static_cast<std::size_t>(k)];
}

// Entry k when it exists and is below 100: the entries a rule may change.
inline int* changeableEntry(const IntArray& row, int k) {
    int* e = entry(row, k);
    return e != nullptr && *e < kUnchangeable ? e : nullptr;
}

// The level a standing rises to for a step of 3, 5 or 10; the level itself where nothing changes.
int improvedLevel(int level, int improveBy);

// The levels an amount of money buys, from the target's level towards the giver and a draw
// 1..1001; 0 for none.
int moneyImprovement(int amountPaid, int targetLevel, int draw);

}  // namespace diplomacy_levels
