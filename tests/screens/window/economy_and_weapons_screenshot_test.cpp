// The economy screen, the weapons hub and the supplier list in a real window, in English and in
// Arabic, in a new game where some suppliers sell and some do not; saved as PNGs.
#include <string>

#include "engine/core/game_object.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class EconomyAndWeapons : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.RelationsWithUSAX = 4;
        h.RelationsWithRussiaX = 9;
        h.TroopsX = 3'000'000'000;
        h.TechNuclearWarHeadX = 12;
        h.updatePlayerCountryDataX();
        h.selectedRegionDone = 7;
    }
};

TEST_F(EconomyAndWeapons, TheThreeScreensInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameEconomy);
        EXPECT_EQ(shownRows(ScreenId::showGameEconomy, "Container"), 21);
        saveScreenshot(std::string("economy_") + suffix + ".png");
        showOnly(ScreenId::showGameBuyWeapons);
        saveScreenshot(std::string("weapons_hub_") + suffix + ".png");
        showOnly(ScreenId::showGameBuyWeaponsMarket);
        EXPECT_EQ(shownRows(ScreenId::showGameBuyWeaponsMarket, "Content"), 9);
        saveScreenshot(std::string("supplier_list_") + suffix + ".png");
    }
}

}  // namespace
