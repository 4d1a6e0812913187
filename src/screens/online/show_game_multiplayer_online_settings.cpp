/*
 * Shows the player's own id and profile text above a column of buttons that lead elsewhere. The
 * friends lobby is the one destination that waits for a request: showFriendsList starts it and
 * raises loadFriendsList, and everyFrame polls the shared Zimo_Handler until it can open the lobby
 * or show an error. The other buttons act at once. buildLayout has to run before refresh, which
 * uses the stored pointers unchecked.
 */
#include "screens/online/show_game_multiplayer_online_settings.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "news/sound.h"
#include "screens/base/entry_column.h"
#include "screens/base/fitted_text.h"
#include "screens/online/menu_select_multiplayer_notifications.h"
#include "screens/online/online_settings_operations.h"
#include "screens/online/pop_multiplayer_update_nickname.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_multiplayer_online_friends_lobby.h"
#include "state/codes/error_return_code.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/screen_number.h"
#include "state/zimo_handler.h"
#include "text/language.h"

namespace {

using L = LanguageData;

// The id line's height and that of the profile block below it; together they decide where the
// button column starts.
constexpr float kLineHeight = 90.0f, kProfileHeight = 480.0f;
// The screen's sound.
constexpr int kSettingsSound = OtherSound::Waiting5;

}  // namespace

void showGameMultiplayerOnlineSettings::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title joins two keys: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_sandbox_1, [this] { goBackScreen(); });
    frame.title.gameObject().setName("title");
    title = &frame.title;
    fittedText(frame.title, th.title, frame.title.alignment);

    float top = th.padding;
    playerIDText = &kit.text(frame.body, "playerIDText", th.heading);
    playerIDText->gameObject().rect().topBand(kLineHeight, top, th.padding, th.padding);
    fittedText(*playerIDText, th.heading, engine::TextAlignment::MiddleCenter);
    top += kLineHeight + th.spacing;

    profileText = &kit.text(frame.body, "profileText", th.body);
    profileText->gameObject().rect().topBand(kProfileHeight, top, th.padding, th.padding);
    fittedText(*profileText, th.body, engine::TextAlignment::MiddleCenter, true);
    // With a padding of 20 and a spacing of 10, the column would start at 20 + 90 + 10 + 480 + 20
    // = 620.
    top += kProfileHeight + 2 * th.spacing;

    // The captions of the nickname, notifications and tutorial entries join two keys: the
    // refresh sets them.
    engine::GameObject& column = entryColumn(frame.body, top);
    nicknameButton = &entryButton(kit, column, "updateNickname", "updateNicknameText", &L::_GAMEUPDATE1274,
                                  [this] { updateNickname(); });
    // No pointer is kept for this entry: its caption is one key, so refresh has nothing to join
    // for it.
    entryButton(kit, column, "showFriendsList", "showFriendsListText", &L::_MULTIPL187, [this] { showFriendsList(); });
    notificationsButton = &entryButton(kit, column, "loadNotificationsScreen", "loadNotificationsText", &L::_MULTIPL175,
                                       [this] { loadNotificationsScreen(); });
    tutorialButton = &entryButton(kit, column, "OpenGameTutorial", "OpenGameTutorialText", &L::_tutorial,
                                  [this] { OpenGameTutorial(); });
}

void showGameMultiplayerOnlineSettings::whenShown() {
    handler().checkForCountDownInCountriesSelect = false;
    // Keeps the answer to a request from an earlier visit from opening the friends lobby unasked.
    loadFriendsList = false;
    playScreenSound(kSettingsSound, true);
    handler().showScreenNumber = ScreenNumber::OnlineSettings;
}

void showGameMultiplayerOnlineSettings::refresh(const LanguageData& texts) {
    const Zimo_Handler& h = handler();
    title->setText(shown(texts._GAMEUPDATE1272.InnerText() + " " + texts._sandbox_1.InnerText()));
    // An id of 1234 gives the label followed by ": 1234".
    playerIDText->setText(shown(texts._MULTIPL190.InnerText() + ": " + std::to_string(h.uID)));
    profileText->setText(shown(ownProfileBlock(h, texts)));
    // Sets the spoken text together with the label, so the reader says the joined caption that is
    // on screen.
    const auto caption = [this](engine::Button& button, const std::string& text) {
        button.label()->setText(shown(text));
        if (screenReaderOn()) setSpoken(button.gameObject(), shown(text));
    };
    caption(*nicknameButton, texts._GAMEUPDATE1275.InnerText() + " " + texts._GAMEUPDATE1274.InnerText());
    caption(*notificationsButton, texts._MULTIPL175.InnerText() + " " + texts._sandbox_1.InnerText());
    caption(*tutorialButton, texts._GAMEUPDATE1272.InnerText() + " " + texts._tutorial.InnerText());
    // Without an address there is no tutorial to open.
    tutorialButton->gameObject().setActive(!config().findText(ConfigKeys::onlineTutorialVideo).value_or("").empty());
}

void showGameMultiplayerOnlineSettings::everyFrame() {
    if (!loadFriendsList) return;
    Zimo_Handler& h = handler();
    const RequestProgress progress = requestProgress(h.friendsListStatus, h.friendsListUnused);
    // The flag stays up, so the next frame polls again.
    if (progress.waiting()) return;
    // Lowered before either outcome, so an error is shown once and the button can start a new
    // wait.
    loadFriendsList = false;
    if (progress.accepted()) {
        // Uses up the acceptance, so a later poll does not find it again.
        h.friendsListStatus = 0;
        open<showGameMultiplayerOnlineFriendsLobby>({.rebuild = true});
        return;
    }
    showErrorMessage({unansweredMessage(progress), ErrorReturnCode::OnlineSettings});
}

void showGameMultiplayerOnlineSettings::goBackScreen() { open(ScreenId::showGameStartMultiPlayerOnlineScreen); }

void showGameMultiplayerOnlineSettings::updateNickname() {
    // Set before the pop-up opens, so a status left by an earlier nickname change does not carry
    // over.
    handler().updateNicknameStatus = NicknameStatus::MaySend;
    open<popMultiplayerUpdateNickname>({.refreshTexts = true});
}

// Only begins the wait; everyFrame takes the answer and changes the screen.
void showGameMultiplayerOnlineSettings::showFriendsList() {
    loadFriendsList = true;
    askFriendsListFromSettings(handler());
}

void showGameMultiplayerOnlineSettings::loadNotificationsScreen() {
    // Reset before the menu opens, so the new visit does not start from an old count.
    resetNotificationsSendCount(handler());
    open<menuSelectMultiplayerNotifications>({.newVisit = true});
}

void showGameMultiplayerOnlineSettings::OpenGameTutorial() {
    const std::string link = config().findText(ConfigKeys::onlineTutorialVideo).value_or("");
    if (!link.empty()) engine().services().application().openExternalLink(link);
}
