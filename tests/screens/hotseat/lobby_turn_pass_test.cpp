// The hot-seat lobby around real turns: each seat plays through the turn-entry pop-up and the main
// screen and passes; a seat whose country has lost its civilians is passed on by the lobby exactly
// once, and a game that has lost every seat stops in the lobby instead of passing turns forever.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/base/screen.h"
#include "screens/hotseat/hot_seat_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

constexpr int kFramesOfATurn = 3000;

class HotSeatTurns : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        hotseatgame::build(game.handler(), {Syria, Egypt, Oman});
        showLobby();
    }
    void showLobby() {
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        game.handler().showGameMultiplayerLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerLobby).setActive(true);
    }
    // The seat on turn plays its turn as its player would and passes it; back in the lobby.
    // beforePassing runs on the main screen, just before the pass-turn button.
    void playTurnOf(int seat, const std::function<void()>& beforePassing = {}) {
        ASSERT_TRUE(game.pressButton("showGameMultiplayerLobby/readyPlayer_btn" + std::to_string(seat)));
        ASSERT_TRUE(game.shows(ScreenId::popEnterGameMessage));
        ASSERT_TRUE(game.pressButton("popEnterGameMessage/ExitIcon"));
        ASSERT_TRUE(game.shows(ScreenId::showGameMainScreen));
        if (beforePassing) beforePassing();
        ASSERT_TRUE(game.pressButton("showGameMainScreen/passTurnClicked"));
        ASSERT_TRUE(game.shows(ScreenId::showGamePassTurn));
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, kFramesOfATurn));
    }
    void loseEveryCivilian(int country) {
        game.context().db->getPlayerDataID(country).at(0)->PlayerData[static_cast<std::size_t>(
            PlayerDataSlot::Civilians)] = 0;
    }
    int passTurnOpenings() {
        return game.screenObject(ScreenId::showGamePassTurn).getComponent<Screen>()->refreshCount();
    }
    std::string seatText(int seat) {
        return game.textOf("showGameMultiplayerLobby/readyPlayer_txt" + std::to_string(seat));
    }

    GameDriver game;
};

TEST_F(HotSeatTurns, ASeatWhoseCountryDiesInTheWorldTurnIsPassedOnExactlyOnce) {
    playTurnOf(1);
    playTurnOf(2);
    EXPECT_EQ(game.handler().playerTurn, 3);
    loseEveryCivilian(Syria);
    playTurnOf(3);
    // The world turn has run; seat 1 is on turn but lost, and the lobby passes it on by itself.
    EXPECT_EQ(game.handler().gameTurnNumber, 2);
    EXPECT_EQ(game.handler().playerStatus1, 1);
    const int opened = passTurnOpenings();
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGamePassTurn));
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, kFramesOfATurn));
    game.runFrames(30);
    EXPECT_EQ(passTurnOpenings(), opened + 1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));
    EXPECT_EQ(game.handler().playerTurn, 2);
    EXPECT_EQ(game.handler().gameTurnNumber, 2) << "passing a seat on runs no world turn";
    EXPECT_EQ(seatText(1), "spy_actionnews2_9");
    EXPECT_EQ(seatText(2), "MULTIPL135");
    EXPECT_EQ(seatText(3), "MULTIPL133");
}

TEST_F(HotSeatTurns, AGameThatLosesEverySeatStopsInTheLobby) {
    // Every country dies while seat 1 plays its turn.
    playTurnOf(1, [&] {
        for (int country : {Syria, Egypt, Oman}) loseEveryCivilian(country);
    });
    Database& db = *game.context().db;
    for (int seat = 1; seat <= 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(game.handler().playerStatus(seat), 1);
        EXPECT_EQ(seatText(seat), "spy_actionnews2_9");
    }
    const int opened = passTurnOpenings();
    const int turn = game.handler().playerTurn;
    game.runFrames(60);
    EXPECT_EQ(passTurnOpenings(), opened) << "the lobby and the pass-turn screen do not follow each other";
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));
    EXPECT_EQ(db.getHotSeatPlayersData().at(0)->playerTurn, turn);
    EXPECT_EQ(game.textOf("showGameMultiplayerLobby/subTitleTop"), "game_restart4");
    EXPECT_FALSE(game.pressButton("showGameMultiplayerLobby/readyPlayer_btn" + std::to_string(turn)));
    ASSERT_TRUE(game.pressButton("showGameMultiplayerLobby/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartScreen));
}

}  // namespace
