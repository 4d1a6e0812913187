#pragma once
// The error and notice pop-up's protocol: the text of each message code, composed from the
// current language's keys, and the screen each return code opens. A sender writes both codes on
// popErrorShow; the pop-up looks them up here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/base/screen_id.h"
#include "state/codes/error_message_code.h"
#include "text/language_data.h"

class Zimo_Handler;

// The return codes: the screen a sender asks Close to open (error_messages.cpp's table).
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

// One piece of a message: a key's text, literal characters, or a value of the game.
struct MessagePart {
    enum class Kind {
        Key,
        Literal,
        Number,          // plain decimal digits
        UnitsMaxCanBuy,  // Zimo_Handler::unitsMaxCanBuy with group separators
        DefenderName,    // the name of Zimo_Handler::defenderID
    };
    Kind kind = Kind::Literal;
    LanguageText LanguageData::*key = nullptr;
    std::string_view literal;
    int number = 0;
};

struct ErrorMessageRow {
    int code = 0;
    std::vector<MessagePart> parts;
    // Shown exactly as stored in every language, without the right-to-left treatment.
    bool asStored = false;
};

// Every message code with a message, in code order.
const std::vector<ErrorMessageRow>& errorMessageTable();
// The row of a code; null for a code without a message.
const ErrorMessageRow* errorMessageRow(int code);

struct ComposedMessage {
    std::string text;  // before the display preparation
    bool asStored = false;
};
// The message of a code in the given texts; nullopt for a code without a message.
std::optional<ComposedMessage> composeErrorMessage(int code, const LanguageData& texts, const Zimo_Handler& handler);

struct ErrorReturnRow {
    int code = 0;
    ScreenId target = ScreenId::showGameMainScreen;
    // A static flag of the target raised before it opens; null for none.
    bool* alsoSet = nullptr;
    // Escape returns there too: the online screens come back to where the player was waiting,
    // never to the main screen of a game that may not be theirs.
    bool escapeReturns = false;
};

// Every return code with a screen of its own, in code order.
const std::vector<ErrorReturnRow>& errorReturnTable();
// The row of a return code; any code without one opens the main screen.
ErrorReturnRow errorReturn(int code);
// The return code whose Close opens `screen` again, for a notice that interrupts it; nullopt for
// a screen without one and for the online screens, which wait on requests of their own.
std::optional<int> errorReturnTo(ScreenId screen);
