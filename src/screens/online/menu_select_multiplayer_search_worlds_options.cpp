/*
 * Shows the ways to search for online worlds as rows, each either opening the screen for its
 * criterion or starting the search for all worlds. Every row calls selectedSearchOption with its
 * own number. The all-worlds search spans several frames: the world parameters are kept in kept_,
 * the search is started, and everyFrame then looks for its answer while loadSearchWorlds is up. A
 * find leads to the lobby; any other final answer puts the kept parameters back and shows a
 * message.
 */
#include "screens/online/menu_select_multiplayer_search_worlds_options.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/world_search.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

namespace {

// The rows of options 1 to 6, and the screen each opens.
struct SearchRow {
    int option;
    ScreenKit::Key caption;
    ScreenId opens;
};
constexpr std::array<SearchRow, 6> kRows{{
    {SearchOption::WorldID, &LanguageData::_MULTIPL153, ScreenId::popMultiplayerSearchByWorldID},
    {SearchOption::PlayerID, &LanguageData::_GAMEUPDATE1318, ScreenId::popMultiplayerSearchWorldByPlayerID},
    {SearchOption::Humans, &LanguageData::_MULTIPL155, ScreenId::menuSelectHumanSelection},
    {SearchOption::Scenario, &LanguageData::_GAMEUPDATE1319, ScreenId::menuSelectScenario},
    {SearchOption::TurnTime, &LanguageData::_MULTIPL156, ScreenId::menuSelectMultiplayerTurnTime},
    {SearchOption::WinConditions, &LanguageData::_GAMEUPDATE1320, ScreenId::menuSelectMultiplayerWinConditions},
}};

}  // namespace

void menuSelectMultiplayerSearchWorldsOptions::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_MULTIPL158, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    title_ = &frame.title;
    engine::kit::MenuList list = kit.menu(frame.body, "scrollViewCheck");
    // Under the title that says what is searched, "All" reads right in every language.
    kit.menuItem(
        list, "selectedSearchOption" + std::to_string(kAllWorldsRow), &LanguageData::_MULTIPL199,
        [this](int o) { selectedSearchOption(o); }, kAllWorldsRow);
    // rows_ is filled in the order of kRows, and refresh relies on this when it uses one index for
    // both the button and its option. The all-worlds row is not stored, so refresh does not change
    // its visibility.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        rows_[i] = &kit.menuItem(
            list, "selectedSearchOption" + std::to_string(kRows[i].option), kRows[i].caption,
            [this](int o) { selectedSearchOption(o); }, kRows[i].option);
}

// The flag is static, so it is cleared on showing too; otherwise everyFrame would go on with a
// search left from an earlier visit.
void menuSelectMultiplayerSearchWorldsOptions::whenShown() { loadSearchWorlds = false; }

void menuSelectMultiplayerSearchWorldsOptions::refresh(const LanguageData& texts) {
    const std::string searchWorlds = texts._MULTIPL158.InnerText() + " " + texts._GAMEUPDATE1308.InnerText();
    title_->setText(shown(searchWorlds));
    // Worlds are not searched by scenario from here.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        rows_[i]->gameObject().setActive(kRows[i].option != SearchOption::Scenario);
}

// An option found in kRows opens its screen and returns; one found in no row falls through to the
// search. TurnTime, for example, sets searchOption and opens its picker, while kAllWorldsRow (0)
// matches nothing and searches all worlds.
void menuSelectMultiplayerSearchWorldsOptions::selectedSearchOption(int option) {
    for (const SearchRow& row : kRows) {
        if (row.option != option) continue;
        // The number pop-ups set the criterion when they send; the pickers serve the search.
        if (option != SearchOption::WorldID && option != SearchOption::PlayerID) handler().searchOption = option;
        open(row.opens);
        return;
    }
    // The parameters must be kept before the search starts, since starting it clears the world
    // they are taken from.
    Zimo_Handler& h = handler();
    kept_ = showGameStartMultiPlayerOnlineScreen::keepWorldParameters(
        h, showGameStartMultiPlayerOnlineScreen::kBeforeSearchOrCreate);
    startSearchForAllWorlds(h, loadSearchWorlds);
}

void menuSelectMultiplayerSearchWorldsOptions::everyFrame() {
    Zimo_Handler& h = handler();
    if (!loadSearchWorlds) return;
    const SearchAnswer answer = takeSearchAnswer(h, h.updateSearchDefaultScreen, nullptr);
    // Waiting leaves the flag up, so the next frame asks again. Any other answer lowers it first
    // and is therefore handled once.
    if (answer.kind == SearchAnswer::Kind::Waiting) return;
    loadSearchWorlds = false;
    if (answer.kind == SearchAnswer::Kind::Found) {
        kept_.reset();
        openLobby();
        return;
    }
    // The world cleared for the search is put back; the lobby is where the player goes on.
    if (kept_) showGameStartMultiPlayerOnlineScreen::putBackWorldParameters(h, *kept_);
    kept_.reset();
    showErrorMessage({answer.message, ErrorReturnCode::OnlineWorldsLobby});
}

void menuSelectMultiplayerSearchWorldsOptions::goBackToScreen() { openLobby(); }

void menuSelectMultiplayerSearchWorldsOptions::onEscape() {
    stopSound();
    goBackToScreen();
}

void menuSelectMultiplayerSearchWorldsOptions::openLobby() {
    open<showGameMultiplayerOnlineWorldsLobby>({.rebuild = true}, {.stopSound = false});
}
