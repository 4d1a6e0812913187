// The region menu as the lists open it: the entries it offers on each list, a choice back to the
// list with its filter, and Back and Escape without one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/news/show_game_news_relations.h"
#include "screens/shared/region_filter.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
namespace N = FilteredListNumber;

class RegionMenuScreen : public ::testing::Test {
protected:
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    Zimo_Handler& h() { return game.handler(); }
    int refreshesOf(ScreenId id) { return game.screen<Screen>(id).refreshCount(); }

    // What a list's region button does: shown as screen `number`, it raises the menu's flag,
    // shows the menu and hides itself.
    void openFrom(ScreenId list, int number) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.screenObject(list).setActive(true);
        h().showScreenNumber = number;
        h().menuSelectRegionScreenReloadOnce = true;
        game.screenObject(ScreenId::menuSelectRegionScreen).setActive(true);
        game.screenObject(list).setActive(false);
    }

    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const RegionMenuEntry& entry : regionMenuEntries())
            if (game.isVisible("menuSelectRegionScreen/" + std::string(entry.name))) names.emplace_back(entry.name);
        return names;
    }

    GameDriver game;
};

TEST_F(RegionMenuScreen, NewsPagesGetOnlyEveryCountryAndTheDiplomacyListItsFilters) {
    openFrom(ScreenId::showGameNewsEconomy, N::EconomyNews);
    EXPECT_EQ(game.textOf("menuSelectRegionScreen/Title"), "GAMENEW8");
    EXPECT_EQ(offered(), std::vector<std::string>{"All"});
    EXPECT_EQ(game.textOf("menuSelectRegionScreen/All/Label"), "MULTIPL199");

    openFrom(ScreenId::showGameDiplomacy, N::Diplomacy);
    EXPECT_EQ(offered(), (std::vector<std::string>{"All", "showalliance", "showwars", "showstatus"}));
}

TEST_F(RegionMenuScreen, AFilterReturnsToItsListWhichRebuildsItself) {
    h().selectedRegionDone = 3;
    openFrom(ScreenId::showGameDiplomacy, N::Diplomacy);
    h().PlayerIDX = 5;
    auto& diplomacy = game.screen<showGameDiplomacy>(ScreenId::showGameDiplomacy);
    diplomacy.activateUpdate = false;
    const int refreshes = refreshesOf(ScreenId::showGameDiplomacy);
    game.fakes().sound->play("menu.ogg", true);
    const int stops = game.fakes().sound->stops;
    // The choice alone: the list's next frame takes its rebuild request.
    ASSERT_TRUE(game.object("menuSelectRegionScreen/showwars").getComponent<engine::Button>()->click());
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameDiplomacy});
    EXPECT_EQ(refreshesOf(ScreenId::showGameDiplomacy), refreshes + 1);
    EXPECT_TRUE(diplomacy.activateUpdate);
    EXPECT_EQ(h().selectedRegionDone, RegionCode::EveryCountry);
    EXPECT_EQ(h().diplomacyTypeShow, DiplomacyShow::WarsOnly);
    EXPECT_EQ(h().diplomacyCountryID, 5);
    EXPECT_EQ(game.fakes().sound->stops, stops);

    openFrom(ScreenId::showGameNewsEconomy, N::EconomyNews);
    auto& news = game.screen<showGameNewsEconomy>(ScreenId::showGameNewsEconomy);
    news.runRegion = true;
    const int newsRefreshes = refreshesOf(ScreenId::showGameNewsEconomy);
    ASSERT_TRUE(game.pressButton("menuSelectRegionScreen/All"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameNewsEconomy});
    // Its flag cleared, the page fills at its first frame (setting the flag again) and once more
    // at the second through the showing's request; each fill refreshes it.
    game.runFrames(1);
    EXPECT_TRUE(news.runRegion);
    EXPECT_EQ(refreshesOf(ScreenId::showGameNewsEconomy), newsRefreshes + 3) << "shown, then two fills";
}

TEST_F(RegionMenuScreen, BackFallsBackToTheLastListAndEscapeToTheMainScreen) {
    h().selectedRegionDone = 7;
    h().VerifyScreen = N::RelationsNews;
    openFrom(ScreenId::showGameNewsRelations, 1);
    auto& news = game.screen<showGameNewsRelations>(ScreenId::showGameNewsRelations);
    news.runRegion = true;
    game.fakes().sound->play("menu.ogg", true);
    const int stops = game.fakes().sound->stops;
    // No frame after the click: the page's next frame applies the filter and sets runRegion again.
    ASSERT_TRUE(game.object("menuSelectRegionScreen/ExitIcon").getComponent<engine::Button>()->click());
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameNewsRelations});
    EXPECT_FALSE(news.runRegion);
    EXPECT_EQ(h().selectedRegionDone, 7);
    EXPECT_GT(game.fakes().sound->stops, stops);

    openFrom(ScreenId::showGameNewsRelations, 1);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen});
    EXPECT_EQ(h().selectedRegionDone, 7);
}

}  // namespace
