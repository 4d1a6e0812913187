/*
 * Takes in a new turn's news once and turns the chooser's options into handler writes and a screen
 * to open. The two list pages, economy and relations, start unfiltered; the other options leave
 * the filter alone.
 */
#include "screens/ingame/news_chooser.h"

#include <algorithm>

#include "screens/shared/region_filter.h"
#include "state/database.h"
#include "state/save_data.h"
#include "state/zimo_handler.h"
#include "turn/general_news_page_flag.h"

void takeNewTurnNews(Zimo_Handler& h, Database& db, PlayerSettingsData& settings) {
    // loadNews works once per raise: the chooser calls this on every refresh, and without the
    // early return each showing would replace verifyGeneralNews with zeros again.
    if (!h.loadNews) return;
    h.loadNews = false;
    // A negative count, cast to an unsigned size, would ask for a huge list; -1 becomes 0 and
    // gives an empty one.
    const int rows = std::max(0, db.checkGeneralNews(h.PlayerIDX));
    h.verifyGeneralNews = IntArray::zeros(static_cast<std::size_t>(rows));
    // The list above is renewed for each turn, but clearData is raised only while this setting is
    // still false.
    if (settings.runOnceForGeneralNews) return;
    settings.runOnceForGeneralNews = true;
    GeneralNewsPageFlags::clearData = true;
}

MenuChoice chooseNewsOption(Zimo_Handler& h, int option) {
    namespace N = ScreenNumber;
    auto everyCountry = [&h] {
        h.DCountryID = 0;
        h.selectedRegionDone = RegionCode::EveryCountry;
    };
    switch (option) {
        // Keeps showScreenNumber, unlike the five news pages.
        case NewsOption::BackToGame: return {true, ScreenId::popEnterGameMessage, RegionFilterReset::None};
        case NewsOption::General:
            h.showScreenNumber = N::NewsGeneral;
            return {true, ScreenId::showGameNewsGeneral, RegionFilterReset::None};
        case NewsOption::Economy:
            h.showScreenNumber = N::NewsEconomy;
            everyCountry();
            return {true, ScreenId::showGameNewsEconomy, RegionFilterReset::NewsEconomy};
        case NewsOption::Relations:
            h.showScreenNumber = N::NewsRelations;
            everyCountry();
            return {true, ScreenId::showGameNewsRelations, RegionFilterReset::NewsRelations};
        case NewsOption::Spy:
            h.showScreenNumber = N::NewsSpy;
            return {true, ScreenId::showGameNewsSpy, RegionFilterReset::None};
        case NewsOption::War:
            h.showScreenNumber = N::NewsWar;
            return {true, ScreenId::showGameNewsWar, RegionFilterReset::None};
        // An unknown option writes nothing, and opens stays false.
        default: return {};
    }
}
