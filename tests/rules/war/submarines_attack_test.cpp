/*
 * Runs the submarine attack rule on scripted dice and checks both the ranges it asks for and the
 * numbers it returns. A test queues the draws, attack() passes the forces with the last two
 * arguments fixed at 0, and the result is read by output index.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = SubmarinesAttackOut;

class SubmarinesAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> attack(std::int32_t s, std::int32_t st, std::int32_t sy, std::int32_t sty,
                                     std::int32_t shipsY, std::int32_t carriersY) {
        return numbers(WarAttackByUnit::SubmarinesAttack(gameRandom(), s, st, sy, sty, shipsY, carriersY, 0, 0));
    }
};

TEST_F(SubmarinesAttackTest, SecondCarrierDrawDecidesTheCarriersLost) {
    struct Case {
        std::int32_t carriers, first, second;
        std::int64_t lost;
    };
    // The first carrier draw changes nothing: 5 carriers with draws 3 and 2 lose 2. A second draw
    // of 0 costs all 5, and a draw of 3 against 2 carriers is held to the 2 there are.
    const Case cases[] = {{5, 3, 2, 2}, {5, 1, 3, 3}, {5, 2, 0, 5}, {2, 0, 3, 2}, {1, 3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carriers << " carriers, draw " << c.second);
        dice.asked.clear();
        dice.queue({1, c.first, c.second});
        const auto r = attack(10, 10, 0, 0, 7, c.carriers);
        EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {3, 0}, {3, 0}}));
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::carriersLost], c.lost);
        EXPECT_EQ(r[Out::targetCarriersAfter], c.carriers - c.lost);
        EXPECT_EQ(r[Out::doubledSubmarines], 20);
        EXPECT_EQ(r[Out::shipsLost], 0);
        EXPECT_EQ(r[Out::targetShipsAfter], 7);
        EXPECT_EQ(r[Out::shipsValue], 0);
        EXPECT_EQ(r[Out::success], 0);
    }
}

TEST_F(SubmarinesAttackTest, FailureOrNoCarriersMakesNoCarrierDraw) {
    dice.queue(101);
    auto r = attack(10, 10, 0, 0, 7, 5);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::targetCarriersAfter], 5);
    EXPECT_EQ(r[Out::doubledSubmarines], 0);

    dice.asked.clear();
    dice.queue(1);
    r = attack(10, 10, 0, 0, 7, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::carriersLost], 0);
}

TEST_F(SubmarinesAttackTest, SharesTheStealthTableAndLosses) {
    // Each loss draw runs from 1 to its cap plus one: caps 6 and 5 give 1 to 7 and 1 to 6. The 7
    // therefore exceeds the 6 submarines held and takes them all.
    dice.queue({7, 3, 101});
    const auto r = attack(6, 3, 5, 2, 0, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 7}, {1, 6}, {1, 101}}));
    EXPECT_EQ(r[Out::chance], 40);
    EXPECT_EQ(r[Out::attackerCap], 6);
    EXPECT_EQ(r[Out::targetCap], 5);
    EXPECT_EQ(r[Out::submarinesLost], 6);
    EXPECT_EQ(r[Out::submarinesAfter], 0);
    EXPECT_EQ(r[Out::targetSubmarinesLost], 3);
    EXPECT_EQ(r[Out::targetSubmarinesAfter], 2);
}

}  // namespace
