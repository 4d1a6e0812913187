/*
 * Builds the profile text of the settings screen, starts the friends list and handles a nickname
 * from typed text to result message. sendNickname filters the text and starts a request only while
 * updateNicknameStatus is MaySend; nicknameMessage then words the status, and
 * reconnectAfterNickname starts a new connect. The request methods take no arguments, so the
 * handler's fields are set before each call.
 */
#include "screens/online/online_settings_operations.h"

#include "state/functions.h"
#include "state/zimo_handler.h"

namespace {

std::string line(const LanguageText& key, const std::string& value) { return key.InnerText() + ": " + value; }
std::string count(int value) { return Functions::getFormatedAmount(value); }

constexpr int kFirstFriendsFilter = 1;
// The connect reply has three successes.
constexpr int kFirstConnectSuccess = 1, kLastConnectSuccess = 3;

// Plain ASCII ranges keep the result independent of the locale, which isalnum would not.
bool keptInNickname(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

}  // namespace

std::string ownProfileBlock(const Zimo_Handler& h, const LanguageData& texts) {
    // The id is written as bare digits, while the counts go through the amount formatting.
    return line(texts._MULTIPL190, std::to_string(h.uID)) + "\r\n" + line(texts._MULTIPL193, h.nickname) + "\r\n" +
           line(texts._MULTIPL191, count(h.playerWins)) + "\r\n" + line(texts._MULTIPL192, count(h.playerLosts)) +
           "\r\n" + line(texts._GAMEUPDATE1273, count(h.playerDraws)) + "\r\n" +
           line(texts._MULTIPL194, count(h.playerRank)) + "\r\n" + line(texts._MULTIPL187, count(h.playerNumFriends));
}

void askFriendsListFromSettings(Zimo_Handler& h) {
    // A status left from an earlier list would pass for this one's answer.
    h.friendsListStatus = 0;
    h.selectedFriendID = 0;
    h.cPage = 1;
    h.filterOption = kFirstFriendsFilter;
    h.PostGameMultiplayerFriendsList();
}

void resetNotificationsSendCount(OnlineFields& h) {
    h.timesAllowedToSendServer = 0;
    h.resendVerificationEmail = false;
}

// For example, "a_b!-7" becomes "ab-7"; text with no kept character gives an empty string.
std::string keptNicknameCharacters(std::string_view typed) {
    // Bytes of a multi-byte character are never ASCII, so each such character goes whole.
    std::string kept;
    for (char c : typed)
        if (keptInNickname(c)) kept += c;
    return kept;
}

bool sendNickname(Zimo_Handler& h, std::string_view typed) {
    // The stored nickname changes even when the next test stops the request.
    h.nickname = keptNicknameCharacters(typed);
    if (h.updateNicknameStatus != NicknameStatus::MaySend) return false;
    // Moving the status off MaySend before the call makes a second press return false until the
    // status is MaySend again.
    h.updateNicknameStatus = NicknameStatus::Accepted;
    h.PostGameMultiplayerUpdateNickname();
    return true;
}

void reconnectAfterNickname(Zimo_Handler& h) {
    h.updateNicknameScreen = false;
    // Cleared first, because a success left from the earlier connect would satisfy
    // connectSucceeded at once.
    h.multiplayerCheckStatus = 0;
    h.PostGameMultiplayerConnect();
}

bool connectSucceeded(int status) { return status >= kFirstConnectSuccess && status <= kLastConnectSuccess; }

// Relies on the refusals being numbered without a gap, 2 to 8; MaySend and Accepted fall outside.
bool isNicknameRefusalShown(int status) { return status >= NicknameStatus::Taken && status <= NicknameStatus::TooSoon; }

std::string nicknameMessage(int status, const LanguageData& texts) {
    switch (status) {
        case NicknameStatus::Accepted: return texts._GAMEUPDATE1277.InnerText();
        case NicknameStatus::Taken: return texts._GAMEUPDATE1278.InnerText();
        case NicknameStatus::TooShort: return texts._GAMEUPDATE1279.InnerText();
        // Both NotAllowed answers share one text, and only the number in brackets tells them
        // apart.
        case NicknameStatus::NotAllowed: return texts._GAMEUPDATE1280.InnerText() + " (1)";
        case NicknameStatus::NotAllowedWord: return texts._GAMEUPDATE1280.InnerText() + " (2)";
        case NicknameStatus::AccountBarred: return texts._GAMEUPDATE1281.InnerText();
        case NicknameStatus::ServerTrouble: return texts._MULTIPL100.InnerText();
        case NicknameStatus::TooSoon:
            return texts._pass_turn12.InnerText() + " " + texts._GAMEUPDATE1274.InnerText() + " - 7 " +
                   texts._MULTIPL33.InnerText();
        // MaySend ends here too, along with any status that has no name.
        default: return texts._GAMEUPDATE1276.InnerText();
    }
}
