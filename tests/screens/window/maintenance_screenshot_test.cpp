// The maintenance dialogs and the credits in a real window, in English and in Arabic; saved as
// PNGs. The repair dialog is shown without a game, where it stays.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "screens/scene/screen_table.h"
#include "state/save_manager.h"

namespace {

using engine::testing::GameWindow;

class Maintenance : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
        context().saves->PlayerSettings().login = 20;
    }
};

TEST_F(Maintenance, TheDialogsAndTheCreditsInEnglishAndArabic) {
    struct Shot {
        ScreenId id;
        const char* name;
    };
    const Shot shots[] = {{ScreenId::popFixGameData, "fix_game_data"},
                          {ScreenId::popClearGameCache, "clear_game_cache"},
                          {ScreenId::popExitGame, "exit_game"},
                          {ScreenId::popUpdateGame, "update_game"},
                          {ScreenId::showGameCreditScreen, "credits"}};
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        useLanguage(language);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + "_" + suffix);
            showOnly(shot.id);
            EXPECT_TRUE(shows(shot.id));
            saveScreenshot(std::string(shot.name) + "_" + suffix + ".png");
        }
    }
}

}  // namespace
