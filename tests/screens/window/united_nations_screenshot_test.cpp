// The United Nations screen with a proposal under way and its three menus in a real window, in
// English and in Arabic; saved as PNGs.
#include <string>
#include <utility>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/un_resolution.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class UnitedNationsWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.MoneyX = 12'345;
        h.updatePlayerCountryDataX();
    }
    // The proposal the screen shows: the longest type name, a target and a pool.
    void propose() {
        Zimo_Handler& h = *context().handler;
        h.selectedUNType = ResolutionType::DisarmForbiddenWeapons;
        h.targetCountry = countries::Egypt;
        h.selectedBribePool = 15'000;
        h.selectedBribePoolPerCiv = 23;
    }
};

TEST_F(UnitedNationsWindow, TheScreenAndItsMenusInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameUnitedNations);
        propose();
        showOnly(ScreenId::showGameUnitedNations);
        EXPECT_TRUE(shows(ScreenId::showGameUnitedNations));
        saveScreenshot(std::string("united_nations_") + suffix + ".png");
        for (auto [menu, name] : {std::pair{ScreenId::menuSelectUNAction, "un_types_"},
                                  std::pair{ScreenId::menuUnitedNationsBribePool, "un_bribe_pool_"},
                                  std::pair{ScreenId::menuUnitedNationsBribeCiv, "un_bribe_rate_"}}) {
            showOnly(menu);
            EXPECT_TRUE(shows(menu));
            saveScreenshot(std::string(name) + suffix + ".png");
        }
    }
}

}  // namespace
