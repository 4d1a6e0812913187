#include "net/profile_requests.h"

#include <array>
#include <string>

#include "engine/services/application.h"
#include "engine/services/system_info.h"
#include "net/reply_ranges.h"
#include "net/screen_flags.h"
#include "state/constants.h"
#include "state/save_manager.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"

namespace net {

namespace {

using H = Zimo_Handler;

// The kind of device this app announces itself as.
constexpr std::string_view kDeviceType = "4";

bool twoAsciiLetters(std::string_view text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && letter(text[0]) && letter(text[1]);
}

const std::array<HandlerKey, 2> kVersionKeys{textKey("gameVersion", &H::gameVersion),
                                             textKey("countryCode", &H::countryCode)};

void finishVersionCheck(RequestContext& context, int status) {
    if (status != 1) return;
    H& handler = context.handler;
    if (!twoAsciiLetters(handler.countryCode)) handler.countryCode.clear();
    handler.checkForGameVersion = true;
    if (!handler.countryCode.empty() && handler.uID > 0 && context.saves)
        context.saves->PlayerSettings().referrerData = handler.countryCode;
}

const std::array<HandlerKey, 14> kConnectKeys{
    strictKey("uID", &H::uID, accepts::ownAccount),
    strictKey("wins", &H::playerWins),
    strictKey("losts", &H::playerLosts),
    strictKey("draws", &H::playerDraws),
    strictKey("score", &H::playerScore),
    strictKey("rank", &H::playerRank),
    strictKey("inLobby", &H::playerInLobby),
    textKey("nickname", &H::nickname),
    strictKey("contactAllow", &H::playerContactAllow),
    textKey("contactOption", &H::contactOption),
    strictKey("numFriends", &H::playerNumFriends),
    strictKey("reputation", &H::playerReputation),
    strictKey("totalPlayers", &H::totalPlayersInGame),
    strictKey("totalActiveGames", &H::totalActiveGames),
};

void connectFields(const RequestContext& context, std::vector<FormField>& form) {
    const engine::ScreenInfo screen = context.app ? context.app->screen() : engine::ScreenInfo{};
    const int langID = context.saves ? context.saves->PlayerSettings().langID : 1;
    form.push_back({"langID", std::to_string(langID)});
    form.push_back({"gameVersionNum", std::string(Constants::GameVersionNum)});
    form.push_back({"screenHeight", std::to_string(screen.height)});
    form.push_back({"screenWidth", std::to_string(screen.width)});
    form.push_back({"screenSize", displayModeText(screen.width, screen.height, screen.refreshRate)});
    form.push_back({"deviceOperatingSystem", engine::operatingSystemDescription()});
    form.push_back({"deviceType", std::string(kDeviceType)});
    form.push_back({"nickname", context.handler.nickname});
}

bool acceptedConnect(int status) { return status >= 1 && status <= 3; }

// The contact permission an address given but not yet confirmed stands for.
constexpr int kContactAddressPending = 7;

void nicknameFields(const RequestContext& context, std::vector<FormField>& form) {
    form.push_back({"nickname", context.handler.nickname});
}

void finishNickname(RequestContext& context, int status) {
    if (status == 1) context.handler.updateNicknameScreen = true;
}

void contactStep1Fields(const RequestContext& context, std::vector<FormField>& form) {
    form.push_back({"contactOption", context.handler.contactOption});
}

// A refused address tells the screen showing it to refresh, so its status text shows.
void finishContactStep1(RequestContext& context, int status) {
    if (status != 1) {
        if (context.handler.showScreenNumber == ScreenNumber::ContactPopup) ContactPopupFlags::updateStatus = true;
        if (context.handler.showScreenNumber == ScreenNumber::NotificationsMenu)
            NotificationsMenuFlags::updateStatus = true;
        return;
    }
    context.handler.playerContactAllow = kContactAddressPending;
    context.handler.updateContactAllowScreen = true;
}

void finishContactStep2(RequestContext&, int status) {
    if (status == 1) NotificationsMenuFlags::updateStatus = true;
}

void contactStep2Fields(const RequestContext& context, std::vector<FormField>& form) {
    form.push_back({"contactAllow", std::to_string(context.handler.playerContactAllow)});
}

}  // namespace

std::string displayModeText(int width, int height, int refreshRate) {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

const RequestDefinition& versionCheckRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_version_check.php",
        .plainGet = true,
        .status = &H::gameVersionStatus,
        .unused = &H::gameVersionUnused,
        .keysIn = ReplyKeysIn::topLevel,
        .keys = kVersionKeys,
        .finalStep = finishVersionCheck,
    };
    return request;
}

const RequestDefinition& connectRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_connect.php",
        .status = &H::multiplayerCheckStatus,
        .unused = &H::multiplayerCheckUnused,
        .ownFields = connectFields,
        .keysIn = ReplyKeysIn::payload,
        .readsKeys = acceptedConnect,
        .keys = kConnectKeys,
    };
    return request;
}

const RequestDefinition& updateNicknameRequest() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_edit_nickname.php",
        .status = &H::updateNicknameStatus,
        .unused = &H::updateNicknameUnused,
        .ownFields = nicknameFields,
        .finalStep = finishNickname,
    };
    return request;
}

const RequestDefinition& contactAllowStep1Request() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_notifications_contact_allow1.php",
        .status = &H::updateContactAllowStatus1,
        .unused = &H::updateContactAllowUnused1,
        .ownFields = contactStep1Fields,
        .finalStep = finishContactStep1,
    };
    return request;
}

const RequestDefinition& contactAllowStep2Request() {
    static const RequestDefinition request{
        .path = "/sp/android_multiplayer_notifications_contact_allow2.php",
        .status = &H::updateContactAllowStatus2,
        .unused = &H::updateContactAllowUnused2,
        .ownFields = contactStep2Fields,
        .finalStep = finishContactStep2,
    };
    return request;
}

}  // namespace net
