// Domestic income, trade lines and the month's budget.
#include "rules/economy/economy.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "state/arith.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/country_data.h"
#include "state/zimo_handler.h"
#include "world/map_rows.h"

namespace {

namespace CD = CountryData;

// Trade partners with ids in this range are the outside powers (in practice 55 to 58).
constexpr int kFirstOutsidePower = countries::kLastCountry + 1;
constexpr int kLastOutsidePower = 99;

// The two rates of a country: what one civilian yields, and the budget money that limits trade
// with it.
struct CountryEconomy {
    double moneyPerCivilian;
    int budgetMoney;
};

// By country id; entry 0 is never read.
constexpr countries::ByCountry<CountryEconomy> kCountryEconomy{{
    {0.0, 0},
    {CD::EgyptMoneyPerCiv, CD::EgyptMoney},
    {CD::PalestineMoneyPerCiv, CD::PalestineMoney},
    {CD::IranMoneyPerCiv, CD::IranMoney},
    {CD::LebanonMoneyPerCiv, CD::LebanonMoney},
    {CD::SyriaMoneyPerCiv, CD::SyriaMoney},
    {CD::TurkeyMoneyPerCiv, CD::TurkeyMoney},
    {CD::JordanMoneyPerCiv, CD::JordanMoney},
    {CD::IraqMoneyPerCiv, CD::IraqMoney},
    {CD::KuwaitMoneyPerCiv, CD::KuwaitMoney},
    {CD::SaudiMoneyPerCiv, CD::SaudiMoney},
    {CD::UAEMoneyPerCiv, CD::UAEMoney},
    {CD::YemenMoneyPerCiv, CD::YemenMoney},
    {CD::OmanMoneyPerCiv, CD::OmanMoney},
    {CD::QatarMoneyPerCiv, CD::QatarMoney},
    {CD::IsraelMoneyPerCiv, CD::IsraelMoney},
    {CD::BahrainMoneyPerCiv, CD::BahrainMoney},
    {CD::CyprusMoneyPerCiv, CD::CyprusMoney},
}};
constexpr CountryEconomy kRiskModeEconomy{CD::RiskModeMoneyPerCiv, CD::RiskModeMoney};

// The id is checked before the lookup, so an id outside the table never becomes an index. The
// returned reference points to constants that live as long as the program, so callers may hold it.
const CountryEconomy& economyOf(int CountryID) {
    if (!countries::isCountry(CountryID)) return kRiskModeEconomy;
    return kCountryEconomy[static_cast<std::size_t>(CountryID)];
}

// Multiples of the trade base by relation level 1 to 10 (entry 0 unused; other levels yield 0).
constexpr int kLowestTradeLevel = 1;
constexpr int kHighestTradeLevel = 10;
constexpr std::array<float, 11> kCountryTradeFactor{0.0f, -3.0f, -2.0f, -1.0f, 0.0f, 0.5f,
                                                    1.0f, 1.5f,  2.0f,  2.5f,  3.0f};
// Twice the country column up to level 9; level 10 leaves the pattern with 7 instead of 6. Levels
// 1 to 3 are negative in both columns, so bad relations cost money, and level 4 is neutral.
constexpr std::array<float, 11> kOutsidePowerTradeFactor{0.0f, -6.0f, -4.0f, -2.0f, 0.0f, 1.0f,
                                                         2.0f, 3.0f,  4.0f,  5.0f,  7.0f};

float tradeFactor(int partnerID, int level) {
    // The level becomes an array index below, so anything outside 1 to 10 has to leave here.
    if (level < kLowestTradeLevel || level > kHighestTradeLevel) return 0.0f;
    const bool outsidePower = partnerID >= kFirstOutsidePower && partnerID <= kLastOutsidePower;
    const auto& column = outsidePower ? kOutsidePowerTradeFactor : kCountryTradeFactor;
    return column[static_cast<std::size_t>(level)];
}

// A single-precision value to the nearest 32-bit integer, halves to even, saturating.
std::int32_t roundFloat(float value) { return roundToInt32(static_cast<double>(value)); }

// Both bonuses are counted in whole hundredths of the original money. For 10050 with Education 5,
// one percent is 100 and the income 10550; with banks at ten percent, 1000 more gives 11550. The
// bank bonus is not raised by Education.
std::int32_t domesticIncome(std::int64_t CivlianMoney, int Education, int Banks) {
    // The division truncates, so money below 100 earns neither bonus.
    const std::int64_t onePercent = CivlianMoney >= 1 ? CivlianMoney / 100 : 0;
    const float p = static_cast<float>(onePercent);
    const float money = static_cast<float>(CivlianMoney);
    std::int32_t income = 0;
    // Levels 0 and 1 add nothing, so the first paying level starts at two percent.
    if (Education >= 2) {
        const float product = p * static_cast<float>(Education);
        income = roundFloat(product + money);
    } else {
        income = roundFloat(money);
    }
    if (Banks == 1) {
        const float bonus = p * static_cast<float>(Constants::TechBanksCivilReward);
        // The income was already rounded once before the bonus is added and rounded again. Merging
        // the two steps into one expression can change the result for large sums, where single
        // precision no longer holds every integer.
        income = roundFloat(bonus + static_cast<float>(income));
    }
    return income;
}

// The smaller economy sets the size of the trade. With partner budget money of 3000 and own money
// of 5000 the base is min(30, 50) = 30: a country at level 5 brings 15, an outside power at level
// 10 brings 210 and at level 1 costs 180.
std::int32_t tradeLine(std::int64_t CivlianMoney, int partnerID, int level) {
    const std::int64_t partnerBase = Economy::MonthlyBudgetMoney(partnerID) / 100;
    const std::int64_t ownBase = CivlianMoney / 100;
    const std::int64_t base = std::min(partnerBase, ownBase);  // at most the partner's, so 32-bit
    const float product = tradeFactor(partnerID, level) * static_cast<float>(base);
    return roundFloat(product);
}

std::int32_t totalBudget(std::int64_t CivlianMoney, int Education, int Banks, int PlayerIDX,
                         const IntArray& relations) {
    const std::int64_t income = domesticIncome(CivlianMoney, Education, Banks);
    // Kept in 64 bits, because the lines are 32-bit values each and their sum may pass that range.
    std::int64_t trade = 0;
    for (int i : countries::all()) {
        if (i == PlayerIDX) continue;
        const auto entry = static_cast<std::size_t>(i);
        // A row that is too short reads as level 0, whose factor is 0, instead of being read past
        // its end.
        const int level = entry < relations.size() ? relations[entry] : 0;
        trade += tradeLine(CivlianMoney, i, level);
    }
    // Income and trade are joined as integers and go through single precision once. Above 16777216
    // a float cannot hold every integer, so large totals may differ slightly from the exact sum.
    const std::int32_t total = roundFloat(static_cast<float>(income + trade));
    // Negative trade lines can outweigh the income, so the floor is applied to the total and not
    // to single lines.
    return std::max(total, 0);
}

}  // namespace

double Economy::CalcCivilianMoney(int CountryID, [[maybe_unused]] int gameScenario) {
    return economyOf(CountryID).moneyPerCivilian;
}

int Economy::MonthlyBudgetMoney(int CountryID) { return economyOf(CountryID).budgetMoney; }

// For the country itself Relations is ignored; for a partner Education and Banks are ignored, so
// they raise the taxes but not the trade.
int Economy::CalcTradeProfits(std::int64_t CivlianMoney, int Education, int Banks, int PlayerIDX, int countryID,
                              int Relations) {
    if (PlayerIDX == countryID) return domesticIncome(CivlianMoney, Education, Banks);
    return tradeLine(CivlianMoney, countryID, Relations);
}

// Gives the same result as CalcExtraMoneyY for the same money and levels; neither reads the
// handler or the ids.
int Economy::CalcExtraMoneyX(std::int64_t CivlianMoney, int Education, int Banks, [[maybe_unused]] int PlayerIDX,
                             [[maybe_unused]] int countryID) {
    return domesticIncome(CivlianMoney, Education, Banks);
}

int Economy::CalcExtraMoneyY(std::int64_t CivlianMoney, int Education, int Banks, [[maybe_unused]] int PlayerIDX,
                             [[maybe_unused]] int countryID) {
    return domesticIncome(CivlianMoney, Education, Banks);
}

// The row in slot X must already be the one of PlayerIDX. The id is only used to skip the
// country's own entry, and nothing here checks whose levels the row holds.
int Economy::TotalBudgetX(const Zimo_Handler& handler, std::int64_t CivlianMoney, int Education, int Banks,
                          int PlayerIDX) {
    return totalBudget(CivlianMoney, Education, Banks, PlayerIDX, handler.relationsIDX);
}

// The same calculation on slot Y, with the same condition on the loaded row.
int Economy::TotalBudgetY(const Zimo_Handler& handler, std::int64_t CivlianMoney, int Education, int Banks,
                          int PlayerIDX) {
    return totalBudget(CivlianMoney, Education, Banks, PlayerIDX, handler.relationsIDY);
}
