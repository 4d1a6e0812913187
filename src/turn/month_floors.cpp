// The month's floors: whatever the month's steps took, no amount of the country stays below 0.
#include <cstdint>

#include "state/zimo_handler.h"
#include "turn/month_steps.h"

void month_steps::floorAmounts(Zimo_Handler& h) {
    for (int* value : {&h.MoneyX, &h.ReservesX, &h.APCsX, &h.TanksX, &h.RobotsX, &h.AntiAirX, &h.ArtilleryX, &h.JetsX,
                       &h.HelicoptersX, &h.UAVsX, &h.ShipsX, &h.SubmarinesX, &h.AircraftCarriersX,
                       &h.BallisticMissilesX, &h.AntiBallisticMissilesX}) {
        if (*value < 0) *value = 0;
    }
    for (std::int64_t* value : {&h.CiviliansX, &h.RebelsX, &h.TroopsX}) {
        if (*value < 0) *value = 0;
    }
}
