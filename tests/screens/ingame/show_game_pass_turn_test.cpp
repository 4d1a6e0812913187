// The pass-turn screen in the game scene: a turn of each kind of game run to exactly its end, the
// map told to recolour, the next screen opened and the file on disk holding the new turn; three
// Back presses, which never leave a turn halfway; and turns whose save fails, told to the player.
#include "screens/ingame/show_game_pass_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/services/small_file.h"
#include "engine/ui/progress_bar.h"
#include "screens/news/show_game_news_economy.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "state/constants.h"
#include "state/json_form.h"
#include "state/player_data_slots.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/folder_refusing_writes.h"
#include "support/game_driver.h"
#include "turn/pass_turn_process.h"

namespace {

using engine::testing::GameDriver;

constexpr int kCountry = 5;

class PassTurnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        Zimo_Handler& h = game.handler();
        h.selectedCountryDone = kCountry;
        h.selectedDifficultyDone = 2;
        h.typeOfGamePlaying = 1;
        show(ScreenId::showGameStartNewLoading, &Zimo_Handler::showGameStartNewLoadingReloadOnce);
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::popEnterGameMessage); }, 20));
    }

    // Opens a screen as its opener would.
    void show(ScreenId id, bool Zimo_Handler::*flag) {
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        game.handler().*flag = true;
        game.screenObject(id).setActive(true);
    }
    // Opens the pass-turn screen as the main screen's button does.
    void passTurn(int typeOfGamePlaying) {
        game.handler().typeOfGamePlaying = typeOfGamePlaying;
        game.handler().sendGameDataToServer = false;
        show(ScreenId::showGamePassTurn, &Zimo_Handler::showGamePassTurnReloadOnce);
    }
    bool passing() { return game.shows(ScreenId::showGamePassTurn); }

    static long long turnOf(const GameStateData& state) {
        for (const auto& row : state.tblCountry)
            if (row->PlayerID == kCountry) return row->PlayerData[static_cast<std::size_t>(PlayerDataSlot::TurnPass)];
        return -1;
    }
    long long turnInMemory() { return turnOf(game.context().saves->game()); }
    long long turnOnDisk() {
        std::error_code ec;
        SaveData document;
        std::string error;
        if (!parseSaveData(engine::readSmallFile(game.saveFile(), ec), document, error)) return -1;
        return turnOf(document.gameState);
    }

    std::string fileText() {
        std::error_code ec;
        return engine::readSmallFile(game.saveFile(), ec);
    }
    // Plays a single-player turn to its end and the first screen after it.
    void playTurn() {
        passTurn(1);
        ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
        game.runFrames(2);
    }

    GameDriver game;
};

TEST_F(PassTurnScreen, ASinglePlayerTurnIsSavedAndOpensTheFirstNewsPage) {
    const long long before = turnInMemory();
    Zimo_Handler& h = game.handler();
    h.DCountryID = 3;
    h.selectedRegionDone = 2;
    game.screen<showGameNewsEconomy>(ScreenId::showGameNewsEconomy).runRegion = true;
    passTurn(1);
    EXPECT_EQ(h.showScreenNumber, 21);
    EXPECT_EQ(game.textOf("showGamePassTurn/waitingToGameStart"), "pass_turn12");
    auto& bar = *game.object("showGamePassTurn/slider").getComponent<engine::ProgressBar>();
    EXPECT_EQ(bar.maxValue(), static_cast<float>(Constants::maxValueProgressBar));

    int highest = 0;
    ASSERT_TRUE(game.runUntil(
        [&] {
            highest = std::max(highest, static_cast<int>(bar.value()));
            return !passing();
        },
        20));
    // The bar followed the turn (its end is seen and handled within one frame).
    EXPECT_GT(highest, 0);
    EXPECT_EQ(bar.value(), 0.0f);
    EXPECT_TRUE(game.shows(ScreenId::showGameNewsEconomy));
    EXPECT_EQ(game.shownScreens().size(), 1u);
    EXPECT_EQ(h.showScreenNumber, 10);
    EXPECT_EQ(h.DCountryID, 0);
    EXPECT_EQ(h.selectedRegionDone, 7);
    EXPECT_FALSE(game.screen<showGameNewsEconomy>(ScreenId::showGameNewsEconomy).runRegion);
    EXPECT_TRUE(h.updateMapUI);
    EXPECT_EQ(PassTurnProcess::shownProgress, 0);
    EXPECT_EQ(turnInMemory(), before + 1);
    EXPECT_EQ(turnOnDisk(), before + 1);

    // Each turn starts from 0 again.
    passTurn(1);
    ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
    EXPECT_EQ(turnOnDisk(), before + 2);
}

TEST_F(PassTurnScreen, MultiSeatGamesGoToTheirLobbiesAfterTheSave) {
    struct Case {
        int type;
        ScreenId next;
        bool sendsGame;
    };
    for (Case c : {Case{2, ScreenId::showGameMultiplayerLobby, false},
                   Case{3, ScreenId::showGameMultiplayerOnlineGameLobby, true}}) {
        SCOPED_TRACE("kind " + std::to_string(c.type));
        std::error_code ec;
        std::filesystem::remove(game.saveFile(), ec);
        passTurn(c.type);
        ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
        EXPECT_TRUE(game.shows(c.next));
        EXPECT_EQ(game.shownScreens().size(), 1u);
        EXPECT_EQ(game.handler().sendGameDataToServer, c.sendsGame);
        EXPECT_TRUE(game.handler().updateMapUI);
        EXPECT_TRUE(std::filesystem::exists(game.saveFile()));
        EXPECT_EQ(turnOnDisk(), turnInMemory());
    }
}

TEST_F(PassTurnScreen, ThreeBacksDuringATurnLeaveOnceItIsDoneAndSaved) {
    passTurn(1);
    ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
    const long long before = turnInMemory();

    // Two presses counted earlier; the third comes in the turn's first frame.
    game.handler().countBackClicks = 2;
    passTurn(1);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.handler().countBackClicks, 0);
    ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
    EXPECT_FALSE(game.shows(ScreenId::showGameNewsEconomy));
    EXPECT_EQ(turnInMemory(), before + 1);
    EXPECT_EQ(turnOnDisk(), before + 1);
    EXPECT_EQ(PassTurnProcess::shownProgress, 0);
}

TEST_F(PassTurnScreen, FewerThanThreeBacksLeaveTheTurnToFinish) {
    passTurn(1);
    game.press(engine::Key::Escape);
    game.press(engine::Key::Escape);
    ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
    EXPECT_TRUE(game.shows(ScreenId::showGameNewsEconomy));
    EXPECT_EQ(game.handler().countBackClicks, 2);
}

// The data folder refuses writes, root's too (see FolderRefusingWrites): the first turn that
// cannot be saved says so, the next ones don't, and the first turn saved again says that.
TEST_F(PassTurnScreen, AFailedSaveIsToldOnceAndSoIsTheSaveThatWorksAgain) {
    const std::vector<ScreenId> newsPage{ScreenId::showGameNewsEconomy};
    const std::vector<ScreenId> popup{ScreenId::popErrorShow};
    playTurn();
    const long long before = turnInMemory();
    const std::string stored = fileText();
    ASSERT_EQ(turnOnDisk(), before);
    {
        engine::testing::FolderRefusingWrites refusing(game.fakes().dataFolder());
        playTurn();
        EXPECT_EQ(game.shownScreens(), popup);
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), "save_failed");
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::NewsEconomy);
        EXPECT_TRUE(game.fakes().log->contains("the finished turn was not saved"));
        EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        EXPECT_EQ(game.shownScreens(), newsPage);

        playTurn();
        EXPECT_EQ(game.shownScreens(), newsPage);
        EXPECT_EQ(turnInMemory(), before + 2);
    }
    EXPECT_EQ(fileText(), stored);

    playTurn();
    EXPECT_EQ(game.shownScreens(), popup);
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "save_works_again");
    EXPECT_EQ(turnOnDisk(), before + 3);
    EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), newsPage);

    playTurn();
    EXPECT_EQ(game.shownScreens(), newsPage);
    EXPECT_EQ(turnOnDisk(), before + 4);
}

// The online lobby sends the game when it opens, so the notice waits for the main screen.
TEST_F(PassTurnScreen, AFailedOnlineTurnIsToldWhenTheMainScreenComesUp) {
    {
        engine::testing::FolderRefusingWrites refusing(game.fakes().dataFolder());
        passTurn(3);
        ASSERT_TRUE(game.runUntil([&] { return !passing(); }, 20));
        game.runFrames(2);
    }
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineGameLobby});
    show(ScreenId::showGameMainScreen, &Zimo_Handler::showGameMainScreenReloadOnce);
    game.runFrames(1);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "save_failed");
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::MainScreen);
}

}  // namespace
