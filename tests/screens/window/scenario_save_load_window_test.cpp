// The scenario editor's save menu, name dialog and load menu in a real window, in English and in
// Arabic, with slots of names in several scripts; saved as PNGs.
#include <string>

#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "screens/start/scenario_data.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class ScenarioSaveLoadWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        Zimo_Handler& h = *context().handler;
        customScenarioReset(h);
        h.emptyCustomScenarioData();
        h.customScenarioSaveSet1 = 1;
        h.customScenarioSaveName1 = "Spring, 1990";
        h.customScenarioSaveSet2 = 1;
        h.customScenarioSaveName2 = "حلف الشمال والبحر";
        h.customScenarioSaveSet4 = 1;
        h.customScenarioSaveName4 = "东方联盟 Северный союз 🌍";
        // A name at the input's limit.
        h.customScenarioSaveSet7 = 1;
        h.customScenarioSaveName7 = "The Long Cold Winter of the Northern Sea";
        h.addCustomScenarioRow();
        h.selectedCustomScenario = 7;
    }
};

TEST_F(ScenarioSaveLoadWindow, TheThreeScreensInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        for (auto [screen, name] : {std::pair{ScreenId::menuSelectCustomScenarioSave, "save"},
                                    std::pair{ScreenId::popSetCustomScenarioName, "name"},
                                    std::pair{ScreenId::menuSelectCustomScenarioLoad, "load"}}) {
            showOnly(screen);
            EXPECT_TRUE(shows(screen));
            saveScreenshot(std::string("scenario_") + name + "_" + suffix + ".png");
        }
    }
}

}  // namespace
