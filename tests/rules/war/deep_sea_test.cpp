/*
 * Checks the deep-sea raid on ships: squad strength, chance, loss ranges by strength ratio, ships
 * sunk and general bonuses. raid() runs the rule on scripted draws, taken in the order attacker
 * loss, target loss, success, ships sunk. A loss whose cap is 0 takes no draw, which moves the
 * later draws forward in the queue.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = DeepSeaOut;

class DeepSeaTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> raid(std::int64_t troops, std::int32_t tech, std::int64_t troopsY, std::int32_t techY,
                                   std::int32_t shipsY, std::int32_t gx = 0, std::int32_t gy = 0) {
        return numbers(WarAttackByUnit::DeepSea(gameRandom(), troops, tech, troopsY, techY, shipsY, gx, gy));
    }
};

TEST_F(DeepSeaTest, ChanceAndLossRangesByRatio) {
    struct Case {
        std::int32_t tech, techY;
        std::int64_t chance, ratio, attackerMax, targetMax;
    };
    // Both squads count 50 troops, so the technologies set the ratio: the larger strength over the
    // smaller, cut to a whole number, as 150 / 100 gives 1. A side with technology 0 has no
    // strength, which makes the ratio 0.
    const Case cases[] = {{3, 2, 40, 1, 30, 25}, {2, 1, 75, 2, 20, 40}, {3, 1, 100, 3, 5, 50}, {4, 1, 100, 4, 5, 50},
                          {5, 1, 100, 5, 0, 50}, {1, 1, 30, 1, 35, 15}, {1, 2, 10, 2, 45, 7},  {1, 3, 0, 3, 50, 3},
                          {1, 4, 0, 4, 50, 3},   {1, 5, 0, 5, 50, 0},   {1, 0, 100, 0, 0, 0},  {0, 1, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tech << " vs " << c.techY);
        dice.asked.clear();
        queueOnes();
        const auto r = raid(1000, c.tech, 1000, c.techY, 5);
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::attackerMaxLoss], c.attackerMax);
        EXPECT_EQ(r[Out::targetMaxLoss], c.targetMax);
        Ranges asked;
        if (c.attackerMax > 0) asked.push_back({1, static_cast<std::int32_t>(c.attackerMax + 1)});
        if (c.targetMax > 0) asked.push_back({1, static_cast<std::int32_t>(c.targetMax + 1)});
        ASSERT_GE(dice.asked.size(), asked.size());
        // Only the leading ranges are compared, as the success and ship draws come after them.
        EXPECT_EQ(Ranges(dice.asked.begin(), dice.asked.begin() + static_cast<std::ptrdiff_t>(asked.size())), asked);
        dice.queued.clear();
    }
}

TEST_F(DeepSeaTest, SquadNeedsFiftyTroops) {
    dice.queue(1);
    auto r = raid(49, 5, 1000, 1, 5);
    EXPECT_EQ(r[Out::attackStrength], 0);
    EXPECT_EQ(r[Out::chance], 0);
    // A draw the refused raid left unused would otherwise be taken as the next raid's first.
    dice.queued.clear();
    queueOnes();
    r = raid(50, 5, 1000, 1, 5);
    EXPECT_EQ(r[Out::attackStrength], 250);
}

TEST_F(DeepSeaTest, SuccessSinksUpToFourShipsAndFailsWithoutAny) {
    // The loss draws are one above their caps of 30 and 25 and still count in full; the ship draw
    // of 3 is cut to the 2 ships present.
    dice.queue({31, 26, 40, 3});
    auto r = raid(1000, 3, 1000, 2, 2);
    EXPECT_EQ(dice.asked, (Ranges{{1, 31}, {1, 26}, {1, 101}, {1, 4}}));
    EXPECT_EQ(r[Out::troopsLost], 31);
    EXPECT_EQ(r[Out::troopsAfter], 969);
    EXPECT_EQ(r[Out::targetTroopsLost], 26);
    EXPECT_EQ(r[Out::targetTroopsAfter], 974);
    EXPECT_EQ(r[Out::shipsSunk], 2);
    EXPECT_EQ(r[Out::targetShipsAfter], 0);
    EXPECT_EQ(r[Out::success], 1);

    // The success draw of 1 is within the chance of 40, but with no ship to sink the raid fails.
    dice.queue({1, 1, 1, 4});
    r = raid(1000, 3, 1000, 2, 0);
    EXPECT_EQ(r[Out::shipsSunk], 0);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(DeepSeaTest, LossesAreAtMostTheTroopsPresent) {
    // 50 against 150 gives a cap of 50, so the draw can reach 51, one more than the troops
    // present.
    dice.queue({51, 4, 101});
    const auto r = raid(50, 1, 1000, 3, 0);
    EXPECT_EQ(r[Out::troopsLost], 50);
    EXPECT_EQ(r[Out::troopsAfter], 0);
}

TEST_F(DeepSeaTest, GeneralsRaiseEachSquad) {
    struct Case {
        std::int32_t general;
        std::int64_t strength;
    };
    const Case cases[] = {{11, 110}, {18, 110}, {4, 105}, {24, 105}, {7, 103}, {20, 103}, {1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        const auto r = raid(1000, 2, 1000, 2, 0, c.general, c.general);
        EXPECT_EQ(r[Out::attackStrength], c.strength);
        EXPECT_EQ(r[Out::defenceStrength], c.strength);
        dice.queued.clear();
    }
}

}  // namespace
