/*
 * Turns the message being written into the composer's texts, checks it before sending and maps the
 * server's status to a message code. The functions keep no state of their own: message, country
 * and receiver are read from the handler's fields at each call.
 */
#include "screens/online/message_composer_operations.h"

#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "world/canned_messages.h"
#include "world/map.h"

namespace {

// The statuses of an answered send.
namespace SendStatus {
inline constexpr int Sent = 1;
inline constexpr int NotInWorld = 2;
inline constexpr int NotAllowed = 3;
inline constexpr int Unusable = 4;
}  // namespace SendStatus

}  // namespace

std::string composerTitle(const OnlineFields& h, const LanguageData& texts) {
    return texts._MULTIPL140.InnerText() + " " + texts._MULTIPL148.InnerText() + " " +
           Map::CountryText(h.mCountrySelectReceiver);
}

std::string composerMessageText(const OnlineFields& h, const LanguageData& texts) {
    return h.selectedMessage <= 0 ? texts._DIPLOMACYMESSAGE0.InnerText() : Map::messageText(h.selectedMessage);
}

std::string composerCountryText(const ScreenFields& h, const LanguageData& texts) {
    return h.selectedCountry <= 0 ? texts._MULTIPL47.InnerText() : Map::CountryText(h.selectedCountry);
}

bool composerAsksCountry(const OnlineFields& h) { return canned_messages::namesACountry(h.selectedMessage); }

std::string composerPreview(const Zimo_Handler& h) {
    // Country 0 passes this test, so a chosen message already has a preview before its country is
    // picked; only a negative country blanks it.
    if (h.selectedMessage <= 0 || h.selectedCountry < 0) return "";
    return messageWithCountry(h.selectedMessage, h.selectedCountry);
}

// The result has three forms: a refusal code, `stored` set once the request has been started, or
// neither for a negative message, which the caller gets as a default MessageSend.
MessageSend sendOnlineMessage(Zimo_Handler& h) {
    if (canned_messages::namesACountry(h.selectedMessage) && h.selectedCountry == 0)
        return {.refusal = ErrorMessageCode::MessageNeedsCountry};
    if (h.selectedMessage == 0) return {.refusal = ErrorMessageCode::NoMessageSelected};
    if (h.selectedMessage < 0) return {};
    h.PostGameMultiplayerMessageSend();
    return {.stored = true};
}

// A status without a case of its own, such as 9, gives the same UnusableReply as status 4.
int sendAnswerMessage(int messageSendStatus) {
    switch (messageSendStatus) {
        case SendStatus::Sent: return 0;
        case SendStatus::NotInWorld: return ErrorMessageCode::MessageLimitReached;
        case SendStatus::NotAllowed: return ErrorMessageCode::WorldNotFound;
        case SendStatus::Unusable: break;
        default: break;
    }
    return ErrorMessageCode::UnusableReply;
}

ScreenId composerReturn(const ScreenFields& h) {
    return h.showScreenNumber == ScreenNumber::OnlineGameLobby ? ScreenId::showGameMultiplayerOnlineGameLobby
                                                               : ScreenId::showGameMultiplayerOnlineMessagesLobby;
}
