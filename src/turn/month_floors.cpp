// The month's floors: whatever the month's steps took, no amount of the country stays below 0.
#include <cstdint>

#include "state/handler/unit_kind_slots.h"
#include "state/zimo_handler.h"
#include "turn/month_steps.h"

void month_steps::floorAmounts(Zimo_Handler& h) {
    const auto atLeastZero = [](auto& value) {
        if (value < 0) value = 0;
    };
    atLeastZero(h.MoneyX);
    atLeastZero(h.ReservesX);
    for (const UnitKindSlots& unit : kUnitKindSlots) atLeastZero(h.*unit.x);
    for (std::int64_t* value : {&h.CiviliansX, &h.RebelsX, &h.TroopsX}) atLeastZero(*value);
}
