/*
 * Maps a unit kind to the country slot fields that belong to it, so rule code can work on any kind
 * without a switch. The table stores pointers to members, not values: a caller looks up the row
 * with unitSlots and applies one of its pointers to a CountrySlotFields object. The lookup uses
 * the enum value as the row index, and a compile-time check keeps the row order and the enum in
 * step.
 */
#pragma once
// Where each unit kind sits in the country slots: its stock in slots X, Y and T, and the
// technology level that unlocks it in slot X.
#include <array>
#include <cstddef>

#include "state/codes/unit_kind.h"
#include "state/handler/country_slot_fields.h"

// A row holds no game data and is the same for every game. With a CountrySlotFields object c,
// c.*unitSlots(UnitKind::Tanks).x reads or writes c.TanksX.
struct UnitKindSlots {
    // Repeats the row's own position, which lets the check below notice a misplaced row.
    UnitKind kind;
    int CountrySlotFields::*x;
    int CountrySlotFields::*y;
    int CountrySlotFields::*t;
    // Slot X alone has a technology pointer. The field names do not always match the stock names:
    // BallisticMissiles pairs with TechBallisticX.
    int CountrySlotFields::*techX;
};

// One row per kind, in the order of kUnitKinds.
inline constexpr std::array<UnitKindSlots, kUnitKindCount> kUnitKindSlots{{
    {UnitKind::APCs, &CountrySlotFields::APCsX, &CountrySlotFields::APCsY, &CountrySlotFields::APCsT,
     &CountrySlotFields::TechAPCsX},
    {UnitKind::Tanks, &CountrySlotFields::TanksX, &CountrySlotFields::TanksY, &CountrySlotFields::TanksT,
     &CountrySlotFields::TechTanksX},
    {UnitKind::Robots, &CountrySlotFields::RobotsX, &CountrySlotFields::RobotsY, &CountrySlotFields::RobotsT,
     &CountrySlotFields::TechRobotsX},
    {UnitKind::AntiAir, &CountrySlotFields::AntiAirX, &CountrySlotFields::AntiAirY, &CountrySlotFields::AntiAirT,
     &CountrySlotFields::TechAntiAirX},
    {UnitKind::Artillery, &CountrySlotFields::ArtilleryX, &CountrySlotFields::ArtilleryY,
     &CountrySlotFields::ArtilleryT, &CountrySlotFields::TechArtilleryX},
    {UnitKind::Jets, &CountrySlotFields::JetsX, &CountrySlotFields::JetsY, &CountrySlotFields::JetsT,
     &CountrySlotFields::TechJetsX},
    {UnitKind::Helicopters, &CountrySlotFields::HelicoptersX, &CountrySlotFields::HelicoptersY,
     &CountrySlotFields::HelicoptersT, &CountrySlotFields::TechHelicoptersX},
    {UnitKind::UAVs, &CountrySlotFields::UAVsX, &CountrySlotFields::UAVsY, &CountrySlotFields::UAVsT,
     &CountrySlotFields::TechUAVsX},
    {UnitKind::Ships, &CountrySlotFields::ShipsX, &CountrySlotFields::ShipsY, &CountrySlotFields::ShipsT,
     &CountrySlotFields::TechShipsX},
    {UnitKind::Submarines, &CountrySlotFields::SubmarinesX, &CountrySlotFields::SubmarinesY,
     &CountrySlotFields::SubmarinesT, &CountrySlotFields::TechSubmarinesX},
    {UnitKind::AircraftCarriers, &CountrySlotFields::AircraftCarriersX, &CountrySlotFields::AircraftCarriersY,
     &CountrySlotFields::AircraftCarriersT, &CountrySlotFields::TechAircraftCarriersX},
    {UnitKind::BallisticMissiles, &CountrySlotFields::BallisticMissilesX, &CountrySlotFields::BallisticMissilesY,
     &CountrySlotFields::BallisticMissilesT, &CountrySlotFields::TechBallisticX},
    {UnitKind::AntiBallisticMissiles, &CountrySlotFields::AntiBallisticMissilesX,
     &CountrySlotFields::AntiBallisticMissilesY, &CountrySlotFields::AntiBallisticMissilesT,
     &CountrySlotFields::TechAntiBallisticX},
}};

// Takes constant time and has no range check, so the kind must be a real one. Tanks has value 1
// and gives the second row. The reference stays valid for the whole program because the table is a
// constant with static storage.
constexpr const UnitKindSlots& unitSlots(UnitKind kind) { return kUnitKindSlots[static_cast<std::size_t>(kind)]; }

// The table is looked up by kind: row k must be kind k.
static_assert([] {
    // A left-out row also fails here: the rest move up, and the last element is zero-filled with
    // kind 0, which does not match its index. Only the kinds are compared, so the member pointers
    // must be checked by eye when a row is edited.
    for (std::size_t k = 0; k < kUnitKindCount; ++k)
        if (kUnitKindSlots[k].kind != kUnitKinds[k] || static_cast<std::size_t>(kUnitKinds[k]) != k) return false;
    return true;
}());
