/*
 * Checks the strike by jets on enemy missiles with scripted dice. The two jet strengths give a
 * ratio, which sets the chance and the loss caps of both sides. Own losses are drawn first, then
 * the target's, and the success draw comes last. The number of missiles destroyed follows from the
 * stock and takes no draw.
 */
#include "rules/war/attack_test_support.h"

namespace {

namespace Out = BlackjackOut;

class BlackjackTest : public AttackRuleTest {
protected:
    std::vector<std::int64_t> strike(std::int32_t jets, std::int32_t tech, std::int32_t jetsY, std::int32_t techY,
                                     std::int32_t missiles, std::int32_t gx = 0, std::int32_t gy = 0) {
        return numbers(WarAttackByUnit::Blackjack(gameRandom(), jets, tech, jetsY, techY, missiles, gx, gy));
    }
};

// The number destroyed grows in steps with the stock: up to 10 the whole stock goes, 11 and 100
// lose 10, 101 loses 50 and 250 loses 100. The target has no jets, so the single 1 feeds the
// success draw.
TEST_F(BlackjackTest, MissilesDestroyedOnSuccess) {
    const std::pair<std::int32_t, std::int64_t> cases[] = {{5, 5},    {10, 10},  {11, 10},
                                                           {100, 10}, {101, 50}, {250, 100}};
    for (const auto& [missiles, destroyed] : cases) {
        SCOPED_TRACE(missiles);
        dice.queue(1);
        const auto r = strike(10, 10, 0, 0, missiles);
        EXPECT_EQ(r.size(), Out::Count);
        EXPECT_EQ(r[Out::missilesDestroyed], destroyed);
        EXPECT_EQ(r[Out::targetMissilesAfter], missiles - destroyed);
        EXPECT_EQ(r[Out::success], 1);
    }
    dice.queue(1);
    // The draw succeeds, but with no missiles to destroy the strike still counts as failed.
    EXPECT_EQ(strike(10, 10, 0, 0, 0)[Out::success], 0);
}

TEST_F(BlackjackTest, ChanceAndJetCapsByRatio) {
    struct Case {
        std::int32_t jets, tech, jetsY, techY;
        std::int64_t chance, ratio, ownCap, targetCap;
    };
    // Neighbouring rows move each side across its limit in turn: 8 jets give an own cap of 1 and 7
    // jets a cap of 7. Equal ratios do not mean equal chances, since 24 against 14 gives 40 and 7
    // against 8 gives 30, both with ratio 1.
    const Case cases[] = {
        {8, 3, 7, 2, 40, 1, 1, 7},   {7, 3, 8, 2, 40, 1, 7, 1},   {13, 2, 5, 2, 75, 2, 1, 5},
        {12, 2, 6, 2, 75, 2, 12, 1}, {19, 1, 4, 1, 100, 4, 1, 4}, {18, 1, 5, 1, 100, 3, 18, 1},
        {7, 1, 8, 1, 30, 1, 1, 8},   {6, 2, 9, 2, 30, 1, 6, 1},   {6, 1, 15, 1, 10, 2, 1, 15},
        {5, 4, 16, 3, 10, 2, 5, 1},  {4, 1, 25, 1, 0, 6, 1, 0},   {3, 1, 26, 1, 0, 8, 3, 1},
        {5, 1, 0, 1, 100, 0, 0, 0},  {0, 1, 5, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jets << "x" << c.tech << " vs " << c.jetsY << "x" << c.techY);
        queueOnes();
        const auto r = strike(c.jets, c.tech, c.jetsY, c.techY, 0);
        EXPECT_EQ(r[Out::chance], c.chance);
        EXPECT_EQ(r[Out::ratio], c.ratio);
        EXPECT_EQ(r[Out::ownJetLossCap], c.ownCap);
        EXPECT_EQ(r[Out::targetJetLossCap], c.targetCap);
        dice.queued.clear();
    }
}

TEST_F(BlackjackTest, CapOfOneLosesNothingAndOwnJetsDrawFirst) {
    // An own cap of 1 skips the draw, so the 8 goes to the target's jets and is held to the 7
    // present. If a draw were made for a cap of 1, the 8 would be used up by the wrong side.
    dice.queue({8, 101});
    auto r = strike(8, 3, 7, 2, 0);  // own cap 1, target cap 7
    EXPECT_EQ(dice.asked, (Ranges{{1, 8}, {1, 101}}));
    EXPECT_EQ(r[Out::ownJetsLost], 0);
    EXPECT_EQ(r[Out::targetJetsLost], 7);
    EXPECT_EQ(r[Out::targetJetsAfter], 0);

    dice.asked.clear();
    // Both caps are above 1, so both draws happen, own jets first. The 6 is one above the cap of 5
    // and costs the whole force.
    dice.queue({6, 2, 101});
    r = strike(5, 2, 9, 3, 0);  // 10 against 27: own cap 5, target cap 9
    EXPECT_EQ(dice.asked, (Ranges{{1, 6}, {1, 10}, {1, 101}}));
    EXPECT_EQ(r[Out::ownJetsLost], 5);
    EXPECT_EQ(r[Out::jetsAfter], 0);
}

TEST_F(BlackjackTest, GeneralsAndTheSinglePrecisionPass) {
    struct Case {
        std::int32_t general;
        std::int64_t strength;
    };
    // Generals 7 and 17 add 10 percent, 14 and 23 add 5, and 3 adds none, the same on both sides.
    const Case cases[] = {{7, 1100}, {17, 1100}, {14, 1050}, {23, 1050}, {3, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        queueOnes();
        const auto r = strike(100, 10, 100, 10, 0, c.general, c.general);
        EXPECT_EQ(r[Out::attackStrength], c.strength);
        EXPECT_EQ(r[Out::defenceStrength], c.strength);
        dice.queued.clear();
    }
    queueOnes();
    // One jet above 2^24 is lost in single precision, which cannot hold 16777217.
    EXPECT_EQ(strike(16777217, 1, 0, 0, 0)[Out::attackStrength], 16777216);
}

}  // namespace
