/*
 * Offers the orderings of the players list and carries the chosen one through to the lobby.
 * selectedOption sends the request and keeps what was asked in asked_; everyFrame polls with that
 * record until an answer comes, then opens the lobby with a rebuild or shows the error.
 */
#include "screens/online/menu_select_multiplayer_players_filters.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "screens/base/composed_button.h"
#include "screens/base/fitted_text.h"
#include "screens/online/show_game_multiplayer_online_players_lobby.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

namespace {

using L = LanguageData;

// What each ordering is by, after "Top Players".
ScreenKit::Key orderingKey(int option) {
    static const std::array<ScreenKit::Key, PlayersFilter::Last> keys{&L::_GAMEUPDATE1399, &L::_GAMEUPDATE1332,
                                                                      &L::_GAMEUPDATE1217};
    // Valid only for First to Last: the option is turned into a zero-based index without a range
    // check.
    return keys[static_cast<std::size_t>(option - PlayersFilter::First)];
}

}  // namespace

void menuSelectMultiplayerPlayersFilters::buildLayout(ScreenKit& kit) {
    const engine::Theme& th = engine::theme();
    // The title joins two keys: the refresh sets it.
    auto frame = kit.frame(gameObject(), &L::_MULTIPL158, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    menuTitle = &frame.title;
    fittedText(frame.title, th.title, frame.title.alignment);
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int n = PlayersFilter::First; n <= PlayersFilter::Last; ++n) {
        // The button is made without a text key because its caption joins three texts; refresh
        // fills it in.
        engine::Button& option = composedMenuItem(
            list, "selectedOption" + std::to_string(n), [this](int value) { selectedOption(value); }, n);
        option.label()->gameObject().setName("selectedOptionText" + std::to_string(n));
        options_[static_cast<std::size_t>(n - PlayersFilter::First)] = &option;
    }
}

// Showing the menu again stops waiting for a request started earlier, so a late answer does not
// move the player to the lobby.
void menuSelectMultiplayerPlayersFilters::whenShown() { loadPlayersList = false; }

void menuSelectMultiplayerPlayersFilters::refresh(const LanguageData& texts) {
    menuTitle->setText(shown(texts._MULTIPL158.InnerText() + " " + texts._MULTIPL85.InnerText()));
    for (int n = PlayersFilter::First; n <= PlayersFilter::Last; ++n) {
        engine::Button& option = *options_[static_cast<std::size_t>(n - PlayersFilter::First)];
        const std::string label = shown(texts._GAMEUPDATE1404.InnerText() + " " + texts._MULTIPL85.InnerText() + " " +
                                        (texts.*orderingKey(n)).InnerText());
        option.label()->setText(label);
        if (screenReaderOn()) setSpoken(option.gameObject(), label);
    }
}

void menuSelectMultiplayerPlayersFilters::everyFrame() {
    if (!loadPlayersList) return;
    // An empty result means the answer is still due, so the flag stays up and the next frame asks
    // again.
    const std::optional<int> answer = takePlayersListAnswer(handler(), asked_);
    if (!answer) return;
    // Lowered before either screen opens, so the same answer is not taken twice.
    loadPlayersList = false;
    if (*answer != kPlayersListAccepted) {
        showErrorMessage({*answer, ErrorReturnCode::OnlinePlayersLobby});
        return;
    }
    open<showGameMultiplayerOnlinePlayersLobby>({.rebuild = true});
}

void menuSelectMultiplayerPlayersFilters::selectedOption(int option) {
    loadPlayersList = true;
    // asked_ must be kept until the answer is taken, as takePlayersListAnswer needs it along with
    // the handler.
    asked_ = askPlayersFilter(handler(), option);
}

// Returns without asking for a rebuild, since no new list was received.
void menuSelectMultiplayerPlayersFilters::goBackToScreen() {
    open(ScreenId::showGameMultiplayerOnlinePlayersLobby, {.stopSound = false});
}

// Stops the sound itself, because goBackToScreen opens the lobby with stopSound off.
void menuSelectMultiplayerPlayersFilters::onEscape() {
    stopSound();
    goBackToScreen();
}
