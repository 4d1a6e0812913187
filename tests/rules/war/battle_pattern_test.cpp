/*
 * Checks the small calculations for strength, bonuses, ratios, caps and draws on their own. Their
 * values go from one to the next: strengths form a matchup, a cap limits a loss draw, and a
 * success draw is compared with a chance. The later tests need scripted dice, so they use a
 * fixture that installs them.
 */
#include "rules/war/battle_pattern.h"

#include <gtest/gtest.h>

#include <limits>

#include "rules/war/attack_test_support.h"

namespace {

// A negative count gives 0 and no negative strength. The last product is exactly 2^31, one above
// the largest signed value, and lands on the smallest.
TEST(BattlePattern, StrengthIsZeroWithoutUnitsOrTechnologyAndWrapsIn32Bits) {
    EXPECT_EQ(battle::strength(10, 0), 0);
    EXPECT_EQ(battle::strength(0, 10), 0);
    EXPECT_EQ(battle::strength(-3, 10), 0);
    EXPECT_EQ(battle::strength(100000, 50000), 705032704);  // 5,000,000,000 on 32 bits
    EXPECT_EQ(battle::strength(65536, 32768), std::numeric_limits<std::int32_t>::min());
}

// Multiplying first would give 1999 * 5 / 100 = 99 and so 2098. Dividing first loses the
// remainder, and a strength below 100 gains nothing. A general found in none of the lists gets 0
// percent.
TEST(BattlePattern, GeneralBonusDividesBeforeMultiplying) {
    EXPECT_EQ(battle::addPercent(1999, 5), 2094);  // 1999 + 19 * 5
    EXPECT_EQ(battle::addPercent(99, 10), 99);
    EXPECT_EQ(battle::addPercent64(5000, 10), 5500);
    EXPECT_EQ(battle::generalPercent(14, {{10, {3, 14}}, {5, {23}}}), 10);
    EXPECT_EQ(battle::generalPercent(23, {{10, {3, 14}}, {5, {23}}}), 5);
    EXPECT_EQ(battle::generalPercent(0, {{10, {3, 14}}, {5, {23}}}), 0);
}

TEST(BattlePattern, SinglePrecisionPassKeepsSmallStrengthsAndRoundsHalfToEven) {
    EXPECT_EQ(battle::singlePrecision(16777216), 16777216);
    EXPECT_EQ(battle::singlePrecision(16777217), 16777216);
    // 16777219 lies midway between the floats 16777218 and 16777220, and the tie goes to the one
    // with the even mantissa.
    EXPECT_EQ(battle::singlePrecision(16777219), 16777220);
    EXPECT_EQ(battle::singlePrecision(123456), 123456);
}

// The third argument is the land mass from which the reduction starts. The strength is divided by
// the fourth root of the land mass in thousands: 16000 gives 16, its root is 2, and 1000 becomes
// 500.
TEST(BattlePattern, LandMassReductionUsesTheFourthRootInSinglePrecision) {
    EXPECT_EQ(battle::reduceByLandMass(1000, 100000, 101000), 1000);
    EXPECT_EQ(battle::reduceByLandMass(1000, 101000, 101000), 315);
    EXPECT_EQ(battle::reduceByLandMass(1000, 101999, 101000), 315);  // land mass in whole thousands
    EXPECT_EQ(battle::reduceByLandMass(123457, 101000, 101000), 38943);
    EXPECT_EQ(battle::reduceByLandMass(100000007, 101000, 101000), 31544212);
    EXPECT_EQ(battle::reduceByLandMass(1000, 16000, 16000), 500);
}

TEST(BattlePattern, MatchupNamesTheStrongerSideAndTheWholeRatio) {
    const battle::Matchup equal = battle::matchup(10, 10);
    EXPECT_EQ(equal.side, battle::Side::defenderAtLeast);
    EXPECT_EQ(equal.ratio, 1);
    const battle::Matchup stronger = battle::matchup(29, 10);
    EXPECT_EQ(stronger.side, battle::Side::attackerStronger);
    EXPECT_EQ(stronger.ratio, 2);
    EXPECT_EQ(battle::matchup(5, 0).side, battle::Side::defenderNone);
    EXPECT_EQ(battle::matchup(0, 5).side, battle::Side::attackerNone);
    // With no strength on either side the attacker's zero is tested first, so this is not an
    // undefended target.
    EXPECT_EQ(battle::matchup(0, 0).side, battle::Side::attackerNone);
}

// The limit itself already takes the quotient: 5 is below 6 and stays 5, but 6 becomes 6 / 5 = 1.
TEST(BattlePattern, CapIsTheCountBelowTheLimitElseTheQuotient) {
    EXPECT_EQ(battle::capBelow(5, 6, 5), 5);
    EXPECT_EQ(battle::capBelow(6, 6, 5), 1);
    EXPECT_EQ(battle::capBelow(0, 6, 5), 0);
}

class BattleDraws : public AttackRuleTest {};

// The arguments are the cap, then the number present. A cap of 6 asks for 1 to 7, and the draw of
// 7 is cut to the 5 present.
TEST_F(BattleDraws, LossDrawsOneToCapPlusOneAtMostThePresent) {
    dice.queue({7, 3});
    const battle::Loss all = battle::drawLoss(gameRandom(), 6, 5);
    EXPECT_EQ(all.draw, 7);
    EXPECT_EQ(all.lost, 5);
    const battle::Loss some = battle::drawLoss(gameRandom(), 6, 5);
    EXPECT_EQ(some.lost, 3);
    EXPECT_EQ(dice.asked, (Ranges{{1, 7}, {1, 7}}));
}

TEST_F(BattleDraws, SuccessDrawRunsToOneHundredAndOne) {
    dice.queue(101);
    EXPECT_EQ(battle::successDraw(gameRandom()), 101);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
}

// The bound is clamped to the largest 32-bit value; plain truncation would turn it into 705032704.
TEST_F(BattleDraws, DrawBoundsBeyond32BitsAreBroughtIntoRange) {
    dice.queue(1);
    battle::drawUpTo(gameRandom(), 5000000000LL);
    EXPECT_EQ(dice.asked, (Ranges{{1, std::numeric_limits<std::int32_t>::max()}}));
}

}  // namespace
