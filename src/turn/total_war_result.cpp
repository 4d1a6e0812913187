// The battle's result texts applied to the war result fields and the national stocks, and the
// blockade a partial result brings.
#include <array>
#include <charconv>
#include <limits>
#include <utility>

#include "rules/war/full_scale_arrays.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/game_kind.h"
#include "turn/total_war_steps.h"
#include "turn/turn_amounts.h"

namespace total_war {

namespace {

namespace Out = FullScaleAttackOut;
using Texts = std::vector<std::string>;

// Element k as a 64-bit number; a missing text or one that is no number reads as 0.
std::int64_t readLong(const Texts& result, std::size_t k) {
    if (k >= result.size()) return 0;
    const std::string& s = result[k];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size() ? value : 0;
}

// Element k as a 32-bit number, saturated to that range.
int readInt(const Texts& result, std::size_t k) { return turn_amounts::clampToInt32(readLong(result, k)); }

using Field = int Zimo_Handler::*;

// The 32-bit elements that go straight into a handler field (all but the two troop losses and the
// ten returning land forces).
const std::array<std::pair<std::size_t, Field>, 38>& directFields() {
    static const std::array<std::pair<std::size_t, Field>, 38> fields{{
        {Out::TanksLostX, &Zimo_Handler::TanksLostX},
        {Out::TanksLostY, &Zimo_Handler::TanksLostY},
        {Out::JetsLostX, &Zimo_Handler::JetsLostX},
        {Out::JetsLostY, &Zimo_Handler::JetsLostY},
        {Out::AntiAirLostX, &Zimo_Handler::AntiAirLostX},
        {Out::AntiAirLostY, &Zimo_Handler::AntiAirLostY},
        {Out::SubmarinesLostX, &Zimo_Handler::SubmarinesLostX},
        {Out::SubmarinesLostY, &Zimo_Handler::SubmarinesLostY},
        {Out::ShipsLostX, &Zimo_Handler::ShipsLostX},
        {Out::ShipsLostY, &Zimo_Handler::ShipsLostY},
        {Out::ArtilleryLostX, &Zimo_Handler::ArtilleryLostX},
        {Out::ArtilleryLostY, &Zimo_Handler::ArtilleryLostY},
        {Out::HelicoptersLostX, &Zimo_Handler::HelicoptersLostX},
        {Out::HelicoptersLostY, &Zimo_Handler::HelicoptersLostY},
        {Out::BlockadeX, &Zimo_Handler::BlockadeX},
        {Out::BlockadeY, &Zimo_Handler::BlockadeY},
        {Out::JetsX, &Zimo_Handler::JetsX},
        {Out::AntiAirX, &Zimo_Handler::AntiAirX},
        {Out::SubmarinesX, &Zimo_Handler::SubmarinesX},
        {Out::ShipsX, &Zimo_Handler::ShipsX},
        {Out::HelicoptersX, &Zimo_Handler::HelicoptersX},
        {Out::JetsY, &Zimo_Handler::JetsY},
        {Out::AntiAirY, &Zimo_Handler::AntiAirY},
        {Out::SubmarinesY, &Zimo_Handler::SubmarinesY},
        {Out::ShipsY, &Zimo_Handler::ShipsY},
        {Out::HelicoptersY, &Zimo_Handler::HelicoptersY},
        {Out::WarWin, &Zimo_Handler::WarWin},
        {Out::LevelWinning, &Zimo_Handler::LevelWinning},
        {Out::APCsLostX, &Zimo_Handler::APCsLostX},
        {Out::APCsLostY, &Zimo_Handler::APCsLostY},
        {Out::AircraftCarriersX, &Zimo_Handler::AircraftCarriersX},
        {Out::AircraftCarriersLostX, &Zimo_Handler::AircraftCarriersLostX},
        {Out::AircraftCarriersY, &Zimo_Handler::AircraftCarriersY},
        {Out::AircraftCarriersLostY, &Zimo_Handler::AircraftCarriersLostY},
        {Out::RobotsLostX, &Zimo_Handler::RobotsLostX},
        {Out::RobotsLostY, &Zimo_Handler::RobotsLostY},
        {Out::ReservesX, &Zimo_Handler::ReservesX},
        {Out::ReservesY, &Zimo_Handler::ReservesY},
    }};
    return fields;
}

bool hasNavy(int ships, int submarines) { return ships > 0 || submarines >= 1; }
bool hasNoNavy(int ships, int submarines) { return ships == 0 && submarines == 0; }

// The blockade flags as an 18-entry array: a short stored record reads as zeros past its end, so
// every country's flag can be set.
IntArray fullLength(const IntArray& flags) {
    if (flags.size() >= countries::kByCountry) return flags;
    IntArray full = IntArray::zeros(countries::kByCountry);
    for (std::size_t k = 0; k < flags.size(); ++k) full[k] = flags[k];
    return full;
}

}  // namespace

Returning readBattleResult(Zimo_Handler& h, const Texts& result) {
    h.TroopsLostX = readLong(result, Out::TroopsLostX);
    h.TroopsLostY = readLong(result, Out::TroopsLostY);
    for (const auto& [k, field] : directFields()) h.*field = readInt(result, k);

    Returning back;
    back.attacker.troops = readLong(result, Out::TroopsAfterX);
    back.attacker.tanks = readInt(result, Out::TanksAfterX);
    back.attacker.artillery = readInt(result, Out::ArtilleryAfterX);
    back.attacker.apcs = readInt(result, Out::APCsAfterX);
    back.attacker.robots = readInt(result, Out::RobotsAfterX);
    back.defender.troops = readLong(result, Out::TroopsAfterY);
    back.defender.tanks = readInt(result, Out::TanksAfterY);
    back.defender.artillery = readInt(result, Out::ArtilleryAfterY);
    back.defender.apcs = readInt(result, Out::APCsAfterY);
    back.defender.robots = readInt(result, Out::RobotsAfterY);
    return back;
}

void blockadeAfterPartialResult(Zimo_Handler& h, int A, int D) {
    h.getBlockadeDataOpen();
    // Without a stored record the flags of an earlier load must not be written anywhere.
    h.BlockadeCountry =
        h.BlockadeData.absent() ? IntArray::zeros(countries::kByCountry) : fullLength(h.BlockadeCountry);
    if (h.BlockadeX > 0 || h.BlockadeY > 0) {
        if (h.BlockadeX >= 1 && hasNavy(h.ShipsY, h.SubmarinesY) && hasNoNavy(h.ShipsX, h.SubmarinesX))
            turn_amounts::setEntry(h.BlockadeCountry, A, 1);
        else if (h.BlockadeY >= 1 && hasNavy(h.ShipsX, h.SubmarinesX) && hasNoNavy(h.ShipsY, h.SubmarinesY))
            turn_amounts::setEntry(h.BlockadeCountry, D, 1);
    }
    h.updateBlockadeData();
}

}  // namespace total_war
