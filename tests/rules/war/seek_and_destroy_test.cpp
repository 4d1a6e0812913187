/*
 * Checks the helicopter hunt rule: helicopters face anti-air, and those that survive strike ground
 * units. The chance is drawn first, then the helicopter losses, and strike draws follow only if
 * the chance passed and helicopters remain. Tests take a default Hunt, change the fields that
 * matter, queue the dice and then call run(). Success needs something destroyed, not just a passed
 * chance.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = SeekAndDestroyOut;

// The defaults give 10 x 10 = 100 against 10 x 5 = 50, a ratio of 2 with a chance of 75. Several
// tests rely on these numbers without setting them, so changing a default changes their expected
// results.
struct Hunt {
    std::int32_t helicopters = 10;
    std::int32_t tech = 10;
    std::int32_t antiAir = 10;
    std::int32_t antiAirTech = 5;
    std::int32_t landMass = 50000;
    std::int32_t apcs = 20;
    std::int32_t tanks = 5;
    std::int32_t robots = 1;
    std::int32_t artillery = 10;
    std::int32_t generalX = 0;
    std::int32_t generalY = 0;

    std::vector<std::int64_t> run() const {
        return numbers(WarAttackByUnit::SeekAndDestroy(gameRandom(), helicopters, tech, antiAir, antiAirTech, landMass,
                                                       apcs, tanks, robots, artillery, generalX, generalY));
    }
};

class SeekAndDestroyTest : public AttackRuleTest {};

TEST_F(SeekAndDestroyTest, SuccessfulHuntStrikesWithTheHelicoptersLeft) {
    // The chance of 75 is met exactly, 3 helicopters are lost, and the 7 left open strike ranges
    // of 15, 15 and 8.
    dice.queue({75, 3, 15, 15, 8});
    const auto r = Hunt{}.run();  // 100 against 50
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 11}, {1, 15}, {1, 15}, {1, 8}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::chance], 75);
    EXPECT_EQ(r[Out::ratio], 2);
    EXPECT_EQ(r[Out::helicopterLossCap], 10);
    EXPECT_EQ(r[Out::helicoptersLost], 3);
    EXPECT_EQ(r[Out::helicoptersAfter], 7);
    EXPECT_EQ(r[Out::apcsDestroyed], 15);
    EXPECT_EQ(r[Out::apcsAfter], 5);
    // The draw was 15, but only 5 tanks exist, so the loss stops at the number present.
    EXPECT_EQ(r[Out::tanksDestroyed], 5);
    EXPECT_EQ(r[Out::tanksAfter], 0);
    EXPECT_EQ(r[Out::artilleryDestroyed], 8);
    EXPECT_EQ(r[Out::artilleryAfter], 2);
    EXPECT_EQ(r[Out::robotsDestroyed], 0);  // a single robot is not hunted
    EXPECT_EQ(r[Out::robotsAfter], 1);
    EXPECT_EQ(r[Out::antiAirUnits], 10);
    EXPECT_EQ(r[Out::zero10], 0);
    EXPECT_EQ(r[Out::zero11], 0);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(SeekAndDestroyTest, HuntThatLosesEveryHelicopterDestroysNothingAndFails) {
    // The chance passes with a 1, but a loss draw of 11, one above the cap, is limited to the 10
    // helicopters owned. Nobody is left to strike, so no further draws follow.
    dice.queue({1, 11});
    const auto r = Hunt{}.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 11}}));
    EXPECT_EQ(r[Out::helicoptersAfter], 0);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(SeekAndDestroyTest, FailedHuntStillLosesAtMostOneHelicopterMoreThanTheAntiAir) {
    dice.queue({1, 3});
    Hunt hunt;
    hunt.helicopters = 30;
    hunt.tech = 1;
    hunt.antiAir = 2;
    hunt.antiAirTech = 100;
    const auto r = hunt.run();
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 3}}));
    EXPECT_EQ(r[Out::chance], 0);
    // The cap cannot exceed the number of anti-air units, here 2, although 30 helicopters are
    // flying. The draw then reaches 2 + 1 = 3.
    EXPECT_EQ(r[Out::helicopterLossCap], 2);
    EXPECT_EQ(r[Out::helicoptersLost], 3);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(SeekAndDestroyTest, ChanceAndHelicopterCapByRatio) {
    struct Case {
        std::int32_t helicopters, tech, antiAir;
        std::int64_t chance, ratio, cap;
    };
    // Anti-air of technology 1, so its count is its strength.
    const Case cases[] = {{5, 10, 40, 50, 1, 1},   {4, 10, 30, 50, 1, 4},  {13, 10, 50, 75, 2, 1},
                          {12, 10, 50, 75, 2, 12}, {26, 10, 50, 90, 5, 1}, {25, 10, 50, 90, 5, 25},
                          {5, 10, 50, 40, 1, 1},   {4, 10, 50, 40, 1, 4},  {4, 10, 80, 20, 2, 1},
                          {3, 10, 60, 20, 2, 3},   {3, 10, 90, 10, 3, 1},  {2, 10, 60, 10, 3, 2},
                          {10, 1, 40, 0, 4, 10},   {10, 10, 0, 100, 0, 0}, {0, 10, 10, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.helicopters << "x" << c.tech << " vs " << c.antiAir);
        queueOnes();
        Hunt hunt;
        hunt.helicopters = c.helicopters;
        hunt.tech = c.tech;
        hunt.antiAir = c.antiAir;
        hunt.antiAirTech = 1;
        const auto r = hunt.run();
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::helicopterLossCap], c.cap);
        dice.queued.clear();
    }
}

TEST_F(SeekAndDestroyTest, SuccessOnLoneUnitsFails) {
    queueOnes();
    Hunt hunt;
    hunt.antiAir = 0;
    hunt.apcs = 1;
    hunt.tanks = 1;
    hunt.robots = 0;
    hunt.artillery = 1;
    const auto r = hunt.run();
    // A lone unit of a kind is not hunted and gets no draw. With anti-air at 0 there is no loss
    // draw either, leaving the chance alone.
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::chance], 100);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(SeekAndDestroyTest, AntiAirThinsOutOverLargeCountriesWithoutSinglePrecision) {
    const struct {
        std::int32_t landMass, antiAir;
        std::int64_t defence;
    } cases[] = {{101000, 1000, 315}, {100999, 1000, 1000}, {0, 16777217, 16777217}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landMass);
        queueOnes();
        Hunt hunt;
        hunt.landMass = c.landMass;
        hunt.antiAir = c.antiAir;
        hunt.antiAirTech = 1;
        EXPECT_EQ(hunt.run()[Out::defenceStrength], c.defence);
        dice.queued.clear();
    }
}

TEST_F(SeekAndDestroyTest, GeneralsOfHelicoptersAndAntiAir) {
    const struct {
        std::int32_t generalX, generalY;
        std::int64_t helicopters, defence;
    } cases[] = {{1, 7, 110, 525}, {6, 13, 110, 525}, {20, 3, 110, 515}, {13, 14, 103, 515}, {2, 1, 100, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generalX << "/" << c.generalY);
        queueOnes();
        Hunt hunt;
        hunt.antiAirTech = 50;
        hunt.generalX = c.generalX;
        hunt.generalY = c.generalY;
        const auto r = hunt.run();
        EXPECT_EQ(r[Out::helicopterStrength], c.helicopters);
        EXPECT_EQ(r[Out::defenceStrength], c.defence);
        dice.queued.clear();
    }
    queueOnes();
    Hunt hunt;
    hunt.helicopters = 16777217;
    hunt.tech = 1;
    // Unlike the anti-air strength, the helicopter strength does go through single precision,
    // which drops the last unit.
    EXPECT_EQ(hunt.run()[Out::helicopterStrength], 16777216);
}

}  // namespace
