// The spy mission menu and the spy results in a real window, in English and in Arabic: the
// results after a military intelligence success (the units list) and after a theft of money (its
// two lines); saved as PNGs.
#include <string>

#include "engine/ui/scroll_view.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class SpyScreensWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.MoneyX = 12'345;
        h.TechSpaceX = 14;  // no satellite yet
        h.updatePlayerCountryDataX();
        h.attackerID = countries::Syria;
        h.defenderID = countries::Turkey;
        h.checkSpy = 0;
    }
    // The screen's list scrolled to its end.
    void scrollToBottom(ScreenId id) {
        context().object(id)->findDeep("scrollViewCheck")->getComponent<engine::ScrollView>()->scrollToBottom();
        frame(2);
    }
    void showResult(int code, int figure) {
        Zimo_Handler& h = *context().handler;
        h.SpyIndex = code;
        h.DataHolder2 = figure;
        showOnly(ScreenId::showGameSpyCenterResults);
        EXPECT_TRUE(shows(ScreenId::showGameSpyCenterResults));
    }
};

TEST_F(SpyScreensWindow, TheResultsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showResult(SpyCode::MilitaryIntelligence, 0);
        saveScreenshot(std::string("spy_results_units_") + suffix + ".png");
        scrollToBottom(ScreenId::showGameSpyCenterResults);
        saveScreenshot(std::string("spy_results_units_end_") + suffix + ".png");
        showResult(SpyCode::StealMoney, 1'250);
        saveScreenshot(std::string("spy_results_steal_money_") + suffix + ".png");
    }
}

TEST_F(SpyScreensWindow, TheMissionMenuInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        context().handler->getPlayingCountryData();
        context().handler->TechSpaceX = 14;
        showOnly(ScreenId::menuSelectSpyMission);
        EXPECT_TRUE(shows(ScreenId::menuSelectSpyMission));
        saveScreenshot(std::string("spy_mission_menu_") + suffix + ".png");
        scrollToBottom(ScreenId::menuSelectSpyMission);
        saveScreenshot(std::string("spy_mission_menu_end_") + suffix + ".png");
    }
}

}  // namespace
