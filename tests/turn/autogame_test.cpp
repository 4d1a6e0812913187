// The computer playing every country: a seed replays the whole game, and a long run keeps the
// world's invariants after every turn.
#include "turn/autogame/auto_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/database.h"
#include "state/player_data_slots.h"
#include "state/zimo_handler.h"
#include "support/fakes/temp_folder.h"
#include "turn/autogame/world_invariants.h"
#include "world/borders.h"

namespace {

// Plays the given number of turns in a fresh temporary folder and returns one summary line per
// turn with the state hash last. Comparing two results therefore compares the course of the game
// as well as its end. A failed turn is recorded but doesn't end the loop.
std::vector<std::string> play(std::uint32_t seed, int turns, int difficulty = 2) {
    engine::testing::TempFolder folder;
    AutoGame game(AutoGameSettings{seed, difficulty, 0, 1}, folder.path());
    std::vector<std::string> lines;
    for (int t = 0; t < turns; ++t) {
        EXPECT_TRUE(game.passTurn()) << "turn " << t + 1;
        lines.push_back(game.summaryLine());
    }
    lines.push_back(game.stateHash());
    return lines;
}

TEST(AutoGameTest, TheSameSeedReplaysTheSameGame) {
    const auto first = play(20261227, 12);
    const auto second = play(20261227, 12);
    EXPECT_EQ(first, second);
    // The last entry is the hash, not a summary line. The next check guards against a hash that
    // ignores the game: another seed must give another one.
    EXPECT_EQ(first.back().size(), 64u);
    EXPECT_NE(play(7, 12).back(), first.back());
}

TEST(AutoGameTest, EveryDifficultyPlaysAFewTurns) {
    for (int difficulty = 1; difficulty <= 8; ++difficulty) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        engine::testing::TempFolder folder;
        // The difficulty also serves as the seed, so the eight games differ in both.
        AutoGame game(AutoGameSettings{static_cast<std::uint32_t>(difficulty), difficulty, 0, 1}, folder.path());
        for (int t = 0; t < 6; ++t) {
            ASSERT_TRUE(game.passTurn()) << "turn " << t + 1;
            ASSERT_EQ(worldInvariantFault(game.db()), "") << "after turn " << t + 1;
        }
    }
}

TEST(AutoGameTest, TheInvariantsCatchABrokenWorld) {
    engine::testing::TempFolder folder;
    AutoGame game(AutoGameSettings{3, 2, 0, 1}, folder.path());
    ASSERT_EQ(worldInvariantFault(game.db()), "");
    Database& db = game.db();
    // Returns a reference into the stored row, so assigning through it changes the world that the
    // invariant check reads.
    auto money = [&db]() -> std::int64_t& {
        return db.getPlayerDataID(4).at(0)->PlayerData[static_cast<std::size_t>(PlayerDataSlot::Money)];
    };
    auto entry = [&db](int c, int k) -> int& {
        return db.getRelationsDataID(c).at(0)->RelationsCountryData[static_cast<std::size_t>(k)];
    };
    money() = -1;
    EXPECT_NE(worldInvariantFault(db), "");
    money() = 2147483648;
    EXPECT_NE(worldInvariantFault(db), "");
    // The edge of the range: 2^31 - 1 is accepted, while 2^31 above is a fault. Ending on a valid
    // value also leaves the world sound for the cases below.
    money() = 2147483647;
    EXPECT_EQ(worldInvariantFault(db), "");
    // 1000 plus an owner marks an annexed country, so 1000 and 1018 lie just outside the owners 1
    // to 17. Each value is put back afterwards, so that the next one is judged alone.
    for (int bad : {0, 11, 99, 1000, 1018, 10004}) {
        const int kept = entry(5, 6);
        entry(5, 6) = bad;
        EXPECT_NE(worldInvariantFault(db), "") << bad;
        entry(5, 6) = kept;
    }
    // Countries start at 1, so a value in row 0 is a fault even when it would be valid elsewhere.
    entry(0, 3) = 5;
    EXPECT_NE(worldInvariantFault(db), "");
}

// The 6 is the length of " wars ". A summary without that word gives -1, which can't pass for zero
// wars.
int warsIn(const std::string& summary) {
    const auto at = summary.find(" wars ");
    return at == std::string::npos ? -1 : std::stoi(summary.substr(at + 6));
}

TEST(AutoGameTest, TheSummaryCountsWarsOnlyBetweenCountriesStillInTheGame) {
    constexpr int kSyria = 5, kTurkey = 6, kJordan = 7, kIraq = 8;
    engine::testing::TempFolder folder;
    AutoGame game(AutoGameSettings{3, 2, 0, 1}, folder.path());
    Database& db = game.db();
    auto entry = [&db](int c, int k) -> int& {
        return db.getRelationsDataID(c).at(0)->RelationsCountryData[static_cast<std::size_t>(k)];
    };
    for (int c = 1; c <= 17; ++c)
        for (int k = 1; k <= 17; ++k) entry(c, k) = c == k ? 100 : 5;
    ASSERT_EQ(warsIn(game.summaryLine()), 0);
    // The war stands in both countries' rows but must count once.
    entry(kJordan, kIraq) = entry(kIraq, kJordan) = 1;
    EXPECT_EQ(warsIn(game.summaryLine()), 1);

    // Turkey annexes Syria; Syria's own row still holds the wars it had.
    for (int c = 1; c <= 17; ++c) entry(c, kSyria) = 1000 + kTurkey;
    for (int k = kTurkey; k <= 17; ++k) entry(kSyria, k) = 1;
    EXPECT_EQ(warsIn(game.summaryLine()), 1);
    // A country lost another way is out of the game as well.
    entry(kSyria, kSyria) = 10002;
    EXPECT_EQ(warsIn(game.summaryLine()), 1);
    // Only Syria's own entry changes here; the other rows still call it annexed. Its row holds
    // wars with countries 6 to 17, so 12 are added to the one between Jordan and Iraq and the
    // summary shows 13.
    entry(kSyria, kSyria) = 100;
    EXPECT_EQ(warsIn(game.summaryLine()), 1 + (17 - kTurkey + 1));
}

// As after the economy news page: another repair finds nothing left to change.
TEST(AutoGameTest, EveryTurnEndsWithTheBorderRepairDone) {
    engine::testing::TempFolder folder;
    AutoGame game(AutoGameSettings{1, 2, 0, 1}, folder.path());
    // Copies the cells out with toVector, so the snapshot can't change along with the live rows.
    auto borderRows = [&game] {
        std::vector<std::vector<int>> rows;
        for (int c = 1; c <= 17; ++c) rows.push_back(game.db().getBorderDataByPlayerID(c).at(0)->BorderData.toVector());
        return rows;
    };
    for (int t = 0; t < 30; ++t) {
        ASSERT_TRUE(game.passTurn());
        ASSERT_FALSE(game.handler().activateBordersFix) << "turn " << t + 1;
        const auto afterTurn = borderRows();
        // The turn leaves the flag down, so it is raised by hand before the repair is called
        // again.
        game.handler().activateBordersFix = true;
        Borders::activateBordersFix(game.handler());
        ASSERT_EQ(borderRows(), afterTurn) << "turn " << t + 1;
    }
}

TEST(AutoGameSoakTest, TheWorldStaysSoundTurnAfterTurn) {
    for (std::uint32_t seed : {1u, 99u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::testing::TempFolder folder;
        AutoGame game(AutoGameSettings{seed, 2, 0, 1}, folder.path());
        for (int t = 0; t < 150; ++t) {
            ASSERT_TRUE(game.passTurn()) << "turn " << t + 1 << " stopped at " << game.lastProgress();
            // Every completed turn must end on the same progress value; a turn that stops early
            // shows where in the message above.
            ASSERT_EQ(game.lastProgress(), 1460);
            ASSERT_EQ(worldInvariantFault(game.db()), "") << "after turn " << t + 1 << ": " << game.summaryLine();
        }
    }
}

}  // namespace
