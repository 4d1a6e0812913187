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
#include "state/codes/error_return_code.h"
#include "text/language_data.h"

class Zimo_Handler;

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
