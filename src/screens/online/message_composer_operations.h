#pragma once
// What the online message composer does to the game: its texts from the message being written,
// the checks before a send, the message each answer of the server shows, and where Back leads.
#include <string>

#include "screens/base/screen_id.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/codes/error_message_code.h"
#include "text/language_data.h"

class Zimo_Handler;
struct OnlineFields;
struct ScreenFields;

// The texts, in the current language (before the display preparation).
std::string composerTitle(const OnlineFields& h, const LanguageData& texts);
std::string composerMessageText(const OnlineFields& h, const LanguageData& texts);
std::string composerCountryText(const ScreenFields& h, const LanguageData& texts);
// The country is asked for only for a message that names one.
bool composerAsksCountry(const OnlineFields& h);
// The message with the country it carries; empty until a message is chosen.
std::string composerPreview(const Zimo_Handler& h);

// Starts the send unless the message lacks its country (1000 and up) or there is no message;
// a negative message sends nothing. `stored` tells that the send started.
MessageSend sendOnlineMessage(Zimo_Handler& h);

// The notice or message for the status of an answered send: 0 for the message-sent notice.
int sendAnswerMessage(int messageSendStatus);

// Back: the game lobby when it opened the composer, otherwise the messages lobby.
ScreenId composerReturn(const ScreenFields& h);
