#pragma once
// The unit kinds of the weapons market as the player's screens see them: where the player's stock
// and technology of each kind sit in slot X, and the mercenary limit by difficulty.
#include <cstdint>

#include "rules/economy/weapons.h"

class Zimo_Handler;

namespace weaponkinds {

inline constexpr int kFirst = WeaponTypes::Mercenaries;
inline constexpr int kLast = WeaponTypes::AircraftCarriers;
inline constexpr int kCount = kLast - kFirst + 1;

// The stock ceiling: no kind is bought beyond ten million units.
inline constexpr std::int32_t kStockCeiling = 10'000'000;

// The player's stock of a kind in slot X (mercenaries: TroopsX).
std::int64_t stock(const Zimo_Handler& h, int kind);
// Adds n units to the stock in 64 bits, saturated to the field's range.
void addToStock(Zimo_Handler& h, int kind, std::int64_t n);
// The technology level that unlocks a kind (mercenaries need none: 1).
int technology(const Zimo_Handler& h, int kind);

// The most troops a country of this difficulty may hold before mercenaries are refused.
std::int32_t mercenaryLimit(int DifficultyX);

// The unit price and affordable count of a priced kind (APCs to carriers) in the costs array.
std::int32_t price(const SupplierCosts& costs, int kind);
std::int32_t count(const SupplierCosts& costs, int kind);
void setCount(SupplierCosts& costs, int kind, std::int32_t value);

// Counts of kinds 2 to 14 that the ceiling cuts: a count above it with a stock below it becomes
// the room left; a stock at or above it leaves nothing.
std::int32_t countUnderCeiling(std::int32_t count, std::int64_t stock);
void applyStockCeiling(SupplierCosts& costs, const Zimo_Handler& h);

}  // namespace weaponkinds
