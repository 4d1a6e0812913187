// The single-player hub and its continue question as a player meets them: the entries the store
// allows, a new game with or without a stored one, the backup copy, and Back to the start.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "start_driver.h"
#include "state/database.h"
#include "state/sample_documents.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameDriver;
using startscreens::startReturning;
using Shown = std::vector<ScreenId>;

constexpr const char* kHub = "showGameStartSinglePlayerScreen";

// Has the signature of openHub's edit, so tests pass its address directly; it runs on the document
// before the save is written.
void storedGame(SaveData& document) { document.gameState = sample::playableGame(); }

// A hot-seat game is an ordinary stored game plus at least one seat record. Building on storedGame
// makes the seat the only difference between the two cases.
void storedHotSeatGame(SaveData& document) {
    storedGame(document);
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    document.gameState.tblHotSeatPlayers.push_back(seats);
}

// The hub on a save prepared by `edit`, reached from the start screen.
void openHub(GameDriver& game, const std::function<void(SaveData&)>& edit = nullptr) {
    // The save has to be complete before the game starts, since the scene reads it then; hence the
    // edit is handed over here and not applied afterwards. With a login of 4 the first showing
    // counts 5.
    startReturning(game, 4, edit);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadStartSinglePlayerScreen"));
    ASSERT_TRUE(game.shows(ScreenId::showGameStartSinglePlayerScreen));
}

// Takes a name relative to the hub, unlike pressButton and textOf, which the tests give the full
// path.
bool visible(GameDriver& game, const char* name) { return game.isVisible(std::string(kHub) + "/" + name); }

TEST(SinglePlayerHub, ShowsItsTexts) {
    GameDriver game;
    openHub(game);
    // The game is started with key names as texts, so these are keys, not translated words, and
    // the test does not depend on a language.
    EXPECT_EQ(game.textOf("showGameStartSinglePlayerScreen/startgameTxt"), "start_game");
    EXPECT_EQ(game.textOf("showGameStartSinglePlayerScreen/continueGameTxt"), "CHOOSECOUNTY5");
    EXPECT_EQ(game.textOf("showGameStartSinglePlayerScreen/gameScoreTxt"), "GAMEDETX450");
    EXPECT_EQ(game.textOf("showGameStartSinglePlayerScreen/load_playing_txt"), "MULTIPL160");
    EXPECT_EQ(game.textOf("showGameStartSinglePlayerScreen/goBack_txt"), "BACK");
    EXPECT_TRUE(visible(game, "exitGameGo"));
}

TEST(SinglePlayerHub, HidesWhatTheStoreDoesNotHold) {
    struct Case {
        const char* what;
        std::function<void(SaveData&)> edit;
        bool continuePlaying, loadPlaying, score;
    };
    // The hot-seat case holds a full game too, so it is the seat that hides continue_playing. The
    // last case fills only the backup, which must not count as a game to continue.
    const Case cases[] = {
        {"nothing stored", nullptr, false, false, false},
        {"a game", &storedGame, true, false, false},
        {"a hot-seat game", &storedHotSeatGame, false, false, false},
        {"a backup and high scores",
         [](SaveData& d) {
             d.backupGameState = sample::playableGame();
             d.tblHighScore.push_back(std::make_shared<TblHighScore>(1, 5, 100, 2, 2, 30, 900));
         },
         false, true, true},
    };
    for (const Case& c : cases) {
        // A new game for each case, because the store is prepared before the start and a running
        // game would keep the previous one.
        GameDriver game;
        openHub(game, c.edit);
        EXPECT_EQ(visible(game, "continue_playing"), c.continuePlaying) << c.what;
        EXPECT_EQ(visible(game, "load_playing"), c.loadPlaying) << c.what;
        EXPECT_EQ(visible(game, "score"), c.score) << c.what;
    }
}

TEST(SinglePlayerHub, ANewGameWithNothingStoredGoesToTheSetup) {
    GameDriver game;
    openHub(game);
    // Set to values other than 0 after the hub is open, so the zeros below can only come from
    // entering the setup.
    game.handler().gameScenario = 100;
    game.handler().customScenarioSet = 2;
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewSinglePlayer});
    EXPECT_EQ(game.handler().gameScenario, 0);
    EXPECT_EQ(game.handler().customScenarioSet, 0);
    EXPECT_EQ(game.handler().selectScreenForCountryID, 1);
}

TEST(SinglePlayerHub, ContinueEntersTheStoredGame) {
    GameDriver game;
    openHub(game, &storedGame);
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/continue_playing"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
    // The sample's country table has 18 records and verifyPlayingGame gives 17 for it; an emptied
    // game gives 0. So 17 shows that the whole stored game is still in memory.
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 17);
}

// A stored game, even a hot-seat one, makes the new game ask first; Yes enters it unchanged.
TEST(SinglePlayerHub, ANewGameOverAStoredOneAsksAndYesEntersIt) {
    // The hot-seat round matters most: the hub hides continue_playing for such a game, yet the
    // question still appears, and Yes is then the way into it.
    for (auto edit : {&storedGame, &storedHotSeatGame}) {
        GameDriver game;
        openHub(game, edit);
        ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer"));
        // ASSERT, since the texts and the button below belong to the question and mean nothing if
        // the setup opened instead.
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popSinglePlayerContinue});
        EXPECT_EQ(game.textOf("popSinglePlayerContinue/popTitle"), "MULTIPL1");
        EXPECT_EQ(game.textOf("popSinglePlayerContinue/popMessage"), "hot_seat_game1");
        EXPECT_EQ(game.textOf("popSinglePlayerContinue/answerNo"), "hot_seat_game2");
        EXPECT_EQ(game.textOf("popSinglePlayerContinue/answerYes"), "CHOOSECOUNTY5");
        ASSERT_TRUE(game.pressButton("popSinglePlayerContinue/clickYes"));
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
        EXPECT_EQ(game.context().db->verifyPlayingGame(), 17);
    }
}

// No empties the stored game in memory only (that it keeps the scenario, which the setup's first
// showing then clears, is the entry's own test).
TEST(SinglePlayerHub, NoStartsTheSetupOverTheStoredGame) {
    GameDriver game;
    openHub(game, &storedGame);
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer"));
    ASSERT_TRUE(game.pressButton("popSinglePlayerContinue/clickNo"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewSinglePlayer});
    // 0 instead of 17: the tables in memory were emptied on the way to the setup.
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0);
    EXPECT_EQ(game.handler().typeOfGamePlaying, 1);
}

TEST(SinglePlayerHub, TheQuestionsBackAndCloseLeadToTheStart) {
    for (bool closeIcon : {false, true}) {
        GameDriver game;
        openHub(game, &storedGame);
        ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/loadGameStartNewSinglePlayer"));
        // A sound is started and the stops counted before leaving, so the two ways out can be told
        // apart by whether the count moves.
        game.fakes().sound->play("waitsound1", true);
        const int stops = game.fakes().sound->stops;
        if (closeIcon)
            ASSERT_TRUE(game.pressButton("popSinglePlayerContinue/ExitIcon"));
        else
            game.press(engine::Key::Escape);
        // Both ways go to the start screen, not back to the hub from which the question was
        // opened.
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
        // The close icon leaves the sound playing; Back stops it.
        if (closeIcon)
            EXPECT_EQ(game.fakes().sound->stops, stops);
        else
            EXPECT_GT(game.fakes().sound->stops, stops);
    }
}

TEST(SinglePlayerHub, BackLeadsToTheStart) {
    GameDriver game;
    openHub(game);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
    // One Escape, one screen: the start screen has not counted it.
    EXPECT_EQ(game.handler().countBackClicks, 0);
    // Escape has left the hub, so it is entered again to try the exit icon, which must lead to the
    // same place.
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadStartSinglePlayerScreen"));
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
}

TEST(SinglePlayerHub, ExitAsksToLeaveAndScoreShowsTheTable) {
    GameDriver game;
    openHub(game,
            [](SaveData& d) { d.tblHighScore.push_back(std::make_shared<TblHighScore>(1, 5, 100, 2, 2, 30, 900)); });
    // The hub hides this button without a high score, hence the record added to the save above.
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/score"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameHighScore});
    // The first game has moved on to the score table, so leaving is tried in a second one. Its
    // store is empty, which shows that the exit question needs no stored game.
    GameDriver other;
    openHub(other);
    ASSERT_TRUE(other.pressButton("showGameStartSinglePlayerScreen/ExitGame"));
    EXPECT_EQ(other.shownScreens(), Shown{ScreenId::popExitGame});
}

// The backup copy becomes the game, with the sandbox settings of its record after a restart.
TEST(SinglePlayerHub, LoadingTheBackupEntersIt) {
    GameDriver game;
    openHub(game, [](SaveData& d) {
        d.backupGameState = sample::playableGame();
        // The first sandbox value is restored as custom1. The sample holds 2 there, so 4 proves
        // that the setting came from this backup and not from an unchanged sample.
        d.backupGameState.tblSandbox[0]->sandData[0] = 4;
    });
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/load_playing"));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
    // The save's own game was left empty, so a result of 17 can only come from the backup.
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 17);
    EXPECT_EQ(game.handler().custom1, 4);
    EXPECT_TRUE(game.handler().loadActivated);
}

// Back at the start after an online game, that game's tables are emptied, so single player
// offers no continuation of it.
TEST(SinglePlayerHub, ReturningAfterAnOnlineGameEmptiesItsTables) {
    GameDriver game;
    startReturning(game, 4, &storedGame);
    // Makes sure a game is loaded at first; without this the 0 expected later would prove nothing.
    EXPECT_GT(game.context().db->verifyPlayingGame(), 0);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadStartSinglePlayerScreen"));
    EXPECT_TRUE(game.isVisible("showGameStartSinglePlayerScreen/continue_playing"));
    // Stands in for having played online: only the kind is changed, and the tables stay those of
    // the stored game. It is set after the hub has opened, so the return to the start is the step
    // that sees it.
    game.handler().typeOfGamePlaying = 3;
    ASSERT_TRUE(game.pressButton("showGameStartSinglePlayerScreen/loadGameStartScreen"));
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0);
    // The hub was shown with the button visible before, so this second showing also proves that it
    // asks the store again each time it opens.
    ASSERT_TRUE(game.pressButton("showGameStartScreen/loadStartSinglePlayerScreen"));
    EXPECT_FALSE(game.isVisible("showGameStartSinglePlayerScreen/continue_playing"));
}

}  // namespace
