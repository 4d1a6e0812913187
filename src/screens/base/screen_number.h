#pragma once
// The number a screen writes into showScreenNumber, one table for every screen that writes one.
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
    SupplierOffer = 36,
    SupplierList = 37,
    BuyWeaponsMenu = 38,
    DiplomacyResults = 41,
    WorldMissions = 43,
    GameEnd = 100,
    HighScores = 101,
};
}  // namespace ScreenNumber
