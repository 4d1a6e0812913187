#pragma once
// The error pop-up's return codes: the screen a sender asks the pop-up's Close to open. The
// pop-up's return table (screens/popups/error_messages.cpp) names each code's screen.
namespace ErrorReturnCode {
enum : int {
    // No screen of its own: Close opens the main screen.
    MainScreen = 0,
    DiplomacyAction = 1,
    BribePool = 2,
    UnitedNationsAction = 3,
    SpyCenter = 4,
    UnitedNations = 5,
    WarRoom = 6,
    Diplomacy = 7,
    NewsEconomy = 8,
    NewsRelations = 9,
    StartScreen = 10,
    NewSinglePlayer = 11,
    SupplierPurchase = 12,
    NewMultiplayer = 13,
    MultiplayerMessages = 14,
    HotSeatLobby = 15,
    UnitedNationsVotes = 16,
    Technology = 18,
    WarRoomBorders = 19,
    MilitaryAssistance = 20,
    OnlineCreateWorld = 21,
    OnlineHub = 22,
    OnlineWorldsLobby = 23,
    OnlineCountriesSelect = 24,
    OnlineNotifications = 25,
    OnlineMessageSend = 26,
    WorldMissions = 27,
    ScenarioEditor = 28,
    // The online screens that wait on a request of their own and show its faults.
    OnlineGameLobby = 29,
    OnlineEndLobby = 30,
    OnlineHistoryLobby = 31,
    OnlineFriendsLobby = 32,
    OnlinePlayersLobby = 33,
    OnlineMessagesLobby = 34,
    OnlineSettings = 35,
    OnlinePlayerCard = 36,
    OnlineUpdateNickname = 37,
    OnlineContactAllow = 38,
    // The turn-time and win-condition menus after a failed world search.
    OnlineTurnTimeMenu = 39,
    OnlineWinConditionsMenu = 40,
    // A login to the game server that failed: back to the start screen, by Escape too.
    OnlineLoginFailed = 41,
    // Codes above this one (and 0) open the main screen.
    Last = OnlineLoginFailed,
};
}  // namespace ErrorReturnCode
