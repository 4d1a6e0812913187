// A country's month: knock-outs, the world mission, rebels and events, births, income, the
// military-aid countdown and, for a computer country, its budgets, purchases and diplomacy.
#include "turn/pass_turn_start.h"

#include <cstdint>

#include "rules/economy/economy.h"
#include "rules/economy/technology.h"
#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/computer_diplomacy.h"
#include "turn/computer_purchases.h"
#include "turn/month_budget.h"
#include "turn/month_income.h"
#include "turn/month_steps.h"
#include "turn/pass_turn_functions.h"
#include "turn/turn_amounts.h"
#include "turn/turn_context.h"
#include "world/losing.h"
#include "world/map.h"

namespace {

using turn_amounts::entryOf;
using turn_amounts::setEntry;

constexpr int kZombieRecord = 999;
constexpr int kRiskModeCountry = 10000;
constexpr int kUnlimitedMoney = 999999999;

// The identifier whose start values the country uses: in the risk mode every country has the same.
int baseCountry(const Zimo_Handler& h, int x) { return h.DifficultyX == Difficulty::RiskMode ? kRiskModeCountry : x; }

// A country with people that the world turn did not count as taking part, or that no longer
// holds its own entry, is wound up.
void knockOutInconsistent(Zimo_Handler& h, int x) {
    const bool inactive = h.CiviliansX > 0 && entryOf(h.CheckActivePlayer, x) == 0;
    const bool notItsOwn =
        RelationEntry::isChangeable(entryOf(h.relationsIDX, x)) && h.PlayerIDX == x && h.CiviliansX > 0;
    if (!inactive && !notItsOwn) return;
    h.LostType = RelationEntry::WoundUp;
    h.CiviliansX = 0;
    setEntry(h.CheckActivePlayer, x, 0);
    h.updatePlayerCountryDataX();
    Losing::updateLosing(h, x, RelationEntry::WoundUp);
}

// False when the month ends here. A country that has just run out of people leaves the game.
bool passesAliveTest(Zimo_Handler& h, int x) {
    if (h.CiviliansX >= 1 && h.IsPlayerX != kZombieRecord && entryOf(h.CheckActivePlayer, x) == 1) return true;
    if (h.CiviliansX == 0 && entryOf(h.CheckActivePlayer, x) == 1 && h.PlayerIDX >= 1) {
        h.LostType = RelationEntry::NoCiviliansLeft;
        h.CiviliansX = 0;
        setEntry(h.CheckActivePlayer, x, 0);
        Losing::updateLosing(h, x, RelationEntry::NoCiviliansLeft);
    }
    return false;
}

void addBirths(Zimo_Handler& h, int x) {
    if (h.CiviliansX < 1) return;
    const std::int32_t growth =
        month_income::births(Map::CountryBaseBirthRate(baseCountry(h, x)), h.TechAgricultureX, h.CiviliansX);
    if (growth >= 1) h.CiviliansX = turn_amounts::saturatingAdd64(h.CiviliansX, growth);
}

void addIncome(Zimo_Handler& h, int x) {
    h.getPlayerRelationDataX(x);
    const int k = baseCountry(h, x);
    month_income::IncomeInputs in;
    in.owned = Map::CountryOwned(h, h.PlayerIDX, 2);
    in.moneyPerCivilian = Economy::CalcCivilianMoney(k, h.gameScenario);
    in.birthRate = Map::CountryBaseBirthRate(k);
    in.baseCivilians = Map::CountryBaseCivilians(k);
    in.CiviliansX = h.CiviliansX;
    in.ReservesX = h.ReservesX;
    in.TechAgricultureX = h.TechAgricultureX;
    in.TurnPassX = h.TurnPassX;
    in.ConqueredMoneyPerCivX = h.ConqueredMoneyPerCivX;
    const std::int32_t income = month_income::civiliansMoney(in);

    std::int64_t a = 0;
    if (h.custom7 == 0 || h.custom7 == 2) a = Economy::TotalBudgetX(h, income, h.TechEducationX, h.TechBanksX, x);
    if (a < 0) a = 0;
    if (h.missionStatus10 == 1) a += month_income::kMission10Income;
    if (h.missionStatus11 == 1) a += month_income::kMission11Income;

    if (h.custom7 == 1 || (h.custom7 == 2 && PassTurnFunctions::verifyHumanPlayer(h, x))) {
        h.MoneyX = kUnlimitedMoney;
    } else {
        h.MoneyX = month_income::moneyAfterBudget(h.MoneyX, a);
    }
}

void countDownMilitaryAid(Zimo_Handler& h, int x) {
    h.getPlayerRelationsOPX(x);
    for (int j : countries::all()) {
        if (entryOf(h.relationsCIDX, j) >= 1) PassTurnFunctions::militaryAidCheck(h, x, j);
    }
}

// False for a country played by a person or held by the zombies: their month ends here.
bool computerActs(Zimo_Handler& h, RandomSource& random, int x) {
    h.getZombiesData();
    if (PassTurnFunctions::verifyHumanPlayer(h, x)) {
        h.getPlayerRelationDataX(x);
        if (Map::CountriesAlliesX(h) >= 1 && Map::CountriesAtWarX(h) >= 1) {
            PassTurnFunctions::alliesGoingToWar(h, random, PassTurnFunctions::getHumanPlayerNumber(h));
        }
        return false;
    }
    return Map::checkZombie(h, x) != 1;
}

void fillTechnologyPrices(Zimo_Handler& h) {
    Technology::copyToHandlerCosts(
        Technology::GetTechnologyCosts(h.TechScienceX, h.CiviliansX, h.RebelsX, h.TechWelfareX, h.LandX), h);
}

// The computer's budgets flow from one spending step to the next; what is left becomes its money.
void spendComputerMonth(Zimo_Handler& h, RandomSource& random, int x) {
    const int wars = Map::CountriesAtWarX(h);
    MonthBudgets b = splitBudget(h.MoneyX, wars, h.BudgetDefense, h.BudgetEconomy, h.BudgetResearch);
    const int relationsShare = h.BudgetRelations;
    const int spiesShare = h.BudgetSpies;
    fillTechnologyPrices(h);

    ComputerPurchases::buyBudgetTechnology(h, random, x, b.economy);

    b.research = plusRest(b.research, b.economy);
    ComputerPurchases::buyMilitaryTechnology(h, random, x, b.research);

    h.updatePlayerCountryDataX();
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);
    h.CeaseFireData = 0;
    h.TargetID = 0;
    b.research = withShare(b.research, b.m, relationsShare);
    ComputerDiplomacy::run(h, random, x, b.research, wars);
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);

    b.defence = plusRest(b.defence, b.research);
    ComputerPurchases::buyWeapons(h, random, x, b.defence);

    // Whatever the stored record holds now (money from a request for help, say) is replaced.
    h.MoneyX = withShare(b.defence, b.m, spiesShare);
}

void closeMonth(Zimo_Handler& h) {
    h.TurnPassX = turn_amounts::clampToInt32(static_cast<std::int64_t>(h.TurnPassX) + 1);
    h.updatePlayerCountryDataX();
}

}  // namespace

void PassTurnStart::run(const TurnContext& turn, int x) {
    Zimo_Handler& h = turn.handler;
    ptsCountryID = x;
    h.getPlayingCountryDataX(x);
    h.getPlayerRelationDataX(x);

    knockOutInconsistent(h, x);
    month_steps::settleWorldMission(h, turn.random, x);
    if (passesAliveTest(h, x)) {
        month_steps::rebelsAndEvents(h, turn.random, x);
        addBirths(h, x);
        addIncome(h, x);
        month_steps::floorAmounts(h);
        // Stored whatever the money: the aid countdown may reload slot X from the store when
        // forces come home, and the month's changes must be in it then.
        h.updatePlayerCountryDataX();
        countDownMilitaryAid(h, x);
        if (computerActs(h, turn.random, x)) spendComputerMonth(h, turn.random, x);
    }
    closeMonth(h);
}
