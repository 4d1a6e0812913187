#pragma once
// The war room's force figures: for each, the names of its text and of its unit's label, the
// unit's key and its count in the playing country's X slot, in the order the panels show them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/base/screen_kit.h"

class Zimo_Handler;

struct WarRoomForce {
    const char* name;
    const char* labelName;
    ScreenKit::Key unit;
    std::int64_t (*count)(const Zimo_Handler&);
};

inline constexpr std::size_t kWarRoomForceCount = 14;

// The fourteen figures; the first half fills the first panel.
const std::array<WarRoomForce, kWarRoomForceCount>& warRoomForces();
