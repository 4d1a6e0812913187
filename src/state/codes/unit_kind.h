#pragma once
// The kinds of military unit a country holds besides its troops, in the order of its statistics
// (PlayerDataSlot::APCs to AntiBallisticMissiles, and their technologies TechAPCs to
// TechAntiBallistic). Loops over the kinds walk kUnitKinds, so they keep that order.
#include <array>
#include <cstddef>

enum class UnitKind {
    APCs,
    Tanks,
    Robots,
    AntiAir,
    Artillery,
    Jets,
    Helicopters,
    UAVs,
    Ships,
    Submarines,
    AircraftCarriers,
    BallisticMissiles,
    AntiBallisticMissiles,
};

inline constexpr std::array kUnitKinds{
    UnitKind::APCs,
    UnitKind::Tanks,
    UnitKind::Robots,
    UnitKind::AntiAir,
    UnitKind::Artillery,
    UnitKind::Jets,
    UnitKind::Helicopters,
    UnitKind::UAVs,
    UnitKind::Ships,
    UnitKind::Submarines,
    UnitKind::AircraftCarriers,
    UnitKind::BallisticMissiles,
    UnitKind::AntiBallisticMissiles,
};

inline constexpr std::size_t kUnitKindCount = kUnitKinds.size();
