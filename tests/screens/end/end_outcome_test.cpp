// The end screen's work on the game without a scene: the row an ended game records, once, and the
// zombies mode's survival.
#include "screens/end/end_outcome.h"

#include <gtest/gtest.h>

#include "state/codes/difficulty.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "state/zimo_handler.h"

namespace {

// Used as the game's end status and, for some kinds of game, also as the value written to the
// score column.
constexpr int kLost = 1, kWon = 2;

// Starts from a won game with Egypt on normal difficulty, 70 turns and 3,000 points; each test
// changes just what it is about.
class EndOutcome : public StateFixture {
protected:
    EndOutcome() {
        handler.PlayerIDX = countries::Egypt;
        handler.DifficultyX = Difficulty::Normal;
        handler.TurnPassX = 70;
        handler.ScoreX = 3'000;
        handler.GameEndStatus = kWon;
    }
};

TEST_F(EndOutcome, AResultIsWrittenToTheFileOnceHoweverOftenItIsRecorded) {
    struct Case {
        const char* what;
        int difficulty, scenario, status;
        TblHighScore written;
    };
    // A plain game stores its 3,000 points. Zombies, impossible and scenario games store the end
    // status there instead, 1 for lost and 2 for won. Scenario 24 also replaces the 900 in the
    // third column with 7,000,024, which is 7,000,000 plus its number.
    const Case cases[] = {
        {"plain", Difficulty::Normal, 0, kWon, {1, countries::Egypt, 900, 3, Difficulty::Normal, 70, 3'000}},
        {"zombies", Difficulty::Zombies, 0, kLost, {1, countries::Egypt, 900, 3, Difficulty::Zombies, 70, kLost}},
        {"impossible",
         Difficulty::Impossible,
         0,
         kWon,
         {1, countries::Egypt, 900, 3, Difficulty::Impossible, 70, kWon}},
        {"scenario 24",
         Difficulty::Normal,
         24,
         kWon,
         {1, countries::Egypt, 7'000'024, 3, Difficulty::Normal, 70, kWon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the table makes the next row number 1 again, as each expected row has it.
        db.emptyHighScoreTable();
        handler.DifficultyX = c.difficulty;
        handler.gameScenario = c.scenario;
        handler.GameEndStatus = c.status;
        // The figures give the countries owned first and the land second, while the stored row has
        // the land (900) before the countries (3).
        EXPECT_TRUE(recordHighScore(handler, {3, 900}));
        EXPECT_FALSE(recordHighScore(handler, {3, 900})) << "found as written";
        const SaveData file = fileDocument();
        ASSERT_EQ(file.tblHighScore.size(), 1u);
        EXPECT_EQ(*file.tblHighScore.front(), c.written);
    }
}

// One turn more is enough to make it a different result. The list begins with the newest row, so
// number 2 is at the front.
TEST_F(EndOutcome, AnotherResultOfTheSameCountryIsRecordedBeside) {
    EXPECT_TRUE(recordHighScore(handler, {3, 900}));
    handler.TurnPassX = 71;
    EXPECT_TRUE(recordHighScore(handler, {3, 900}));
    ASSERT_EQ(db.countHighScore(), 2);
    EXPECT_EQ(db.getHighScores().front()->HSID, 2);
}

// It takes both conditions to keep the result out: with custom7 at 1 a game with 15 countries
// still gives a row, and with custom7 at 0 so does one with all 16.
TEST_F(EndOutcome, UnlimitedMoneyWithAllSixteenCountriesIsNotRecorded) {
    handler.custom7 = 1;
    EXPECT_FALSE(highScoreRowFor(handler, {16, 5'000}).has_value());
    EXPECT_FALSE(recordHighScore(handler, {16, 5'000}));
    EXPECT_EQ(db.countHighScore(), 0);
    EXPECT_TRUE(highScoreRowFor(handler, {15, 5'000}).has_value());
    handler.custom7 = 0;
    EXPECT_TRUE(highScoreRowFor(handler, {16, 5'000}).has_value());
}

// Each refused call misses one condition: 83 is one short of 84, no civilians are left, or the
// game was lost. Passing 84 does not make up for either of the others.
TEST_F(EndOutcome, TheZombiesModeIsSurvivedFromTheCureWithCiviliansLeft) {
    EXPECT_FALSE(zombiesSurvived(kWon, 83, 1));
    EXPECT_TRUE(zombiesSurvived(kWon, 84, 1));
    EXPECT_FALSE(zombiesSurvived(kWon, 90, 0));
    EXPECT_FALSE(zombiesSurvived(kLost, 90, 1));
}

// Neither a lost game (1) nor one that has not ended (0) gets any countries or land counted, so a
// bare handler without a started game is enough here.
TEST(EndFigures, OnlyAWonGameCountsItsConquests) {
    Zimo_Handler h;
    EXPECT_EQ(conquestFigures(h, kLost, countries::Egypt).owned, 0);
    EXPECT_EQ(conquestFigures(h, kLost, countries::Egypt).land, 0);
    EXPECT_EQ(conquestFigures(h, 0, countries::Egypt).owned, 0);
}

}  // namespace
