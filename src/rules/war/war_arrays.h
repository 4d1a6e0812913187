#pragma once
// Layout of the three arrays of a war operation: the attacker's figures (46 values), the target's
// (45) and the result (130). The war room and the turn engine pack the inputs from the handler's
// working slots and copy the result back into handler fields; all of them go through these names.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/shared_array.h"

class Zimo_Handler;

// The attacker array. Unless named otherwise, each value is the attacker's working value.
namespace WarOpX {
enum Index : std::size_t {
    PlayerIDX,
    targetCountry,
    selectedMission,
    LandMassX,  // the attacker's land mass, counting what it holds
    LandMassY,  // the target's land mass
    TechEnergyX,
    TechEnergyY,  // the target's energy technology
    borderAction,
    MissilesToLaunch,  // the war room passes the chosen quantity, the turn engine BallisticMissilesX
    MoneyX,
    CiviliansX,
    RebelsX,
    ReservesX,
    TroopsX,
    APCsX,
    TanksX,
    RobotsX,
    ArtilleryX,
    AntiAirX,
    HelicoptersX,
    UAVsX,
    JetsX,
    ShipsX,
    SubmarinesX,
    AircraftCarriersX,
    BallisticMissilesX,
    AntiBallisticMissilesX,
    ScoreX,
    TechTroopsX,
    TechAPCsX,
    TechTanksX,
    TechRobotsX,
    TechAntiAirX,
    TechArtilleryX,
    TechJetsX,
    TechHelicoptersX,
    TechUAVsX,
    TechShipsX,
    TechSubmarinesX,
    TechAircraftCarriersX,
    TechEducationX,
    RelationsWithUSAX,
    RelationsWithRussiaX,
    RelationsWithEuropeX,
    RelationsWithChinaX,
    GeneralsX,
    Count
};
}  // namespace WarOpX

// The target array: the target's working values.
namespace WarOpY {
enum Index : std::size_t {
    MoneyY,
    CiviliansY,
    RebelsY,
    ReservesY,
    TroopsY,
    APCsY,
    TanksY,
    RobotsY,
    ArtilleryY,
    AntiAirY,
    HelicoptersY,
    UAVsY,
    JetsY,
    ShipsY,
    SubmarinesY,
    AircraftCarriersY,
    BallisticMissilesY,
    AntiBallisticMissilesY,
    ScoreY,
    TechIndustryY,
    TechBanksY,
    TechMilitaryIndustryY,
    TechNuclearWarHeadY,
    TechBiologicalWarHeadY,
    TechChemicalWarHeadY,
    TechTroopsY,
    TechAPCsY,
    TechTanksY,
    TechRobotsY,
    TechAntiAirY,
    TechArtilleryY,
    TechJetsY,
    TechHelicoptersY,
    TechUAVsY,
    TechShipsY,
    TechSubmarinesY,
    TechAircraftCarriersY,
    TechEducationY,
    TechBallisticY,
    TechAntiBallisticY,
    RelationsWithUSAY,
    RelationsWithRussiaY,
    RelationsWithEuropeY,
    RelationsWithChinaY,
    GeneralsY,
    Count
};
}  // namespace WarOpY

// The result array; each name is the handler field the callers copy the value into.
namespace WarOpResult {
enum Index : std::size_t {
    attackerID,
    defenderID,
    ChanceForWar,
    BallisticWarHead,
    HowManyBallisticMissilesHit,
    HowManyAntiBallisticMissilesUsed,
    AntiAirRange,
    RandomWin,
    WarWin,
    MoneyX,
    CiviliansX,
    RebelsX,
    ReservesX,
    TroopsX,
    APCsX,
    TanksX,
    RobotsX,
    ArtilleryX,
    AntiAirX,
    HelicoptersX,
    JetsX,
    ShipsX,
    SubmarinesX,
    AircraftCarriersX,
    BallisticMissilesX,
    AntiBallisticMissilesX,
    ScoreX,
    TechTroopsX,
    TechAPCsX,
    TechTanksX,
    TechRobotsX,
    TechAntiAirX,
    TechArtilleryX,
    TechJetsX,
    TechHelicoptersX,
    TechShipsX,
    TechSubmarinesX,
    TechAircraftCarriersX,
    RelationsWithUSAX,
    RelationsWithRussiaX,
    RelationsWithEuropeX,
    RelationsWithChinaX,
    MoneyY,
    CiviliansY,
    RebelsY,
    ReservesY,
    TroopsY,
    APCsY,
    TanksY,
    RobotsY,
    ArtilleryY,
    AntiAirY,
    HelicoptersY,
    JetsY,
    ShipsY,
    SubmarinesY,
    AircraftCarriersY,
    BallisticMissilesY,
    AntiBallisticMissilesY,
    ScoreY,
    TechIndustryY,
    TechBanksY,
    TechMilitaryIndustryY,
    TechNuclearWarHeadY,
    TechBiologicalWarHeadY,
    TechChemicalWarHeadY,
    TechTroopsY,
    TechAPCsY,
    TechTanksY,
    TechRobotsY,
    TechAntiAirY,
    TechArtilleryY,
    TechJetsY,
    TechHelicoptersY,
    TechShipsY,
    TechSubmarinesY,
    TechAircraftCarriersY,
    RelationsWithUSAY,
    RelationsWithRussiaY,
    RelationsWithEuropeY,
    RelationsWithChinaY,
    TroopsLostX,
    TroopsLostY,
    APCsLostX,
    APCsLostY,
    TanksLostX,
    TanksLostY,
    RobotsLostX,
    RobotsLostY,
    ArtilleryLostX,
    ArtilleryLostY,
    HelicoptersLostX,
    HelicoptersLostY,
    JetsLostX,
    JetsLostY,
    ShipsLostX,
    ShipsLostY,
    AircraftCarriersLostX,
    AircraftCarriersLostY,
    AntiAirLostX,
    AntiAirLostY,
    BallisticMissilesLostY,
    CiviliansLostY,
    IndustryLostY,  // the cyber attack reports the technology levels lost here
    MilitaryIndustryLostY,
    BanksLostY,
    NuclearLostY,
    BiologicalLostY,
    ChemicalLostY,
    TechnologyType,
    WarStatus,
    HowManyBallisticMissilesLaunched,
    AntiBallisticMissilesLostY,
    BlockadeX,
    BlockadeY,
    RandomChanceForDecreaseRelations,
    SuperPowerSelect,
    SubmarinesLostX,
    SubmarinesLostY,
    RebelsLeaving,
    RebelsJoin,
    MoneyLostY,
    InterceptedByLasers,
    TechBallisticY,
    TechAntiBallisticY,
    RandomIndustrialTarget,  // the cyber attack reports the technology drawn here
    UAVsX,
    UAVsY,
    UAVsLostX,
    UAVsLostY,
    Count
};
}  // namespace WarOpResult

static_assert(WarOpX::Count == 46 && WarOpX::GeneralsX == 45 && WarOpX::ScoreX == 27 && WarOpX::TechEducationX == 40);
static_assert(WarOpY::Count == 45 && WarOpY::ScoreY == 18 && WarOpY::TechEducationY == 37 && WarOpY::GeneralsY == 44);
static_assert(WarOpResult::Count == 130 && WarOpResult::ScoreX == 26 && WarOpResult::MoneyY == 42 &&
              WarOpResult::ScoreY == 59 && WarOpResult::TroopsLostX == 81 && WarOpResult::WarStatus == 110 &&
              WarOpResult::TechBallisticY == 123 && WarOpResult::UAVsLostY == 129);

// The attacker array from working slot X and the operation fields (targetCountry, selectedMission,
// borderAction). The land masses and the number of missiles to launch come from the caller.
std::vector<std::int64_t> packAttackerArray(const Zimo_Handler& handler, std::int32_t landMassX, std::int32_t landMassY,
                                            std::int64_t missilesToLaunch);

// The target array from working slot Y.
std::vector<std::int64_t> packTargetArray(const Zimo_Handler& handler);

// The relation rows a war operation changes: the attacker's and the target's working rows, which
// a war roll that hits marks, and the two rows the caller stores, which the operation replaces by
// fresh copies of the working rows.
struct WarRelationRows {
    IntArray& relationsIDX;
    IntArray& relationsIDY;
    IntArray& relationsDataX;
    IntArray& relationsDataY;
};

// The rows of relation slots X (the attacker) and Y (the target).
WarRelationRows slotRelationRows(Zimo_Handler& handler);

// Copies a war operation's result into the handler fields its elements are named after: civilians,
// rebels, troops and the troops lost whole, every other field its low 32 bits. A result that is
// not complete changes nothing and answers false.
bool applyWarResult(Zimo_Handler& handler, const std::vector<std::int64_t>& result);
