// The war action menu (attacks and missiles windows), the generals screen with a general in
// command and the technology quantity menu in a real window, in English and in Arabic; saved as
// PNGs.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/warroom/war_room_window.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

// Prepares one player country in SetUp and then shows three screens per language, the war action
// menu twice. The handler is the shared state: windowType, set before each showing of that menu,
// decides which list it holds. The country's X fields are edited between getPlayingCountryData and
// updatePlayerCountryDataX, and that order has to stay, so that the edits come after the load and
// before the store.
class WarActionsWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.TechEnergyX = 3;
        h.TechSeaInvasionOptionX = 1;
        h.TechChemicalWarHeadX = 25;
        h.TechNuclearWarHeadX = 50;
        h.GeneralsX = 5;
        h.GeneralsSelectTimeX = 4;
        h.updatePlayerCountryDataX();
    }
};

TEST_F(WarActionsWindow, TheScreensInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        Zimo_Handler& h = *context().handler;
        h.windowType = WarRoomWindow::Attacks;
        showOnly(ScreenId::menuSelectWarAction);
        // A wrong count does not stop the test, so the picture is still saved to show which rows
        // appeared.
        EXPECT_EQ(shownRows(ScreenId::menuSelectWarAction, "Content"), 17);
        saveScreenshot(std::string("war_actions_attacks_") + suffix + ".png");
        // The same menu is shown again with only windowType changed, so its rows must go from 17
        // to 4; rows kept from the first showing would break the second count.
        h.windowType = WarRoomWindow::BallisticMissiles;
        showOnly(ScreenId::menuSelectWarAction);
        EXPECT_EQ(shownRows(ScreenId::menuSelectWarAction, "Content"), 4);
        saveScreenshot(std::string("war_actions_missiles_") + suffix + ".png");
        showOnly(ScreenId::showGameWarRoomGenerals);
        EXPECT_TRUE(shows(ScreenId::showGameWarRoomGenerals));
        saveScreenshot(std::string("generals_") + suffix + ".png");
        showOnly(ScreenId::menuTechnologyQuantityBuy);
        EXPECT_TRUE(shows(ScreenId::menuTechnologyQuantityBuy));
        saveScreenshot(std::string("technology_quantity_") + suffix + ".png");
    }
}

}  // namespace
