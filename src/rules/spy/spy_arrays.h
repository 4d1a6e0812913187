#pragma once
// Layout of the spy rule's argument list (80 values) and of its result (90 values). Both callers,
// the spy centre and the computer countries' espionage, pack and read these by name.
#include <array>
#include <cstddef>
#include <cstdint>

// Arguments: the mission, then the same 38 values of the acting country (X) and of the target (Y).
// Civilians, rebels and troops are 64-bit; every other value is read as 32-bit.
namespace SpyArg {
enum Index : std::size_t {
    attackerID,
    defenderID,
    missionType,
    totalPrice,
    MoneyX,
    CiviliansX,
    RebelsX,
    ReservesX,
    TroopsX,
    APCsX,
    TanksX,
    AntiAirX,
    ArtilleryX,
    JetsX,
    HelicoptersX,
    ShipsX,
    SubmarinesX,
    BallisticMissilesX,
    AntiBallisticMissilesX,
    TechEducationX,
    TechScienceX,
    TechIndustryX,
    TechArmyUpkeepX,
    TechWelfareX,
    TechBanksX,
    TechMilitaryIndustryX,
    TechNuclearWarHeadX,
    TechBiologicalWarHeadX,
    TechChemicalWarHeadX,
    TechTroopsX,
    TechTanksX,
    TechAntiAirX,
    TechArtilleryX,
    TechJetsX,
    TechHelicoptersX,
    TechShipsX,
    TechSubmarinesX,
    TechBallisticX,
    TechAntiBallisticX,
    TechEspionageX,
    TechCounterEspionageX,
    ScoreX,
    MoneyY,
    CiviliansY,
    RebelsY,
    ReservesY,
    TroopsY,
    APCsY,
    TanksY,
    AntiAirY,
    ArtilleryY,
    JetsY,
    HelicoptersY,
    ShipsY,
    SubmarinesY,
    BallisticMissilesY,
    AntiBallisticMissilesY,
    TechEducationY,
    TechScienceY,
    TechIndustryY,
    TechArmyUpkeepY,
    TechWelfareY,
    TechBanksY,
    TechMilitaryIndustryY,
    TechNuclearWarHeadY,
    TechBiologicalWarHeadY,
    TechChemicalWarHeadY,
    TechTroopsY,
    TechTanksY,
    TechAntiAirY,
    TechArtilleryY,
    TechJetsY,
    TechHelicoptersY,
    TechShipsY,
    TechSubmarinesY,
    TechBallisticY,
    TechAntiBallisticY,
    TechEspionageY,
    TechCounterEspionageY,
    ScoreY,
    Count
};
// From an X value to the same value of Y.
inline constexpr std::size_t kTargetShift = MoneyY - MoneyX;
}  // namespace SpyArg

// Result: the figures of the mission, then both countries' values after it (without their APCs,
// which come after both blocks), then the figures of a revolution.
namespace SpyOut {
enum Index : std::size_t {
    attackerID,
    defenderID,
    modifier,    // chance points gained or lost on the espionage comparison
    difference,  // |espionage - counter-espionage|, 1 when equal
    chance,      // in percent; may be negative or above 100
    amount,      // units, levels, money or people the mission acted on; 0 where none
    resultCode,
    hitKind,   // which warhead programme or technology was hit, else 0
    lostType,  // 1001 after a successful assassination, else 0
    MoneyX,
    CiviliansX,
    RebelsX,
    ReservesX,
    TroopsX,
    TanksX,
    AntiAirX,
    ArtilleryX,
    JetsX,
    HelicoptersX,
    ShipsX,
    SubmarinesX,
    BallisticMissilesX,
    AntiBallisticMissilesX,
    TechEducationX,
    TechScienceX,
    TechIndustryX,
    TechArmyUpkeepX,
    TechWelfareX,
    TechBanksX,
    TechMilitaryIndustryX,
    TechNuclearWarHeadX,
    TechBiologicalWarHeadX,
    TechChemicalWarHeadX,
    TechTroopsX,
    TechTanksX,
    TechAntiAirX,
    TechArtilleryX,
    TechJetsX,
    TechHelicoptersX,
    TechShipsX,
    TechSubmarinesX,
    TechBallisticX,
    TechAntiBallisticX,
    TechEspionageX,
    TechCounterEspionageX,
    ScoreX,
    MoneyY,
    CiviliansY,
    RebelsY,
    ReservesY,
    TroopsY,
    TanksY,
    AntiAirY,
    ArtilleryY,
    JetsY,
    HelicoptersY,
    ShipsY,
    SubmarinesY,
    BallisticMissilesY,
    AntiBallisticMissilesY,
    TechEducationY,
    TechScienceY,
    TechIndustryY,
    TechArmyUpkeepY,
    TechWelfareY,
    TechBanksY,
    TechMilitaryIndustryY,
    TechNuclearWarHeadY,
    TechBiologicalWarHeadY,
    TechChemicalWarHeadY,
    TechTroopsY,
    TechTanksY,
    TechAntiAirY,
    TechArtilleryY,
    TechJetsY,
    TechHelicoptersY,
    TechShipsY,
    TechSubmarinesY,
    TechBallisticY,
    TechAntiBallisticY,
    TechEspionageY,
    TechCounterEspionageY,
    ScoreY,
    APCsX,
    APCsY,
    TroopsLostY,    // to a revolution
    APCsLostY,      // to a revolution
    TanksLostY,     // to a revolution
    RebelsJoin,     // civilians who joined the rebels in a revolution
    RebelsLeaving,  // rebels who went back to civilian life after a failed revolution
    Count
};
inline constexpr std::size_t kTargetShift = MoneyY - MoneyX;
}  // namespace SpyOut

static_assert(SpyArg::Count == 80);
static_assert(SpyOut::Count == 90);
static_assert(SpyArg::ScoreY - SpyArg::ScoreX == SpyArg::kTargetShift);
static_assert(SpyOut::ScoreY - SpyOut::ScoreX == SpyOut::kTargetShift);
static_assert(SpyOut::ScoreX == 45 && SpyOut::ScoreY == 82 && SpyOut::APCsX == 83);

using SpyArguments = std::array<std::int64_t, SpyArg::Count>;
using SpyResult = std::array<std::int64_t, SpyOut::Count>;

// Where a country value of the arguments (MoneyX to ScoreY) is found in the result.
constexpr SpyOut::Index spyResultIndexOf(SpyArg::Index arg) {
    const bool target = arg >= SpyArg::MoneyY;
    const std::size_t field = arg - (target ? SpyArg::MoneyY : SpyArg::MoneyX);
    constexpr std::size_t apcs = SpyArg::APCsX - SpyArg::MoneyX;
    if (field == apcs) return target ? SpyOut::APCsY : SpyOut::APCsX;
    const std::size_t first = target ? SpyOut::MoneyY : SpyOut::MoneyX;
    return static_cast<SpyOut::Index>(first + (field < apcs ? field : field - 1));
}

// Civilians, rebels and troops travel as 64-bit values; every other argument as 32-bit.
constexpr bool spyArgumentIsWide(SpyArg::Index arg) {
    switch (arg) {
        case SpyArg::CiviliansX:
        case SpyArg::RebelsX:
        case SpyArg::TroopsX:
        case SpyArg::CiviliansY:
        case SpyArg::RebelsY:
        case SpyArg::TroopsY: return true;
        default: return false;
    }
}

static_assert(spyResultIndexOf(SpyArg::MoneyX) == SpyOut::MoneyX);
static_assert(spyResultIndexOf(SpyArg::TanksX) == SpyOut::TanksX);
static_assert(spyResultIndexOf(SpyArg::ScoreX) == SpyOut::ScoreX);
static_assert(spyResultIndexOf(SpyArg::TroopsY) == SpyOut::TroopsY);
static_assert(spyResultIndexOf(SpyArg::TanksY) == SpyOut::TanksY);
static_assert(spyResultIndexOf(SpyArg::APCsY) == SpyOut::APCsY);
static_assert(spyResultIndexOf(SpyArg::ScoreY) == SpyOut::ScoreY);
