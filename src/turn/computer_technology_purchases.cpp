// A computer country's technology purchases of its month: one budget technology from the economy
// budget and one military technology from the research budget, each chosen by one draw looked up
// in its band table (first choice, then fallback). Prices are taken in 64 bits: cost times level
// can pass the 32-bit range, and such a price is simply not affordable.
#include <array>
#include <cstdint>

#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/computer_purchase_bands.h"
#include "turn/computer_purchases.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

namespace cp = computer_purchases;
using turn_amounts::clampToInt32;
using turn_amounts::saturatingAdd64;

// --- budget technology ------------------------------------------------------------------------

std::int64_t budgetPriceOf(const Zimo_Handler& h, const cp::BudgetTechRule& rule) {
    // The level multiplied in is the one held now, before a purchase raises it. At a cost of 300,
    // a levelled technology at level 4 is priced 1200, while the other kinds cost a flat 300. The
    // cost is widened first so the product is formed in 64 bits.
    const std::int64_t cost = h.*rule.cost;
    return rule.kind == cp::BudgetKind::Levelled ? cost * (h.*rule.level) : cost;
}

// Pointers into the handler, so a caller can raise a relation as well as read it. Their order
// decides who gains in the second loop of raiseSuperpowerRelation.
std::array<int*, 4> superpowerRelations(Zimo_Handler& h) {
    return {&h.RelationsWithUSAX, &h.RelationsWithRussiaX, &h.RelationsWithEuropeX, &h.RelationsWithChinaX};
}

// One relation below the top is enough. This is also what guarantees that raiseSuperpowerRelation
// finds something to raise once the purchase is paid.
bool anySuperpowerRelationBelowTop(Zimo_Handler& h) {
    for (const int* relation : superpowerRelations(h)) {
        if (*relation < cp::kTopSuperpowerRelation) return true;
    }
    return false;
}

bool budgetTestHolds(Zimo_Handler& h, const cp::BudgetTechRule& rule, bool asFallback, int economyBudget) {
    // Affordability is tested before anything else, and a budget equal to the price is enough.
    if (economyBudget < budgetPriceOf(h, rule)) return false;
    switch (rule.kind) {
        case cp::BudgetKind::Levelled:
            // The limit applies to the level before the purchase: a level equal to it still passes
            // and ends one above it.
            if (h.*rule.level > rule.limit) return false;
            // Welfare also needs a least number of rebels, since its purchase turns them back into
            // civilians.
            return rule.tech != cp::BudgetTech::Welfare || h.RebelsX >= cp::kWelfareRebelsMin;
        // Banks are bought once: the purchase sets the level to 1, and this test then fails.
        case cp::BudgetKind::Banks: return h.*rule.level == 0;
        case cp::BudgetKind::InternationalRelations: return anySuperpowerRelationBelowTop(h);
        case cp::BudgetKind::Protection:
            // Bought again while still active only as a fallback.
            return asFallback || h.*rule.level == 0;
    }
    return false;
}

// The relation strictly above the other three gains 1 when it can; otherwise the first of USA,
// Russia, Europe and China that can.
void raiseSuperpowerRelation(Zimo_Handler& h) {
    const std::array<int*, 4> relations = superpowerRelations(h);
    for (std::size_t i = 0; i < relations.size(); ++i) {
        bool highest = true;
        for (std::size_t j = 0; j < relations.size(); ++j) {
            // The comparison includes equality, so two relations sharing the lead both lose the
            // status of highest. With 60, 50, 50, 40 the first is raised; with 60, 60, 50, 40 none
            // is highest and the loop below decides.
            if (j != i && *relations[i] <= *relations[j]) highest = false;
        }
        if (highest && *relations[i] < cp::kTopSuperpowerRelation) {
            ++*relations[i];
            return;
        }
    }
    // Reached when the lead is shared or the single leader is already at the top. Only one
    // relation gains per purchase, hence the return after the first raise.
    for (int* relation : relations) {
        if (*relation < cp::kTopSuperpowerRelation) {
            ++*relation;
            return;
        }
    }
}

void applyBudgetPurchase(Zimo_Handler& h, const cp::BudgetTechRule& rule) {
    switch (rule.kind) {
        case cp::BudgetKind::Levelled:
            h.*rule.level = clampToInt32(static_cast<std::int64_t>(h.*rule.level) + 1);
            if (rule.tech == cp::BudgetTech::Welfare) {
                // The rebels must be added to the civilians before they are reset, or they would
                // vanish from the population.
                h.CiviliansX = saturatingAdd64(h.CiviliansX, h.RebelsX);
                h.RebelsX = 0;
            }
            return;
        case cp::BudgetKind::Banks: h.*rule.level = 1; return;
        case cp::BudgetKind::InternationalRelations: raiseSuperpowerRelation(h); return;
        case cp::BudgetKind::Protection:
            // The new turns are added to those still running, so a fallback purchase extends an
            // active protection instead of restarting it.
            h.*rule.level = clampToInt32(static_cast<std::int64_t>(h.*rule.level) + cp::kProtectionTurnsPerPurchase);
            return;
    }
}

void buyBudget(Zimo_Handler& h, int x, const cp::BudgetTechRule& rule, int& economyBudget) {
    // The price has to be taken before the purchase is applied: applying it raises the level, and
    // a levelled price read afterwards would be one step too high.
    const std::int64_t price = budgetPriceOf(h, rule);
    applyBudgetPurchase(h, rule);
    economyBudget = clampToInt32(static_cast<std::int64_t>(economyBudget) - price);
    // A purchase of banks is paid for like the others but leaves no news entry.
    if (rule.kind != cp::BudgetKind::Banks) {
        h.addEconomyNews(x, EconomyNewsKind::BudgetTechnology, static_cast<int>(rule.tech), clampToInt32(price), 1, 0);
    }
}

// --- military technology ----------------------------------------------------------------------

enum class Attempt { Failed, Unaffordable, Bought };

bool extraTestHolds(const Zimo_Handler& h, cp::ExtraTest extra, int noSea, int owned) {
    switch (extra) {
        case cp::ExtraTest::None: return true;
        case cp::ExtraTest::RoboticsReady: return h.TechRoboticsX >= cp::kRoboticsForRobots;
        case cp::ExtraTest::WarheadsAllowed: return h.custom8 != cp::kNoWarheadsSetting;
        // Fails only for a country flagged as having no sea that owns fewer than two countries;
        // either a sea or a second country is enough.
        case cp::ExtraTest::SeaInvasionReach: return !(noSea == 1 && owned < 2);
    }
    return false;
}

// Failed tells the caller to go on to the next rule. Unaffordable ends the month's search just as
// Bought does, although nothing is paid.
Attempt attemptMilitary(Zimo_Handler& h, int x, const cp::MilitaryTechRule& rule, int& researchBudget, int noSea,
                        int owned) {
    int& level = h.*rule.level;
    const std::int64_t cost = h.*rule.cost;
    if (level > rule.limit) return Attempt::Failed;
    // A rule without a stock member has no stock condition; the null test must come first, before
    // the member pointer is used.
    if (rule.stock != nullptr && h.*rule.stock < rule.stockMin) return Attempt::Failed;
    if (!extraTestHolds(h, rule.extra, noSea, owned)) return Attempt::Failed;

    std::int64_t price = cost;
    if (rule.rule == cp::PriceRule::Flat) {
        if (researchBudget < cost) return Attempt::Failed;
    } else {
        // Decides which amount the first budget test uses. At level 0 and cost 500,
        // LevelledFromOne asks for 500 at once, while the other levelled rule asks for 500 * 0 = 0
        // and meets the real price further down.
        const bool fromCost = rule.rule == cp::PriceRule::LevelledFromOne && level == 0;
        // The last exit with Failed. It lies before the level is touched, so a failed attempt
        // leaves the handler and the budget unchanged for the next rule.
        if (researchBudget < (fromCost ? cost : cost * level)) return Attempt::Failed;
        // A first level is priced as level 1; the raise stays even when that proves too dear.
        if (level < 1) level = 1;
        price = cost * level;
        // From level 1 upwards this price equals the amount already tested. It can only stop a
        // country that started below level 1: with cost 500 and a budget of 400 the level stays at
        // 1 and nothing is deducted.
        if (researchBudget < price) return Attempt::Unaffordable;
    }

    // From level 0 a levelled purchase therefore ends at level 2, paid at the price of level 1.
    level = clampToInt32(static_cast<std::int64_t>(level) + 1);
    researchBudget = clampToInt32(static_cast<std::int64_t>(researchBudget) - price);
    if (rule.news) {
        h.addEconomyNews(x, EconomyNewsKind::MilitaryTechnology, static_cast<int>(rule.tech), clampToInt32(price), 1,
                         0);
    }
    return Attempt::Bought;
}

}  // namespace

void ComputerPurchases::buyBudgetTechnology(Zimo_Handler& h, RandomSource& random, int x, int& economyBudget) {
    const int r = Functions::generateNum(random, cp::kBandDrawMax, 1);
    const cp::BudgetBand& band = cp::bandOf(cp::kBudgetBands, r);
    const cp::BudgetTechRule& first = cp::budgetRuleOf(band.first);
    // The first choice is tested with asFallback false, so a protection still running is refused
    // here.
    if (budgetTestHolds(h, first, false, economyBudget)) {
        buyBudget(h, x, first, economyBudget);
        return;
    }
    const cp::BudgetTechRule& fallback = cp::budgetRuleOf(band.fallback);
    // Passing true lets a running protection be bought again. If this test fails too, the month
    // passes without a budget technology and the budget is unchanged.
    if (budgetTestHolds(h, fallback, true, economyBudget)) buyBudget(h, x, fallback, economyBudget);
}

void ComputerPurchases::buyMilitaryTechnology(Zimo_Handler& h, RandomSource& random, int x, int& researchBudget) {
    // Both facts are looked up once and shared by the drawn rule and all fallbacks.
    const int noSea = Map::checkIfNoSeaX(x);
    const int owned = Map::CountryOwnedX(h, x);
    const int r = Functions::generateNum(random, cp::kBandDrawMax, 1);
    const cp::MilitaryBand& band = cp::bandOf(cp::kMilitaryBands, r);
    if (attemptMilitary(h, x, band.rule, researchBudget, noSea, owned) != Attempt::Failed) return;
    // The fallbacks are tried in table order, without a new draw, until one returns something
    // other than Failed.
    for (const cp::MilitaryTechRule& fallback : cp::kMilitaryFallbacks) {
        if (attemptMilitary(h, x, fallback, researchBudget, noSea, owned) != Attempt::Failed) return;
    }
}
