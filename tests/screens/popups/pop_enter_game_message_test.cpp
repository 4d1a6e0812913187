// The turn-entry pop-up in the game: what it shows on the first and later turns, what showing it
// changes, and its way on to the main screen.
#include <gtest/gtest.h>

#include "screens/popups/popup_driver.h"
#include "screens/popups/turn_entry_message.h"
#include "screens/popups/turn_entry_world.h"
#include "state/save_manager.h"

namespace {

using engine::testing::GameDriver;
using namespace turnentry;

// Plays the turn-entry pop-up inside a started game and reads its texts and pictures by their
// scene paths. A test first stores a game, with its turn number and difficulty, then adds
// relations, infections or settings, and only then enters the turn, because the message is
// composed from the stored state at the showing. The last tests leave the pop-up by its button or
// by Escape, or read its screen reader label.
class TurnEntryPopup : public ::testing::Test {
protected:
    // Runs anew for each test, so no stored game carries over. With key names as texts, the
    // expectations do not depend on a translation.
    TurnEntryPopup() { game.start(GameDriver::Texts::KeyNames); }

    Database& db() { return *game.context().db; }
    std::string message() { return game.textOf("popEnterGameMessage/popMessage"); }

    GameDriver game;
};

TEST_F(TurnEntryPopup, FirstTurnShowsTheInstructionsAndMarksTheActiveCountries) {
    storeGame(game.handler(), db(), 1);
    popups::enterTurn(game);
    EXPECT_TRUE(game.shows(ScreenId::popEnterGameMessage));
    EXPECT_EQ(game.textOf("popEnterGameMessage/popTitle"), "MAINPAGE100");
    EXPECT_EQ(message(),
              "game_instructions477\r\nMAINPAGE102\r\nMAINPAGE103\r\ngame_instructions481\r\ngame_instructions482\r\n");
    EXPECT_EQ(game.spriteOf("popEnterGameMessage/menuIcon"), "Sprites/drawable-xxxhdpi/game_difficulty");
    EXPECT_EQ(game.textOf("popEnterGameMessage/ExitIcon/closeButton"), "close");
    // Asserted before the entries are read, since a shorter list would be indexed past its end.
    // Eighteen entries make 17 the last index.
    ASSERT_EQ(game.handler().CheckActivePlayer.size(), 18U);
    EXPECT_EQ(game.handler().CheckActivePlayer[0], 0);
    EXPECT_EQ(game.handler().CheckActivePlayer[17], 1);
    EXPECT_FALSE(game.handler().showingAds);
}

TEST_F(TurnEntryPopup, FirstTurnOfAZombiesGameShowsItsOwnTitleAndPicture) {
    storeGame(game.handler(), db(), 1, Difficulty::Zombies);
    infect(db(), {4});
    popups::enterTurn(game);
    EXPECT_EQ(game.textOf("popEnterGameMessage/popTitle"), "new_update26");
    EXPECT_EQ(game.spriteOf("popEnterGameMessage/menuIcon"), "Sprites/drawable-xxxhdpi/leader_zombies");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(message().rfind("new_update27 ", 0), 0U);
    EXPECT_NE(message().find("new_update29 84 MULTIPL138"), std::string::npos);
}

TEST_F(TurnEntryPopup, LaterTurnShowsTheSummaryAndAsksForAnAdvertWhenDue) {
    storeGame(game.handler(), db(), 5);
    // With one war stored, the summary is expected to show a single 1, at GAMEDETX153, and 0 in
    // its other five lines.
    relate(db(), kPlayer, 2, RelationEntry::AtWar);
    game.handler().showAds = true;
    // Set together with showAds before the turn is entered, because the showing itself asks for
    // the advert.
    game.context().saves->PlayerSettings().buy = 0;
    popups::enterTurn(game);
    EXPECT_EQ(game.textOf("popEnterGameMessage/popTitle"), "MAINPAGE100");
    EXPECT_EQ(message(),
              "united_nations_74\r\nMULTIPL16: 0\r\nGAMEDETX153: 1\r\nunited_nations_70: 0\r\nmultiplayer518: 0\r\n"
              "united_nations_71: 0\r\nunited_nations_72: 0\r\n");
    // The ask reached the advert controller, which had no advert loaded yet.
    EXPECT_TRUE(game.fakes().log->contains("Interstitial ad is not ready yet.(3)"));
}

TEST_F(TurnEntryPopup, TheTurnsStepsRunAtEveryShowingEvenWithoutTheFlag) {
    storeGame(game.handler(), db(), 5, Difficulty::CustomGame, 10);
    game.handler().custom7 = 1;
    game.handler().addSandBoxInformation();
    popups::enterTurn(game);
    const std::string shown = message();
    game.pressButton("popEnterGameMessage/ExitIcon");

    // Spoils what the first showing left behind. Finding kUnlimitedMoney again afterwards proves
    // that the second showing ran the step itself; the map flag is lowered for the same reason.
    setStat(db(), kPlayer, PlayerDataSlot::Money, 3);
    game.handler().updateMapUI = false;
    // The pop-up has to be hidden first, since activating an object that is already active would
    // not count as a showing.
    popups::hideAll(game);
    game.screenObject(ScreenId::popEnterGameMessage).setActive(true);  // no flag
    EXPECT_EQ(db().getPlayerDataID(kPlayer).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Money)],
              kUnlimitedMoney);
    EXPECT_TRUE(game.handler().updateMapUI);
    EXPECT_EQ(message(), shown);
}

TEST_F(TurnEntryPopup, BackAndEscapeStopTheSoundAndOpenTheMainScreen) {
    storeGame(game.handler(), db(), 2);
    for (bool escape : {false, true}) {
        popups::enterTurn(game);
        game.fakes().sound->play("gameenter", false);
        // Counted after the sound starts, so the difference of one belongs to leaving the pop-up.
        const int stops = game.fakes().sound->stops;
        if (escape) {
            game.press(engine::Key::Escape);
        } else {
            EXPECT_TRUE(game.pressButton("popEnterGameMessage/ExitIcon"));
        }
        // The exact list also proves that the pop-up has hidden itself.
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMainScreen}) << escape;
        EXPECT_EQ(game.fakes().sound->stops, stops + 1) << escape;
    }
}

TEST_F(TurnEntryPopup, BackSpeaksBackWithTheScreenReaderOn) {
    storeGame(game.handler(), db(), 2);
    // Switched on before the pop-up opens, so the label is read from a showing that ran with the
    // reader active.
    game.fakes().screenReader->setOn(true);
    popups::enterTurn(game);
    EXPECT_EQ(game.screenReaderLabelOf("popEnterGameMessage/ExitIcon"), "BACK");
}

}  // namespace
