#pragma once
// Level arithmetic shared by the diplomacy rules' source files.
#include <cstddef>

#include "state/codes/relation_entry.h"
#include "state/shared_array.h"

namespace diplomacy_levels {

inline constexpr int kAtWar = RelationEntry::AtWar;
inline constexpr int kCeaseFire = RelationEntry::CeaseFire;
inline constexpr int kPeaceBroken = 7;
inline constexpr int kAtPeace = RelationEntry::AtPeace;
inline constexpr int kAllied = RelationEntry::Allied;
// The highest level money can buy.
inline constexpr int kHighestBoughtLevel = 9;

// Entry k of a row, or null when the row is absent or shorter.
inline int* entry(const IntArray& row, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= row.size()) return nullptr;
    return &row[static_cast<std::size_t>(k)];
}

// Entry k when it exists and is a level (own entry, ownership and loss codes never change).
inline int* changeableEntry(const IntArray& row, int k) {
    int* e = entry(row, k);
    return e != nullptr && RelationEntry::isChangeable(*e) ? e : nullptr;
}

// The level a standing rises to for a step of 3, 5 or 10; the level itself where nothing changes.
int improvedLevel(int level, int improveBy);

// The levels an amount of money buys, from the target's level towards the giver and a draw
// 1..1001; 0 for none.
int moneyImprovement(int amountPaid, int targetLevel, int draw);

}  // namespace diplomacy_levels
