// The plain waiting screen: it refreshes at every language update without a flag, and Back shows
// the start screen.
#include "screens/start/show_game_loading.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "text/language.h"

namespace {

using engine::testing::GameDriver;

TEST(ShowGameLoading, RefreshesAtEveryUpdateAndBackShowsTheStartScreen) {
    GameDriver game;
    game.start(GameDriver::Texts::KeyNames);
    // The other screens are switched off so that the Escape below is meant for this one alone.
    for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
    game.screenObject(ScreenId::showGameLoading).setActive(true);
    EXPECT_EQ(game.textOf("showGameLoading/goNews_txt"), "MULTIPL173");
    EXPECT_EQ(game.textOf("showGameLoading/waitingToGameStart"), "pass_turn12");

    auto& screen = game.screen<showGameLoading>(ScreenId::showGameLoading);
    // Showing the screen may already have refreshed it, so the check is for one more than this
    // count and not for a fixed number.
    const int before = screen.refreshCount();
    // With the flag off, the extra refresh can only come from the language update itself.
    game.handler().showGameLoadingReloadOnce = false;
    game.context().language->updateScreenLanguage();
    EXPECT_EQ(screen.refreshCount(), before + 1);

    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.shows(ScreenId::showGameLoading));
}

}  // namespace
