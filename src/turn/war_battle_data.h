#pragma once
// The battle values of a war operation's news record, in the layout the war room's result screens
// read: losses, hits, the blockade, the framed country and the rebels of one operation.
#include <cstddef>

#include "state/shared_array.h"

class Zimo_Handler;

namespace WarBattleData {
enum Index : std::size_t {
    ChanceForWar,
    BallisticWarHead,
    HowManyBallisticMissilesHit,
    HowManyAntiBallisticMissilesUsed,
    TroopsLostX,
    TroopsLostY,
    TanksLostX,
    TanksLostY,
    ArtilleryLostX,
    ArtilleryLostY,
    HelicoptersLostX,
    HelicoptersLostY,
    JetsLostX,
    JetsLostY,
    ShipsLostX,
    ShipsLostY,
    AntiAirLostX,
    AntiAirLostY,
    BallisticMissilesLostY,
    CiviliansLostY,
    IndustryLostY,
    MilitaryIndustryLostY,
    BanksLostY,
    NuclearLostY,
    BiologicalLostY,
    ChemicalLostY,
    TechnologyType,
    HowManyBallisticMissilesLaunched,
    AntiBallisticMissilesLostY,
    BlockadeX,
    BlockadeY,
    RandomChanceForDecreaseRelations,
    SuperPowerSelect,
    targetCountryFrame,
    SubmarinesLostX,
    SubmarinesLostY,
    RebelsLeaving,
    RebelsJoin,
    APCsLostX,
    APCsLostY,
    RobotsLostX,
    RobotsLostY,
    AircraftCarriersLostX,
    AircraftCarriersLostY,
    MoneyLostY,
    InterceptedByLasers,
    RandomIndustrialTarget,
    UAVsLostX,
    UAVsLostY,
    Count
};
}  // namespace WarBattleData

static_assert(WarBattleData::Count == 49 && WarBattleData::CiviliansLostY == 19 &&
              WarBattleData::targetCountryFrame == 33 && WarBattleData::MoneyLostY == 44 &&
              WarBattleData::UAVsLostY == 48);

// A new array of the battle values from the handler's war result fields as they stand.
LongArray warOperationBattleData(const Zimo_Handler& h);
