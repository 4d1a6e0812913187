/*
 * Runs the attack drone rule on scripted dice, from a default set of forces that each test adjusts
 * before run(). The checks cover the order and ranges of the draws, the chance and loss cap that
 * follow from the two strengths, the effect of generals and land mass, and the limits on what can
 * be killed.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = SwarmOfAttackDronesOut;

struct Swarm {
    std::int32_t landMass = 50000;
    std::int32_t drones = 10;
    std::int32_t dronesTech = 10;
    std::int32_t antiAir = 10;
    std::int32_t antiAirTech = 5;
    std::int64_t troops = 10000;
    std::int32_t apcs = 20;
    std::int32_t generalX = 0;
    std::int32_t generalY = 0;

    std::vector<std::int64_t> run() const {
        return numbers(WarAttackByUnit::SwarmOfAttackDrones(gameRandom(), landMass, drones, dronesTech, antiAir,
                                                            antiAirTech, troops, apcs, generalX, generalY));
    }
};

class SwarmOfAttackDronesTest : public AttackRuleTest {};

TEST_F(SwarmOfAttackDronesTest, SuccessfulSwarmKillsTroopsAndApcsThenLosesDrones) {
    // The draw of 75 just meets the chance of 75. Troops are drawn up to 2 x 10 x 10 + 1, and the
    // drone draw may pass the cap of 1 by one, so 2 drones are lost.
    dice.queue({75, 150, 11, 2});
    const auto r = Swarm{}.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 201}, {1, 11}, {1, 2}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::chance], 75);
    EXPECT_EQ(r[Out::ratio], 2);
    EXPECT_EQ(r[Out::droneLossCap], 1);
    EXPECT_EQ(r[Out::troopsKilled], 150);
    EXPECT_EQ(r[Out::troopsAfter], 9850);
    EXPECT_EQ(r[Out::apcsKilled], 11);
    EXPECT_EQ(r[Out::apcsAfter], 9);
    EXPECT_EQ(r[Out::dronesLost], 2);
    EXPECT_EQ(r[Out::dronesAfter], 8);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(SwarmOfAttackDronesTest, ChanceAndDroneCapByRatio) {
    struct Case {
        std::int32_t drones, tech, antiAir, antiAirTech;
        std::int64_t chance, ratio, cap;
    };
    // Strength is units times technology, and the ratio is the larger over the smaller in whole
    // numbers: 13x10 against 4x10 gives 3. Neighbouring rows straddle the point where a cap of 1
    // becomes the full drone count: 13 drones cap at 1, 12 drones at 12. If either side has no
    // strength, ratio and cap are 0.
    const Case cases[] = {
        {6, 10, 8, 5, 50, 1, 1},   {5, 10, 8, 5, 50, 1, 5},    {10, 10, 10, 5, 75, 2, 1}, {9, 10, 9, 5, 75, 2, 9},
        {13, 10, 4, 10, 90, 3, 1}, {12, 10, 4, 10, 90, 3, 12}, {5, 10, 10, 5, 40, 1, 1},  {4, 10, 10, 5, 40, 1, 4},
        {4, 10, 16, 5, 30, 2, 1},  {3, 10, 12, 5, 30, 2, 3},   {3, 10, 10, 10, 20, 3, 1}, {2, 10, 10, 10, 20, 5, 2},
        {5, 10, 10, 0, 100, 0, 0}, {0, 10, 10, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drones << "x" << c.tech << " vs " << c.antiAir << "x" << c.antiAirTech);
        dice.queue(101);
        queueOnes();
        Swarm swarm;
        swarm.drones = c.drones;
        swarm.dronesTech = c.tech;
        swarm.antiAir = c.antiAir;
        swarm.antiAirTech = c.antiAirTech;
        const auto r = swarm.run();
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::droneLossCap], c.cap);
        // Ones left unused would otherwise answer the next case's success draw ahead of its 101.
        dice.queued.clear();
    }
}

TEST_F(SwarmOfAttackDronesTest, LandMassReductionStartsOnlyAtTenMillion) {
    // The step lies between 10,000,999 and 10,001,000.
    const std::pair<std::int32_t, std::int64_t> cases[] = {{5000000, 1000}, {10000999, 1000}, {10001000, 99}};
    for (const auto& [landMass, defence] : cases) {
        SCOPED_TRACE(landMass);
        dice.queue(101);
        queueOnes();
        Swarm swarm;
        swarm.landMass = landMass;
        swarm.antiAir = 1000;
        swarm.antiAirTech = 1;
        EXPECT_EQ(swarm.run()[Out::defenceStrength], defence);
        dice.queued.clear();
    }
}

TEST_F(SwarmOfAttackDronesTest, GeneralsRaiseDronesAndAntiAir) {
    const struct {
        std::int32_t generalX, generalY;
        std::int64_t drones, defence;
    } cases[] = {{22, 0, 110, 500}, {21, 0, 103, 500}, {3, 7, 100, 525}, {0, 3, 100, 515}, {0, 13, 100, 525}};
    // On a base of 100, general 22 adds 10 percent and 21 adds 3. On a base of 500, target general
    // 7 or 13 adds 25 and 3 adds 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generalX << "/" << c.generalY);
        dice.queue(101);
        queueOnes();
        Swarm swarm;
        swarm.antiAir = 10;
        swarm.antiAirTech = 50;
        swarm.generalX = c.generalX;
        swarm.generalY = c.generalY;
        const auto r = swarm.run();
        EXPECT_EQ(r[Out::droneStrength], c.drones);
        EXPECT_EQ(r[Out::defenceStrength], c.defence);
        dice.queued.clear();
    }
}

TEST_F(SwarmOfAttackDronesTest, DronesWithoutTheirGeneralPassThroughSinglePrecision) {
    dice.queue(101);
    Swarm swarm;
    // 2^24 + 1 has no single-precision form and rounds to 16,777,216. With general 21 the sum
    // keeps the last unit and adds three whole hundredths.
    swarm.drones = 16777217;
    swarm.dronesTech = 1;
    swarm.antiAir = 0;
    EXPECT_EQ(swarm.run()[Out::droneStrength], 16777216);
    dice.queue(101);
    swarm.generalX = 21;
    EXPECT_EQ(swarm.run()[Out::droneStrength], 16777217 + 167772 * 3);
}

TEST_F(SwarmOfAttackDronesTest, SwarmThatKillsNothingFails) {
    // One soldier and one APC are too few to draw for, so the second draw is the drone loss.
    dice.queue({1, 1});
    Swarm swarm;
    swarm.troops = 1;
    swarm.apcs = 1;
    const auto r = swarm.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 2}}));
    EXPECT_EQ(r[Out::troopsAfter], 1);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(SwarmOfAttackDronesTest, TwoTroopsAreEnoughToBeHit) {
    // The draw of 201 is cut to the 2 troops present.
    dice.queue({1, 201, 1});
    Swarm swarm;
    swarm.troops = 2;
    swarm.apcs = 0;
    const auto r = swarm.run();
    EXPECT_EQ(r[Out::troopsKilled], 2);
    EXPECT_EQ(r[Out::troopsAfter], 0);
    EXPECT_EQ(r[Out::success], 1);
}

}  // namespace
