// The create-world form with every choice made and a password set, the password pop-up with a
// password typed, and the turn-time and win-condition menus, in a real window in English and in
// Arabic; saved as PNGs.
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "game_window.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

class CreateWorldWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        start();
    }
};

TEST_F(CreateWorldWindow, TheFormThePasswordAndTheMenusInEnglishAndArabic) {
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        useLanguage(language);
        Zimo_Handler& h = *context().handler;
        // The stored settings come back when the form shows: store the choices first.
        h.custom1 = 3;
        h.custom8 = 1;
        h.custom9 = 2;
        if (context().db->checkForSandbox() == 0)
            h.addSandBoxInformation();
        else
            h.updateSandBoxInformation();
        h.playersPlaying = 3;
        h.AIPlayersSelect = 14;
        h.selectedTurnTime = 10;
        h.selectedWinConditions = 8;
        h.worldPassword = 1;
        h.enterWorldPassword = "sesame";
        showOnly(ScreenId::showGameMultiplayerOnlineCreateWorld);
        EXPECT_EQ(h.typeOfGamePlaying, KindOfGame::Online);
        saveScreenshot(std::string("create_world_") + suffix + ".png");
        // Scrolled to the summary under the rows.
        engine::GameObject& form = *context().object(ScreenId::showGameMultiplayerOnlineCreateWorld);
        form.findDeep("scrollViewCheck")->findDeep("Content")->rect().anchoredPosition.y = 900.0f;
        frame(2);
        saveScreenshot(std::string("create_world_summary_") + suffix + ".png");

        h.worldPassword = 0;
        showOnly(ScreenId::popMultiplayerSetWorldPassword);
        context()
            .object(ScreenId::popMultiplayerSetWorldPassword)
            ->findDeep("InputField_world_password")
            ->getComponent<engine::InputField>()
            ->setText("sesame");
        frame(2);
        saveScreenshot(std::string("set_world_password_") + suffix + ".png");

        h.searchOption = 0;
        showOnly(ScreenId::menuSelectMultiplayerTurnTime);
        saveScreenshot(std::string("turn_time_menu_") + suffix + ".png");
        showOnly(ScreenId::menuSelectMultiplayerWinConditions);
        saveScreenshot(std::string("win_conditions_menu_") + suffix + ".png");
    }
}

}  // namespace
