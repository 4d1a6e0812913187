// The adverts of a single-player game in the game scene, against the fake service: the pages of a
// turn raise the flags, the controller serves them, and a player sees one advert on every second
// turn and none on the others.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "screens/ingame/in_game_fixture.h"
#include "screens/scene/advert_controller.h"
#include "state/player_data_slots.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::FakeAdverts;
using engine::testing::GameDriver;

class AdvertCycle : public ::testing::Test {
protected:
    // Starts a new single-player game on the main screen.
    void startGame(const std::function<void(engine::testing::FakeServices&)>& beforeStart = {}) {
        g.emplace(beforeStart);
        g->showMainScreenAfterLoad();
    }
    GameDriver& game() { return g->game; }
    // Passes a turn from the main screen; returns once the first news page shows.
    void passTurn() {
        game().handler().sendGameDataToServer = false;
        g->show(ScreenId::showGamePassTurn);
        ASSERT_TRUE(game().runUntil([&] { return game().shows(ScreenId::showGameNewsEconomy); }, 30));
    }
    // Opens a page as its opener does, and runs its first frames.
    void open(ScreenId id) {
        g->show(id);
        game().runFrames(2);
    }
    // The rest of the turn's pages a player reads, and the greeting of the next turn.
    void readTheOtherPages() {
        open(ScreenId::showGameNewsWar);
        open(ScreenId::popEnterGameMessage);
    }

    long long turn() {
        for (const auto& row : game().context().saves->game().tblCountry)
            if (row->PlayerID == ingame::kCountry)
                return row->PlayerData[static_cast<std::size_t>(PlayerDataSlot::TurnPass)];
        return -1;
    }
    FakeAdverts& adverts() { return *game().fakes().adverts; }

    std::optional<ingame::InGame> g;
};

TEST_F(AdvertCycle, OneAdvertOnEachEvenTurnAndNoneOnOddTurns) {
    startGame();
    EXPECT_EQ(adverts().initialisations, 1);
    EXPECT_TRUE(adverts().loads.empty()) << "none on the first turn";
    for (int pass = 0; pass < 4; ++pass) {
        const std::size_t loadsBefore = adverts().loads.size();
        const int showsBefore = adverts().shows;
        passTurn();
        const bool even = turn() % 2 == 0;
        SCOPED_TRACE("turn " + std::to_string(turn()));
        EXPECT_EQ(adverts().loads.size(), loadsBefore + (even ? 1u : 0u));
        if (even) adverts().makeLoaded();
        game().runFrames(2);  // the news page asks on its next frame
        EXPECT_EQ(adverts().shows, showsBefore + (even ? 1 : 0));
        adverts().closeShown();

        const int asksBefore = adverts().showCalls;
        readTheOtherPages();
        EXPECT_EQ(adverts().showCalls, asksBefore) << "no second advert in the turn";
        EXPECT_EQ(adverts().loads.size(), loadsBefore + (even ? 1u : 0u));
    }
}

TEST_F(AdvertCycle, AnAdvertThatLoadsLateIsShownByALaterPageOfTheTurn) {
    startGame();
    passTurn();
    if (turn() % 2 != 0) passTurn();
    ASSERT_EQ(turn() % 2, 0);
    game().runFrames(2);
    // The first page asked too early: nothing shown, and the turn may still have its advert.
    EXPECT_EQ(adverts().shows, 0);
    EXPECT_EQ(game().context().saves->PlayerSettings().buy, 0);

    adverts().makeLoaded();
    open(ScreenId::showGameNewsWar);
    EXPECT_EQ(adverts().shows, 1);
    open(ScreenId::popEnterGameMessage);
    EXPECT_EQ(adverts().shows, 1);
}

TEST_F(AdvertCycle, AFailedLoadLeavesTheTurnWithoutAnAdvert) {
    startGame();
    passTurn();
    if (turn() % 2 != 0) passTurn();
    ASSERT_EQ(adverts().loads.size(), 1u);
    adverts().failLoad("no fill");
    game().runFrames(2);
    EXPECT_FALSE(game().handler().showAds);
    readTheOtherPages();
    EXPECT_EQ(adverts().shows, 0);
    EXPECT_EQ(adverts().loads.size(), 1u);
}

// Where adverts are off, two turns' pages raise their flags and the service hears nothing.
class AdvertsOff : public AdvertCycle {
protected:
    void expectNothingAskedOverTwoTurns(const std::function<void(engine::testing::FakeServices&)>& beforeStart) {
        startGame(beforeStart);
        for (int pass = 0; pass < 2; ++pass) {
            passTurn();
            adverts().makeLoaded();
            game().runFrames(2);
            readTheOtherPages();
        }
        EXPECT_EQ(adverts().initialisations, 0);
        EXPECT_TRUE(adverts().loads.empty());
        EXPECT_EQ(adverts().showCalls, 0);
        EXPECT_EQ(adverts().destroys, 0);
    }
};

TEST_F(AdvertsOff, OnAPlatformThatServesNone) {
    expectNothingAskedOverTwoTurns([](engine::testing::FakeServices& fakes) { fakes.adverts->serves = false; });
}

TEST_F(AdvertsOff, WithTheScreenReaderOnAtTheStart) {
    expectNothingAskedOverTwoTurns([](engine::testing::FakeServices& fakes) { fakes.screenReader->setOn(true); });
}

}  // namespace
