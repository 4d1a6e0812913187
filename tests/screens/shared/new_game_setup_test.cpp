// The new single-player setup's operations: getting ready, the recommended budget, the start
// button's checks and the start of a game.
#include <gtest/gtest.h>

#include <vector>

#include "screens/shared/new_game_setup.h"
#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/server_requests.h"
#include "state/state_fixture.h"

namespace {

using NewGameSetup = StateFixture;
using Outcome = SetupCheck::Outcome;

// Share i goes through the i-th member pointer of budgetShareFields(), so the order of that table
// decides which handler field a position in a BudgetSplit means. Position 0 is custom2, as the
// test that sets custom2 to 40 and reads back {40, 0, 0, 0, 0} shows.
void setShares(Zimo_Handler& h, const BudgetSplit& shares) {
    for (std::size_t i = 0; i < kBudgetShares; ++i) h.*budgetShareFields()[i] = shares[i];
}

// Reads back through the same table as setShares, so the two stay in step if the order of the
// fields changes.
BudgetSplit sharesOf(const Zimo_Handler& h) {
    BudgetSplit shares{};
    for (std::size_t i = 0; i < kBudgetShares; ++i) shares[i] = h.*budgetShareFields()[i];
    return shares;
}

// The checks run difficulty, then country, then the custom game's own settings, and the first one
// that fails gives the answer. The row with both choices at 0 pins this order: it must answer
// ChooseDifficulty, not ChooseCountry.
TEST_F(NewGameSetup, ChecksInOrder) {
    struct Case {
        const char* what;
        int difficulty;
        int country;
        int aggressiveness;
        BudgetSplit shares;
        SetupCheck expected;
    };
    // Adds up to 100 (30 + 20 + 20 + 15 + 15) with no share at 0. Both parts matter: {40, 20, 20,
    // 15, 15} is refused for its sum of 110, and {50, 50, 0, 0, 0} is refused although it also
    // makes 100.
    const BudgetSplit whole{30, 20, 20, 15, 15};
    const std::vector<Case> cases{
        {"no difficulty", 0, countries::Syria, 0, {}, {Outcome::Refused, ErrorMessageCode::ChooseDifficulty}},
        {"difficulty above zombies",
         9,
         countries::Syria,
         0,
         {},
         {Outcome::Refused, ErrorMessageCode::ChooseDifficulty}},
        {"difficulty before country", 0, 0, 0, {}, {Outcome::Refused, ErrorMessageCode::ChooseDifficulty}},
        {"no country", Difficulty::Normal, 0, 0, {}, {Outcome::Refused, ErrorMessageCode::ChooseCountry}},
        {"normal game", Difficulty::Normal, countries::Syria, 0, {}, {Outcome::Accepted, 0}},
        {"zombies", Difficulty::Zombies, countries::Cyprus, 0, {}, {Outcome::Accepted, 0}},
        {"other difficulties ignore the settings",
         Difficulty::Hard,
         countries::Egypt,
         0,
         {50, 50, 50, 50, 50},
         {Outcome::Accepted, 0}},
        {"custom without aggressiveness",
         Difficulty::CustomGame,
         countries::Syria,
         0,
         whole,
         {Outcome::Refused, ErrorMessageCode::ChooseDifficulty}},
        {"custom with aggressiveness 8",
         Difficulty::CustomGame,
         countries::Syria,
         8,
         whole,
         {Outcome::Refused, ErrorMessageCode::ChooseDifficulty}},
        {"custom with aggressiveness 7 passes to the budget",
         Difficulty::CustomGame,
         countries::Syria,
         7,
         whole,
         {Outcome::Accepted, 0}},
        {"custom whole budget", Difficulty::CustomGame, countries::Syria, 3, whole, {Outcome::Accepted, 0}},
        {"custom without budget",
         Difficulty::CustomGame,
         countries::Syria,
         3,
         {},
         {Outcome::Refused, ErrorMessageCode::BudgetNotWhole}},
        {"custom budget of 110",
         Difficulty::CustomGame,
         countries::Syria,
         3,
         {40, 20, 20, 15, 15},
         {Outcome::Refused, ErrorMessageCode::BudgetNotWhole}},
        {"custom share of 0 in a whole budget",
         Difficulty::CustomGame,
         countries::Syria,
         3,
         {50, 50, 0, 0, 0},
         {Outcome::Refused, ErrorMessageCode::BudgetNotWhole}},
        {"negative difficulty stays", -1, countries::Syria, 0, {}, {Outcome::Ignored, 0}},
        {"country above the map stays", Difficulty::Normal, 18, 0, {}, {Outcome::Ignored, 0}},
        {"negative country stays", Difficulty::Normal, -3, 0, {}, {Outcome::Ignored, 0}},
    };
    for (const Case& c : cases) {
        // A new handler for each row keeps one row's settings from reaching the next; the
        // fixture's own handler plays no part here.
        Zimo_Handler h;
        h.selectedDifficultyDone = c.difficulty;
        h.selectedCountryDone = c.country;
        // custom1 holds the aggressiveness. In a custom game 0 and 8 are refused with the same
        // code as a missing difficulty, while 7 is still accepted.
        h.custom1 = c.aggressiveness;
        setShares(h, c.shares);
        // Compares the outcome and the code together, so an out-of-range choice must be Ignored
        // with code 0 and may not pass as a refusal.
        EXPECT_EQ(checkSinglePlayerSetup(h), c.expected) << c.what;
    }
}

TEST_F(NewGameSetup, RecommendedSplitsAddUpToTheWholeBudget) {
    for (int level = Aggressiveness::Easy; level <= Aggressiveness::Warlike; ++level) {
        const auto split = recommendedBudget(level);
        // Stops the test on a level without a split, because the loop below dereferences the
        // result.
        ASSERT_TRUE(split) << level;
        int sum = 0;
        for (int share : *split) sum += share;
        EXPECT_EQ(sum, kWholeBudget) << level;
    }
    EXPECT_FALSE(recommendedBudget(0));
    // 7 passes the start button's check but has no recommended split, so the two ranges differ at
    // their upper end and must not be merged.
    EXPECT_FALSE(recommendedBudget(7));
}

TEST_F(NewGameSetup, AggressivenessThreeFillsItsSplitAndStoresIt) {
    // Adds the settings row before the split is filled, so that there is a stored row at index 0
    // to compare with afterwards.
    handler.addSandBoxInformation();
    handler.custom1 = 3;
    EXPECT_TRUE(fillRecommendedBudget(handler));
    EXPECT_EQ(sharesOf(handler), (BudgetSplit{30, 20, 20, 15, 15}));
    // The stored list starts with the aggressiveness and the five shares follow it, so share i
    // sits at index i + 1: the first share, 30, is at 1 and the last, 15, at 5.
    const auto& stored = saves.game().tblSandbox.at(0)->sandData;
    EXPECT_EQ(stored[0], 3);
    EXPECT_EQ(stored[1], 30);
    EXPECT_EQ(stored[5], 15);
    EXPECT_EQ(fileDocument().gameState.tblSandbox.at(0)->sandData[1], 30);  // written at once
}

TEST_F(NewGameSetup, NoSplitWithoutAggressivenessOrOnceAShareIsChosen) {
    handler.addSandBoxInformation();
    // No aggressiveness has been chosen yet. Together with the 7 below, this shows that a failed
    // fill leaves the five shares at 0 instead of writing part of a split.
    EXPECT_FALSE(fillRecommendedBudget(handler));
    handler.custom1 = 7;  // no split of its own
    EXPECT_FALSE(fillRecommendedBudget(handler));
    EXPECT_EQ(sharesOf(handler), BudgetSplit{});
    handler.custom1 = 3;
    // One share that is not 0 is enough to block the fill, even with a level that has a split. The
    // player's 40 stays and the other shares remain 0, although the sum is far from 100.
    handler.custom2 = 40;
    EXPECT_FALSE(fillRecommendedBudget(handler));
    EXPECT_EQ(sharesOf(handler), (BudgetSplit{40, 0, 0, 0, 0}));
}

TEST_F(NewGameSetup, ShowingAddsTheSettingsRowOnceAndLoadsIt) {
    // Set before the first showing, when no row exists, so the 25 can reach the new row only from
    // the handler.
    handler.custom4 = 25;
    prepareSinglePlayerSetup(handler, db);
    EXPECT_EQ(handler.typeOfGamePlaying, 1);
    EXPECT_EQ(handler.selectScreenForCountryID, 1);
    ASSERT_EQ(db.checkForSandbox(), 1);
    EXPECT_EQ(handler.custom4, 25);  // the new row holds the handler's settings

    // The second showing finds the row and loads it over the handler, so the 5 is lost and 25
    // returns. The first showing could not prove the loading, since the row and the handler agreed
    // then.
    handler.custom4 = 5;  // changed without being stored
    prepareSinglePlayerSetup(handler, db);
    EXPECT_EQ(db.checkForSandbox(), 1);
    EXPECT_EQ(handler.custom4, 25);
}

TEST_F(NewGameSetup, FirstShowingClearsTheChoicesButNotTheStoredRow) {
    handler.selectedCountryDone = countries::Syria;
    handler.selectedDifficultyDone = Difficulty::CustomGame;
    handler.gameScenario = 100;
    handler.custom1 = 2;
    handler.custom15 = 9;
    // Stored before the clearing, so the row keeps the aggressiveness of 2 that the last lines
    // load again.
    handler.addSandBoxInformation();
    clearSetupChoices(handler);
    EXPECT_EQ(handler.selectedCountryDone, 0);
    EXPECT_EQ(handler.selectedDifficultyDone, 0);
    EXPECT_EQ(handler.gameScenario, 0);
    EXPECT_EQ(handler.custom1, 0);
    EXPECT_EQ(handler.custom15, 0);
    // Loading after the clearing tells the two places apart: clearSetupChoices resets the
    // handler's fields but must not write those zeros to the stored row.
    handler.getSandboxInformation();
    EXPECT_EQ(handler.custom1, 2);
}

TEST_F(NewGameSetup, CustomRowsAndWorldStatisticsShowOnlyWhenTheyApply) {
    // Starts at 0, so the state before a difficulty is chosen is covered too and must hide the
    // custom rows.
    for (int difficulty = 0; difficulty <= Difficulty::Zombies; ++difficulty) {
        handler.selectedDifficultyDone = difficulty;
        EXPECT_EQ(showsCustomGameRows(handler), difficulty == Difficulty::CustomGame) << difficulty;
    }
    // The two calls pin the limit from both sides: 7999 is still too small and 8000 itself is
    // enough.
    EXPECT_FALSE(showsWorldStatistics(7999));
    EXPECT_TRUE(showsWorldStatistics(8000));
}

TEST_F(NewGameSetup, StartingEmptiesTheGameAndForgetsACancelledOnlineGame) {
    RecordingServerRequests server;
    handler.server = &server;
    // Stores a country so that verifyPlayingGame() answers 1 first; without it the 0 after the
    // start would prove nothing.
    auto stored = std::make_shared<TblCountry>();
    stored->PlayerID = countries::Syria;
    db.addPlayerData(stored);
    ASSERT_EQ(db.verifyPlayingGame(), 1);
    // Every step and status begins away from its cleared value, so a field the start forgets to
    // reset shows up below.
    handler.createGameStep1 = handler.createGameStep2 = handler.createGameStep3 = handler.createGameStep4 = true;
    handler.checkGameStatus = 2;
    handler.createGameStatus = 1;
    handler.getGameDataStatus = 1;
    handler.selectedCountryDone = countries::Syria;
    handler.selectedDifficultyDone = Difficulty::Normal;

    startSinglePlayerGame(handler, db);
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    EXPECT_FALSE(handler.createGameStep1 || handler.createGameStep2 || handler.createGameStep3 ||
                 handler.createGameStep4);
    EXPECT_EQ(handler.checkGameStatus, 0);
    EXPECT_EQ(handler.createGameStatus, 0);
    EXPECT_EQ(handler.getGameDataStatus, 0);
    // Compares the whole list of requests, so the start must ask the server to drop its pending
    // replies exactly once and ask for nothing else.
    EXPECT_EQ(server.asked, std::vector<std::string>{"dropPendingReplies"});
    EXPECT_EQ(handler.selectedCountryDone, countries::Syria);  // the builder reads the choices
    EXPECT_EQ(handler.selectedDifficultyDone, Difficulty::Normal);
}

// Without a server there is nobody to ask to drop replies, but the local steps must still be
// cleared, so the reset may not depend on a server being there.
TEST_F(NewGameSetup, StartingWithoutAServerStillClearsTheSteps) {
    handler.createGameStep2 = true;
    startSinglePlayerGame(handler, db);
    EXPECT_FALSE(handler.createGameStep2);
}

}  // namespace
