#pragma once
// The battle values of a total war's news record (types 100 and 129): the losses of both sides,
// the blockade results and the size of the victory, in the layout the war news texts read.
#include <cstddef>

#include "state/shared_array.h"

class Zimo_Handler;

namespace TotalWarBattleData {
enum Index : std::size_t {
    TroopsLostX,
    TroopsLostY,
    TanksLostX,
    TanksLostY,
    JetsLostX,
    JetsLostY,
    AntiAirLostX,
    AntiAirLostY,
    SubmarinesLostX,
    SubmarinesLostY,
    ShipsLostX,
    ShipsLostY,
    ArtilleryLostX,
    ArtilleryLostY,
    HelicoptersLostX,
    HelicoptersLostY,
    BlockadeX,
    BlockadeY,
    LevelWinning,
    APCsLostX,
    APCsLostY,
    RobotsLostX,
    RobotsLostY,
    AircraftCarriersLostX,
    AircraftCarriersLostY,
    Count
};

// A new array of the handler's war result fields in this layout.
LongArray fromHandler(const Zimo_Handler& h);
}  // namespace TotalWarBattleData

static_assert(TotalWarBattleData::Count == 25);
