// A stored game kept aside while the player looks at another kind of play: what the file holds
// meanwhile, when the game comes back, and when another game has taken its place.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "sample_documents.h"
#include "state_fixture.h"

namespace {

using GameSetAside = StateFixture;

TEST_F(GameSetAside, TheFileKeepsTheGameAndItComesBackWithItsSettings) {
    saves.game() = sample::playableGame();
    ASSERT_TRUE(saves.Save());
    const std::string stored = toJsonText(saves.game());
    db.setGameAside();
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    ASSERT_EQ(saves.game().tblSandbox.size(), 1u) << "the settings row stays, as an emptying leaves it";
    saves.game().tblSandbox[0]->sandData[1] = 0;  // a setup resets the settings in place
    ASSERT_TRUE(saves.Save());
    EXPECT_EQ(toJsonText(fileDocument().gameState), stored);
    EXPECT_TRUE(db.restoreGameSetAside());
    EXPECT_EQ(toJsonText(saves.game()), stored);
    EXPECT_FALSE(saves.hasGameSetAside());
    EXPECT_FALSE(db.restoreGameSetAside()) << "once";
}

TEST_F(GameSetAside, AGameThatFillsTheTablesTakesItsPlace) {
    struct Case {
        const char* what;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"a new game built", [&] { saves.game() = sample::playableGame(); }},
        {"the seats of a hot-seat game",
         [&] {
             auto seats = std::make_shared<TblHotSeatPlayers>();
             seats->hotSeatID = 1;
             db.addHotSeatPlayersData(seats);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saves.game() = sample::playableGame();
        saves.game().tblCountry.pop_back();  // told apart from the new game by its size
        db.setGameAside();
        c.fill();
        const std::string next = toJsonText(saves.game());
        ASSERT_TRUE(saves.Save());
        EXPECT_FALSE(saves.hasGameSetAside());
        EXPECT_EQ(toJsonText(fileDocument().gameState), next);
        EXPECT_FALSE(db.restoreGameSetAside());
        EXPECT_EQ(toJsonText(saves.game()), next);
    }
}

TEST_F(GameSetAside, NothingIsKeptFromEmptyTablesNorPastAnEmptiedNewGameOrAClearedSave) {
    db.setGameAside();
    EXPECT_FALSE(saves.hasGameSetAside()) << "empty tables";

    saves.game() = sample::playableGame();
    db.setGameAside();
    saves.game() = sample::playableGame();  // another game took its place...
    db.emptyPlayersData();                  // ...and went in turn
    EXPECT_FALSE(saves.hasGameSetAside());
    ASSERT_TRUE(saves.Save());
    EXPECT_TRUE(fileDocument().gameState.tblCountry.empty());

    saves.game() = sample::playableGame();
    db.setGameAside();
    ASSERT_TRUE(saves.ClearSave());
    EXPECT_FALSE(saves.hasGameSetAside());
    EXPECT_TRUE(fileDocument().gameState.tblCountry.empty());
}

}  // namespace
