/*
 * Projects the target's income in stages: civilians' money, then the education and banks bonus,
 * then the whole budget. A target owning one country is reckoned by its own rate alone, while
 * others are split into natives and conquered.
 */
#include "screens/spy_un/spy_economy_estimate.h"

#include "rules/economy/economy.h"
#include "state/arith.h"
#include "state/codes/difficulty.h"
#include "state/zimo_handler.h"
#include "turn/border_forces_amounts.h"
#include "turn/pass_turn_functions.h"
#include "world/map.h"

namespace {

// The most countries a conqueror's rate is reckoned against.
constexpr int kConquestScale = 250;
// Map::CountryOwned counts over relation slot Y with this argument.
constexpr int kOwnedInSlotY = 1;

}  // namespace

// Expects the target's own record in working copy Y already; only its relation row is loaded here.
SpyEconomyEstimate estimateTargetEconomy(Zimo_Handler& h) {
    h.getPlayerRelationDataY(h.defenderID);
    const int owned = Map::CountryOwned(h, h.PlayerIDY, kOwnedInSlotY);
    SpyEconomyEstimate e;
    // The risk mode's countries all count as its one base country.
    const int reference = h.DifficultyX == Difficulty::RiskMode ? border_pass::kRiskModeCountry : h.PlayerIDY;
    e.calcCiviliansGDPValue = Economy::CalcCivilianMoney(reference, h.gameScenario);
    e.birthRateData = Map::CountryBaseBirthRate(reference);
    e.getBasedCivilians = Map::CountryBaseCivilians(reference);
    if (owned == 1) {
        e.precentProfit = 100;
        e.civiliansOfTheCountry = h.CiviliansY;
        e.civiliansCalc = e.calcCiviliansGDPValue * static_cast<double>(h.CiviliansY) / 100.0 * e.precentProfit;
    } else {
        // The percentage falls with each country owned: 10 countries give 240, 100 give 150.
        e.precentProfit = kConquestScale - owned;
        // The natives it would have grown to since the game began; the rest are conquered.
        const float thousands = static_cast<float>(h.CiviliansY / 1000);
        // The rate is yearly per thousand civilians. With a birth rate of 20, agriculture at 10
        // and 4,000,000 civilians, it is 21 / 12 = 1.75 a month, so 7,000 people, or 84,000 after
        // 12 turns.
        const double perMonth = (e.birthRateData + h.TechAgricultureY / 10.0) / 12.0;
        const std::int32_t monthly = saturatingToInt32(perMonth * static_cast<double>(thousands));
        const std::int32_t growth = saturatingToInt32(static_cast<double>(monthly) * h.TurnPassY);
        e.civiliansOfTheCountry = saturatingAdd64(e.getBasedCivilians, growth);
        const std::int64_t conquered =
            h.CiviliansY > e.civiliansOfTheCountry ? h.CiviliansY - e.civiliansOfTheCountry : h.CiviliansY;
        PassTurnFunctions::defineGameSettings(h);
        // The percentage applies to the conquered part only; the natives count at their full rate.
        e.civiliansCalc = e.calcCiviliansGDPValue * static_cast<double>(e.civiliansOfTheCountry) +
                          h.ConqueredMoneyPerCivX * static_cast<double>(conquered) / 100.0 * e.precentProfit;
    }
    const std::int32_t money = saturatingToInt32(e.civiliansCalc);
    e.CivlianMoneyCK = Economy::CalcExtraMoneyY(money, h.TechEducationY, h.TechBanksY, h.PlayerIDY, h.PlayerIDY);
    e.TotalMoneyNextTurn = Economy::TotalBudgetY(h, money, h.TechEducationY, h.TechBanksY, h.PlayerIDY);
    // Trade is what remains of the total once the civilians' money with its bonus is taken off.
    e.TotalTradeProfits = e.TotalMoneyNextTurn - e.CivlianMoneyCK;
    return e;
}
