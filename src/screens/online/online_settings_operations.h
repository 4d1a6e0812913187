#pragma once
// What the online settings screen and the nickname pop-up do to the game: the profile they show,
// the friends list and the notifications menu they open, and the nickname sent and reloaded.
#include <string>
#include <string_view>

#include "text/language_data.h"

class Zimo_Handler;
struct OnlineFields;

// The profile block of the settings screen, from the player's own profile, lines joined by "\r\n".
std::string ownProfileBlock(const Zimo_Handler& h, const LanguageData& texts);

// Starts the friends list at page 1 of the first ordering, no friend chosen.
void askFriendsListFromSettings(Zimo_Handler& h);
// What opening the notifications menu from the settings resets: the addresses sent and the
// confirmation asked again since.
void resetNotificationsSendCount(OnlineFields& h);

// The nickname as sent: only the ASCII letters, digits, blanks and hyphens of `typed`, in order.
std::string keptNicknameCharacters(std::string_view typed);
// The update button: stores the kept characters in nickname and starts the nickname request
// while none is awaited (updateNicknameStatus 0). Returns whether one was started.
bool sendNickname(Zimo_Handler& h, std::string_view typed);
// After an accepted nickname: the connect that brings back the server's copy of the profile.
void reconnectAfterNickname(Zimo_Handler& h);
// Whether the connect status is one of its successes (1 to 3).
bool connectSucceeded(int multiplayerCheckStatus);

// The server's answers to a nickname (updateNicknameStatus) that the pop-up has a message for.
namespace NicknameStatus {
enum : int {
    MaySend = 0,  // nothing awaited: a nickname may be sent
    Accepted = 1,
    Taken = 2,
    TooShort = 3,
    NotAllowed = 4,
    NotAllowedWord = 5,
    AccountBarred = 6,
    ServerTrouble = 7,
    TooSoon = 8,  // a nickname may change once in seven days
};
}  // namespace NicknameStatus
bool isNicknameRefusalShown(int status);
// The pop-up's message for a status.
std::string nicknameMessage(int status, const LanguageData& texts);
