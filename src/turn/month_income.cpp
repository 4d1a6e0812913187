/*
 * Computes births, civilian income and the new money balance from plain values, with no handler
 * and no stored state. Fractions are worked out in floating point and cut to 32 bits at the end,
 * while head counts are added in saturating 64-bit arithmetic.
 */
#include "turn/month_income.h"

#include <algorithm>

#include "state/arith.h"
#include "turn/turn_amounts.h"

namespace month_income {

namespace {
constexpr std::int64_t kMoneyCap = 999999999;
}

// The division by 1000 is in integers: with agriculture 20 and a birth rate of 10 the monthly rate
// is 1, so 5,999 civilians give 5 births and 999 give none.
std::int32_t births(double birthRate, int TechAgricultureX, std::int64_t CiviliansX) {
    const double perMonth = (TechAgricultureX / 10.0 + birthRate) / 12.0;
    return saturatingToInt32(perMonth * static_cast<double>(CiviliansX / 1000));
}

std::int32_t civiliansMoney(const IncomeInputs& in) {
    if (in.owned == 1) {
        const double own = static_cast<double>(in.CiviliansX) + static_cast<double>(in.ReservesX);
        // Dividing and multiplying by 100 cancel out except for floating-point rounding, which can
        // still shift the truncated result by one.
        return saturatingToInt32(in.moneyPerCivilian * own / 100.0 * 100.0);
    }
    // The thousands are taken in single precision, as the growth estimate of the screens does.
    const float thousands = in.CiviliansX > 1000 ? static_cast<float>(in.CiviliansX / 1000) : 1.0f;
    const double perMonth = (in.TechAgricultureX / 10.0 + in.birthRate) / 12.0;
    // The country's natural growth since the game began.
    const std::int64_t growth =
        saturatingToInt32(perMonth * static_cast<double>(thousands) * static_cast<double>(in.TurnPassX));
    using turn_amounts::saturatingAdd64;
    const std::int64_t ownPeople = saturatingAdd64(saturatingAdd64(in.baseCivilians, growth), in.ReservesX);
    const std::int64_t allPeople = saturatingAdd64(saturatingAdd64(in.CiviliansX, growth), in.ReservesX);
    const std::int64_t excess = allPeople > ownPeople ? allPeople - ownPeople : allPeople;
    // The conquered rate is weighted by (250 - owned) / 100, so it shrinks with each annexation:
    // 2.48 with two countries owned, 2.40 with ten.
    const double income = in.moneyPerCivilian * static_cast<double>(ownPeople) +
                          in.ConqueredMoneyPerCivX * static_cast<double>(excess) / 100.0 * (250 - in.owned);
    return saturatingToInt32(income);
}

// The sum is taken in 64 bits before clamping: money 3,000 with a budget of -5,000 ends at 0, not
// in debt.
int moneyAfterBudget(int MoneyX, std::int64_t a) {
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(MoneyX) + a, 0, kMoneyCap));
}

}  // namespace month_income
