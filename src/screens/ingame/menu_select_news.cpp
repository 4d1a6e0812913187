/*
 * Shows the news chooser's six buttons and hands a press to chooseNewsOption, which writes the
 * handler and names the page to open. Each refresh also gives takeNewTurnNews the chance to take
 * in a newly started turn, so this happens before a page can be chosen.
 */
#include "screens/ingame/menu_select_news.h"

#include "engine/core/game_object.h"
#include "screens/ingame/menu_choice.h"
#include "screens/ingame/news_chooser.h"
#include "state/zimo_handler.h"

void menuSelectNews::buildLayout(ScreenKit& kit) {
    auto frame = kit.frame(gameObject(), &LanguageData::_news, [this] { goBackToScreen(); });
    auto menu = kit.menu(frame.body, "Menu");
    struct Entry {
        int option;
        ScreenKit::Key label;
    };
    namespace O = NewsOption;
    for (const Entry& e :
         {Entry{O::BackToGame, &LanguageData::_game_instructions54}, Entry{O::General, &LanguageData::_multiplayer519},
          Entry{O::Economy, &LanguageData::_economy_news}, Entry{O::Relations, &LanguageData::_relations_news_title},
          Entry{O::Spy, &LanguageData::_spy_news_title}, Entry{O::War, &LanguageData::_war_news_title}}) {
        kit.menuItem(
            menu, "selectedOption" + std::to_string(e.option), e.label, [this](int option) { selectedOption(option); },
            e.option);
    }
}

void menuSelectNews::refresh(const LanguageData& /*texts*/) {
    Zimo_Handler& h = handler();
    // Must precede takeNewTurnNews, which counts the news rows of the handler's PlayerIDX.
    h.getPlayingCountryData();
    takeNewTurnNews(h, db(), settings());
}

void menuSelectNews::selectedOption(int optionNumber) {
    // Stops the sound for every press, even for a number that opens nothing; the opening below
    // therefore does not ask for it again.
    stopSound();
    const MenuChoice choice = chooseNewsOption(handler(), optionNumber);
    if (!choice.opens) return;
    resetRegionFilter(context(), choice.reset);
    open(choice.target, {.stopSound = false});
}

// Leads to the same screen as option 1 and, like it, leaves showScreenNumber as it is.
void menuSelectNews::goBackToScreen() { open(ScreenId::popEnterGameMessage); }

void menuSelectNews::onEscape() { open(ScreenId::showGameMainScreen); }
