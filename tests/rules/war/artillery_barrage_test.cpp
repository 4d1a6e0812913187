/*
 * Checks the artillery barrage rule by scripting its dice and reading its result texts back as
 * numbers, indexed by the Out names. The two strengths give a ratio, which sets the chance of
 * success and the caps on losses. The draws then run in a fixed order: kills, target artillery,
 * own artillery and last the success draw, where a cap of zero skips its draw. Dice must therefore
 * be queued in that order before each call.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = ArtilleryBarrageOut;

class ArtilleryBarrageTest : public AttackRuleTest {
protected:
    // The attacker's values come without a suffix and the defender's with Y. Both generals default
    // to 0, which adds no bonus.
    std::vector<std::int64_t> barrage(std::int32_t pieces, std::int32_t tech, std::int32_t piecesY, std::int32_t techY,
                                      std::int64_t troopsY, std::int32_t reservesY, std::int32_t gx = 0,
                                      std::int32_t gy = 0) {
        return numbers(
            WarAttackByUnit::ArtilleryBarrage(gameRandom(), pieces, tech, piecesY, techY, troopsY, reservesY, gx, gy));
    }
};

// The comparison is strict: 3000 reserves against 1000 troops still leaves the troops as the pool,
// kind 1, while 5000 switches to the reserves, kind 2. With no troops, ten reserves are enough to
// switch.
TEST_F(ArtilleryBarrageTest, ReservesAreShelledWhenTheyOutnumberThreeTimesTheTroops) {
    struct Case {
        std::int64_t troops;
        std::int32_t reserves;
        std::int64_t kind;
    };
    const Case cases[] = {{1000, 5000, 2}, {1000, 3000, 1}, {0, 10, 2}, {1000, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.troops << "/" << c.reserves);
        queueOnes();
        const auto r = barrage(10, 10, 0, 0, c.troops, c.reserves);
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::poolKind], c.kind);
        // A case may use fewer than the twelve queued ones, so the rest is dropped before the next
        // case.
        dice.queued.clear();
    }
}

TEST_F(ArtilleryBarrageTest, UndefendedTargetLosesAThousandthOfALargePool) {
    // The pool of 5000 gives a cap of 5, and the range asked runs to cap + 1, so a draw of 6 kills
    // one more than the cap. There is no enemy artillery, so the next number already goes to the
    // success draw, where 100 still meets the chance of 100.
    dice.queue({6, 100});
    auto r = barrage(10, 10, 0, 0, 1000, 5000);
    EXPECT_EQ(dice.asked, (Ranges{{1, 6}, {1, 101}}));
    EXPECT_EQ(r[Out::chance], 100);
    EXPECT_EQ(r[Out::killCap], 5);
    EXPECT_EQ(r[Out::killed], 6);
    EXPECT_EQ(r[Out::targetReservesAfter], 4994);
    EXPECT_EQ(r[Out::targetTroopsAfter], 1000);
    EXPECT_EQ(r[Out::success], 1);

    // A small pool is fired on whole, but never beyond four times the attack strength.
    dice.asked.clear();
    dice.queue({401, 1});
    r = barrage(10, 10, 0, 0, 800, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 401}, {1, 101}}));
    EXPECT_EQ(r[Out::killCap], 400);
    EXPECT_EQ(r[Out::killed], 401);
    EXPECT_EQ(r[Out::targetTroopsAfter], 399);

    // The draw of 2 is above the single soldier present, so the loss is held to 1 and the troops
    // cannot go below zero.
    dice.queue({2, 1});
    r = barrage(10, 10, 0, 0, 1, 0);
    EXPECT_EQ(r[Out::killCap], 1);
    EXPECT_EQ(r[Out::killed], 1);
    EXPECT_EQ(r[Out::targetTroopsAfter], 0);
}

TEST_F(ArtilleryBarrageTest, KillCapIsLimitedToFourTimesTheStrength) {
    dice.queue({9, 1});
    const auto r = barrage(2, 1, 0, 0, 500, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 9}, {1, 101}}));
    EXPECT_EQ(r[Out::killCap], 8);
}

TEST_F(ArtilleryBarrageTest, ChanceAndCapsByRatio) {
    struct Case {
        std::int32_t pieces, tech, piecesY, techY;
        std::int64_t pool, chance, ratio, ownCap, targetCap, killCap;
    };
    // Neighbouring rows sit on the two sides of a limit: 8 pieces give a cap of 1, while 7 pieces
    // may all be lost. The ratio is the stronger strength over the weaker, cut to a whole number,
    // as in 31 / 5 = 6, and it is 0 when one side has no strength.
    const Case cases[] = {
        {8, 3, 8, 2, 15, 40, 1, 1, 1, 1},       {7, 3, 7, 2, 14, 40, 1, 7, 7, 14},  {13, 2, 6, 2, 12, 75, 2, 1, 1, 1},
        {12, 2, 5, 2, 11, 75, 2, 12, 5, 11},    {26, 1, 5, 1, 10, 100, 5, 1, 1, 1}, {25, 1, 4, 1, 9, 100, 6, 0, 4, 9},
        {7, 2, 9, 2, 19, 55, 1, 1, 1, 1},       {6, 3, 8, 3, 18, 55, 1, 6, 8, 18},  {6, 1, 16, 1, 31, 20, 2, 1, 1, 1},
        {5, 3, 15, 2, 30, 20, 2, 5, 15, 30},    {5, 1, 31, 1, 301, 0, 6, 1, 1, 1},  {4, 1, 30, 1, 300, 0, 7, 4, 0, 0},
        {10, 10, 0, 0, 300, 100, 0, 0, 0, 300}, {0, 10, 10, 1, 300, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieces << "x" << c.tech << " vs " << c.piecesY << "x" << c.techY);
        queueOnes();
        const auto r = barrage(c.pieces, c.tech, c.piecesY, c.techY, c.pool, 0);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::ownArtilleryLossCap], c.ownCap);
        EXPECT_EQ(r[Out::targetArtilleryLossCap], c.targetCap);
        EXPECT_EQ(r[Out::killCap], c.killCap);
        dice.queued.clear();
    }
}

TEST_F(ArtilleryBarrageTest, DrawsKillThenTargetThenOwnArtillery) {
    // The first three numbers are each one above their caps of 14, 7 and 6, so all three losses
    // are held to what is present.
    dice.queue({15, 8, 7, 41});
    const auto r = barrage(6, 4, 7, 2, 14, 0);  // 24 against 14
    EXPECT_EQ(dice.asked, (Ranges{{1, 15}, {1, 8}, {1, 7}, {1, 101}}));
    EXPECT_EQ(r[Out::killed], 14);
    EXPECT_EQ(r[Out::targetTroopsAfter], 0);
    EXPECT_EQ(r[Out::targetArtilleryLost], 7);
    EXPECT_EQ(r[Out::targetArtilleryAfter], 0);
    EXPECT_EQ(r[Out::ownArtilleryLost], 6);
    EXPECT_EQ(r[Out::artilleryAfter], 0);
    EXPECT_EQ(r[Out::success], 0);  // 41 above the chance of 40; the losses stand
}

TEST_F(ArtilleryBarrageTest, NothingKilledMeansNoSuccess) {
    // A draw of 1 would meet the chance of 100, but an empty pool has no kills, and that alone
    // turns the result into a failure.
    dice.queue(1);
    const auto r = barrage(10, 10, 0, 0, 0, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(ArtilleryBarrageTest, GeneralsAndTheSinglePrecisionPass) {
    struct Case {
        std::int32_t general;
        std::int64_t strength;
    };
    // Generals 2 and 8 add 10 percent, 4, 10, 16 and 22 add 3, and general 3 adds nothing. Both
    // sides get the same general because the rule uses the same bonuses for attack and defence.
    const Case cases[] = {{2, 1100}, {8, 1100}, {4, 1030}, {10, 1030}, {16, 1030}, {22, 1030}, {3, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        const auto r = barrage(100, 10, 100, 10, 0, 0, c.general, c.general);
        EXPECT_EQ(r[Out::attackStrength], c.strength);
        EXPECT_EQ(r[Out::defenceStrength], c.strength);
        dice.queued.clear();
    }
    queueOnes();
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so the pass through single
    // precision rounds it to 16777216.
    EXPECT_EQ(barrage(16777217, 1, 0, 0, 0, 0)[Out::attackStrength], 16777216);
}

}  // namespace
