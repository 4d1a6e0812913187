/*
 * Checks the missile launch rule with scripted dice. Lasers thin the salvo first, interceptors
 * then stop one missile each, and the missiles that get through are multiplied by one damage draw.
 * The action code selects the warhead, the damage range and whether civilians or troops are hit.
 * With energy above 1 a laser draw comes before the damage draw, so tests with that energy must
 * queue two numbers.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = BallisticMissilesLaunchOut;

class BallisticMissilesLaunchTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> launch(std::int32_t code, std::int32_t missiles, std::int32_t antiBallistic,
                                     std::int64_t civilians, std::int64_t troops, std::int32_t energy) {
        return numbers(WarAttackByUnit::BallisticMissilesLaunch(gameRandom(), code, missiles, antiBallistic, civilians,
                                                                troops, energy));
    }
};

// The damage draw is made even with no missiles, so one number must be queued in every case. Code
// 10 shares warhead kind 1 with code 5 but has twice its damage range.
TEST_F(BallisticMissilesLaunchTest, WarheadAndDamageRangeFollowTheActionCode) {
    struct Case {
        std::int32_t code;
        std::int64_t warhead;
        std::int32_t damageMax;
    };
    const Case cases[] = {{5, 1, 100}, {6, 2, 1000}, {7, 3, 50000}, {9, 5, 1000000}, {10, 1, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dice.asked.clear();
        dice.queue(1);
        const auto r = launch(c.code, 0, 0, 1000, 1000, 1);
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::warheadKind], c.warhead);
        EXPECT_EQ(r[Out::damageMax], c.damageMax);
        EXPECT_EQ(dice.asked, (Ranges{{1, c.damageMax}}));
        EXPECT_EQ(r[Out::success], 0);
        EXPECT_EQ(r[Out::unused], 0);
    }
}

// Ten missiles use up ten of the twelve interceptors and two remain. The damage draw of 50 is then
// multiplied by zero hits.
TEST_F(BallisticMissilesLaunchTest, FewerMissilesThanInterceptorsAreAllShotDown) {
    dice.queue(50);
    const auto r = launch(5, 10, 12, 1000000, 5000, 1);
    EXPECT_EQ(r[Out::antiBallisticUsed], 10);
    EXPECT_EQ(r[Out::antiBallisticLeft], 2);
    EXPECT_EQ(r[Out::missilesHit], 0);
    EXPECT_EQ(r[Out::civiliansKilled], 0);
    EXPECT_EQ(r[Out::civiliansAfter], 1000000);
    EXPECT_EQ(r[Out::success], 0);
}

// The boundary case: equal numbers cancel out exactly, so nothing gets through and no interceptor
// is left.
TEST_F(BallisticMissilesLaunchTest, AsManyMissilesAsInterceptorsUseThemAllAndNothingHits) {
    dice.queue(50);
    const auto r = launch(5, 12, 12, 1000000, 5000, 1);
    EXPECT_EQ(r[Out::antiBallisticUsed], 12);
    EXPECT_EQ(r[Out::antiBallisticLeft], 0);
    EXPECT_EQ(r[Out::missilesHit], 0);
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(BallisticMissilesLaunchTest, LasersNeedEnergyAboveOneAndBurnWholeHundredths) {
    // The laser draw of 25 is a percentage: 5 missiles * 25 / 100 is 1.25, cut to 1. The 4 that
    // remain hit with a damage of 100 and kill 400.
    dice.queue({25, 100});
    auto r = launch(5, 5, 0, 1000000, 0, 2);
    EXPECT_EQ(dice.asked, (Ranges{{10, 25}, {1, 100}}));
    EXPECT_EQ(r[Out::missilesDestroyedByLasers], 1);
    EXPECT_EQ(r[Out::missilesFlying], 4);
    EXPECT_EQ(r[Out::missilesHit], 4);
    EXPECT_EQ(r[Out::civiliansKilled], 400);
    EXPECT_EQ(r[Out::civiliansAfter], 999600);
    EXPECT_EQ(r[Out::civiliansBefore], 1000000);
    EXPECT_EQ(r[Out::success], 1);

    dice.asked.clear();
    dice.queue({19, 1});
    r = launch(5, 5, 0, 1000000, 0, 2);  // 95 hundredths burn nothing
    EXPECT_EQ(r[Out::missilesDestroyedByLasers], 0);
    EXPECT_EQ(r[Out::missilesFlying], 5);

    dice.asked.clear();
    dice.queue(1);
    // Energy of exactly 1 does not fire the lasers, so their draw is missing from the ranges and a
    // single number is enough.
    r = launch(5, 5, 0, 1000000, 0, 1);
    EXPECT_EQ(dice.asked, (Ranges{{1, 100}}));
    EXPECT_EQ(r[Out::missilesDestroyedByLasers], 0);
}

TEST_F(BallisticMissilesLaunchTest, CiviliansKilledAreCappedByThePopulationAndTwoBillion) {
    // Here 100,000 hits * 1000 stay below both limits. The next launch is held to the population
    // of 50 million. The last one would reach 3,000,000 * 1,000,000 and stops at two billion, with
    // a population large enough that this limit alone decides.
    dice.queue(1000);
    auto r = launch(6, 100000, 0, 200000000, 0, 0);
    EXPECT_EQ(r[Out::civiliansKilled], 100000000);
    EXPECT_EQ(r[Out::damageDraw], 1000);

    dice.queue(1000);
    r = launch(6, 100000, 0, 50000000, 0, 0);
    EXPECT_EQ(r[Out::civiliansKilled], 50000000);
    EXPECT_EQ(r[Out::civiliansAfter], 0);

    dice.queue(1000000);
    r = launch(9, 3000000, 0, 5000000000LL, 0, 0);
    EXPECT_EQ(r[Out::civiliansKilled], 2000000000);
    EXPECT_EQ(r[Out::civiliansAfter], 3000000000LL);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(BallisticMissilesLaunchTest, TroopStrikeKillsTroopsNotCivilians) {
    // Three of seven missiles are intercepted, and 4 * 150 = 600 troops die. In the second launch
    // the same 600 meet only 500 troops, so the loss is held to 500.
    dice.queue(150);
    auto r = launch(10, 7, 3, 1000000, 10000, 0);
    EXPECT_EQ(r[Out::antiBallisticUsed], 3);
    EXPECT_EQ(r[Out::missilesHit], 4);
    EXPECT_EQ(r[Out::troopsKilled], 600);
    EXPECT_EQ(r[Out::troopsAfter], 9400);
    EXPECT_EQ(r[Out::civiliansKilled], 0);
    EXPECT_EQ(r[Out::civiliansAfter], 1000000);
    EXPECT_EQ(r[Out::success], 1);

    dice.queue(150);
    r = launch(10, 7, 3, 1000000, 500, 0);
    EXPECT_EQ(r[Out::troopsKilled], 500);
    EXPECT_EQ(r[Out::troopsAfter], 0);
}

// The first product exceeds 2^32 by 104, and those 104 are the losses. The second, 2,147,483,800,
// turns negative as a signed 32-bit number and must count as zero; subtracting it would add
// troops. Zero killed also means no success.
TEST_F(BallisticMissilesLaunchTest, TroopStrikeProductWrapsIn32BitsAndNeverRaisesTroops) {
    dice.queue(200);
    auto r = launch(10, 21474837, 0, 0, 1000000000, 0);  // 4,294,967,400 on 32 bits
    EXPECT_EQ(r[Out::troopsKilled], 104);
    dice.queue(200);
    r = launch(10, 10737419, 0, 0, 1000000000, 0);  // wraps below zero
    EXPECT_EQ(r[Out::troopsKilled], 0);
    EXPECT_EQ(r[Out::troopsAfter], 1000000000);
    EXPECT_EQ(r[Out::success], 0);
}

}  // namespace
