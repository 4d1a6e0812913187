/*
 * Checks the cyber attack from its chance to the levels it takes off one technology, with the
 * random draws scripted. The rule draws up to three times: a roll of 1 to 100 against the chance,
 * a technology number of 1 to 14, and the levels lost. A miss at one stage ends the attack before
 * the next draw, so dice.asked shows how far it got.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = CyberAttackTechnologiesOut;

class CyberAttackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> attack(std::int32_t educationX, std::int32_t general, std::int32_t educationY,
                                     std::int32_t level = 3) {
        // One level fills all 13 technology arguments, so a lowered one stands out among the
        // results.
        return numbers(WarAttackByUnit::CyberAttackTechnologies(gameRandom(), educationX, general, educationY, level,
                                                                level, level, level, level, level, level, level, level,
                                                                level, level, level, level));
    }
};

TEST_F(CyberAttackTest, ChanceIsFivePlusTheEducationGap) {
    struct Case {
        std::int32_t educationX, general, educationY;
        std::int64_t chance, difference;
    };
    // The chance uses the signed gap and may go below zero, while educationDifference is the gap's
    // size: 10 against 20 gives 5 - 10 = -5 and 10. Generals 10 and 13 lift 200 to 220, a gap of
    // 20, but general 10 adds nothing to 99.
    const Case cases[] = {{10, 0, 3, 12, 7},      {10, 0, 12, 3, 2},      {10, 0, 10, 5, 0},  {10, 0, 20, -5, 10},
                          {200, 10, 200, 25, 20}, {200, 13, 200, 25, 20}, {99, 10, 99, 5, 0}, {200, 1, 200, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.educationX << " g" << c.general << " vs " << c.educationY);
        dice.queue({100, 1});
        const auto r = attack(c.educationX, c.general, c.educationY);
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::educationDifference], c.difference);
        EXPECT_EQ(r[Out::unused], 0);
        dice.queued.clear();
    }
}

TEST_F(CyberAttackTest, RollAboveTheChanceStopsTheAttack) {
    dice.queue(13);
    auto r = attack(10, 0, 3);
    EXPECT_EQ(dice.asked, (Ranges{{1, 100}}));
    EXPECT_EQ(r[Out::technologyDrawn], 0);
    EXPECT_EQ(r[Out::success], 0);

    dice.asked.clear();
    // 12 equals the chance of 5 + 7 and passes; 14 is one past the 13 technologies and hits none.
    dice.queue({12, 14});
    r = attack(10, 0, 3);
    EXPECT_EQ(dice.asked, (Ranges{{1, 100}, {1, 14}}));
    EXPECT_EQ(r[Out::technologyDrawn], 14);
    EXPECT_EQ(r[Out::success], 0);
    EXPECT_EQ(r[Out::levelsLost], 0);
}

TEST_F(CyberAttackTest, NoChanceNoAttackEvenOnTheLowestRoll) {
    dice.queue(1);
    const auto r = attack(10, 0, 20);
    EXPECT_EQ(dice.asked, (Ranges{{1, 100}}));
    EXPECT_EQ(r[Out::success], 0);
}

TEST_F(CyberAttackTest, EachDrawnTechnologyLowersItsOwnLevel) {
    for (std::int32_t t = 1; t <= 13; ++t) {
        SCOPED_TRACE(t);
        dice.queue({1, t, 2});
        const auto r = attack(10, 0, 3, 3);
        for (std::int32_t k = 1; k <= 13; ++k) {
            // The 13 result slots must follow the draw numbers, with techTroopsAfter as number 1.
            EXPECT_EQ(r[Out::techTroopsAfter + static_cast<std::size_t>(k - 1)], k == t ? 1 : 3);
        }
        EXPECT_EQ(r[Out::levelsLost], 2);
        EXPECT_EQ(r[Out::maxLoss], 2);
        EXPECT_EQ(r[Out::success], 1);
    }
}

TEST_F(CyberAttackTest, LossRangeFollowsTheLevel) {
    struct Case {
        std::int32_t level, lossDraw;
        std::int64_t maxLoss, after;
        Range asked;
    };
    // The cap is the level less 1, at most 5, and the draw runs to one above it: level 9 asks 1 to
    // 6, and a draw of 6 leaves 3.
    const Case cases[] = {
        {2, 2, 1, 0, {1, 2}}, {2, 1, 1, 1, {1, 2}}, {5, 5, 4, 0, {1, 5}}, {6, 6, 5, 0, {1, 6}}, {9, 6, 5, 3, {1, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        dice.asked.clear();
        dice.queue({1, 7, c.lossDraw});
        const auto r = attack(10, 0, 3, c.level);
        EXPECT_EQ(dice.asked, (Ranges{{1, 100}, {1, 14}, c.asked}));
        EXPECT_EQ(r[Out::maxLoss], c.maxLoss);
        EXPECT_EQ(r[Out::techJetsAfter], c.after);
        EXPECT_EQ(r[Out::levelsLost], c.lossDraw);
    }
}

TEST_F(CyberAttackTest, LevelOneCannotBeLowered) {
    dice.queue({1, 7});
    const auto r = attack(10, 0, 3, 1);
    EXPECT_EQ(r[Out::techJetsAfter], 1);
    EXPECT_EQ(r[Out::success], 0);
}

}  // namespace
