// The technology quantity menu as a player uses it from the technology screen: its title and
// five options, +5 chosen and shown at the end of the technology screen's money line, Back and
// Escape leaving the quantity as it was; the Back label under the screen reader.
#include "screens/technology/menu_technology_quantity_buy.h"

#include <gtest/gtest.h>

#include <string>

#include "news/sound.h"
#include "news/sound_manager.h"
#include "screens/news/news_screens_fixture.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"

namespace {

constexpr const char* kMenu = "menuTechnologyQuantityBuy/";
constexpr const char* kTechnology = "showGameTechnologyScreen/";

class TechnologyQuantityMenu : public ::testing::Test {
protected:
    newsscreens::Game g;

    void SetUp() override {
        // The technology screen's first showing of the run sets the quantity to 1.
        g.open(ScreenId::showGameTechnologyScreen);
        g.game.runFrames(1);
    }
    Zimo_Handler& h() { return g.handler(); }
    void openFromTechnologyScreen() {
        ASSERT_TRUE(g.game.pressButton(std::string(kTechnology) + "technologyBuyQuantity"));
        ASSERT_TRUE(g.game.shows(ScreenId::menuTechnologyQuantityBuy));
        ASSERT_FALSE(g.game.shows(ScreenId::showGameTechnologyScreen));
    }
    std::string moneyLine() { return g.game.textOf(std::string(kTechnology) + "wMoney"); }
    static std::string option(int quantity) {
        return kMenu + std::string("selectTechnologyQuantityBuy") + std::to_string(quantity);
    }
};

TEST_F(TechnologyQuantityMenu, ItOffersFiveQuantities) {
    openFromTechnologyScreen();
    EXPECT_EQ(g.game.textOf(std::string(kMenu) + "menuTitle"), "technology GAMEDETX699 buy");
    for (const int quantity : kTechnologyQuantities) {
        SCOPED_TRACE(quantity);
        EXPECT_EQ(g.game.textOf(kMenu + std::string("technologyQuantity") + std::to_string(quantity)),
                  "buy +" + std::to_string(quantity) + " technology level");
        EXPECT_EQ(g.game.buttonArgument(option(quantity)), quantity);
    }
}

TEST_F(TechnologyQuantityMenu, PlusFiveIsShownAtTheEndOfTheMoneyLineAndKept) {
    openFromTechnologyScreen();
    ASSERT_TRUE(g.game.pressButton(option(5)));
    EXPECT_EQ(h().quantityTechnologyBuy, 5);
    ASSERT_TRUE(g.game.shows(ScreenId::showGameTechnologyScreen));
    EXPECT_FALSE(g.game.shows(ScreenId::menuTechnologyQuantityBuy));
    g.game.runFrames(1);
    EXPECT_TRUE(moneyLine().ends_with(" 5")) << moneyLine();

    // Shown again later, the technology screen keeps it.
    g.open(ScreenId::showGameMainScreen);
    g.open(ScreenId::showGameTechnologyScreen);
    g.game.runFrames(1);
    EXPECT_EQ(h().quantityTechnologyBuy, 5);
    EXPECT_TRUE(moneyLine().ends_with(" 5")) << moneyLine();
}

TEST_F(TechnologyQuantityMenu, BackAndEscapeKeepTheQuantity) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        h().quantityTechnologyBuy = 3;
        openFromTechnologyScreen();
        // A sound playing, so that Escape has one to stop.
        SoundManager::current->startRoutine(
            SoundManager::PlaySoundThread(Sound::GetOthersSoundByOP(OtherSound::Technology), true));
        g.game.runFrames(1);
        const int stops = g.game.fakes().sound->stops;
        if (escape)
            g.game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(g.game.pressButton(std::string(kMenu) + "ExitIcon"));
        EXPECT_TRUE(g.game.shows(ScreenId::showGameTechnologyScreen));
        EXPECT_FALSE(g.game.shows(ScreenId::menuTechnologyQuantityBuy));
        EXPECT_EQ(h().quantityTechnologyBuy, 3);
        if (escape) {
            EXPECT_GT(g.game.fakes().sound->stops, stops);
        }
        g.game.runFrames(1);
        EXPECT_TRUE(moneyLine().ends_with(" 3")) << moneyLine();
    }
}

TEST_F(TechnologyQuantityMenu, WithTheScreenReaderOnBackSaysBack) {
    g.game.fakes().screenReader->on = true;
    openFromTechnologyScreen();
    EXPECT_EQ(g.game.screenReaderLabelOf(std::string(kMenu) + "ExitIcon"), "BACK");
    EXPECT_EQ(g.game.screenReaderLabelOf(option(10)), "buy +10 technology level");
}

}  // namespace
