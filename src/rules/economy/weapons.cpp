// Suppliers' price bases, the unit prices a buyer pays and what each supplier produces.
#include "rules/economy/weapons.h"

#include <algorithm>
#include <cstdint>

#include "state/arith.h"
#include "state/constants.h"

namespace {

namespace W = WeaponTypes;
namespace S = SupplierIDs;
namespace I = SupplierCostIndex;

// The unit cost of a type and where its price and count go; the special item has no weapon type.
struct PricedItem {
    // The price for a factor of 100; unitPrice scales it for the supplier and the buyer's Industry
    // level.
    int unitCost;
    // Positions in SupplierCosts: cost receives the price, canBuy the number the money is enough
    // for.
    Weapons::CostSlots slots;
};

// Priced by itself after the loop over the weapon types, because its count follows another rule.
constexpr PricedItem kSpecial{Constants::SpecialCost, {I::SpecialCost, I::SpecialCanBuy}};

// Indexed by weapon type; 0 and the mercenaries (1) are not priced here.
constexpr std::array<PricedItem, 15> kPricedTypes{{
    {0, {0, 0}},
    {0, {0, 0}},
    {Constants::APCCost, {I::APCCost, I::APCCanBuy}},
    {Constants::TankCost, {I::TankCost, I::TankCanBuy}},
    {Constants::RobotCost, {I::RobotCost, I::RobotCanBuy}},
    {Constants::ArtilleryCost, {I::ArtilleryCost, I::ArtilleryCanBuy}},
    {Constants::AntiAirCost, {I::AntiAirCost, I::AntiAirCanBuy}},
    {Constants::HelicopterCost, {I::HelicopterCost, I::HelicopterCanBuy}},
    {Constants::UAVCost, {I::UAVCost, I::UAVCanBuy}},
    {Constants::JetCost, {I::JetCost, I::JetCanBuy}},
    {Constants::ShipCost, {I::ShipCost, I::ShipCanBuy}},
    {Constants::SubmarineCost, {I::SubmarineCost, I::SubmarineCanBuy}},
    {Constants::BallisticCost, {I::BallisticCost, I::BallisticCanBuy}},
    {Constants::AntiBallisticCost, {I::AntiBallisticCost, I::AntiBallisticCanBuy}},
    {Constants::AircraftCarrierCost, {I::AircraftCarriersCost, I::AircraftCarriersCanBuy}},
}};

// Keeps the two placeholder entries, 0 and 1, from being used: their slots both name position 0
// and would point at an unrelated value.
constexpr bool isPricedType(int type) { return type >= W::APCs && type <= W::AircraftCarriers; }

// d times the unit cost / 100, both in single precision as the prices were tuned; never below 1.
std::int32_t unitPrice(float d, int unitCost) {
    // The division keeps fractions. A unit cost of 250 becomes 2.5, and with d = 101 the product
    // 252.5 is rounded to the even neighbour, 252.
    const float factor = static_cast<float>(unitCost) / 100.0f;
    const float product = d * factor;
    // An Industry level at or above the supplier's number makes d zero or negative. The floor of 1
    // then still gives a valid price, and unitsBought can divide by it.
    return std::max<std::int32_t>(roundToInt32(static_cast<double>(product)), 1);
}

// The price must be at least 1, which unitPrice ensures. Empty or negative money buys nothing, and
// 1000 at a price of 252 buys 3.
std::int32_t unitsBought(std::int32_t money, std::int32_t price) {
    if (money < 1 || money < price) return 0;
    return money / price;
}

// The range tests depend on the numeric order of the weapon types, so a type inserted between two
// others joins each range around it. Suppliers without a case, OpenMarket among them, answer false
// for every type.
bool produces(int supplier, int type) {
    switch (supplier) {
        case S::Egypt: return type == W::APCs;
        case S::Iran:
        case S::Turkey: return (type >= W::APCs && type <= W::Submarines) && type != W::Robots;
        case S::SaudiArabia: return type == W::APCs || type == W::UAVs;
        case S::Israel:
            return type == W::APCs || type == W::Tanks || type == W::Artillery || type == W::AntiAir ||
                   type == W::UAVs || type == W::AntiBallisticMissiles;
        case S::USA: return type >= W::APCs && type <= W::AircraftCarriers;
        case S::Russia:
        case S::China:
            return type >= W::APCs && type <= W::AircraftCarriers && type != W::Robots &&
                   type != W::AntiBallisticMissiles;
        case S::Europe:
            return type >= W::APCs && type <= W::AircraftCarriers && type != W::Robots &&
                   type != W::BallisticMissiles && type != W::AntiBallisticMissiles;
        default: return false;
    }
}

}  // namespace

// The percentage of the unit cost before Industry is taken off, so a higher number means a dearer
// supplier: 300 on the open market is three times the unit cost. Unknown ids get 101.
int Weapons::SupplierDiscount(int SupplierID) {
    switch (SupplierID) {
        case S::Egypt: return 107;
        case S::Iran: return 106;
        case S::Turkey: return 110;
        case S::SaudiArabia: return 111;
        case S::Israel: return 112;
        case S::USA: return 113;
        case S::Russia: return 111;
        case S::Europe: return 109;
        case S::China: return 112;
        case S::OpenMarket: return 300;
        default: return 101;
    }
}

// Each Industry level takes one point off the supplier's number. Egypt's 107 with Industry 7
// leaves d = 100, so the prices equal the unit costs.
SupplierCosts Weapons::GetSupplierCosts(int SupplierID, int Industry, int Money) {
    // In 64 bits so an extreme Industry level can't overflow the difference.
    const std::int64_t d = static_cast<std::int64_t>(SupplierDiscount(SupplierID)) - Industry;
    const float dFloat = static_cast<float>(d);

    SupplierCosts costs{};
    for (int type = W::APCs; type <= W::AircraftCarriers; ++type) {
        const PricedItem& item = kPricedTypes[static_cast<std::size_t>(type)];
        const std::int32_t price = unitPrice(dFloat, item.unitCost);
        costs[item.slots.cost] = price;
        // Each count is worked out against the full Money, so the counts are alternatives and
        // can't be added up into one purchase.
        costs[item.slots.canBuy] = unitsBought(Money, price);
    }
    const std::int32_t specialPrice = unitPrice(dFloat, kSpecial.unitCost);
    costs[kSpecial.slots.cost] = specialPrice;
    // The special item can be bought once at a time, so this is a yes or no, not a number of
    // units.
    costs[kSpecial.slots.canBuy] = (Money >= 1 && Money >= specialPrice) ? 1 : 0;
    return costs;
}

int Weapons::countryProduceUnits(int SuperPowerID, int WeaponType) {
    return produces(SuperPowerID, WeaponType) ? 1 : 0;
}

// Gives the positions that GetSupplierCosts fills for the type. Mercenaries and unknown types have
// none, so callers must test the optional before they index the costs.
std::optional<Weapons::CostSlots> Weapons::costSlotsOf(int WeaponType) {
    if (!isPricedType(WeaponType)) return std::nullopt;
    return kPricedTypes[static_cast<std::size_t>(WeaponType)].slots;
}
