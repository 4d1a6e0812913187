/*
 * Offers two rows, no scenario and the custom scenario, and lets chooseScenario turn a press into
 * the next screen. When that gives no target the menu stays, and everyFrame polls the handler for
 * the answer to a search by scenario, which leads to the worlds lobby or an error message. Both
 * rows, the back control and a found search leave through leaveFor, which also prepares the lobby.
 */
#include "screens/start/menu_select_scenario.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/text.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/world_search.h"
#include "screens/start/scenario_data.h"
#include "screens/start/setup_choices.h"
#include "state/codes/error_return_code.h"
#include "state/zimo_handler.h"

void menuSelectScenario::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_SCENARIO, [this] { goBackToScreen(); });
    frame.title.gameObject().setName("menuTitle");
    // Not put back at the top when shown: the menu keeps its place.
    engine::kit::MenuList list = engine::kit::menuList(frame.body, "scrollViewCheck");
    kit.menuItem(
           list, "selectedScenario0", &LanguageData::_none, [this](int v) { selectedScenario(v); }, kNoScenario)
        .label()
        ->gameObject()
        .setName("gameScenario0");
    // The button passes kCustomScenario, 100, to the same method as the row above, so the two
    // differ only in value.
    kit.menuItem(
           list, "selectedScenario100", &LanguageData::_GAMEUPDATE1513, [this](int v) { selectedScenario(v); },
           kCustomScenario)
        .label()
        ->gameObject()
        .setName("gameScenario100");
}

void menuSelectScenario::selectedScenario(int gameScenario) {
    // In the search by scenario the menu stays until the search answers.
    if (const auto target = chooseScenario(handler(), gameScenario)) leaveFor(*target, false);
}

// Going back stops the sound, whereas a choice or a found search lets it play on.
void menuSelectScenario::goBackToScreen() { leaveFor(scenarioSetupOf(handler()), true); }

// The leading :: picks the free function; without it the method would call itself without end.
void menuSelectScenario::customScenarioReset(Zimo_Handler& handler) { ::customScenarioReset(handler); }

void menuSelectScenario::everyFrame() {
    Zimo_Handler& h = handler();
    // The search option alone decides whether to poll; outside a search by scenario the frame ends
    // here and no answer is taken.
    if (h.searchOption != kSearchByScenario) return;
    const SearchAnswer answer = takeSearchAnswer(h, h.updateSearchByScenarioScreen, &h.searchScenario);
    if (answer.kind == SearchAnswer::Kind::Found)
        leaveFor(ScreenId::showGameMultiplayerOnlineWorldsLobby, false);
    else if (answer.kind == SearchAnswer::Kind::Failed)
        showErrorMessage({answer.message, ErrorReturnCode::OnlineWorldsLobby});
}

// The lobby gets its rebuild request before open, so it is in place when the lobby shows.
void menuSelectScenario::leaveFor(ScreenId target, bool stopsSound) {
    // The worlds lobby loads its worlds again when it shows.
    if (target == ScreenId::showGameMultiplayerOnlineWorldsLobby)
        showGameMultiplayerOnlineWorldsLobby::receive(context(), {.rebuild = true});
    open(target, {.stopSound = stopsSound});
}
