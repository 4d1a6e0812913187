// The main screen's end check: the outcome from the relation row, the civilians and the zombies'
// cure, and rows that must not be read.
#include "screens/ingame/end_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/codes/difficulty.h"
#include "state/codes/relation_entry.h"
#include "state/zimo_handler.h"

namespace {

using RelationEntry::NoCiviliansLeft;

// Checks how the end of a game is decided, in two layers. decideGameEnd is tested as a plain
// function of the relation row's result, the civilians, the difficulty and the turn;
// runGameEndCheck is then tested on a handler, from which it takes its input and into which it
// writes GameEndStatus and GameEndType. Before the handler's row is used it has to belong to the
// playing country and be long enough; otherwise the civilians alone decide.
TEST(GameEndDecision, FromTheRowTheCiviliansAndTheCure) {
    struct Case {
        const char* what;
        std::array<int, 2> row;  // what Player::CheckGameEnd found
        std::int64_t civilians;
        int difficulty;
        int turns;
        GameEndDecision expected;
    };
    const int normal = Difficulty::Normal, zombies = Difficulty::Zombies;
    // NoCiviliansLeft is used only when the row reports no end of its own, so 1005, annexed by
    // country 5, stays. With zombies the turn sets the status: from 84 on it is 2 even for an
    // annexed country, while before that an end gives 1, so {2, 0} at turn 83 becomes {1, 0}.
    const std::vector<Case> cases{
        {"going on", {0, 0}, 5000, normal, 10, {0, 0, false}},
        {"no civilians, still independent", {0, 0}, 0, normal, 10, {1, NoCiviliansLeft, true}},
        {"annexed by country 5", {1, 1005}, 5000, normal, 10, {1, 1005, true}},
        {"annexed and no civilians keeps the annexation", {1, 1005}, 0, normal, 10, {1, 1005, true}},
        {"every other country taken", {2, 0}, 5000, normal, 10, {2, 0, true}},
        {"zombies, turn 83, every other country taken", {2, 0}, 5000, zombies, 83, {1, 0, true}},
        {"zombies, turn 83, going on", {0, 0}, 5000, zombies, 83, {0, 0, false}},
        {"zombies, turn 84, civilians", {0, 0}, 5000, zombies, 84, {2, 0, true}},
        {"zombies, turn 84, no civilians", {0, 0}, 0, zombies, 84, {2, NoCiviliansLeft, true}},
        {"zombies, turn 90, annexed", {1, 1003}, 5000, zombies, 90, {2, 1003, true}},
        {"zombies, turn 40, no civilians", {0, 0}, 0, zombies, 40, {1, NoCiviliansLeft, true}},
    };
    for (const Case& c : cases) {
        const GameEndDecision d = decideGameEnd(c.row, c.civilians, c.difficulty, c.turns);
        EXPECT_EQ(d.GameEndStatus, c.expected.GameEndStatus) << c.what;
        EXPECT_EQ(d.GameEndType, c.expected.GameEndType) << c.what;
        EXPECT_EQ(d.gameEndChecking, c.expected.gameEndChecking) << c.what;
    }
}

class EndCheck : public ::testing::Test {
protected:
    EndCheck() {
        h.PlayerIDX = 5;
        h.RPlayerIDX = 5;
        h.CiviliansX = 5000;
        h.DifficultyX = Difficulty::Normal;
        h.TurnPassX = 3;
        // Index 5 is the player's own entry; the others hold 9, so reading the wrong index would
        // not give Independent.
        std::vector<int> row(18, 9);
        row[5] = RelationEntry::Independent;
        h.relationsIDX = IntArray(row);
    }
    Zimo_Handler h;
};

TEST_F(EndCheck, WritesTheOutcomeOfTheOwnRow) {
    h.relationsIDX[5] = RelationEntry::ownershipCode(3);
    EXPECT_TRUE(runGameEndCheck(h));
    EXPECT_EQ(h.GameEndStatus, 1);
    EXPECT_EQ(h.GameEndType, 1003);
    // The same handler is checked again, so the outcome of the first run has to be overwritten
    // with zeroes.
    h.relationsIDX[5] = RelationEntry::Independent;
    EXPECT_FALSE(runGameEndCheck(h));
    EXPECT_EQ(h.GameEndStatus, 0);
    EXPECT_EQ(h.GameEndType, 0);
}

// A row left by another screen (another country's, or short) is not read: only the civilians
// decide.
TEST_F(EndCheck, AStaleOrShortRowIsNotRead) {
    struct Case {
        const char* what;
        int rowOf;
        std::vector<int> row;
    };
    std::vector<int> annexed(18, 9);
    // A real annexation code at the player's index: if the row were read, the game would end with
    // 1003.
    annexed[5] = 1003;
    // The short row has six entries, so index 5 exists in it and holds 1003. It is still turned
    // down, which shows that the length of the row counts, not just whether the index is inside
    // it.
    const std::vector<Case> cases{
        {"another country's row", 3, annexed}, {"short row", 5, {9, 9, 9, 9, 9, 1003}}, {"no row", 5, {}}};
    for (const Case& c : cases) {
        h.RPlayerIDX = c.rowOf;
        h.relationsIDX = IntArray(c.row);
        // Restored in each pass, since the previous one ended with no civilians.
        h.CiviliansX = 5000;
        EXPECT_FALSE(playerRelationRowFits(h)) << c.what;
        EXPECT_FALSE(runGameEndCheck(h)) << c.what;
        EXPECT_EQ(h.GameEndStatus, 0) << c.what;
        h.CiviliansX = 0;
        EXPECT_TRUE(runGameEndCheck(h)) << c.what;
        EXPECT_EQ(h.GameEndType, NoCiviliansLeft) << c.what;
    }
}

TEST_F(EndCheck, WithoutAPlayingCountryNothingHasEnded) {
    h.PlayerIDX = 0;
    // Without civilians a playing country would have lost here. With PlayerIDX 0 that rule does
    // not apply, and the old status 1 is cleared.
    h.CiviliansX = 0;
    h.GameEndStatus = 1;
    EXPECT_FALSE(runGameEndCheck(h));
    EXPECT_EQ(h.GameEndStatus, 0);
    EXPECT_EQ(h.GameEndType, 0);
}

}  // namespace
