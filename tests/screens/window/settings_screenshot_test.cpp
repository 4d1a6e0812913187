// The settings screen and the save and load dialogs in a real window, in English and in Arabic,
// with a game stored (the repair entry shows) and a backup to load; saved as PNGs.
#include <string>
#include <utility>

#include "game_window.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class SettingsWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        startGame(countries::Syria, /*difficulty=*/2);
        context().db->copyDataToBackupTables();
    }
};

TEST_F(SettingsWindow, TheSettingsAndTheSaveAndLoadDialogsInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        showOnly(ScreenId::showGameSettings);
        EXPECT_TRUE(shows(ScreenId::showGameSettings));
        saveScreenshot(std::string("settings_") + suffix + ".png");
        showOnly(ScreenId::popSaveGame);
        saveScreenshot(std::string("save_game_") + suffix + ".png");
        showOnly(ScreenId::popLoadGame);
        saveScreenshot(std::string("load_game_") + suffix + ".png");
    }
}

}  // namespace
