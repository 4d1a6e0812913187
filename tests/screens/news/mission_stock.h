#pragma once
// The playing country's stock as a turn leaves it stored: what a world mission's price is checked
// against.
#include <cstdint>

#include "state/zimo_handler.h"

namespace newsscreens {

inline void storeStock(Zimo_Handler& h, int money, std::int64_t civilians, std::int64_t troops, int science = 30) {
    h.getPlayingCountryData();
    h.MoneyX = money;
    h.CiviliansX = civilians;
    h.TroopsX = troops;
    h.TechScienceX = science;
    h.updatePlayerCountryDataX();
}

}  // namespace newsscreens
