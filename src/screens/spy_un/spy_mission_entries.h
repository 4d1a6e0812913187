#pragma once
// The spy missions as the mission menu offers them: each mission's label, its price as the spy
// centre charges it, and whether the player's country can choose it now.
#include <array>
#include <string>

#include "screens/base/screen_kit.h"

class Zimo_Handler;

// What a mission needs before it can be chosen, beyond its price.
enum class SpyMissionNeeds {
    Nothing,
    SpaceAndMoney,  // a satellite needs a space programme and the launch's money
    UAVsAndMoney,   // a reconnaissance needs a UAV to fly
};

struct SpyMissionEntry {
    int mission;  // a SpyMission code
    ScreenKit::Key label;
    SpyMissionNeeds needs;
};

extern const std::array<SpyMissionEntry, 18> kSpyMissionEntries;

// The space level from which a country can launch a satellite.
inline constexpr int kSatelliteSpaceLevel = 15;

// Whether the mission's mark shows for working copy X as the spy centre loaded it.
bool spyMissionMarked(const SpyMissionEntry& entry, const Zimo_Handler& h);

// "<label> - $<price> <million>" in the current language, not yet shaped for display.
std::string spyMissionLabel(const SpyMissionEntry& entry);
