/*
 * Prices a technology purchase and carries it out on slot X. buyTechnology finds the row, has
 * purchaseTerms work out price and levels without changing anything, and tests the price against
 * the money. Only then does apply raise the level with its side effects and score, after which the
 * money is taken and the country stored. The terms must be fixed before apply runs, because the
 * price depends on the level that apply changes.
 */
#include "screens/technology/technology_purchase.h"

#include <algorithm>
#include <cstdint>

#include "screens/technology/technology_catalogue.h"
#include "state/arith.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace technologypurchase {
namespace {

namespace B = TechnologyBuyID;

// Each purchase of a protection adds this many turns.
inline constexpr int kStockTurnsPerPurchase = 3;
// Robots gain a level when Robotics is completed.
inline constexpr int kRoboticsForRobots = Constants::MaxLevelsRobotics;
// Energy's second level also brings aircraft carriers one level.
inline constexpr int kEnergyLevelBeforeCarriers = 1;

// Banks and International relations are held or not.
inline constexpr int kHeld = 1;

// Levels asked for, cut at the cap.
int levelsUnderCap(int level, int quantity, int cap) {
    // Added in 64 bits so that a huge quantity cannot wrap. Level 88 with 5 asked and a cap of 90
    // reaches 93, so 2 are left; at the cap the result is 0.
    const std::int64_t reached = std::int64_t{level} + quantity;
    return reached > cap ? cap - level : quantity;
}

// Large scores stop at the 32-bit limit instead of wrapping.
void addScore(Zimo_Handler& h, std::int64_t points) { h.ScoreX = clampToInt32(h.ScoreX + points); }

// Clamps to the 32-bit range and does not look at the row's cap. For the stock rows this stops the
// turn count from wrapping.
void raiseLevel(Zimo_Handler& h, const TechnologyRow& row, int steps) {
    int& level = h.*row.level;
    level = clampToInt32(std::int64_t{level} + steps);
}

// The purchase's effect on slot X beyond the money.
void apply(Zimo_Handler& h, const TechnologyRow& row, int levels) {
    switch (row.pricing) {
        case TechnologyPricing::Stepped:
        case TechnologyPricing::Flat:
            raiseLevel(h, row, levels);
            addScore(h, std::int64_t{levels} * row.score);
            // Tested after the raise, so it holds on the purchase that lands on the cap. At the
            // cap a further purchase is priced 0 and refused, so the bonus is not given again.
            if (row.id == B::Robotics && h.TechRoboticsX == kRoboticsForRobots) ++h.TechRobotsX;
            return;
        case TechnologyPricing::Energy:
            // Must be read before the increment below: the carriers come with the step from 1 to
            // 2.
            if (h.TechEnergyX == kEnergyLevelBeforeCarriers) ++h.TechAircraftCarriersX;
            ++h.TechEnergyX;
            addScore(h, row.score);
            return;
        case TechnologyPricing::Single:
            if (row.id == B::Welfare) {
                ++h.TechWelfareX;
                // Welfare wins every rebel back.
                const std::int64_t rebels = h.RebelsX;
                // The rebels move over to the civilians, so nobody is lost from the sum unless the
                // civilian count saturates.
                if (rebels >= 1) {
                    h.RebelsX -= rebels;
                    h.CiviliansX = saturatingAdd64(h.CiviliansX, rebels);
                }
                // Matters only for a count that was negative from the start.
                h.RebelsX = std::max<std::int64_t>(h.RebelsX, 0);
            } else {
                h.*row.level = kHeld;  // Banks owned; International relations: one choice pending
            }
            addScore(h, row.score);
            return;
        case TechnologyPricing::Stock:
            raiseLevel(h, row, kStockTurnsPerPurchase);
            addScore(h, row.score);
            return;
    }
}

}  // namespace

PurchaseTerms purchaseTerms(const TechnologyRow& row, const Zimo_Handler& h, std::int32_t basePrice, int quantity) {
    const int level = h.*row.level;
    const std::int64_t base = basePrice;
    PurchaseTerms terms;
    switch (row.pricing) {
        case TechnologyPricing::Stepped:
            // At level 0 the product with the level would be 0, so the plain price applies: 3
            // levels at 200 cost 600.
            if (level <= 0) {
                terms.levels = quantity;
                terms.price = base * quantity;
            } else {
                terms.levels = levelsUnderCap(level, quantity, row.cap);
                // From level 4, 3 levels at 200 cost 4 x 200 x 3 = 2400. With no level left the
                // price is 0, which buyTechnology refuses.
                terms.price = terms.levels >= 1 ? std::int64_t{level} * base * terms.levels : 0;
            }
            break;
        case TechnologyPricing::Flat:
            terms.levels = levelsUnderCap(level, quantity, row.cap);
            terms.price = terms.levels >= 1 ? base * terms.levels : 0;
            break;
        case TechnologyPricing::Energy:
            terms.levels = 1;
            terms.price = level <= 0 ? base : std::int64_t{level} * base;
            break;
        case TechnologyPricing::Single:
            terms.levels = 1;
            // International relations is a single right, bought again only once it is used.
            terms.price = row.id == B::InternationalRelations && level != 0 ? 0 : base;
            break;
        case TechnologyPricing::Stock:
            terms.levels = kStockTurnsPerPurchase;
            terms.price = base;
            break;
    }
    return terms;
}

Purchase buyTechnology(Zimo_Handler& h, const TechnologyCosts& prices, int technologyBuyID) {
    Purchase purchase;
    const TechnologyRow* row = technologyRow(technologyBuyID);
    if (row == nullptr) return purchase;
    purchase.terms = purchaseTerms(*row, h, prices[row->costIndex], h.quantityTechnologyBuy);
    const std::int64_t price = purchase.terms.price;
    // A refused purchase still returns its terms, with bought left false.
    if (price < 1 || price > h.MoneyX || h.MoneyX < 1) return purchase;
    apply(h, *row, purchase.terms.levels);
    // The price is at most the money here, so narrowing it to 32 bits loses nothing.
    h.MoneyX = std::max(h.MoneyX - static_cast<std::int32_t>(price), 0);
    // Comes last so that the stored country has both the new level and the reduced money.
    h.updatePlayerCountryDataX();
    purchase.bought = true;
    return purchase;
}

}  // namespace technologypurchase
