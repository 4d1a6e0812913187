#pragma once
// The missions a computer country picks from: each owns a band of a draw from 1 to 1000, has a
// price, and may need the money left this turn to reach a least amount. Missions 14, 15 and 17
// are never picked by a computer country.
#include <array>
#include <optional>

#include "state/constants.h"

namespace computer_spy {

inline constexpr int kMissionDrawMax = 1000;
// No attempt is made with less money left than this.
inline constexpr int kLeastMoneyPerAttempt = 50;

struct SpyBand {
    int lastDraw;  // the band runs from the band before's lastDraw + 1 up to this
    int mission;
    int price;
    int leastMoney;  // 0: no condition beyond kLeastMoneyPerAttempt
};

namespace detail {
using namespace Constants;
inline constexpr std::array<SpyBand, 15> kBands{{
    {SpyChanceMilitaryIntelligence, 1, SpyCostMilitaryIntelligence, 0},
    {SpyChanceEconomicIntelligence, 2, SpyCostEconomicIntelligence, 0},
    {SpyChanceTechIntelligence, 3, SpyCostTechIntelligence, 0},
    {SpyChanceEncourageRevolution, 12, SpyCostEncourageRevolution, SpyCostEncourageRevolution},
    {SpyChanceCyberAttack, 18, SpyCostCyberAttackIndustrial, 0},
    {SpyChanceRigElections, 16, SpyCostRigElections, SpyCostRigElections},
    {SpyChanceSupportRebels, 13, SpyCostSupportRebels, 0},
    {SpyChanceStealMoney, 7, SpyCostStealMoney, SpyCostStealMoney},
    {SpyChanceCauseDissension, 8, SpyCostCauseDissension, SpyCostCauseDissension},
    {SpyChanceFrameOtherCountry, 9, SpyCostFrameOtherCountry, SpyCostFrameOtherCountry},
    {SpyChanceBombAirbase, 4, SpyCostBombAirbase, SpyCostBombAirbase},
    {SpyChanceSabotageTechnology, 5, SpyCostSabotageTechnology, SpyCostSabotageTechnology},
    {SpyChanceDamageEconomy, 6, SpyCostDamageEconomy, SpyCostDamageEconomy},
    {SpyChanceSabotageMissiles, 10, SpyCostSabotageMissiles, SpyCostSabotageMissiles},
    {SpyChanceAssassinateLeader, 11, SpyCostAssassinateLeader, SpyCostAssassinateLeader},
}};

constexpr bool bandsAreSound() {
    int last = 0;
    for (const SpyBand& b : kBands) {
        if (b.lastDraw <= last) return false;
        // The money left never goes below 0: every price is covered by the band's condition.
        if (b.price > (b.leastMoney > kLeastMoneyPerAttempt ? b.leastMoney : kLeastMoneyPerAttempt)) return false;
        last = b.lastDraw;
    }
    return last == kMissionDrawMax;
}
static_assert(bandsAreSound());
}  // namespace detail

inline constexpr const std::array<SpyBand, 15>& kSpyBands = detail::kBands;

// The mission of draw n with `money` left; none when n's band isn't affordable (no fallback).
inline std::optional<SpyBand> missionForDraw(int n, int money) {
    int first = 1;
    for (const SpyBand& b : kSpyBands) {
        if (n >= first && n <= b.lastDraw) {
            if (money < b.leastMoney) return std::nullopt;
            return b;
        }
        first = b.lastDraw + 1;
    }
    return std::nullopt;
}

}  // namespace computer_spy
