/*
 * Works out the coming month's money for the country in slot X and pairs a region's countries with
 * their trade levels. The civilians' money is reckoned first as a fraction, then truncated, and
 * that whole number feeds both the tax rule and the budget rule. World-mission bonuses are added
 * last, to both results. The trade partners are a separate path that reads the region's rows and
 * the relation row already in the handler.
 */
#include "screens/diplomacy/economy_figures.h"

#include <algorithm>

#include "rules/economy/economy.h"
#include "screens/diplomacy/outside_powers.h"
#include "state/arith.h"
#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/border_forces_amounts.h"
#include "turn/month_income.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

// The most countries a conqueror's rate is reckoned against.
constexpr int kConquestScale = 250;

// Splits a conqueror's people into its own and the conquered. With 1,000,000 base civilians,
// 3,000,000 now and an extra of 50,000, own is 1,050,000, all is 3,050,000 and conquered is
// 2,000,000.
double civiliansMoney(Zimo_Handler& h) {
    const int owned = Map::CountryOwnedX(h, h.PlayerIDX);
    const int base = h.DifficultyX == Difficulty::RiskMode ? border_pass::kRiskModeCountry : h.PlayerIDX;
    const double rate = Economy::CalcCivilianMoney(base, h.gameScenario);
    if (owned == 1) return rate * (static_cast<double>(h.CiviliansX) + h.ReservesX) / 100.0 * 100.0;

    // The yearly rate is per thousand civilians. A birth rate of 20 with agriculture at 40 gives
    // (20 + 4) / 12 = 2, so 5,000,000 civilians grow by 10,000 a month, and by 50,000 over 5
    // turns.
    const double perMonth = (Map::CountryBaseBirthRate(base) + h.TechAgricultureX / 10.0) / 12.0;
    const std::int64_t growth = saturatingToInt32(perMonth * static_cast<double>(h.CiviliansX / 1000));
    const std::int64_t extra =
        saturatingAdd64(saturatingToInt32(static_cast<double>(growth) * h.TurnPassX), h.ReservesX);
    const std::int64_t own = saturatingAdd64(Map::CountryBaseCivilians(base), extra);
    const std::int64_t all = saturatingAdd64(h.CiviliansX, extra);
    // Below its own expected people every civilian counts as conquered.
    const std::int64_t conquered = all > own ? all - own : all;
    // The game settings are defined before the conquered rate is read from the handler on the next
    // lines.
    PassTurnFunctions::defineGameSettings(h);
    // The conquered part shrinks as more countries are held: the factor is 240 with 10 countries
    // and 150 with 100.
    return rate * static_cast<double>(own) +
           h.ConqueredMoneyPerCivX * static_cast<double>(conquered) / 100.0 * (kConquestScale - owned);
}

// The sum is made in 64 bits and then clamped, so a bonus on a very large amount stops at the int
// limit instead of wrapping.
int withBonus(int amount, std::int64_t bonus) { return clampToInt32(static_cast<std::int64_t>(amount) + bonus); }

}  // namespace

EconomyFigures economyFigures(Zimo_Handler& h) {
    EconomyFigures f;
    f.civiliansCalc = civiliansMoney(h);
    f.getCivilianMoney = saturatingToInt32(f.civiliansCalc);
    f.CivlianMoneyCK =
        Economy::CalcExtraMoneyX(f.getCivilianMoney, h.TechEducationX, h.TechBanksX, h.PlayerIDX, h.PlayerIDX);
    // The floor of 0 comes before the bonuses, so a budget of -500 with a bonus of 200 shows 200,
    // not -300.
    f.TotalMoneyNextTurn =
        std::max(0, Economy::TotalBudgetX(h, f.getCivilianMoney, h.TechEducationX, h.TechBanksX, h.PlayerIDX));
    // The mission row must be loaded before the loop, which copies both statuses when it starts.
    h.getWorldMissionsByID(h.PlayerIDX);
    for (const auto& [status, bonus] : {std::pair{h.missionStatus10, month_income::kMission10Income},
                                        std::pair{h.missionStatus11, month_income::kMission11Income}}) {
        // Only a status of exactly 1 pays, and the two missions count independently of each other.
        if (status != 1) continue;
        f.CivlianMoneyCK = withBonus(f.CivlianMoneyCK, bonus);
        f.TotalMoneyNextTurn = withBonus(f.TotalMoneyNextTurn, bonus);
    }
    return f;
}

std::vector<TradePartner> tradePartners(Database& db, const Zimo_Handler& h, int region) {
    std::vector<TradePartner> partners;
    for (const Row<TblRegion>& row : db.getRegionData(region)) {
        const int k = row->countryID;
        // A region without Egypt lists no outside powers. Their levels come from handler fields,
        // not from the relation row.
        if (k == countries::Egypt)
            for (const OutsidePower& power : kOutsidePowers) partners.push_back({power.id, h.*power.level});
        partners.push_back({k, turn_amounts::entryOf(h.relationsIDX, k)});
    }
    return partners;
}
