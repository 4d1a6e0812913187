#pragma once
// What a choice in one of the in-game menus comes to: the screen it opens, if any, and which
// list screen must apply its region filter again (a field on that screen, which the menu sets).
#include "screens/base/screen_id.h"
#include "state/screen_number.h"

struct ScreenContext;

enum class RegionFilterReset { None, Economy, NewsEconomy, NewsRelations };

struct MenuChoice {
    bool opens = false;
    ScreenId target = ScreenId::showGameMainScreen;
    RegionFilterReset reset = RegionFilterReset::None;
};

// The war room's main window.
inline constexpr int kWarRoomMainWindow = 1;

// Clears the runRegion field of the list screen a choice resets, so it applies its filter again
// on its next frame.
void resetRegionFilter(const ScreenContext& context, RegionFilterReset reset);
