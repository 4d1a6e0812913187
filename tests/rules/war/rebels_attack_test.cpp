/*
 * Checks the fight between an army and rebels with scripted dice, from the forces engaged to the
 * civilians who change sides. Draws come in the order rebel technology, troop loss percent, rebel
 * loss percent, chance and finally the movement of people. Success sends rebels back to the
 * civilians, and failure turns civilians into rebels, so the same last draw feeds opposite flows
 * with different ranges.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = RebelsAttackOut;

class RebelsAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> fight(std::int64_t troops, std::int32_t tech, std::int64_t rebels, std::int64_t civilians,
                                    std::int32_t general = 0) {
        return numbers(WarAttackByUnit::RebelsAttack(gameRandom(), troops, tech, rebels, civilians, general, 0));
    }
};

TEST_F(RebelsAttackTest, ArmyFiveTimesStrongerSendsTheRebelsHome) {
    // The loss draws are percentages of the 20,000 engaged on each side, not of the full forces: 3
    // percent is 600 troops and 51 percent is 10,200 rebels. Both draws are one above their
    // maximum, which the ranges allow.
    dice.queue({4, 3, 51, 100, 2500001});
    const auto r = fight(50000, 5, 30000, 1000000);
    EXPECT_EQ(dice.asked, (Ranges{{1, 16}, {1, 3}, {1, 51}, {1, 101}, {1, 2500001}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::troopsEngaged], 20000);
    EXPECT_EQ(r[Out::rebelsEngaged], 20000);
    EXPECT_EQ(r[Out::techDraw], 4);
    EXPECT_EQ(r[Out::rebelsTech], 1);
    EXPECT_EQ(r[Out::troopsStrength], 100000);
    EXPECT_EQ(r[Out::rebelsStrength], 20000);
    EXPECT_EQ(r[Out::ratio], 5);
    EXPECT_EQ(r[Out::chance], 100);
    EXPECT_EQ(r[Out::troopsLossPercentMax], 2);
    EXPECT_EQ(r[Out::rebelsLossPercentMax], 50);
    EXPECT_EQ(r[Out::troopsLost], 600);
    EXPECT_EQ(r[Out::rebelsLost], 10200);
    EXPECT_EQ(r[Out::troopsAfter], 49400);
    // 30,000 - 10,200 = 19,800 rebels remain, so the draw of 2,500,001 is limited to that number.
    EXPECT_EQ(r[Out::rebelsGoneHome], 19800);  // at most the rebels left after the fight
    EXPECT_EQ(r[Out::rebelsAfter], 0);
    EXPECT_EQ(r[Out::civiliansAfter], 1019800);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(RebelsAttackTest, FailureMovesAtMostTheCiviliansToTheRebels) {
    // The army is five times stronger and its chance is 100, yet a draw of 101 still fails because
    // the range runs to 101.
    dice.queue({1, 1, 1, 101, 100001});
    auto r = fight(1000, 5, 1000, 50000);
    EXPECT_EQ(dice.asked.back(), (Range{1, 100001}));
    EXPECT_EQ(r[Out::success], 0);
    // The draw of 100,001 is limited by the 50,000 civilians present. With 5,000,000 civilians, as
    // below, the whole draw joins.
    EXPECT_EQ(r[Out::civiliansJoined], 50000);
    EXPECT_EQ(r[Out::civiliansAfter], 0);
    EXPECT_EQ(r[Out::rebelsAfter], 1000 - r[Out::rebelsLost] + 50000);

    dice.queue({1, 1, 1, 101, 100001});
    r = fight(1000, 5, 1000, 5000000);
    EXPECT_EQ(r[Out::civiliansJoined], 100001);
}

TEST_F(RebelsAttackTest, RebelsTechnologyLagsTheArmy) {
    struct Case {
        std::int32_t tech, draw;
        std::int64_t rebelsTech;
    };
    // An army at 15 faces rebels of technology 1 whatever the subtraction would give (15 - 1 =
    // 14). Above that the draw is subtracted: 20 - 4 = 16 and 18 - 16 = 2.
    const Case cases[] = {{15, 1, 1}, {20, 4, 16}, {17, 16, 1}, {18, 16, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tech << " - " << c.draw);
        dice.queue(c.draw);
        queueOnes();
        EXPECT_EQ(fight(1000, c.tech, 1000, 0)[Out::rebelsTech], c.rebelsTech);
        dice.queued.clear();
    }
}

TEST_F(RebelsAttackTest, ChanceAndLossPercentsByRatio) {
    struct Case {
        std::int64_t troops, rebels, chance, ratio, p, q;
    };
    // Technology 5 against rebels of technology 1: the army's strength is five times its troops.
    const Case cases[] = {{1000, 4000, 55, 1, 30, 25}, {1000, 2500, 85, 2, 20, 40}, {1000, 1666, 100, 3, 5, 50},
                          {1000, 1250, 100, 4, 5, 50}, {1000, 1000, 100, 5, 2, 50}, {1000, 5000, 45, 1, 35, 15},
                          {1000, 10000, 15, 2, 45, 7}, {1000, 15000, 0, 3, 50, 5},  {1000, 20000, 0, 4, 50, 5},
                          {100, 30000, 0, 40, 50, 2},  {1000, 0, 100, 0, 0, 0},     {0, 1000, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.troops << " vs " << c.rebels);
        queueOnes();
        const auto r = fight(c.troops, 5, c.rebels, 1000);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::troopsLossPercentMax], c.p);
        EXPECT_EQ(r[Out::rebelsLossPercentMax], c.q);
        dice.queued.clear();
    }
}

TEST_F(RebelsAttackTest, NoRebelsToFightMeansNoLossDraws) {
    dice.queue({1, 1, 1});
    const auto r = fight(1000, 5, 0, 1000);
    // The technology and movement draws are still made without rebels. Skipping them as well would
    // shift later values in a scripted sequence.
    EXPECT_EQ(dice.asked, (Ranges{{1, 16}, {1, 101}, {1, 2500001}}));
    EXPECT_EQ(r[Out::troopsLost], 0);
    EXPECT_EQ(r[Out::rebelsGoneHome], 0);
}

TEST_F(RebelsAttackTest, GeneralRaisesTheArmy) {
    // The base is 1,000 x 5 = 5,000. Generals 4 and 9 add 10 percent, 11 and 24 add 5, 7 and 20
    // add 3, and general 1 adds nothing here.
    const std::pair<std::int32_t, std::int64_t> cases[] = {{4, 5500}, {9, 5500},  {11, 5250}, {24, 5250},
                                                           {7, 5150}, {20, 5150}, {1, 5000}};
    for (const auto& [general, strength] : cases) {
        SCOPED_TRACE(general);
        queueOnes();
        EXPECT_EQ(fight(1000, 5, 1000, 0, general)[Out::troopsStrength], strength);
        dice.queued.clear();
    }
}

}  // namespace
