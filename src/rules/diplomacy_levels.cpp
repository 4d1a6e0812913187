#include "rules/diplomacy_levels.h"

#include <array>

namespace diplomacy_levels {

namespace {

// New level for a standing of 1..9 (index level - 1), by step.
constexpr std::array<int, 9> kImproveBy3{4, 5, 6, 7, 8, 9, 10, 10, 10};
constexpr std::array<int, 9> kImproveBy5{6, 7, 8, 9, 10, 10, 10, 10, 10};
constexpr std::array<int, 9> kImproveBy10{1, 10, 10, 10, 10, 10, 10, 10, 10};

}  // namespace

int improvedLevel(int level, int improveBy) {
    if (level < 1 || level > 9) return level;
    const auto at = static_cast<std::size_t>(level - 1);
    switch (improveBy) {
        case 3: return kImproveBy3[at];
        case 5: return kImproveBy5[at];
        case 10: return kImproveBy10[at];
        default: return level;
    }
}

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
