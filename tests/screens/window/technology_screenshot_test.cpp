// The technology screen in a real window, in English and in Arabic, for a country with a few
// technologies researched and one protection bought; saved as PNGs.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class TechnologyWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        Zimo_Handler& h = *context().handler;
        h.getPlayingCountryData();
        h.TechScienceX = 40;
        h.TechAgricultureX = 12;
        h.TechEnergyX = 1;
        h.TechMilitaryIndustryX = 16;
        h.TechGasMasksX = 3;
        h.RebelsX = 0;
        h.updatePlayerCountryDataX();
    }
};

TEST_F(TechnologyWindow, TheScreenInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameTechnologyScreen);
        EXPECT_TRUE(shows(ScreenId::showGameTechnologyScreen));
        saveScreenshot(std::string("technology_") + suffix + ".png");
    }
}

}  // namespace
