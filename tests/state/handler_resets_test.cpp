// The resets before a new game, and the handler as the scene's one instance.
#include <gtest/gtest.h>

#include "state/new_game_resets.h"
#include "state_fixture.h"
#include "support/test_driver.h"

namespace {

class ResetsTest : public StateFixture {
protected:
    GameStateData& game() { return saves.game(); }
    void setSettings() {
        // The list yields pointers to members. A value of 3 in each makes sure that a zero found
        // later comes from the reset and not from the starting state.
        for (auto setting : Zimo_Handler::customSettings()) handler.*setting = 3;
    }
};

TEST_F(ResetsTest, CustomResetLeavesExactlyOneZeroRowWhateverWasStored) {
    // The counts cover no stored row, a single one and a duplicate, and each must end as one row.
    for (int rows : {0, 1, 2}) {
        // Rows left from the previous pass would otherwise add to this pass's count.
        db.deleteSandbox();
        setSettings();
        for (int n = 0; n < rows; ++n) handler.addSandBoxInformation();
        Functions::resetCustomParameters(handler);
        // This has to stop the test on a wrong count, since at(0) below needs a row to exist.
        ASSERT_EQ(db.checkForSandbox(), 1) << rows;
        const IntArray& stored = game().tblSandbox.at(0)->sandData;
        for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(stored[i], 0) << rows;
        // The reset clears the handler's own settings as well as the stored row.
        EXPECT_EQ(handler.custom9, 0);
    }
}

TEST_F(ResetsTest, MultiplayerResetZeroesTheModeAndSeatFields) {
    handler.selectedDifficultyDone = 7;
    handler.hotSeatID = 1;
    handler.playersJoined = 2;
    handler.AIPlayersSelect = 15;
    handler.playersPlaying = 2;
    handler.playerTurn = 2;
    handler.gameTurnNumber = 9;
    handler.gameTurnTime = 60;
    handler.typeOfGamePlaying = 2;
    // The three accessors return references, so the chained assignment writes all of them. Seats
    // count from 1 to 8, and each gets its own non-zero number, so a seat the reset skipped would
    // show.
    for (int seat = 1; seat <= 8; ++seat)
        handler.countrySelect(seat) = handler.playerStatus(seat) = handler.playerScoreOfSeat(seat) = seat;
    Functions::resetMultiplayerData(handler);
    for (int v : {handler.selectedDifficultyDone, handler.hotSeatID, handler.playersJoined, handler.AIPlayersSelect,
                  handler.playersPlaying, handler.playerTurn, handler.gameTurnNumber, handler.gameTurnTime})
        EXPECT_EQ(v, 0);
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_EQ(handler.countrySelect(seat), 0);
        EXPECT_EQ(handler.playerStatus(seat), 0);
        EXPECT_EQ(handler.playerScoreOfSeat(seat), 0);
    }
    EXPECT_EQ(handler.typeOfGamePlaying, 2);  // not a seat field
}

TEST(HandlerInstance, TheFirstHandlerInTheSceneIsTheInstanceASecondOnlyWarns) {
    engine::testing::TestDriver driver;
    Zimo_Handler* first = nullptr;
    Zimo_Handler* second = nullptr;
    // The order of creation matters: the handler added first becomes the instance, and the second
    // leaves it in place.
    driver.loadScene([&](engine::Scene& scene) {
        first = &scene.root().createChild("Zimo_Handler").addComponent<Zimo_Handler>();
        second = &scene.root().createChild("Other").addComponent<Zimo_Handler>();
    });
    EXPECT_EQ(Zimo_Handler::sceneHandler(), first);
    EXPECT_NE(Zimo_Handler::sceneHandler(), second);
    // The warning carries the name of the object that holds the second handler, not the name of
    // the class.
    EXPECT_TRUE(driver.logContains("Warning: multiple Other in scene!"));
    EXPECT_TRUE(first->isFontLTR);
    EXPECT_EQ(Zimo_Handler::TAG_WORLDSDATA, "worldsData");
}

// Constructing a handler does not register it; that takes a scene. The null check must also hold
// when the scene test ran earlier in the same process, so no instance may outlive its scene.
TEST(HandlerInstance, APlainlyConstructedHandlerIsNotTheInstance) {
    Zimo_Handler handler;
    EXPECT_EQ(Zimo_Handler::sceneHandler(), nullptr);
    EXPECT_EQ(handler.quantityTechnologyBuy, 0);
    EXPECT_TRUE(handler.PlayerDataX.absent());
}

}  // namespace
