#pragma once
// What a choice in one of the in-game menus comes to: the screen it opens, if any, and which
// list screen must apply its region filter again (a field on that screen, which the menu sets).
#include "screens/base/screen_id.h"

struct ScreenContext;

enum class RegionFilterReset { None, Economy, NewsEconomy, NewsRelations };

struct MenuChoice {
    bool opens = false;
    ScreenId target = ScreenId::showGameMainScreen;
    RegionFilterReset reset = RegionFilterReset::None;
};

// The number a screen writes into showScreenNumber, for the screens the menus open or return to.
namespace ScreenNumber {
enum : int {
    MainScreen = 1,
    Weapons = 2,
    SpyCenter = 3,
    Diplomacy = 4,
    UnitedNations = 5,
    Economy = 6,
    Technology = 7,
    WarRoom = 8,
    Ranks = 9,
    NewsEconomy = 10,
    Achievements = 12,
    Settings = 13,
    SaveGame = 16,
    LoadGame = 17,
    PassTurn = 21,
    NewsGeneral = 30,
    NewsRelations = 31,
    NewsSpy = 32,
    NewsWar = 33,
    SpyReport = 34,
    WarReport = 35,
    WorldMissions = 43,
};
}  // namespace ScreenNumber

// The region filter of the list screens: every country.
inline constexpr int kEveryRegion = 7;
// The war room's main window.
inline constexpr int kWarRoomMainWindow = 1;

// Clears the runRegion field of the list screen a choice resets, so it applies its filter again
// on its next frame.
void resetRegionFilter(const ScreenContext& context, RegionFilterReset reset);
