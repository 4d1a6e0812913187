/*
 * Checks the submarine missile attack rule: both submarine forces may lose boats, and the
 * attackers left then fire at anti-ballistic units. Draws come in the order attacker losses,
 * defender losses, chance and missiles, and a draw is skipped when its step has nothing to decide.
 * Each test queues its dice before calling attack(), which flattens the result for indexing by the
 * Out names.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = StealthAttackOut;

class StealthAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> attack(std::int32_t s, std::int32_t st, std::int32_t sy, std::int32_t sty,
                                     std::int32_t antiBallistic, std::int32_t gx = 0, std::int32_t gy = 0) {
        return numbers(WarAttackByUnit::StealthAttack(gameRandom(), s, st, sy, sty, antiBallistic, gx, gy));
    }
};

TEST_F(StealthAttackTest, ThreeSubmarinesAgainstNoneFireUpToThirtyMissiles) {
    dice.queue({50, 12});
    const auto r = attack(3, 5, 0, 0, 20);
    // Neither side has losses to draw, so the chance comes first. The missile range is ten for
    // each of the 3 submarines left.
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}, {1, 30}}));
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::chance], 100);
    EXPECT_EQ(r[Out::attackerCap], 0);
    EXPECT_EQ(r[Out::defenderCap], 0);
    EXPECT_EQ(r[Out::missileMax], 30);
    EXPECT_EQ(r[Out::missilesFired], 12);
    EXPECT_EQ(r[Out::antiBallisticDestroyed], 12);
    EXPECT_EQ(r[Out::antiBallisticLeft], 8);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(StealthAttackTest, ChanceAndCapsByRatio) {
    struct Case {
        std::int32_t s, st, sy, sty;
        std::int64_t chance, ratio, attackerCap, defenderCap;
    };
    // At ratio 1, 7 submarines give a cap of 1 but 6 give the whole 6. That fallback is not
    // general: 9 attackers at ratio 2 risk all 9, while 15 at ratio 3 risk 0. Equal strength, 18
    // against 18, takes the weaker attacker's chance of 30.
    const Case cases[] = {
        {7, 3, 7, 2, 40, 1, 1, 1},   {6, 3, 6, 2, 40, 1, 6, 6},   {10, 2, 5, 2, 75, 2, 1, 1},
        {9, 2, 4, 2, 75, 2, 9, 4},   {16, 3, 4, 4, 100, 3, 1, 1}, {15, 3, 3, 5, 100, 3, 0, 3},
        {16, 5, 3, 5, 100, 5, 0, 1}, {6, 3, 9, 2, 30, 1, 1, 1},   {5, 3, 8, 2, 30, 1, 5, 8},
        {7, 1, 15, 1, 10, 2, 1, 0},  {7, 1, 20, 1, 10, 2, 1, 1},  {7, 1, 26, 1, 0, 3, 2, 1},
        {3, 2, 25, 1, 0, 4, 3, 0},   {3, 1, 20, 1, 0, 6, 1, 0},   {2, 1, 20, 1, 0, 10, 2, 0},
        {5, 1, 0, 1, 100, 0, 0, 0},  {5, 0, 5, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << "x" << c.st << " vs " << c.sy << "x" << c.sty);
        queueOnes();
        const auto r = attack(c.s, c.st, c.sy, c.sty, 0);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::attackerCap], c.attackerCap);
        EXPECT_EQ(r[Out::defenderCap], c.defenderCap);
        dice.queued.clear();
    }
}

TEST_F(StealthAttackTest, CapOfOneSinksOneBoatWithoutADraw) {
    // The queued 101 goes to the chance and fails it, yet both sides still lose a boat: losses do
    // not depend on success. The recorded loss draw stays 0.
    dice.queue(101);
    const auto r = attack(7, 3, 7, 2, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::submarinesLost], 1);
    EXPECT_EQ(r[Out::targetSubmarinesLost], 1);
    EXPECT_EQ(r[Out::submarinesAfter], 6);
    EXPECT_EQ(r[Out::targetSubmarinesAfter], 6);
    EXPECT_EQ(r[Out::attackerLossDraw], 0);
}

TEST_F(StealthAttackTest, LargerCapsDrawAttackerFirst) {
    // The strengths are 18 against 10, so the caps are 6 and 5 and the ranges end one higher. The
    // attacker's draw of 7 is limited to its 6 boats, while the raw 7 stays in the result.
    dice.queue({7, 3, 101});
    const auto r = attack(6, 3, 5, 2, 0);
    EXPECT_EQ(dice.asked, (Ranges{{1, 7}, {1, 6}, {1, 101}}));
    EXPECT_EQ(r[Out::submarinesLost], 6);
    EXPECT_EQ(r[Out::targetSubmarinesLost], 3);
    EXPECT_EQ(r[Out::attackerLossDraw], 7);
}

TEST_F(StealthAttackTest, SuccessThatDestroysNoInterceptorFails) {
    dice.queue({1, 5});
    auto r = attack(3, 5, 0, 0, 0);
    EXPECT_EQ(r[Out::missilesFired], 5);
    // Five missiles are fired, but with no anti-ballistic units to destroy the attack does not
    // count as a success.
    EXPECT_EQ(r[Out::success], 0);

    // No boat left to fire.
    dice.asked.clear();
    dice.queue(1);
    // 10 against 9 gives a cap of 1 on each side, so the single submarine sinks without a draw.
    // The chance then passes, but no missile draw follows.
    r = attack(1, 10, 1, 9, 20);
    EXPECT_EQ(dice.asked, (Ranges{{1, 101}}));
    EXPECT_EQ(r[Out::submarinesAfter], 0);
    EXPECT_EQ(r[Out::antiBallisticLeft], 20);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(StealthAttackTest, GeneralsRaiseEachSide) {
    queueOnes();
    // Both bases are 100 x 10 = 1,000. As attacker, general 12 adds 3 percent and 18 adds 5; as
    // defender, 15 adds 5 and 1 adds nothing.
    auto r = attack(100, 10, 100, 10, 0, 12, 15);
    EXPECT_EQ(r[Out::attackStrength], 1030);
    EXPECT_EQ(r[Out::defenceStrength], 1050);
    dice.queued.clear();
    queueOnes();
    r = attack(100, 10, 100, 10, 0, 18, 1);
    EXPECT_EQ(r[Out::attackStrength], 1050);
    EXPECT_EQ(r[Out::defenceStrength], 1000);
}

}  // namespace
