/*
 * Holds the fixed table from which the war room's force figures are named, labelled and counted.
 */
#include "screens/warroom/war_room_forces.h"

#include "state/zimo_handler.h"

// Row order is panel order: the first seven rows, troops to ballistic missiles, make up the first
// panel, and reserves open the second. Inserting a row shifts that split. A lambda converts to the
// count pointer only if it returns exactly std::int64_t; the troops lambda deduces that type from
// TroopsX, while the others declare it so that their counts are converted. A row fewer than
// kWarRoomForceCount would leave null names and a null count function at the end.
const std::array<WarRoomForce, kWarRoomForceCount>& warRoomForces() {
    static const std::array<WarRoomForce, kWarRoomForceCount> forces = {{
        {"troops_quantity_txt", "troops_label", &LanguageData::_troops,
         [](const Zimo_Handler& h) { return h.TroopsX; }},
        {"apcs_quantity_txt", "apcs_label", &LanguageData::_GAMEDETX576,
         [](const Zimo_Handler& h) -> std::int64_t { return h.APCsX; }},
        {"tanks_quantity_txt", "tanks_label", &LanguageData::_GAMEDETX55,
         [](const Zimo_Handler& h) -> std::int64_t { return h.TanksX; }},
        {"robots_quantity_txt", "robots_label", &LanguageData::_GAMEDETX578,
         [](const Zimo_Handler& h) -> std::int64_t { return h.RobotsX; }},
        {"artillery_quantity_txt", "artillery_label", &LanguageData::_artillery,
         [](const Zimo_Handler& h) -> std::int64_t { return h.ArtilleryX; }},
        {"antiair_quantity_txt", "antiair_label", &LanguageData::_antiair,
         [](const Zimo_Handler& h) -> std::int64_t { return h.AntiAirX; }},
        {"ballistic_quantity_txt", "ballistic_label", &LanguageData::_GAMEDETX62,
         [](const Zimo_Handler& h) -> std::int64_t { return h.BallisticMissilesX; }},
        {"reserves_quantity_txt", "reserves_label", &LanguageData::_GAMEDETX218,
         [](const Zimo_Handler& h) -> std::int64_t { return h.ReservesX; }},
        {"helicopters_quantity_txt", "helicopters_label", &LanguageData::_helicopter,
         [](const Zimo_Handler& h) -> std::int64_t { return h.HelicoptersX; }},
        {"jets_quantity_txt", "jets_label", &LanguageData::_jets,
         [](const Zimo_Handler& h) -> std::int64_t { return h.JetsX; }},
        {"ships_quantity_txt", "ships_label", &LanguageData::_ships,
         [](const Zimo_Handler& h) -> std::int64_t { return h.ShipsX; }},
        {"submarines_quantity_txt", "submarines_label", &LanguageData::_submarine,
         [](const Zimo_Handler& h) -> std::int64_t { return h.SubmarinesX; }},
        {"aircraftcarriers_quantity_txt", "aircraftcarriers_label", &LanguageData::_GAMEDETX582,
         [](const Zimo_Handler& h) -> std::int64_t { return h.AircraftCarriersX; }},
        {"antiballistic_quantity_txt", "antiballistic_label", &LanguageData::_GAMEDETX63,
         [](const Zimo_Handler& h) -> std::int64_t { return h.AntiBallisticMissilesX; }},
    }};
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference. The counts are read from the handler passed to each call, not stored here.
    return forces;
}
