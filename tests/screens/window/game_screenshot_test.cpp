// The game's screens in a real window, as a player sees them, saved as PNGs.
#include "game_window.h"

#include "engine/core/game_object.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;

TEST_F(GameWindow, TheFirstRunOpensOnTheLanguagePicker) {
    start();
    frame(2);
    saveScreenshot("first_run.png");
    EXPECT_TRUE(shows(ScreenId::menuSelectLanguage) || shows(ScreenId::showGameStartScreen));
}

TEST_F(GameWindow, APlaceholderSaysItIsNotBuiltYet) {
    start();
    context().object(ScreenId::showGameStartScreen)->setActive(false);
    context().handler->showGameRanksAndPowerReloadOnce = true;
    context().object(ScreenId::showGameRanksAndPower)->setActive(true);
    frame(2);
    saveScreenshot("placeholder.png");
}

}  // namespace
