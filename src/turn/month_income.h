#pragma once
// The population and income arithmetic of a country's month, apart from the handler so the
// figures can be checked on their own.
#include <cstdint>

namespace month_income {

// The monthly income of a country that has won world mission 10, and of one that has won mission 11.
inline constexpr std::int64_t kMission10Income = 2'000;
inline constexpr std::int64_t kMission11Income = 10'000;

// The month's births: (agriculture / 10 + birth rate) / 12 per thousand whole civilians, in double
// precision, truncated (saturating) to 32 bits.
std::int32_t births(double birthRate, int TechAgricultureX, std::int64_t CiviliansX);

struct IncomeInputs {
    int owned = 1;                // 1 plus the countries annexed
    double moneyPerCivilian = 0;  // of the country (or of the risk mode)
    double birthRate = 0;
    std::int64_t baseCivilians = 0;  // the country's start population
    std::int64_t CiviliansX = 0;
    int ReservesX = 0;
    int TechAgricultureX = 0;
    int TurnPassX = 0;
    double ConqueredMoneyPerCivX = 0;
};

// The civilians' money of the month before the budget rule, truncated (saturating) to 32 bits.
// A country that owns only itself earns on its civilians and reserves; a conqueror earns the full
// rate on its own expected people and the conquered rate on the rest.
std::int32_t civiliansMoney(const IncomeInputs& in);

// Money after the month's budget a: 0 to 999,999,999.
int moneyAfterBudget(int MoneyX, std::int64_t a);

}  // namespace month_income
