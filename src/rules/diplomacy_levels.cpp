/*
 * Works out how far a standing rises: improvedLevel reads the new level from a table, while
 * moneyImprovement returns a number of levels for the caller to add.
 */
#include "rules/diplomacy_levels.h"

#include <array>

namespace diplomacy_levels {

namespace {

// The new level of a standing below allied (index level - 1), for each step the rules use.
struct ImprovementRow {
    int step;
    std::array<int, RelationEntry::Allied - RelationEntry::AtWar> newLevel;
};

// Level 4 with step 3 reads newLevel[3], which is 7. War with step 10 stays at 1.
constexpr std::array<ImprovementRow, 3> kImprovements{{
    {3, {4, 5, 6, 7, 8, 9, 10, 10, 10}},
    {5, {6, 7, 8, 9, 10, 10, 10, 10, 10}},
    {10, {1, 10, 10, 10, 10, 10, 10, 10, 10}},
}};

}  // namespace

int improvedLevel(int level, int improveBy) {
    // Allied has no entry in newLevel, so it must return before the index is made.
    if (!RelationEntry::isLevel(level) || level == RelationEntry::Allied) return level;
    const auto at = static_cast<std::size_t>(level - RelationEntry::AtWar);
    for (const ImprovementRow& row : kImprovements)
        if (row.step == improveBy) return row.newLevel[at];
    return level;
}

// With m = 600 and b = 7, a draw e of 950 gives 2 and a draw of 900 gives 1.
int moneyImprovement(int m, int b, int e) {
    if (m >= 1 && m <= 249) return b <= 8 && e > 900 ? 1 : 0;
    if (m >= 250 && m <= 499) return b <= 8 && e > 800 ? 1 : 0;
    if (m >= 500 && m <= 999) {
        if (b <= 7 && e > 900) return 2;
        return b <= 8 && e <= 900 ? 1 : 0;
    }
    if (m >= 1000 && m <= 2999) {
        if (b <= 7 && e > 700) return 2;
        return b <= 8 && e <= 900 ? 1 : 0;
    }
    if (m >= 3000) {
        if (b <= 6 && e <= 150) return 3;
        if (b <= 7 && e >= 151 && e <= 500) return 2;
        return b == 8 && e >= 151 && e <= 500 ? 1 : 0;
    }
    return 0;
}

}  // namespace diplomacy_levels
