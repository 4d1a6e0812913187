#pragma once
// What a choice in one of the in-game menus comes to: the screen it opens, if any, and which
// list screen must apply its region filter again (asked of that screen through its receive).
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

// Asks the list screen a choice resets, through its receive, to apply its region filter again on
// its next frame.
void resetRegionFilter(ScreenContext& context, RegionFilterReset reset);
