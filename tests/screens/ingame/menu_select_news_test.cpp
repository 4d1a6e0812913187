// The news chooser: the first opening after a turn, the five pages and the way back.
#include "screens/ingame/menu_select_news.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "in_game_fixture.h"
#include "screens/ingame/news_chooser.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_general.h"
#include "screens/news/show_game_news_relations.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "turn/general_news_page_flag.h"

namespace {

using ingame::InGame;
using ingame::kCountry;

TEST(NewsChooserOptions, WriteTheirNumberAndFilters) {
    struct Case {
        int option;
        bool opens;
        ScreenId target;
        int number, region, countryFilter;
        RegionFilterReset reset;
    };
    const auto none = RegionFilterReset::None;
    const std::vector<Case> cases{
        {1, true, ScreenId::popEnterGameMessage, 77, 0, 8, none},
        {2, true, ScreenId::showGameNewsGeneral, 30, 0, 8, none},
        {3, true, ScreenId::showGameNewsEconomy, 10, 7, 0, RegionFilterReset::NewsEconomy},
        {4, true, ScreenId::showGameNewsRelations, 31, 7, 0, RegionFilterReset::NewsRelations},
        {5, true, ScreenId::showGameNewsSpy, 32, 0, 8, none},
        {6, true, ScreenId::showGameNewsWar, 33, 0, 8, none},
        {7, false, ScreenId::showGameMainScreen, 77, 0, 8, none},
    };
    for (const Case& c : cases) {
        Zimo_Handler h;
        h.showScreenNumber = 77;
        h.DCountryID = 8;
        const MenuChoice choice = chooseNewsOption(h, c.option);
        EXPECT_EQ(choice.opens, c.opens) << c.option;
        if (c.opens) {
            EXPECT_EQ(choice.target, c.target) << c.option;
        }
        EXPECT_EQ(choice.reset, c.reset) << c.option;
        EXPECT_EQ(h.showScreenNumber, c.number) << c.option;
        EXPECT_EQ(h.selectedRegionDone, c.region) << c.option;
        EXPECT_EQ(h.DCountryID, c.countryFilter) << c.option;
    }
}

// Twice in one turn resizes the list only the first time; the general page clears its rows only
// at the first opening in the life of the save file.
TEST(NewsChooser, TheFirstOpeningAfterATurnTakesItsNews) {
    InGame g;
    Zimo_Handler& h = g.handler();
    h.getPlayingCountryData();
    Database& db = *g.game.context().db;
    PlayerSettingsData& settings = g.game.context().saves->PlayerSettings();
    db.addGeneralNews(std::make_shared<TblGeneralNews>(900, kCountry, 1, 0, 1));
    db.addGeneralNews(std::make_shared<TblGeneralNews>(901, kCountry, 2, 0, 1));
    const std::size_t rows = static_cast<std::size_t>(db.checkGeneralNews(kCountry));
    ASSERT_GE(rows, 2u);

    GeneralNewsPageFlags::clearData = false;
    h.loadNews = true;
    takeNewTurnNews(h, db, settings);
    EXPECT_TRUE(GeneralNewsPageFlags::clearData);
    EXPECT_FALSE(h.loadNews);
    EXPECT_EQ(h.verifyGeneralNews.size(), rows);
    EXPECT_TRUE(settings.runOnceForGeneralNews);
    h.verifyGeneralNews[0] = 1;
    GeneralNewsPageFlags::clearData = false;
    takeNewTurnNews(h, db, settings);
    EXPECT_EQ(h.verifyGeneralNews[0], 1);  // not replaced
    EXPECT_FALSE(GeneralNewsPageFlags::clearData);

    h.loadNews = true;  // the next turn
    takeNewTurnNews(h, db, settings);
    EXPECT_FALSE(GeneralNewsPageFlags::clearData);
    EXPECT_EQ(h.verifyGeneralNews.size(), rows);
    EXPECT_EQ(h.verifyGeneralNews[0], 0);
}

// The page's flag is the one the pass-turn routine raises, not a copy of it.
TEST(NewsChooser, TheGeneralPagesClearFlagIsTheTurnsOne) {
    EXPECT_EQ(&showGameNewsGeneral::clearData, &GeneralNewsPageFlags::clearData);
}

TEST(NewsChooser, OpensThePagesAndLeadsBackThroughTheTurnsSummary) {
    InGame g;
    Zimo_Handler& h = g.handler();
    showGameNewsGeneral::clearData = false;
    h.loadNews = true;
    g.show(ScreenId::menuSelectNews);
    EXPECT_TRUE(showGameNewsGeneral::clearData);
    EXPECT_FALSE(h.loadNews);
    EXPECT_EQ(h.PlayerIDX, kCountry);
    EXPECT_EQ(g.game.textOf("menuSelectNews/Title"), "news");
    EXPECT_EQ(g.game.textOf("menuSelectNews/selectedOption2/Label"), "multiplayer519");

    g.game.screen<showGameNewsRelations>(ScreenId::showGameNewsRelations).runRegion = true;
    h.DCountryID = 4;
    // No frame after the click: the page's next frame applies the filter and sets runRegion again.
    ASSERT_TRUE(g.game.object("menuSelectNews/selectedOption4").getComponent<engine::Button>()->click());
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameNewsRelations});
    EXPECT_EQ(h.showScreenNumber, 31);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(h.selectedRegionDone, 7);
    EXPECT_FALSE(g.game.screen<showGameNewsRelations>(ScreenId::showGameNewsRelations).runRegion);

    // Shown again this turn: the general page is not cleared again.
    showGameNewsGeneral::clearData = false;
    h.loadNews = true;
    g.show(ScreenId::menuSelectNews);
    EXPECT_FALSE(showGameNewsGeneral::clearData);

    ASSERT_TRUE(g.game.pressButton("menuSelectNews/ExitIcon"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::popEnterGameMessage});

    g.show(ScreenId::menuSelectNews);
    ASSERT_TRUE(g.game.pressButton("menuSelectNews/selectedOption1"));
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::popEnterGameMessage});

    // Escape: the main screen, showScreenNumber as it was.
    g.show(ScreenId::menuSelectNews);
    h.showScreenNumber = 31;
    g.game.runFrames(1);
    g.game.press(engine::Key::Escape);
    EXPECT_EQ(g.game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    EXPECT_EQ(h.showScreenNumber, 1);  // written by the main screen itself as it shows
}

}  // namespace
