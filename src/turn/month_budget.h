#pragma once
// A computer country's budgets for its month. The shares are whole percentages of the money's
// whole hundreds m; every budget is summed in 64 bits and saturated to 32 bits, since sandbox
// shares are not bounded.
#include <cstdint>

#include "turn/turn_amounts.h"

struct MonthBudgets {
    int m = 0;         // MoneyX / 100
    int economy = 0;   // E
    int research = 0;  // R
    int defence = 0;   // D
};

// At war the economy and research shares are counted in the defence budget as well.
inline MonthBudgets splitBudget(int MoneyX, int wars, int BudgetDefense, int BudgetEconomy, int BudgetResearch) {
    MonthBudgets b;
    b.m = MoneyX / 100;
    const std::int64_t m = b.m;
    const std::int64_t economy = m * BudgetEconomy;
    const std::int64_t research = m * BudgetResearch;
    const std::int64_t defence = m * BudgetDefense;
    b.economy = turn_amounts::clampToInt32(economy);
    b.research = turn_amounts::clampToInt32(research);
    b.defence = turn_amounts::clampToInt32(wars < 1 ? defence : economy + research + defence);
    return b;
}

// budget + m x share, saturated.
inline int withShare(int budget, int m, int share) {
    return turn_amounts::clampToInt32(static_cast<std::int64_t>(budget) + static_cast<std::int64_t>(m) * share);
}

// budget + rest, saturated.
inline int plusRest(int budget, int rest) {
    return turn_amounts::clampToInt32(static_cast<std::int64_t>(budget) + rest);
}
