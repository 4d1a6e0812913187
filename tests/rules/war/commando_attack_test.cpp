/*
 * Checks the commando raid's squad strength, loss ranges, success chance and general bonuses by
 * scripting its random draws. raid() passes both sides' troops, technology and generals to the
 * rule and returns the outputs as numbers, indexed through Out. The rule takes the queued draws in
 * the order attacker loss, target loss, success, so a test must queue them that way.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = CommandoAttackOut;

class CommandoAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> raid(std::int64_t troops, std::int32_t tech, std::int64_t troopsY, std::int32_t techY,
                                   std::int32_t gx = 0, std::int32_t gy = 0) {
        return numbers(WarAttackByUnit::CommandoAttack(gameRandom(), troops, tech, troopsY, techY, gx, gy));
    }
};

TEST_F(CommandoAttackTest, SquadNeedsFiftyOneTroops) {
    dice.queue(1);
    auto r = raid(50, 3, 1000, 2);
    EXPECT_EQ(r.size(), Out::Count);
    EXPECT_EQ(r[Out::attackStrength], 0);
    EXPECT_EQ(r[Out::chance], 0);
    EXPECT_EQ(r[Out::success], 0);

    dice.asked.clear();
    dice.queue({30, 25, 40});
    r = raid(51, 3, 1000, 2);
    EXPECT_EQ(dice.asked, (Ranges{{1, 31}, {1, 26}, {1, 101}}));
    // The strength is 50 x 3 = 150: the 51st troop opens the raid but adds nothing to it.
    EXPECT_EQ(r[Out::attackStrength], 150);
    EXPECT_EQ(r[Out::chance], 40);
    EXPECT_EQ(r[Out::attackerMaxLoss], 30);
    EXPECT_EQ(r[Out::targetMaxLoss], 25);
    EXPECT_EQ(r[Out::troopsLost], 30);
    EXPECT_EQ(r[Out::troopsAfter], 21);
    EXPECT_EQ(r[Out::targetTroopsAfter], 975);
    EXPECT_EQ(r[Out::success], 1);
}

TEST_F(CommandoAttackTest, SuccessDrawAboveTheChanceFails) {
    // Strengths of 150 and 100 give a chance of 40, so 41 is the lowest draw that fails.
    dice.queue({1, 1, 41});
    EXPECT_EQ(raid(1000, 3, 1000, 2)[Out::success], 0);
}

TEST_F(CommandoAttackTest, GeneralsRaiseEachSquad) {
    struct Case {
        std::int32_t general;
        std::int64_t strength;
    };
    const Case cases[] = {{21, 110}, {24, 110}, {4, 105}, {9, 105}, {11, 105}, {7, 103}, {18, 103}, {12, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        const auto r = raid(1000, 2, 1000, 2, c.general, c.general);
        EXPECT_EQ(r[Out::attackStrength], c.strength);
        EXPECT_EQ(r[Out::defenceStrength], c.strength);
        dice.queued.clear();
    }
}

}  // namespace
