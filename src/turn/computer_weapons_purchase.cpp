// A computer country's weapons purchase of its month: at most one batch of one weapon type from
// one supplier, paid from the defence budget.
#include <algorithm>
#include <cstdint>

#include "rules/economy/weapons.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/computer_purchase_bands.h"
#include "turn/computer_purchases.h"
#include "turn/turn_amounts.h"
#include "world/map.h"

namespace {

namespace cp = computer_purchases;
using turn_amounts::clampToInt32;

// The defaults mean that nothing is bought. The member pointer is null then, so the quantity must
// be checked before units is used.
struct Batch {
    int Zimo_Handler::*units = nullptr;
    std::int32_t quantity = 0;
    std::int64_t price = 0;
};

// Blockaded at war, at peace on a low draw, or under the arms restriction: no market this month.
bool marketOpen(Zimo_Handler& h, RandomSource& random, int x, int wars) {
    // A country at war is stopped only by a blockade entry and uses no draw; a country at peace
    // skips the blockade and draws instead. The number of random values used therefore depends on
    // wars.
    if (wars >= 1) {
        h.getBlockadeDataOpen();
        if (turn_amounts::entryOf(h.BlockadeCountry, x) != 0) return false;
    } else if (Functions::generateNum(random, cp::kPeaceWeaponsDrawMax, 1) <= cp::kPeaceNoWeaponsUpTo) {
        return false;
    }
    // The arms restriction is checked last and applies in war and peace alike.
    return h.db->checkIfTargetHaveUNResolution(x, cp::kArmsRestrictionResolution) <= 0;
}

// What the defence budget buys of the weapon type; quantity 0 when nothing.
Batch batchOf(const Zimo_Handler& h, int code, int supplier, int defenceBudget) {
    Batch batch;
    // Carriers bypass the supplier's prices: one unit at most, at a fixed amount times the
    // technology level. At level 3 that is three times the amount per level.
    if (code == WeaponTypes::AircraftCarriers) {
        const std::int64_t price =
            static_cast<std::int64_t>(cp::kAircraftCarrierPricePerLevel) * h.TechAircraftCarriersX;
        if (defenceBudget < price) return batch;
        return {&Zimo_Handler::AircraftCarriersX, 1, price};
    }
    const auto row = std::find_if(cp::kWeaponBatches.begin(), cp::kWeaponBatches.end(),
                                  [code](const cp::WeaponBatch& b) { return b.code == code; });
    const auto slots = Weapons::costSlotsOf(code);
    // A code missing from either table gives the empty batch, so the caller buys nothing.
    if (row == cp::kWeaponBatches.end() || !slots) return batch;

    const SupplierCosts prices = Weapons::GetSupplierCosts(supplier, h.TechIndustryX, defenceBudget);
    batch.units = row->units;
    // The smaller of what the budget can buy and the row's cap. If 40 are affordable and the cap
    // is 25, the batch is 25, and at a unit cost of 3 the price is 75.
    batch.quantity = std::min(prices[slots->canBuy], row->most);
    batch.price = static_cast<std::int64_t>(batch.quantity) * prices[slots->cost];
    return batch;
}

}  // namespace

void ComputerPurchases::buyWeapons(Zimo_Handler& h, RandomSource& random, int x, int& defenceBudget) {
    const int wars = Map::CountriesAtWarX(h);
    // Tested before marketOpen, so a budget below the minimum ends the month without using a draw.
    if (defenceBudget < cp::kWeaponsBudgetMin) return;
    if (!marketOpen(h, random, x, wars)) return;

    const int code = Weapons::selectWeaponTypeToBuy(
        random, wars, h.APCsX, h.TanksX, h.RobotsX, h.AntiAirX, h.ArtilleryX, h.JetsX, h.HelicoptersX, h.ShipsX,
        h.SubmarinesX, h.AircraftCarriersX, h.BallisticMissilesX, h.AntiBallisticMissilesX, h.TechEnergyX,
        h.TechRoboticsX, h.TechAPCsX, h.TechTanksX, h.TechRobotsX, h.TechAntiAirX, h.TechArtilleryX, h.TechJetsX,
        h.TechHelicoptersX, h.TechShipsX, h.TechSubmarinesX, h.TechAircraftCarriersX, Map::checkIfNoSeaX(x) != 0);
    // Code 0 means no weapon type was chosen, so no supplier is looked for. A supplier of 0 ends
    // the purchase in the same way.
    if (code == 0) return;
    const int supplier = Map::selectRandomWeaponSupplier(
        h, random, x, code, h.RelationsWithUSAX, h.RelationsWithRussiaX, h.RelationsWithEuropeX, h.RelationsWithChinaX,
        h.TechEnergyX, h.TechRoboticsX, h.TechAPCsX, h.TechTanksX, h.TechRobotsX, h.TechAntiAirX, h.TechArtilleryX,
        h.TechJetsX, h.TechHelicoptersX, h.TechShipsX, h.TechSubmarinesX, h.TechAircraftCarriersX);
    if (supplier == 0) return;

    const Batch batch = batchOf(h, code, supplier, defenceBudget);
    // Must precede the next line, which writes through batch.units and would use a null member
    // pointer for an empty batch.
    if (batch.quantity <= 0) return;
    // Added in 64 bits and clamped, so a very large stock stops at the 32-bit limit instead of
    // overflowing.
    h.*batch.units = clampToInt32(static_cast<std::int64_t>(h.*batch.units) + batch.quantity);
    h.addEconomyNews(x, EconomyNewsKind::Weapons, code, clampToInt32(batch.price), batch.quantity, supplier);
    // The budget is the caller's variable, so later spending in the month sees what is left.
    defenceBudget = clampToInt32(static_cast<std::int64_t>(defenceBudget) - batch.price);
}
