#pragma once
// Layout of the land battle (18 arguments, 46 results) and of the full-scale attack (51 arguments,
// 50 results). The result layouts are LandPowerBattleOut and FullScaleAttackOut of
// attack_outputs.h; the argument positions are named here, in call order.
#include <cstddef>

#include "rules/war/attack_outputs.h"

namespace LandPowerBattleArg {
enum : std::size_t {
    Troops,  // 64-bit
    TroopsTech,
    APCs,
    APCsTech,
    TroopsY,  // 64-bit
    TroopsTechY,
    APCsY,
    APCsTechY,
    Tanks,
    TanksTech,
    TanksY,
    TanksTechY,
    Robots,
    RobotsTech,
    RobotsY,
    RobotsTechY,
    GeneralsX,
    GeneralsY,
    Count
};
}  // namespace LandPowerBattleArg

namespace FullScaleAttackArg {
enum : std::size_t {
    AttackerCountryLandMass,
    TargetCountryLandMass,
    Troops,  // 64-bit
    Tanks,
    Jets,
    AntiAir,
    Ships,
    Artillery,
    Helicopters,
    Submarines,
    TroopsTech,
    TanksTech,
    JetsTech,
    AntiAirTech,
    ShipsTech,
    ArtilleryTech,
    HelicoptersTech,
    SubmarinesTech,
    TroopsY,  // 64-bit
    TanksY,
    JetsY,
    AntiAirY,
    ShipsY,
    ArtilleryY,
    HelicoptersY,
    SubmarinesY,
    TroopsTechY,
    TanksTechY,
    JetsTechY,
    AntiAirTechY,
    ShipsTechY,
    ArtilleryTechY,
    HelicoptersTechY,
    SubmarinesTechY,
    APCs,
    Robots,
    APCsY,
    RobotsY,
    TechAPCs,
    TechAPCsY,
    TechRobots,
    TechRobotsY,
    AircraftCarriers,
    AircraftCarriersY,
    TechAircraftCarriers,
    TechAircraftCarriersY,
    SeaInvadeStatus,  // 1 or more: the attack comes from the sea
    Reserves,
    ReservesY,
    GeneralsX,
    GeneralsY,
    Count
};
}  // namespace FullScaleAttackArg

static_assert(LandPowerBattleArg::Count == 18 && LandPowerBattleOut::Count == 46);
static_assert(FullScaleAttackArg::Count == 51 && FullScaleAttackOut::Count == 50);
static_assert(FullScaleAttackOut::WarWin == 34 && FullScaleAttackOut::LevelWinning == 35 &&
              FullScaleAttackOut::ReservesY == 49);
