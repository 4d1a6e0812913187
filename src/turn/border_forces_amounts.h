#pragma once
// The fixed amounts of the border-forces pass: the month's output of the military industry, the
// active-duty level, the call-up thresholds, what stays at home when forces go to the fronts and
// when a country is too weak to ship forces by sea. Pure functions over plain numbers.
#include <array>
#include <cstdint>
#include <limits>

#include "state/codes/unit_kind.h"

namespace border_pass {

// --- military industry and manpower -------------------------------------------------------------
inline constexpr std::int64_t kRecruitsPerIndustryLevel = 1000;
// Recruits need a tenth of the civilians, taken as whole hundreds.
inline constexpr int kCiviliansPerHundred = 100;
inline constexpr int kRecruitTenths = 10;

// A line of the military industry's output: the unit kind it adds to.
struct IndustryLine {
    int fromLevel;
    UnitKind unit;
    int divisor;
};

inline constexpr std::array<IndustryLine, 8> kIndustryOutput{{
    {2, UnitKind::APCs, 3},
    {3, UnitKind::Artillery, 3},
    {5, UnitKind::Tanks, 5},
    {10, UnitKind::AntiAir, 5},
    {15, UnitKind::Helicopters, 15},
    {30, UnitKind::Jets, 30},
    {50, UnitKind::Ships, 50},
    {75, UnitKind::Submarines, 75},
}};

// What a line adds at military-industry level `level`: level div divisor, never less than 1; 0
// below the line's level.
constexpr int industryOutput(const IndustryLine& line, int level) {
    if (level < line.fromLevel) return 0;
    const int n = level / line.divisor;
    return n < 1 ? 1 : n;
}

// The risk mode's countries all keep the base troops of this code.
inline constexpr int kRiskModeCountry = 10000;
inline constexpr std::int64_t kTroopsPerUpkeepLevel = 25000;
inline constexpr int kLowestUpkeepLevel = 2;  // lower levels count as one level
// Reserves above this many times the active-duty level go back to the civilians.
inline constexpr std::int64_t kReservesPerDutyLevel = 3;

// The active-duty level: the larger of the base troops and the army upkeep's troops.
constexpr std::int64_t activeDutyLevel(std::int64_t baseTroops, int armyUpkeepLevel) {
    const std::int64_t upkeep = kTroopsPerUpkeepLevel * (armyUpkeepLevel < kLowestUpkeepLevel ? 1 : armyUpkeepLevel);
    return baseTroops > upkeep ? baseTroops : upkeep;
}

// --- war call-up --------------------------------------------------------------------------------
inline constexpr int kAllOutAboveEnemies = 2;
inline constexpr int kAllOutAboveBorderEnemies = 1;
inline constexpr std::int64_t kAllOutBelowTroops = 50001;
inline constexpr std::int64_t kCallUpStep = 250000;

// --- land deployment ----------------------------------------------------------------------------
inline constexpr std::int64_t kHomePercentWithNeighbour = 40;
inline constexpr std::int64_t kHomePercentWithoutNeighbour = 30;
// A stock of this many or fewer gives no home share, and a sent amount this small is not split.
inline constexpr std::int64_t kSmallestSplit = 100;
// Troops counted at most in a split over several fronts.
inline constexpr std::int64_t kTroopsCountedAtMost = 999'999'999;

struct KeptAtHome {
    std::int64_t troops, apcs, tanks, artillery;
};

// Active-duty levels from..to (inclusive) whose troop share is at most shareAtMost keep fixed
// amounts at home; in every other case the home shares themselves stay.
struct KeptBand {
    std::int64_t dutyFrom, dutyTo, shareAtMost;
    KeptAtHome kept;
};

inline constexpr std::int64_t kAnyLow = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kAnyHigh = std::numeric_limits<std::int64_t>::max();

inline constexpr std::array<KeptBand, 5> kKeptBands{{
    {kAnyLow, 99'999, 24'999, {0, 0, 0, 0}},
    {100'001, 250'000, 24'999, {25'000, 250, 100, 100}},
    {250'001, 500'000, 49'999, {50'000, 500, 250, 250}},
    {500'001, 750'000, 74'999, {75'000, 750, 500, 500}},
    {1'000'001, kAnyHigh, 99'999, {100'000, 1'000, 750, 750}},
}};

// What stays at home for active-duty level `duty` and the home shares `shares`.
constexpr KeptAtHome keptAtHome(std::int64_t duty, const KeptAtHome& shares) {
    for (const KeptBand& band : kKeptBands) {
        if (duty >= band.dutyFrom && duty <= band.dutyTo && shares.troops <= band.shareAtMost) return band.kept;
    }
    return shares;
}

// --- sea shipment -------------------------------------------------------------------------------
// Forces shipped per level of the sea-invasion technology.
inline constexpr std::int64_t kShippedTroopsPerLevel = 10'000;
inline constexpr std::int64_t kShippedTanksPerLevel = 50;
inline constexpr std::int64_t kShippedAPCsPerLevel = 100;
inline constexpr std::int64_t kShippedArtilleryPerLevel = 75;

// Active-duty levels from..to (inclusive) that need at least `troopsNeeded` troops to ship.
struct ShipBand {
    std::int64_t dutyFrom, dutyTo, troopsNeeded;
};

inline constexpr std::array<ShipBand, 5> kShipBands{{
    {100'001, 250'000, 50'000},
    {250'001, 500'000, 100'000},
    {500'001, 750'000, 200'000},
    {1'000'001, kAnyHigh, 300'000},
    {kAnyLow, 99'999, 30'000},
}};

constexpr bool tooWeakToShip(std::int64_t duty, std::int64_t troops) {
    for (const ShipBand& band : kShipBands) {
        if (duty >= band.dutyFrom && duty <= band.dutyTo && troops < band.troopsNeeded) return true;
    }
    return false;
}

}  // namespace border_pass
