// The starting relations: fixed pairs, pairs with a band of their own, and the difficulty band.
#include <gtest/gtest.h>

#include "build_fixture.h"
#include "world/relations.h"
#include "world/start_new_game_relations_build.h"

namespace {

// Checks the level, 1 to 10, at which each two countries start, by building whole games with
// scripted draws and by calling single pair functions. The difficulty picks a band that is kept in
// static fields of StartNewGame, and many pairs draw from it. The fixture tells those pairs apart
// by the ranges asked of the script, since two bands can give the same level. Settings have to be
// in the handler before build() runs.
TEST(DifficultyBand, ByDifficultyAndAggressiveness) {
    struct Case {
        int difficulty, aggressiveness, min, max;
    };
    // Aggressiveness counts at difficulty 7: 7/1 gives 7 to 8 and 7/6 gives 2 to 3, while 2/1
    // stays at the 4 to 6 of 2/0. Aggressiveness 0 at difficulty 7 shares the band of 2.
    for (const Case& c :
         {Case{1, 0, 5, 7}, Case{2, 0, 4, 6}, Case{3, 0, 3, 5}, Case{4, 0, 3, 4}, Case{5, 0, 2, 3}, Case{6, 0, 4, 6},
          Case{7, 1, 7, 8}, Case{7, 2, 6, 7}, Case{7, 0, 6, 7}, Case{7, 3, 4, 6}, Case{7, 4, 4, 5}, Case{7, 5, 3, 4},
          Case{7, 6, 2, 3}, Case{8, 1, 5, 7}, Case{0, 0, 5, 7}, Case{2, 1, 4, 6}}) {
        StartNewGame::setDifficultyBand(c.difficulty, c.aggressiveness);
        EXPECT_EQ(StartNewGame::difficultySelectedMin, c.min) << c.difficulty << "/" << c.aggressiveness;
        EXPECT_EQ(StartNewGame::difficultySelectedMax, c.max) << c.difficulty << "/" << c.aggressiveness;
    }
}

class StartingRelationsTest : public BuildFixture {
protected:
    // The pairs whose level follows the difficulty: those whose draw asked for the band.
    int bandDraws(int min, int max) {
        int n = 0;
        for (const auto& r : script->asked) n += r == RangeScript::Range{min, max} ? 1 : 0;
        return n;
    }
    void buildWith(int difficulty, int aggressiveness = 0) {
        newGame();
        // Without this a second build in the same test would also count the draws of the first.
        script->asked.clear();
        handler.selectedDifficultyDone = difficulty;
        if (aggressiveness > 0) {
            // The stored row is replaced, and custom1 is set before the new row is made from the
            // settings.
            db.deleteSandbox();
            handler.custom1 = aggressiveness;
            db.addSandBoxData(handler.sandboxRowFromSettings());
        }
        build();
    }
    std::multiset<int> levels() {
        std::multiset<int> all;
        // Starting at c + 1 takes each pair once and leaves out a country's own 100: 17 * 16 / 2 =
        // 136 levels.
        for (int c = 1; c <= 17; ++c)
            for (int k = c + 1; k <= 17; ++k) all.insert(level(c, k));
        return all;
    }
};

TEST_F(StartingRelationsTest, FixedPairsAndOwnBands) {
    buildWith(2);
    EXPECT_EQ(level(1, 14), 7);
    EXPECT_EQ(level(14, 1), 7);
    EXPECT_EQ(level(10, 1), 9);  // its own band 9 to 10, lowest draw
    EXPECT_EQ(level(15, 1), level(1, 15));
    // 68 + 43 + 25 = 136, so a pair is drawn once and its level serves both directions.
    EXPECT_EQ(bandDraws(4, 6), 68);
    // 25 fixed pairs, 43 drawn from their own bands.
    EXPECT_EQ(static_cast<int>(script->asked.size()), 68 + 43);
    for (int c = 0; c <= 17; ++c) EXPECT_EQ(level(0, c), 0);
    EXPECT_EQ(StartNewGameRelationsBuild::EgyptRelationsQatar, 7);
    EXPECT_EQ(StartNewGameRelationsBuild::keptLevel(17, 17), 100);
}

TEST_F(StartingRelationsTest, TheHighestDrawsReachAnAlliance) {
    script->lowestFirst = false;
    buildWith(2);
    EXPECT_EQ(level(1, 10), 10);
    EXPECT_EQ(level(3, 2), 10);
    EXPECT_EQ(level(1, 5), 9);  // 6 to 9
}

TEST_F(StartingRelationsTest, EachBuildDrawsFromItsOwnDifficultyBand) {
    buildWith(5);
    EXPECT_EQ(bandDraws(2, 3), 68);
    EXPECT_EQ(levels().count(2), 68u);  // lowest draws: every difficulty pair at 2
    buildWith(1);
    EXPECT_EQ(bandDraws(5, 7), 68);
    EXPECT_EQ(bandDraws(2, 3), 0);
    EXPECT_EQ(levels().count(5), 68u);
}

TEST_F(StartingRelationsTest, TheCustomGameFollowsTheAggressiveness) {
    buildWith(7, 1);
    EXPECT_EQ(bandDraws(7, 8), 68);
    buildWith(7, 2);
    EXPECT_EQ(bandDraws(6, 7), 68);
}

TEST(RelationPairs, FixedAndBandedPairsDrawOnlyTheirOwnBand) {
    engine::testing::ScopedGameRandom scope;
    auto& dice = scope.source();
    EXPECT_EQ(Relations::EgyptRelationsQatar(gameRandom()), 7);
    dice.queue(10);
    EXPECT_EQ(Relations::CyprusRelationsIsrael(gameRandom()), 10);
    EXPECT_EQ(dice.asked.back(), (engine::testing::ScriptedRandom::Range{8, 10}));
    dice.queue(3);
    // The upper bound is passed before the lower: 3, 2 asks for 2 to 3.
    EXPECT_EQ(Relations::EgyptRelationsIsrael(gameRandom(), 3, 2), 3);
    EXPECT_EQ(dice.asked.back(), (engine::testing::ScriptedRandom::Range{2, 3}));
}

}  // namespace
