/*
 * Copies the handler's war results into a newly made array, placing each value by its named index,
 * so the order of the table's rows does not matter.
 */
#include "turn/total_war_battle_data.h"

#include <array>
#include <utility>

#include "state/zimo_handler.h"

namespace TotalWarBattleData {

LongArray fromHandler(const Zimo_Handler& h) {
    using Field = int Zimo_Handler::*;
    // The table takes int members only and the two troop losses are copied separately, hence 25 -
    // 2 = 23 pairs. A new Index entry raises Count and needs its own pair here: a missing one
    // would leave a trailing pair with index 0 and a null member pointer, which the loop would
    // then read through.
    static const std::array<std::pair<Index, Field>, Count - 2> kFields{{
        {TanksLostX, &Zimo_Handler::TanksLostX},
        {TanksLostY, &Zimo_Handler::TanksLostY},
        {JetsLostX, &Zimo_Handler::JetsLostX},
        {JetsLostY, &Zimo_Handler::JetsLostY},
        {AntiAirLostX, &Zimo_Handler::AntiAirLostX},
        {AntiAirLostY, &Zimo_Handler::AntiAirLostY},
        {SubmarinesLostX, &Zimo_Handler::SubmarinesLostX},
        {SubmarinesLostY, &Zimo_Handler::SubmarinesLostY},
        {ShipsLostX, &Zimo_Handler::ShipsLostX},
        {ShipsLostY, &Zimo_Handler::ShipsLostY},
        {ArtilleryLostX, &Zimo_Handler::ArtilleryLostX},
        {ArtilleryLostY, &Zimo_Handler::ArtilleryLostY},
        {HelicoptersLostX, &Zimo_Handler::HelicoptersLostX},
        {HelicoptersLostY, &Zimo_Handler::HelicoptersLostY},
        {BlockadeX, &Zimo_Handler::BlockadeX},
        {BlockadeY, &Zimo_Handler::BlockadeY},
        {LevelWinning, &Zimo_Handler::LevelWinning},
        {APCsLostX, &Zimo_Handler::APCsLostX},
        {APCsLostY, &Zimo_Handler::APCsLostY},
        {RobotsLostX, &Zimo_Handler::RobotsLostX},
        {RobotsLostY, &Zimo_Handler::RobotsLostY},
        {AircraftCarriersLostX, &Zimo_Handler::AircraftCarriersLostX},
        {AircraftCarriersLostY, &Zimo_Handler::AircraftCarriersLostY},
    }};
    LongArray data = LongArray::zeros(Count);
    data[TroopsLostX] = h.TroopsLostX;
    data[TroopsLostY] = h.TroopsLostY;
    for (const auto& [index, field] : kFields) data[index] = h.*field;
    return data;
}

}  // namespace TotalWarBattleData
