/*
 * Gives the market screens one way to reach stock, technology, price and count by kind number.
 * Stock and technology go through slotsOf() to a field of the handler, price and count through
 * Weapons::costSlotsOf() to a place in the costs array. Mercenaries are handled apart because
 * their stock is TroopsX, and a kind without slots reads as 0 and ignores writes.
 */
#include "screens/weapons/weapon_kinds.h"

#include <array>
#include <cstddef>
#include <limits>

#include "state/arith.h"
#include "state/codes/difficulty.h"
#include "state/codes/unit_kind.h"
#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"

namespace weaponkinds {
namespace {

// The unit kind of each weapon type from APCs (2) to carriers (14); mercenaries are TroopsX.
constexpr std::array<UnitKind, kLast - WeaponTypes::APCs + 1> kUnitOfType{
    UnitKind::APCs,
    UnitKind::Tanks,
    UnitKind::Robots,
    UnitKind::Artillery,
    UnitKind::AntiAir,
    UnitKind::Helicopters,
    UnitKind::UAVs,
    UnitKind::Jets,
    UnitKind::Ships,
    UnitKind::Submarines,
    UnitKind::BallisticMissiles,
    UnitKind::AntiBallisticMissiles,
    UnitKind::AircraftCarriers,
};

// The table must follow the WeaponTypes numbering, as the index is the kind less 2: robots, kind
// 4, sit at index 2. Mercenaries and unknown kinds give null, which callers test.
const UnitKindSlots* slotsOf(int kind) {
    if (kind < WeaponTypes::APCs || kind > kLast) return nullptr;
    return &unitSlots(kUnitOfType[static_cast<std::size_t>(kind - WeaponTypes::APCs)]);
}

}  // namespace

std::int64_t stock(const Zimo_Handler& h, int kind) {
    if (kind == WeaponTypes::Mercenaries) return h.TroopsX;
    const UnitKindSlots* f = slotsOf(kind);
    return f ? h.*(f->x) : 0;
}

void addToStock(Zimo_Handler& h, int kind, std::int64_t n) {
    if (kind == WeaponTypes::Mercenaries) {
        h.TroopsX = saturatingAdd64(h.TroopsX, n);
        return;
    }
    // The sum is made in 64 bits and then held to 32, so 2,147,483,000 plus 1,000 stops at
    // 2,147,483,647 instead of turning negative.
    if (const UnitKindSlots* f = slotsOf(kind)) h.*(f->x) = clampToInt32(saturatingAdd64(h.*(f->x), n));
}

int technology(const Zimo_Handler& h, int kind) {
    if (kind == WeaponTypes::Mercenaries) return 1;
    const UnitKindSlots* f = slotsOf(kind);
    return f ? h.*(f->techX) : 0;
}

std::int32_t mercenaryLimit(int DifficultyX) {
    switch (DifficultyX) {
        case Difficulty::Normal: return 350'000;
        case Difficulty::Hard:
        case Difficulty::RiskMode: return 200'000;
        case Difficulty::VeryHard: return 100'000;
        case Difficulty::Impossible: return 50'000;
        // Takes every difficulty code not named above, unknown ones included.
        default: return 500'000;
    }
}

std::int32_t price(const SupplierCosts& costs, int kind) {
    const auto slots = Weapons::costSlotsOf(kind);
    return slots ? costs[slots->cost] : 0;
}

std::int32_t count(const SupplierCosts& costs, int kind) {
    const auto slots = Weapons::costSlotsOf(kind);
    return slots ? costs[slots->canBuy] : 0;
}

void setCount(SupplierCosts& costs, int kind, std::int32_t value) {
    if (const auto slots = Weapons::costSlotsOf(kind)) costs[slots->canBuy] = value;
}

// With 4,000,000 in stock a count of 12,000,000 becomes 6,000,000. The difference is taken only
// while the stock is under the ceiling, so it stays above 0.
std::int32_t countUnderCeiling(std::int32_t count, std::int64_t stock) {
    if (count > kStockCeiling && stock < kStockCeiling) return static_cast<std::int32_t>(kStockCeiling - stock);
    if (stock >= kStockCeiling) return 0;
    return count;
}

// Rewrites the counts in place, so any setCount() meant to be cut must come before it.
void applyStockCeiling(SupplierCosts& costs, const Zimo_Handler& h) {
    for (int kind = WeaponTypes::APCs; kind <= kLast; ++kind)
        setCount(costs, kind, countUnderCeiling(count(costs, kind), stock(h, kind)));
}

}  // namespace weaponkinds
