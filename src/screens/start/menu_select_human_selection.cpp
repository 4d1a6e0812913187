/*
 * Offers a row for each player count and passes the chosen one to choosePlayerCount, which either
 * names the screen to open or keeps the menu up. In an online search by player count the menu
 * stays, and everyFrame polls the handler until the answer leads to the worlds lobby or to an
 * error message. Screens are left through leaveFor, so the lobby is told to rebuild whichever way
 * it is reached.
 */
#include "screens/start/menu_select_human_selection.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/base/composed_button.h"
#include "screens/base/screen_row.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/world_search.h"
#include "screens/start/hot_seat_setup.h"
#include "state/codes/error_return_code.h"
#include "state/codes/kind_of_game.h"
#include "state/zimo_handler.h"

void menuSelectHumanSelection::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL8, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    for (int n = kFewestPlayers; n <= kMostPlayers; ++n) {
        engine::Button& row = composedMenuItem(
            list, "selectHowManyHumans" + std::to_string(n), [this](int players) { selectHowManyHumans(players); }, n);
        row.label()->gameObject().setName("humanPlayers" + std::to_string(n));
        // The index is the count less kFewestPlayers: two players go to slot 0, eight to slot 6,
        // which fills the seven slots.
        rows_[static_cast<std::size_t>(n - kFewestPlayers)] = &row;
    }
}

void menuSelectHumanSelection::whenShown() {
    // Once a run, as if the menu had just been made.
    if (countsCleared_) return;
    // The flag lasts as long as this object, so counts chosen after the first showing survive when
    // the menu is shown again.
    countsCleared_ = true;
    clearPlayerCounts(handler());
}

void menuSelectHumanSelection::refresh(const LanguageData& texts) {
    for (int n = kFewestPlayers; n <= kMostPlayers; ++n) {
        engine::Button& row = *rows_[static_cast<std::size_t>(n - kFewestPlayers)];
        const std::string label = shown(std::to_string(n) + " " + texts._MULTIPL8.InnerText());
        row.label()->setText(label);
        if (screenReaderOn()) setSpoken(row.gameObject(), label);
        row.gameObject().setActive(true);
    }
}

// An empty target is no error: the menu stays open, and if a search by count was started its
// answer is picked up in everyFrame.
void menuSelectHumanSelection::selectHowManyHumans(int players) {
    if (const auto target = choosePlayerCount(handler(), players)) open(*target, {.stopSound = false});
}

void menuSelectHumanSelection::everyFrame() {
    Zimo_Handler& h = handler();
    // Both tests are needed because the hot-seat setup and the online creation form share this
    // menu; without them it would take answers to a search it did not start.
    if (h.typeOfGamePlaying != KindOfGame::Online || h.searchOption != SearchOption::Humans) return;
    const SearchAnswer answer = takeSearchAnswer(h, h.updateSearchByHumansScreen, &h.searchNumPlayers);
    // An answer that is neither Found nor Failed changes nothing here, and the next frame asks
    // again.
    if (answer.kind == SearchAnswer::Kind::Found)
        leaveFor(ScreenId::showGameMultiplayerOnlineWorldsLobby);
    else if (answer.kind == SearchAnswer::Kind::Failed)
        showErrorMessage({answer.message, ErrorReturnCode::OnlineWorldsLobby});
}

// When the kind of game gives the menu no parent, the back target of the screen's own row is used.
void menuSelectHumanSelection::goBackToScreen() { leaveFor(playerCountMenuParent(handler()).value_or(row().back)); }

void menuSelectHumanSelection::onEscape() {
    stopSound();
    goBackToScreen();
}

// The rebuild request is delivered before open, so the lobby already has it when it shows.
void menuSelectHumanSelection::leaveFor(ScreenId target) {
    // The worlds lobby loads its worlds again when it shows.
    if (target == ScreenId::showGameMultiplayerOnlineWorldsLobby)
        showGameMultiplayerOnlineWorldsLobby::receive(context(), {.rebuild = true});
    open(target, {.stopSound = false});
}
