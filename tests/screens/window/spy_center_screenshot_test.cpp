// The spy centre in a real window, in English and in Arabic, with a mission and a target chosen
// and with neither; saved as PNGs.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class SpyCenterWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
    }
};

TEST_F(SpyCenterWindow, TheScreenInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        h.selectedMission = SpyMission::SabotageTechnology;
        h.targetCountry = countries::UnitedArabEmirates;
        showOnly(ScreenId::showGameSpyCenter);
        EXPECT_TRUE(shows(ScreenId::showGameSpyCenter));
        saveScreenshot(std::string("spy_center_") + suffix + ".png");

        h.selectedMission = 0;
        h.targetCountry = 0;
        showOnly(ScreenId::showGameSpyCenter);
        saveScreenshot(std::string("spy_center_empty_") + suffix + ".png");
    }
}

}  // namespace
