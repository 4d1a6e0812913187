#include "screens/weapons/weapon_kinds.h"

#include <array>
#include <cstddef>
#include <limits>

#include "state/arith.h"
#include "state/codes/difficulty.h"
#include "state/zimo_handler.h"

namespace weaponkinds {
namespace {

using H = Zimo_Handler;

struct KindFields {
    int H::*stock;  // null for mercenaries (the 64-bit TroopsX)
    int H::*tech;   // null for mercenaries
};

// By kind number 1..14 (index 0 unused).
constexpr std::array<KindFields, kLast + 1> kFields{{
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&H::APCsX, &H::TechAPCsX},
    {&H::TanksX, &H::TechTanksX},
    {&H::RobotsX, &H::TechRobotsX},
    {&H::ArtilleryX, &H::TechArtilleryX},
    {&H::AntiAirX, &H::TechAntiAirX},
    {&H::HelicoptersX, &H::TechHelicoptersX},
    {&H::UAVsX, &H::TechUAVsX},
    {&H::JetsX, &H::TechJetsX},
    {&H::ShipsX, &H::TechShipsX},
    {&H::SubmarinesX, &H::TechSubmarinesX},
    {&H::BallisticMissilesX, &H::TechBallisticX},
    {&H::AntiBallisticMissilesX, &H::TechAntiBallisticX},
    {&H::AircraftCarriersX, &H::TechAircraftCarriersX},
}};

const KindFields* fieldsOf(int kind) {
    if (kind < WeaponTypes::APCs || kind > kLast) return nullptr;
    return &kFields[static_cast<std::size_t>(kind)];
}

}  // namespace

std::int64_t stock(const Zimo_Handler& h, int kind) {
    if (kind == WeaponTypes::Mercenaries) return h.TroopsX;
    const KindFields* f = fieldsOf(kind);
    return f ? h.*(f->stock) : 0;
}

void addToStock(Zimo_Handler& h, int kind, std::int64_t n) {
    if (kind == WeaponTypes::Mercenaries) {
        h.TroopsX = saturatingAdd64(h.TroopsX, n);
        return;
    }
    if (const KindFields* f = fieldsOf(kind)) h.*(f->stock) = clampToInt32(saturatingAdd64(h.*(f->stock), n));
}

int technology(const Zimo_Handler& h, int kind) {
    if (kind == WeaponTypes::Mercenaries) return 1;
    const KindFields* f = fieldsOf(kind);
    return f ? h.*(f->tech) : 0;
}

std::int32_t mercenaryLimit(int DifficultyX) {
    switch (DifficultyX) {
        case Difficulty::Normal: return 350'000;
        case Difficulty::Hard:
        case Difficulty::RiskMode: return 200'000;
        case Difficulty::VeryHard: return 100'000;
        case Difficulty::Impossible: return 50'000;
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

std::int32_t countUnderCeiling(std::int32_t count, std::int64_t stock) {
    if (count > kStockCeiling && stock < kStockCeiling) return static_cast<std::int32_t>(kStockCeiling - stock);
    if (stock >= kStockCeiling) return 0;
    return count;
}

void applyStockCeiling(SupplierCosts& costs, const Zimo_Handler& h) {
    for (int kind = WeaponTypes::APCs; kind <= kLast; ++kind)
        setCount(costs, kind, countUnderCeiling(count(costs, kind), stock(h, kind)));
}

}  // namespace weaponkinds
