/*
 * Checks the sea battle rule, where ships, submarines and carriers of two sides are summed into
 * weighted strengths and compared. The weights per unit and technology level are 2, 3 and 15, and
 * the attacker's total is divided by four before the comparison. A test fills a Fleet, queues the
 * dice, then calls run(). Losses are drawn arm by arm, attacker before target, and the chance
 * comes last.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = SeaPowerBattleOut;

// Inputs for one battle, where the names ending in Y belong to the target. Everything defaults to
// zero, so a test sets just the arms it needs and an absent arm adds no strength.
struct Fleet {
    std::int32_t ships = 0, shipsTech = 0, shipsY = 0, shipsTechY = 0;
    std::int32_t subs = 0, subsTech = 0, subsY = 0, subsTechY = 0;
    std::int32_t carriers = 0, carriersTech = 0, carriersY = 0, carriersTechY = 0;
    std::int32_t generalX = 0, generalY = 0;

    std::vector<std::int64_t> run() const {
        // All these arguments are plain integers, so two swapped ones would still compile. Keep
        // the order arm by arm, with the attacker's count and technology before the target's.
        return numbers(WarAttackByUnit::SeaPowerBattle(gameRandom(), ships, shipsTech, shipsY, shipsTechY, subs,
                                                       subsTech, subsY, subsTechY, carriers, carriersTech, carriersY,
                                                       carriersTechY, generalX, generalY));
    }
};

class SeaPowerBattleTest : public AttackRuleTest {};

TEST_F(SeaPowerBattleTest, AttackerFourTimesTheTargetCountsAsEqual) {
    dice.queue({6, 3, 35});
    Fleet fleet;
    fleet.ships = 20;
    fleet.shipsTech = 4;  // 160, a quarter is 40
    fleet.shipsY = 10;
    fleet.shipsTechY = 2;  // 40
    const auto r = fleet.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 6}, {1, 3}, {1, 101}}));
    EXPECT_EQ(r.size(), Out::Count);
    // The strength is reported before the division by four, although the chance is worked from 40
    // against 40.
    EXPECT_EQ(r[Out::shipsStrength], 160);
    EXPECT_EQ(r[Out::targetShipsStrength], 40);
    EXPECT_EQ(r[Out::chance], 35);
    // At equal strength the attacker risks a quarter of its ships, 20 / 4 = 5, and the target a
    // fifth, 10 / 5 = 2. Each draw may go one above its cap.
    EXPECT_EQ(r[Out::shipsCap], 5);
    EXPECT_EQ(r[Out::targetShipsCap], 2);
    EXPECT_EQ(r[Out::shipsLost], 6);
    EXPECT_EQ(r[Out::shipsAfter], 14);
    EXPECT_EQ(r[Out::targetShipsLost], 3);
    EXPECT_EQ(r[Out::targetShipsAfter], 7);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(SeaPowerBattleTest, ChanceAndDivisorsByRatio) {
    struct Case {
        std::int32_t ships, shipsTech, shipsY, shipsTechY;
        std::int64_t chance, shipsCap, targetCap;
    };
    // 1,000 attacking ships of technology 2 count 1,000; each target ship of technology 1 counts 2.
    const Case cases[] = {
        {1000, 2, 500, 1, 35, 250, 100}, {1000, 2, 499, 1, 40, 200, 124}, {1000, 2, 250, 1, 60, 66, 83},
        {1000, 2, 167, 1, 60, 66, 55},   {1000, 2, 166, 1, 70, 20, 83},   {1000, 2, 125, 1, 80, 10, 125},
        {1000, 2, 100, 1, 100, 4, 100},  {1000, 2, 50, 1, 100, 4, 50},    {1000, 2, 45, 1, 100, 0, 45},
        {1000, 2, 1000, 1, 15, 333, 40}, {1000, 2, 1500, 1, 0, 500, 21},  {1000, 2, 2000, 1, 0, 500, 28},
        {1000, 2, 2500, 1, 0, 1000, 10}, {1000, 2, 5000, 1, 0, 1000, 20}, {1000, 2, 5500, 1, 0, 1000, 0},
        {1000, 2, 0, 1, 100, 0, 0},      {1000, 0, 500, 1, 0, 1000, 0},   {1000, 0, 500, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ships << "x" << c.shipsTech << " vs " << c.shipsY << "x" << c.shipsTechY);
        queueOnes();
        Fleet fleet;
        fleet.ships = c.ships;
        fleet.shipsTech = c.shipsTech;
        fleet.shipsY = c.shipsY;
        fleet.shipsTechY = c.shipsTechY;
        const auto r = fleet.run();
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::shipsCap], c.shipsCap);
        EXPECT_EQ(r[Out::targetShipsCap], c.targetCap);
        dice.queued.clear();
    }
}

TEST_F(SeaPowerBattleTest, LossesDrawInArmOrder) {
    queueOnes();
    Fleet fleet;
    fleet.ships = 100;
    fleet.shipsTech = 1;
    fleet.subs = 100;
    fleet.subsTech = 1;
    fleet.carriers = 100;
    fleet.carriersTech = 1;  // 200 + 300 + 1500 = 2000, a quarter 500
    fleet.shipsY = 40;
    fleet.shipsTechY = 1;
    fleet.subsY = 50;
    fleet.subsTechY = 1;
    fleet.carriersY = 30;
    fleet.carriersTechY = 1;  // 80 + 150 + 450 = 680: ratio 1, target stronger
    const auto r = fleet.run();
    EXPECT_EQ(r[Out::chance], 35);
    // Each range is the cap plus one: 100 / 4 + 1 = 26 for every attacking arm, and 40 / 5 + 1 =
    // 9, 50 / 5 + 1 = 11 and 30 / 5 + 1 = 7 for the target.
    EXPECT_EQ(dice.asked, (Ranges{{1, 26}, {1, 9}, {1, 26}, {1, 11}, {1, 26}, {1, 7}, {1, 101}}));
    EXPECT_EQ(r[Out::carriersCap], 25);
    EXPECT_EQ(r[Out::targetCarriersCap], 6);
    EXPECT_EQ(r[Out::carriersAfter], 99);
    EXPECT_EQ(r[Out::targetCarriersAfter], 29);
    EXPECT_EQ(r[Out::submarinesStrength], 300);
    EXPECT_EQ(r[Out::targetSubmarinesStrength], 150);
}

TEST_F(SeaPowerBattleTest, ScaledTotalIsWorkedInSinglePrecision) {
    queueOnes();
    Fleet fleet;
    fleet.ships = 33554438;  // 67,108,876 rounds to 67,108,880 in single precision
    fleet.shipsTech = 1;
    fleet.shipsY = 8388608;
    fleet.shipsTechY = 1;
    fleet.subsY = 1;
    fleet.subsTechY = 1;  // 16,777,219
    const auto r = fleet.run();
    // Exact arithmetic would give 67,108,876 / 4 = 16,777,219, a tie with a chance of 35. The 40
    // also shows that the target's total is not rounded to a float, since that would make it
    // 16,777,220 and tie again.
    EXPECT_EQ(r[Out::chance], 40);  // 16,777,220 against 16,777,219
}

TEST_F(SeaPowerBattleTest, SweepingTheSeaBlockadesTheTarget) {
    // The attacker's cap is 0 at this ratio, so it gets no loss draw. The target's cap of 1 does
    // get one, with range 1 to 2.
    dice.queue({1, 50});
    Fleet fleet;
    fleet.ships = 100;
    fleet.shipsTech = 10;
    fleet.shipsY = 1;
    fleet.shipsTechY = 1;
    auto r = fleet.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 2}, {1, 101}}));
    EXPECT_EQ(r[Out::targetShipsAfter], 0);
    EXPECT_EQ(r[Out::shipsLost], 0);
    EXPECT_EQ(r[Out::blockadeTarget], 1);
    EXPECT_EQ(r[Out::blockadeAttacker], 0);

    dice.queue({1, 101});
    r = fleet.run();
    // An emptied sea is not enough: the target's only ship is lost again, but the failed chance
    // draw of 101 prevents the blockade.
    EXPECT_EQ(r[Out::blockadeTarget], 0);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(SeaPowerBattleTest, GeneralsRaiseEachArm) {
    struct Case {
        std::int32_t general;
        std::int64_t ships, subs;
    };
    // Bases are 10 x 10 x 2 = 200 for ships and 10 x 10 x 3 = 300 for submarines. A general can
    // raise the arms unequally: 15 gives ships 3 percent and submarines 5, while 18 helps just the
    // submarines.
    const Case cases[] = {{12, 220, 330}, {1, 210, 300}, {5, 210, 300}, {15, 206, 315}, {18, 200, 315}, {0, 200, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        Fleet fleet;
        fleet.ships = 10;
        fleet.shipsTech = 10;
        fleet.subs = 10;
        fleet.subsTech = 10;
        fleet.generalX = c.general;
        const auto r = fleet.run();
        EXPECT_EQ(r[Out::shipsStrength], c.ships);
        EXPECT_EQ(r[Out::submarinesStrength], c.subs);
        dice.queued.clear();
    }
}

}  // namespace
