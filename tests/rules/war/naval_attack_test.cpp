/*
 * Checks the naval attack rule by scripting the dice, calling the rule once and comparing the
 * returned row of numbers with worked results. A test queues its draws first, because the rule
 * takes them in a fixed order: troops killed, enemy ships lost, then the chance. The attack()
 * helper flattens the result so that the Out names can index it, and dice.asked shows which ranges
 * were requested.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = NavalAttackOut;

class NavalAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> attack(std::int32_t ships, std::int32_t tech, std::int32_t shipsY, std::int32_t techY,
                                     std::int64_t troopsY, std::int32_t gx = 0, std::int32_t gy = 0) {
        return numbers(WarAttackByUnit::NavalAttack(gameRandom(), ships, tech, shipsY, techY, troopsY, gx, gy));
    }
};

TEST_F(NavalAttackTest, TwiceAsStrongFleetShellsAtMostAThousandTroops) {
    // Strengths are 10 x 2 = 20 against 10 x 1 = 10, so the ratio is 2 and the chance 75. A draw
    // equal to the chance still succeeds.
    dice.queue({1000, 3, 75});
    const auto r = attack(10, 2, 10, 1, 10000);
    EXPECT_EQ(dice.asked, (Ranges{{1, 1000}, {1, 3}, {1, 101}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::ratio], 2);
    EXPECT_EQ(r[Out::chance], 75);
    EXPECT_EQ(r[Out::enemyShipLossCap], 2);
    EXPECT_EQ(r[Out::ownShipLossCap], 1);
    EXPECT_EQ(r[Out::troopKillCap], 1000);  // 10,000 / 5 limited to 50 x 20
    EXPECT_EQ(r[Out::troopsKilled], 1000);
    EXPECT_EQ(r[Out::troopsAfter], 9000);
    // The draw runs to the cap plus one, so a cap of 2 can cost 3 ships.
    EXPECT_EQ(r[Out::enemyShipsLost], 3);
    EXPECT_EQ(r[Out::targetShipsAfter], 7);
    EXPECT_EQ(r[Out::ownShipsLost], 1);  // a cap of 1 without a draw
    EXPECT_EQ(r[Out::ownShipDraw], 0);
    EXPECT_EQ(r[Out::shipsAfter], 9);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(NavalAttackTest, TargetWithoutShipsLosesUpToAQuarterOfItsTroops) {
    dice.queue({50, 100});
    auto r = attack(10, 2, 0, 0, 200);
    EXPECT_EQ(dice.asked, (Ranges{{1, 50}, {1, 101}}));
    EXPECT_EQ(r[Out::chance], 100);
    // Without enemy ships the share is a quarter: 200 / 4 = 50. For 10,000 troops it would be
    // 2,500, which the 50 x 20 limit below cuts to 1,000.
    EXPECT_EQ(r[Out::troopKillCap], 50);
    EXPECT_EQ(r[Out::troopsKilled], 50);
    EXPECT_EQ(r[Out::ownShipsLost], 0);
    EXPECT_EQ(r[Out::enemyShipsLost], 0);
    EXPECT_EQ(r[Out::success], 1);

    dice.queue({1, 1});
    r = attack(10, 2, 0, 0, 10000);
    EXPECT_EQ(r[Out::troopKillCap], 1000);
}

TEST_F(NavalAttackTest, ChanceAndCapsByRatio) {
    struct Case {
        std::int32_t ships, tech, shipsY, techY;
        std::int64_t troops, chance, ratio, ownCap, enemyCap, troopCap;
    };
    // Neighbouring rows sit on either side of a threshold: 5 ships give a cap of 1, while 4 ships
    // give the whole 4. The ratio is stronger over weaker in whole numbers, so 5 against 11 and 16
    // against 8 both read 2, and only the chance tells who leads.
    const Case cases[] = {
        {5, 3, 5, 2, 7, 40, 1, 1, 1, 1},     {4, 3, 4, 2, 6, 40, 1, 4, 4, 6},    {8, 2, 4, 2, 6, 75, 2, 1, 4, 1},
        {7, 2, 5, 1, 5, 75, 2, 7, 1, 5},     {16, 3, 4, 4, 5, 100, 3, 1, 1, 1},  {15, 3, 3, 5, 4, 100, 3, 0, 3, 4},
        {4, 2, 6, 2, 10, 55, 1, 1, 1, 1},    {3, 2, 5, 2, 9, 55, 1, 3, 5, 9},    {5, 1, 11, 1, 16, 20, 2, 1, 1, 1},
        {4, 1, 10, 1, 15, 20, 2, 4, 0, 15},  {3, 1, 10, 1, 1000, 0, 3, 3, 0, 0}, {10, 1, 0, 1, 5, 100, 0, 0, 0, 1},
        {10, 0, 10, 1, 1000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ships << "x" << c.tech << " vs " << c.shipsY << "x" << c.techY);
        queueOnes();
        const auto r = attack(c.ships, c.tech, c.shipsY, c.techY, c.troops);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::ownShipLossCap], c.ownCap);
        EXPECT_EQ(r[Out::enemyShipLossCap], c.enemyCap);
        EXPECT_EQ(r[Out::troopKillCap], c.troopCap);
        dice.queued.clear();
    }
}

TEST_F(NavalAttackTest, NoTroopKilledMeansNoSuccess) {
    dice.queue(1);
    const auto r = attack(10, 2, 0, 0, 0);
    // With no troops there is no troop draw, and passing the chance is not enough for success.
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(NavalAttackTest, AdmiralsAndTheSinglePrecisionPass) {
    struct Case {
        std::int32_t general;
        std::int64_t strength;
    };
    // 16,777,217 ships of technology 1: the pass applies without a general and with 5 or 15.
    const Case cases[] = {{0, 16777216}, {1, 17616077}, {12, 17616077}, {5, 18454936}, {15, 18454936}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        // A float cannot hold 16,777,217 and gives 16,777,216. Generals 1 and 12 add 5 percent to
        // the exact count: 17,616,077.85 is cut to 17,616,077.
        const auto r = attack(16777217, 1, 0, 0, 0, c.general, 0);
        EXPECT_EQ(r[Out::attackStrength], c.strength);
        dice.queued.clear();
    }
    queueOnes();
    const auto r = attack(10, 10, 10, 10, 0, 0, 5);
    EXPECT_EQ(r[Out::defenceStrength], 110);
}

}  // namespace
