// The new-game loading screen in the game scene: a game of each kind built to exactly the end and
// routed to its first screen, the online registration driven by hand-set replies (the stand-in
// server never answers), and Back on the third press cancelling an online load.
#include "screens/start/show_game_start_new_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/progress_bar.h"
#include "state/constants.h"
#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "world/start_new_game.h"

namespace {

using engine::testing::GameDriver;

class NewGameLoading : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        Zimo_Handler& h = game.handler();
        h.selectedCountryDone = 5;
        h.selectedDifficultyDone = 2;
    }

    // Opens the loading screen as the setup screens do.
    void showLoading(int typeOfGamePlaying) {
        game.handler().typeOfGamePlaying = typeOfGamePlaying;
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.handler().showGameStartNewLoadingReloadOnce = true;
        game.screenObject(ScreenId::showGameStartNewLoading).setActive(true);
    }
    engine::ProgressBar& bar() {
        return *game.object("showGameStartNewLoading/slider").getComponent<engine::ProgressBar>();
    }
    bool loading() { return game.shows(ScreenId::showGameStartNewLoading); }

    GameDriver game;
};

TEST_F(NewGameLoading, ASinglePlayerGameIsBuiltToTheEndAndEntered) {
    showLoading(1);
    EXPECT_EQ(game.textOf("showGameStartNewLoading/waitingToGameStart"), "pass_turn12");
    EXPECT_EQ(game.handler().GameEndStatus, 0);
    EXPECT_TRUE(game.handler().loadActivated);
    EXPECT_EQ(bar().maxValue(), static_cast<float>(Constants::startNewGameMaxProgressBar));
    game.runFrames(1);
    ASSERT_FALSE(game.soundsPlayed().empty());
    EXPECT_EQ(game.soundsPlayed().back(), "unitednations");

    std::vector<int> seen;
    ASSERT_TRUE(game.runUntil(
        [&] {
            seen.push_back(static_cast<int>(bar().value()));
            return !loading();
        },
        20));
    EXPECT_TRUE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_EQ(game.shownScreens().size(), 1u);
    // The bar showed the builder's value as it rose, then went back to 0 for the next game.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end() - 1));
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 0);
    EXPECT_EQ(StartNewGame::shownProgress, 0);
    EXPECT_EQ(bar().value(), 0.0f);
    EXPECT_EQ(game.context().db->getPlayerDataID(5).size(), 1u);
    EXPECT_TRUE(game.server().asked.empty());
}

TEST_F(NewGameLoading, AHotSeatGameGoesToTheLobby) {
    showLoading(2);
    ASSERT_TRUE(game.runUntil([&] { return !loading(); }, 20));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));
    EXPECT_FALSE(game.handler().showGameMultiplayerLobbyReloadOnce);  // its refresh ran
}

TEST_F(NewGameLoading, AnOnlineGameWaitsForTheServerToRegisterAndReturnIt) {
    Zimo_Handler& h = game.handler();
    h.createGameStep1 = true;
    showLoading(3);
    game.runFrames(5);
    EXPECT_TRUE(loading());
    EXPECT_EQ(StartNewGame::shownProgress, Constants::startNewGameMaxProgressBar);
    EXPECT_EQ(bar().value(), static_cast<float>(Constants::startNewGameMaxProgressBar));
    EXPECT_EQ(game.textOf("showGameStartNewLoading/progressValue"), "100%");
    EXPECT_EQ(game.server().asked, std::vector<std::string>{"checkGame"});

    h.checkGameStatus = 2;  // the check's reply: the game may be created
    game.runFrames(1);
    EXPECT_EQ(game.server().asked.back(), "createGame");
    h.createGameStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(game.server().asked.back(), "getGameData");
    EXPECT_TRUE(loading());
    h.getGameDataStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    EXPECT_FALSE(loading());
    EXPECT_EQ(StartNewGame::shownProgress, 0);
    EXPECT_FALSE(h.createGameStep4);
}

TEST_F(NewGameLoading, TheThirdBackCancelsAnOnlineLoadAndTheNextGameStaysLocal) {
    Zimo_Handler& h = game.handler();
    h.createGameStep1 = true;
    showLoading(3);
    game.runFrames(3);
    h.checkGameStatus = 2;
    game.runFrames(1);
    ASSERT_TRUE(h.createGameStep2 || game.server().asked.back() == "createGame");
    game.press(engine::Key::Escape);
    game.press(engine::Key::Escape);
    EXPECT_TRUE(loading());
    EXPECT_EQ(h.countBackClicks, 2);
    // The button in the title bar counts as Back too.
    ASSERT_TRUE(game.pressButton("showGameStartNewLoading/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_EQ(h.countBackClicks, 0);
    EXPECT_FALSE(h.createGameStep2 || h.createGameStep3);
    EXPECT_EQ(h.checkGameStatus + h.createGameStatus + h.getGameDataStatus, 0);
    EXPECT_EQ(game.server().asked.back(), "dropPendingReplies");

    // A late reply of the cancelled load changes nothing; a single-player game is not uploaded.
    const std::size_t asked = game.server().asked.size();
    showLoading(1);
    ASSERT_TRUE(game.runUntil([&] { return !loading(); }, 20));
    EXPECT_TRUE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_EQ(game.server().asked.size(), asked);
}

TEST_F(NewGameLoading, BackPressesFromAnotherScreenCountHere) {
    Zimo_Handler& h = game.handler();
    h.createGameStep1 = true;
    showLoading(3);  // the first showing of the run starts the count from 0
    game.runFrames(2);
    game.press(engine::Key::Escape);
    EXPECT_EQ(h.countBackClicks, 1);
    h.countBackClicks = 2;  // presses another screen counted and did not act on
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

}  // namespace
