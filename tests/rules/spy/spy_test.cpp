// Whether a spy mission succeeds and what it does, with every draw scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "spy_fixture.h"

namespace {

// Each send plays one mission: the first scripted draw is the success roll out of 1 to 100, and
// later draws set the size of the effect in the order the rule asks for them. A test sets args,
// sends, then reads the result by SpyOut index and the requested ranges through asked. Edits to
// args last until the test ends, but results are not written back to them, so two sends in a row
// start from the same country values. The asked list keeps growing across the sends of one test,
// so index 1 is the first send's second draw.
constexpr int kFail = 100;  // a success roll no ordinary chance reaches
// The lowest roll still needs a chance of at least 1. Assassination has a base of exactly 1, so
// with equal levels it passes on this roll and fails on 2.
constexpr int kPass = 1;

// --- the chance -------------------------------------------------------------------------------

struct ChanceCase {
    // The first three fields are the input. The last three are expected outputs, written out as
    // literals so that the test does not repeat the rule's own formula.
    int mission;
    int espionage;
    int counter;
    std::int64_t modifier;
    // The size of the gap without its sign: 10 against 4 and 4 against 10 both report 6. Only the
    // chance shows which side was ahead.
    std::int64_t difference;
    std::int64_t chance;
};

// GoogleTest builds a new fixture for every parameter, so levels set for one case cannot leak into
// the next.
class SpyChance : public SpyTest, public ::testing::WithParamInterface<ChanceCase> {};

// The modifier is the gap times a factor that depends on the mission, and it is added to the base
// on a lead and subtracted on a lag. Bombing an airbase with 5 against 2 gives 3 x 3 = 9, and 15 +
// 9 = 24. Sabotaging technology with 2 against 5 gives 10 - 9 = 1.
TEST_P(SpyChance, FollowsTheEspionageComparison) {
    const ChanceCase c = GetParam();
    args[SpyArg::TechEspionageX] = c.espionage;
    args[SpyArg::TechCounterEspionageY] = c.counter;
    // A failed revolution draws the rebels who go home.
    const SpyResult r = c.mission == 12 ? send(c.mission, {kFail, 1}) : send(c.mission, {kFail});
    EXPECT_EQ(r[SpyOut::modifier], c.modifier);
    EXPECT_EQ(r[SpyOut::difference], c.difference);
    EXPECT_EQ(r[SpyOut::chance], c.chance);
    // The roll has to be the first draw, because every scripted list in these tests starts with
    // it.
    EXPECT_EQ(asked().front(), (Range{1, 100}));
}

// The last four rows still report a modifier and a difference, as in 3 x 8 = 24 for mission 14,
// while the chance itself stays 0. Mission 12 with 3 against 50 likewise reports 141 although its
// chance remains at the base of 4.
INSTANTIATE_TEST_SUITE_P(Missions, SpyChance,
                         ::testing::Values(
                             // Military intelligence 40 with factor 5: a lead of 6 gives 70, a lag of 6 gives 10.
                             ChanceCase{1, 10, 4, 30, 6, 70}, ChanceCase{1, 4, 10, 30, 6, 10},
                             // Equal levels: the base, the difference reported as 1, no modifier.
                             ChanceCase{1, 7, 7, 0, 1, 40}, ChanceCase{2, 0, 0, 0, 1, 60},
                             ChanceCase{3, 2, 1, 5, 1, 40}, ChanceCase{4, 5, 2, 9, 3, 24}, ChanceCase{5, 2, 5, 9, 3, 1},
                             ChanceCase{6, 1, 0, 3, 1, 20}, ChanceCase{7, 0, 1, 3, 1, 10}, ChanceCase{8, 3, 3, 0, 1, 8},
                             ChanceCase{10, 4, 3, 3, 1, 10}, ChanceCase{13, 0, 2, 6, 2, 12},
                             ChanceCase{18, 6, 3, 9, 3, 14},
                             // Factor 1 for framing, assassination and rigged elections.
                             ChanceCase{9, 9, 4, 5, 5, 10}, ChanceCase{16, 2, 4, 2, 2, 1},
                             // 3 against 50: the assassination has 1 - 47, so it can never succeed.
                             ChanceCase{11, 3, 50, 47, 47, -46},
                             // Revolution (base 1 + 3) and infiltration (base 5 + 5) gain from a lead, never lose.
                             ChanceCase{12, 3, 50, 141, 47, 4}, ChanceCase{12, 10, 4, 18, 6, 22},
                             ChanceCase{12, 4, 4, 0, 1, 4}, ChanceCase{17, 0, 9, 27, 9, 10},
                             ChanceCase{17, 5, 1, 12, 4, 22},
                             // Missions the rule doesn't settle have no chance.
                             ChanceCase{14, 9, 1, 24, 8, 0}, ChanceCase{15, 1, 1, 0, 1, 0},
                             ChanceCase{0, 1, 1, 0, 1, 0}, ChanceCase{19, 1, 1, 0, 1, 0}));

// The comparison includes equality: a chance of 40 passes on 40 and fails on 41. This pair would
// catch a change from "at least" to "more than".
TEST_F(SpyTest, TheMissionSucceedsWhenTheChanceIsAtLeastTheRoll) {
    // Military intelligence at its base 40.
    EXPECT_EQ(send(1, {40})[SpyOut::resultCode], SpyCode::MilitaryIntelligence);
    EXPECT_EQ(send(1, {41})[SpyOut::resultCode], SpyCode::MilitaryIntelligenceFailed);
}

TEST_F(SpyTest, AChanceOfAHundredOrMoreAlwaysSucceeds) {
    args[SpyArg::TechEspionageX] = 16;  // 40 + 5 x 12 = 100
    args[SpyArg::TechCounterEspionageY] = 4;
    EXPECT_EQ(send(1, {100})[SpyOut::resultCode], SpyCode::MilitaryIntelligence);
    args[SpyArg::TechEspionageX] = 30;
    // A lead of 26 gives 40 + 5 x 26 = 170. The reported chance is not cut back to 100.
    EXPECT_EQ(send(1, {100})[SpyOut::chance], 170);
}

TEST_F(SpyTest, ANegativeChanceFailsEvenOnTheLowestRoll) {
    args[SpyArg::TechEspionageX] = 3;
    args[SpyArg::TechCounterEspionageY] = 50;
    // The chance is 1 - 47 = -46, below even a roll of 1. The civilians must therefore stay
    // untouched, where a success would have set them to zero.
    const SpyResult r = send(11, {kPass}, 500);
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::AssassinateLeaderFailed);
    EXPECT_EQ(r[SpyOut::CiviliansY], 3'000'000);
}

// --- the price and the score ------------------------------------------------------------------

TEST_F(SpyTest, ThePriceIsTakenWhateverTheOutcome) {
    // The third argument is the price. Both sends expect 10,000 - 10 = 9990, since the second does
    // not start from the money left by the first.
    EXPECT_EQ(send(2, {kPass}, 10)[SpyOut::MoneyX], 9990);
    EXPECT_EQ(send(2, {kFail}, 10)[SpyOut::MoneyX], 9990);
    EXPECT_EQ(send(2, {kPass}, -50)[SpyOut::MoneyX], 10'000) << "a negative price takes nothing";
}

TEST_F(SpyTest, MissionsTheRuleDoesNotSettleOnlyTakeThePrice) {
    // Covers two missions inside the table's range and values outside it on both sides. A passing
    // roll must not give them a result code, a score change or an amount.
    for (int mission : {14, 15, 0, -3, 19, 1000}) {
        const SpyResult r = send(mission, {kPass}, 100);
        EXPECT_EQ(r[SpyOut::resultCode], SpyCode::None) << mission;
        EXPECT_EQ(r[SpyOut::MoneyX], 9900) << mission;
        EXPECT_EQ(r[SpyOut::ScoreX], 100) << mission;
        EXPECT_EQ(r[SpyOut::amount], 0) << mission;
    }
    // The success roll is drawn even for these missions, once per send and with nothing after it.
    // Skipping it would shift the draw sequence for whatever comes next.
    EXPECT_EQ(asked(), std::vector<Range>(6, Range{1, 100}));
}

TEST_F(SpyTest, AFailureCostsFiveScoreButNeverGoesBelowZero) {
    struct Case {
        int score;
        std::int64_t after;
    };
    // The score becomes the larger of 0 and score - 5. So 6 falls to 1, 3 stops at 0, and a score
    // that was already negative, -20, is raised to 0.
    for (const Case c : {Case{100, 95}, Case{6, 1}, Case{5, 0}, Case{3, 0}, Case{0, 0}, Case{-20, 0}}) {
        args[SpyArg::ScoreX] = c.score;
        EXPECT_EQ(send(3, {kFail})[SpyOut::ScoreX], c.after) << c.score;
    }
}

TEST_F(SpyTest, MoneyAndScoreStayWithinTheirFields) {
    // Taking 100 from a value only 5 above the 32-bit minimum has to stop at the minimum. Wrapping
    // round would turn a heavy debt into a fortune.
    args[SpyArg::MoneyX] = std::numeric_limits<std::int32_t>::min() + 5;
    EXPECT_EQ(send(1, {kFail}, 100)[SpyOut::MoneyX], std::numeric_limits<std::int32_t>::min());
    args[SpyArg::MoneyX] = std::numeric_limits<std::int32_t>::max();
    // Assassination adds 1000 to the score, which passes the upper limit from 10 below it, so the
    // result must stay at the maximum.
    args[SpyArg::ScoreX] = std::numeric_limits<std::int32_t>::max() - 10;
    const SpyResult r = send(11, {kPass});
    EXPECT_EQ(r[SpyOut::ScoreX], std::numeric_limits<std::int32_t>::max());
    // A treasury of 100,000 yields 10,000 in loot. MoneyX already stands at its maximum, so the
    // gain has nowhere to go.
    args[SpyArg::MoneyY] = 100'000;
    EXPECT_EQ(send(7, {kPass})[SpyOut::MoneyX], std::numeric_limits<std::int32_t>::max());
}

// --- each mission's success and failure ---------------------------------------------------------

struct ScoreCase {
    int mission;
    // Result codes, not counts. The score field below is the gain on success, added to the
    // starting 100; a failure takes 5 whichever of these missions it is.
    int success;
    int failure;
    int score;
};

class SpyOnlyScore : public SpyTest, public ::testing::WithParamInterface<ScoreCase> {};

// These missions draw nothing beyond the success roll, even when they succeed, and the target's
// own values stay as they were. The two sends therefore leave exactly two ranges in the asked
// list.
TEST_P(SpyOnlyScore, ChangesTheScoreAndNothingElse) {
    const ScoreCase c = GetParam();
    const SpyResult won = send(c.mission, {kPass});
    EXPECT_EQ(won[SpyOut::resultCode], c.success);
    EXPECT_EQ(won[SpyOut::ScoreX], 100 + c.score);
    EXPECT_EQ(won[SpyOut::amount], 0);
    EXPECT_EQ(won[SpyOut::hitKind], 0);
    EXPECT_EQ(won[SpyOut::ScoreY], 300);
    EXPECT_EQ(won[SpyOut::CiviliansY], 3'000'000);
    const SpyResult lost = send(c.mission, {kFail});
    EXPECT_EQ(lost[SpyOut::resultCode], c.failure);
    EXPECT_EQ(lost[SpyOut::ScoreX], 95);
    EXPECT_EQ(asked(), (std::vector<Range>{{1, 100}, {1, 100}}));
}

INSTANTIATE_TEST_SUITE_P(Missions, SpyOnlyScore,
                         ::testing::Values(ScoreCase{1, 1, 2, 4}, ScoreCase{2, 3, 4, 3}, ScoreCase{3, 5, 6, 5},
                                           ScoreCase{16, 32, 33, 400}));

// The number of jets destroyed is the draw, capped at what the target has: 40 - 5 = 35, while a
// draw of 12 against 3 jets destroys 3. The amount reports the real loss and not the draw.
TEST_F(SpyTest, BombAirbase) {
    SpyResult r = send(4, {kPass, 5});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::BombAirbase);
    EXPECT_EQ(r[SpyOut::JetsY], 35);
    EXPECT_EQ(r[SpyOut::amount], 5);
    EXPECT_EQ(r[SpyOut::ScoreX], 110);
    EXPECT_EQ(asked()[1], (Range{1, 12}));

    args[SpyArg::JetsY] = 3;
    r = send(4, {kPass, 12});
    EXPECT_EQ(r[SpyOut::JetsY], 0);
    EXPECT_EQ(r[SpyOut::amount], 3);

    args[SpyArg::JetsY] = 0;
    // With no jets to hit, a passed roll still ends as a failure and costs the 5 score. Only the
    // roll is scripted, as there is no damage to size.
    r = send(4, {kPass});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::BombAirbaseFailed);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
    EXPECT_EQ(send(4, {kFail})[SpyOut::resultCode], SpyCode::BombAirbaseFailed);
}

// The second draw picks the programme and the third the number of levels lost. Picks 4 and 5, and
// 7 and 8, lie on either side of the borders between nuclear, biological and chemical. The loss is
// capped at the level: nuclear 3 with a draw of 5 falls to 0 and reports 3.
TEST_F(SpyTest, SabotageTechnologyHitsTheDrawnProgramme) {
    args[SpyArg::TechNuclearWarHeadY] = 3;
    args[SpyArg::TechBiologicalWarHeadY] = 6;
    args[SpyArg::TechChemicalWarHeadY] = 8;
    struct Case {
        int pick;
        int k;
        SpyOut::Index hit;
        std::int64_t after;
        std::int64_t amount;
        std::int64_t kind;
    };
    for (const Case c :
         {Case{4, 5, SpyOut::TechNuclearWarHeadY, 0, 3, 1}, Case{5, 2, SpyOut::TechBiologicalWarHeadY, 4, 2, 2},
          Case{7, 5, SpyOut::TechBiologicalWarHeadY, 1, 5, 2}, Case{8, 1, SpyOut::TechChemicalWarHeadY, 7, 1, 3},
          Case{10, 5, SpyOut::TechChemicalWarHeadY, 3, 5, 3}}) {
        const SpyResult r = send(5, {kPass, c.pick, c.k});
        EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SabotageTechnology) << c.pick;
        EXPECT_EQ(r[c.hit], c.after) << c.pick;
        EXPECT_EQ(r[SpyOut::amount], c.amount) << c.pick;
        EXPECT_EQ(r[SpyOut::hitKind], c.kind) << c.pick;
        EXPECT_EQ(r[SpyOut::ScoreX], 120);
    }
    // Read from the first case, since later sends only append to the list.
    EXPECT_EQ(asked()[1], (Range{1, 10}));
    EXPECT_EQ(asked()[2], (Range{1, 5}));
}

TEST_F(SpyTest, SabotageTechnologyFallsBackToTheFirstProgrammeThereIs) {
    // The other two programmes start at 0 in the fixture, so this is the only one that can be hit.
    args[SpyArg::TechChemicalWarHeadY] = 2;
    SpyResult r = send(5, {kPass, 1, 1});  // nuclear drawn, but only chemical exists
    EXPECT_EQ(r[SpyOut::hitKind], 3);
    EXPECT_EQ(r[SpyOut::TechChemicalWarHeadY], 1);
    args[SpyArg::TechBiologicalWarHeadY] = 1;
    // The chemical level is 2 again here, because the previous send lowered it in its result and
    // not in args. A biological programme now exists too, which shows that a valid pick beats the
    // fallback order.
    r = send(5, {kPass, 9, 4});  // chemical drawn and there: no fallback
    EXPECT_EQ(r[SpyOut::hitKind], 3);
    args[SpyArg::TechChemicalWarHeadY] = 0;
    r = send(5, {kPass, 9, 4});  // chemical drawn, biological is the first there is
    EXPECT_EQ(r[SpyOut::hitKind], 2);
    // The cap applies to the fallback programme as well: level 1 with a draw of 4 loses 1.
    EXPECT_EQ(r[SpyOut::TechBiologicalWarHeadY], 0);
    EXPECT_EQ(r[SpyOut::amount], 1);
}

TEST_F(SpyTest, SabotageTechnologyWithoutProgrammesFails) {
    SpyResult r = send(5, {kPass});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SabotageTechnologyFailed);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
    // Gives the target a programme, so that this failure can only come from the roll and not from
    // the lack of anything to sabotage.
    args[SpyArg::TechNuclearWarHeadY] = 1;
    EXPECT_EQ(send(5, {kFail})[SpyOut::resultCode], SpyCode::SabotageTechnologyFailed);
}

// No second draw is scripted, because the loss is always the whole treasury. The price of 250
// comes out of the attacker's money and does not count towards the amount.
TEST_F(SpyTest, DamageEconomyDestroysAllTheMoney) {
    SpyResult r = send(6, {kPass}, 250);
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::DamageEconomy);
    EXPECT_EQ(r[SpyOut::MoneyY], 0);
    EXPECT_EQ(r[SpyOut::amount], 5000);
    EXPECT_EQ(r[SpyOut::ScoreX], 125);
    r = send(6, {kFail}, 250);
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::DamageEconomyFailed);
    EXPECT_EQ(r[SpyOut::MoneyY], 5000);
}

// An empty treasury does not turn success into failure, unlike an empty airbase or a target
// without weapon programmes. Keep this difference when sharing code between the missions.
TEST_F(SpyTest, DamageEconomyOfAnEmptyTreasurySucceedsWithNothing) {
    args[SpyArg::MoneyY] = 0;
    const SpyResult r = send(6, {kPass});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::DamageEconomy);
    EXPECT_EQ(r[SpyOut::amount], 0);
}

TEST_F(SpyTest, StealMoneyByTheTargetsTreasury) {
    struct Case {
        int money;
        int code;
        std::int64_t stolen;
    };
    // The loot is ten for each full hundred: 1234 div 100 = 12, so 120 and not 123, and 199 gives
    // 10. A treasury from 1 to 10 is taken whole. Values such as 11 and 99 hold no full hundred
    // and fail, as do zero and a negative treasury.
    for (const Case c : {Case{1234, 13, 120}, Case{100, 13, 10}, Case{199, 13, 10}, Case{10, 13, 10}, Case{7, 13, 7},
                         Case{1, 13, 1}, Case{99, 14, 0}, Case{11, 14, 0}, Case{0, 14, 0}, Case{-40, 14, 0}}) {
        args[SpyArg::MoneyY] = c.money;
        const SpyResult r = send(7, {kPass}, 100);
        EXPECT_EQ(r[SpyOut::resultCode], c.code) << c.money;
        EXPECT_EQ(r[SpyOut::amount], c.stolen) << c.money;
        EXPECT_EQ(r[SpyOut::MoneyY], c.money - c.stolen) << c.money;
        // What the target loses is exactly what the attacker gains, after the price of 100.
        EXPECT_EQ(r[SpyOut::MoneyX], 9900 + c.stolen) << c.money;
        EXPECT_EQ(r[SpyOut::ScoreX], c.code == 13 ? 115 : 95) << c.money;
    }
    EXPECT_EQ(send(7, {kFail}, 100)[SpyOut::resultCode], SpyCode::StealMoneyFailed);
}

// A value in the middle of the band between 10 and 100: 55 div 100 is 0, so nothing is stolen
// although the roll passed. The attacker still pays.
TEST_F(SpyTest, StealingFromATargetWithFiftyFiveOnlyCostsThePrice) {
    args[SpyArg::MoneyY] = 55;
    const SpyResult r = send(7, {kPass}, 100);
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::StealMoneyFailed);
    EXPECT_EQ(r[SpyOut::MoneyY], 55);
    EXPECT_EQ(r[SpyOut::MoneyX], 9900);
}

TEST_F(SpyTest, CauseDissensionHitsTroopsThenReserves) {
    SpyResult r = send(8, {kPass, 3});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::CauseDissension);
    EXPECT_EQ(r[SpyOut::amount], 1500);  // 3 x (50,000 div 100)
    EXPECT_EQ(r[SpyOut::TroopsY], 48'500);
    EXPECT_EQ(r[SpyOut::ReservesY], 20'000);
    EXPECT_EQ(r[SpyOut::ScoreX], 175);
    // The draw is a percentage, from 1 to 15, applied to the hundredth part after rounding down.
    EXPECT_EQ(asked()[1], (Range{1, 15}));

    // The switch is strict: exactly 1000 troops are spared. The reserves then lose 15 x (20,000
    // div 100) = 3000.
    args[SpyArg::TroopsY] = 1000;  // not above 1000: the reserves pay
    r = send(8, {kPass, 15});
    EXPECT_EQ(r[SpyOut::amount], 3000);
    EXPECT_EQ(r[SpyOut::ReservesY], 17'000);
    EXPECT_EQ(r[SpyOut::TroopsY], 1000);

    EXPECT_EQ(send(8, {kFail})[SpyOut::resultCode], SpyCode::CauseDissensionFailed);
}

// Neither force is large enough to be hit, so a passed roll turns into a failure: both counts
// stay, the score drops by 5 and the price is still taken.
TEST_F(SpyTest, CauseDissensionWithNineHundredTroopsAndEightHundredReservesFails) {
    args[SpyArg::TroopsY] = 900;
    args[SpyArg::ReservesY] = 800;
    const SpyResult r = send(8, {kPass, 7}, 300);
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::CauseDissensionFailed);
    EXPECT_EQ(r[SpyOut::TroopsY], 900);
    EXPECT_EQ(r[SpyOut::ReservesY], 800);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
    EXPECT_EQ(r[SpyOut::MoneyX], 9700);
}

// The rule only reports the drawn number of levels, 1 to 3, in the amount. Applying it is left to
// the caller.
TEST_F(SpyTest, FrameOtherCountryDrawsTheLevelsForTheCaller) {
    SpyResult r = send(9, {kPass, 2});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::FrameOtherCountry);
    EXPECT_EQ(r[SpyOut::amount], 2);
    EXPECT_EQ(r[SpyOut::ScoreX], 300);
    EXPECT_EQ(asked()[1], (Range{1, 3}));
    EXPECT_EQ(send(9, {kFail})[SpyOut::resultCode], SpyCode::FrameOtherCountryFailed);
}

TEST_F(SpyTest, SabotageMissiles) {
    SpyResult r = send(10, {kPass, 7});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SabotageMissiles);
    EXPECT_EQ(r[SpyOut::BallisticMissilesY], 53);
    EXPECT_EQ(r[SpyOut::amount], 7);
    EXPECT_EQ(r[SpyOut::ScoreX], 135);
    // The target holds 60 missiles, which is also the top of this range, so the draw cannot exceed
    // the stock here.
    EXPECT_EQ(asked()[1], (Range{1, 60}));

    // An empty stock makes the mission fail on a passing roll, like the airbase without jets.
    args[SpyArg::BallisticMissilesY] = 0;
    r = send(10, {kPass});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SabotageMissilesFailed);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
    EXPECT_EQ(send(10, {kFail})[SpyOut::resultCode], SpyCode::SabotageMissilesFailed);
}

TEST_F(SpyTest, AssassinateLeader) {
    SpyResult r = send(11, {kPass});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::AssassinateLeader);
    EXPECT_EQ(r[SpyOut::CiviliansY], 0);
    EXPECT_EQ(r[SpyOut::lostType], 1001);
    EXPECT_EQ(r[SpyOut::ScoreX], 1100);
    // Equal levels leave a chance of 1, so 2 is the lowest roll that fails.
    r = send(11, {2});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::AssassinateLeaderFailed);
    EXPECT_EQ(r[SpyOut::lostType], 0);
    EXPECT_EQ(r[SpyOut::CiviliansY], 3'000'000);
}

// The draws follow a fixed order: roll, troops, APCs, tanks, then civilians who join the rebels.
// Reordering them in the rule would give every scripted number a different meaning. The joining
// civilians move from one count to the other: 3,000,000 - 40,000 and 20,000 + 40,000.
TEST_F(SpyTest, RevolutionInASmallRebellionUsesTheFixedCeilings) {
    args[SpyArg::TroopsY] = 2000;  // fewer than drawn: all of them
    const SpyResult r = send(12, {kPass, 3000, 100, 50, 40'000}, 500);
    EXPECT_EQ(asked(), (std::vector<Range>{{1, 100}, {1, 5000}, {1, 250}, {1, 200}, {1000, 500'000}}));
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::EncourageRevolution);
    EXPECT_EQ(r[SpyOut::TroopsLostY], 2000);
    EXPECT_EQ(r[SpyOut::APCsLostY], 100);
    EXPECT_EQ(r[SpyOut::TanksLostY], 50);
    EXPECT_EQ(r[SpyOut::TroopsY], 0);
    EXPECT_EQ(r[SpyOut::APCsY], 300);
    EXPECT_EQ(r[SpyOut::TanksY], 250);
    EXPECT_EQ(r[SpyOut::RebelsJoin], 40'000);
    EXPECT_EQ(r[SpyOut::CiviliansY], 2'960'000);
    EXPECT_EQ(r[SpyOut::RebelsY], 60'000);
    EXPECT_EQ(r[SpyOut::RebelsLeaving], 0);
    EXPECT_EQ(r[SpyOut::ScoreX], 275);
    // The amount stays 0 because a revolution reports its effects in the separate lost and joining
    // fields.
    EXPECT_EQ(r[SpyOut::amount], 0);
}

TEST_F(SpyTest, RevolutionInALargeRebellionScalesWithTheRebels) {
    // That is 5,000,050 rebels. The expected ceilings are this number divided by 100 and by
    // 10,000, rounded down: 50,000 for troops, and 500 for both APCs and tanks.
    args[SpyArg::RebelsY] = 100'001 * 50;  // fewer than the civilians
    args[SpyArg::CiviliansY] = 6'000'000;
    SpyResult r = send(12, {kPass, 4000, 20, 30, 1000});
    EXPECT_EQ(asked(), (std::vector<Range>{{1, 100}, {1, 50'000}, {1, 500}, {1, 500}, {1000, 500'000}}));
    EXPECT_EQ(r[SpyOut::TroopsLostY], 4000);
    EXPECT_EQ(r[SpyOut::RebelsJoin], 1000);

    // Rebels as many as civilians: every civilian joins.
    args[SpyArg::CiviliansY] = 300'000;
    args[SpyArg::RebelsY] = 300'000;
    // The script draws 500,000 while only 300,000 civilians exist, so the count ends at 0 and not
    // below it.
    r = send(12, {kPass, 1, 1, 1, 500'000});
    EXPECT_EQ(r[SpyOut::RebelsJoin], 300'000);
    EXPECT_EQ(r[SpyOut::CiviliansY], 0);
    EXPECT_EQ(r[SpyOut::RebelsY], 600'000);
}

// Exactly 100,000 rebels still count as a small rebellion; the scaled ceilings need more than
// that.
TEST_F(SpyTest, RevolutionAtTheThresholdStillUsesTheFixedCeilings) {
    args[SpyArg::RebelsY] = 100'000;
    send(12, {kPass, 1, 1, 1, 1000});
    EXPECT_EQ(asked()[1], (Range{1, 5000}));
}

// Unlike the other failures, this one leaves the score at 100. It also needs a second draw, for
// the rebels who return to civilian life, and they are added to the civilians: 3,000,000 + 5000.
TEST_F(SpyTest, AFailedRevolutionSendsRebelsHomeAndKeepsTheScore) {
    SpyResult r = send(12, {kFail, 5000}, 500);
    EXPECT_EQ(asked(), (std::vector<Range>{{1, 100}, {1, 2'500'001}}));
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::EncourageRevolutionFailed);
    EXPECT_EQ(r[SpyOut::RebelsLeaving], 5000);
    EXPECT_EQ(r[SpyOut::RebelsY], 15'000);
    EXPECT_EQ(r[SpyOut::CiviliansY], 3'005'000);
    EXPECT_EQ(r[SpyOut::ScoreX], 100);
    EXPECT_EQ(r[SpyOut::TroopsLostY], 0);
    EXPECT_EQ(r[SpyOut::MoneyX], 9500);

    r = send(12, {kFail, 2'500'001});  // more than there are: all of them
    EXPECT_EQ(r[SpyOut::RebelsLeaving], 20'000);
    EXPECT_EQ(r[SpyOut::RebelsY], 0);
}

// The drawn civilians change sides, so the sum of civilians and rebels stays the same. Here 1500
// leave 3,000,000 and join 20,000.
TEST_F(SpyTest, SupportRebels) {
    SpyResult r = send(13, {kPass, 1500});
    EXPECT_EQ(asked()[1], (Range{1000, 500'000}));
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SupportRebels);
    EXPECT_EQ(r[SpyOut::amount], 1500);
    EXPECT_EQ(r[SpyOut::CiviliansY], 2'998'500);
    EXPECT_EQ(r[SpyOut::RebelsY], 21'500);
    EXPECT_EQ(r[SpyOut::ScoreX], 175);

    args[SpyArg::RebelsY] = 4'000'000;  // not fewer than the civilians: all of them join
    // The draw of 1000 has no influence on the number once the rebels are at least as many as the
    // civilians.
    r = send(13, {kPass, 1000});
    EXPECT_EQ(r[SpyOut::amount], 3'000'000);
    EXPECT_EQ(r[SpyOut::CiviliansY], 0);
    EXPECT_EQ(r[SpyOut::RebelsY], 7'000'000);

    r = send(13, {kFail});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::SupportRebelsFailed);
    EXPECT_EQ(r[SpyOut::amount], 0);
}

// The smallest possible draw, 1000, is already more than the 800 civilians, while the rebels are
// fewer than the civilians. This reaches the cap on the draw and not the branch in which everyone
// joins.
TEST_F(SpyTest, SupportRebelsTurnsAllEightHundredCiviliansAndNoCountGoesNegative) {
    args[SpyArg::CiviliansY] = 800;
    args[SpyArg::RebelsY] = 100;
    const SpyResult r = send(13, {kPass, 1000});
    EXPECT_EQ(r[SpyOut::amount], 800);
    EXPECT_EQ(r[SpyOut::CiviliansY], 0);
    EXPECT_EQ(r[SpyOut::RebelsY], 900);
}

TEST_F(SpyTest, InfiltrateRebelsActsOnTheAttackersOwnCountry) {
    // Equal to the attacker's ID, so attacker and target are the same country. The X values carry
    // the change, and the Y values remain as they were passed in.
    args[SpyArg::defenderID] = 3;
    args[SpyArg::RebelsX] = 50'000;
    SpyResult r = send(17, {kPass, 10}, 200);
    EXPECT_EQ(asked()[1], (Range{5, 20}));
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::InfiltrateRebels);
    EXPECT_EQ(r[SpyOut::amount], 5000);  // (50,000 div 100) x 10
    EXPECT_EQ(r[SpyOut::RebelsX], 45'000);
    EXPECT_EQ(r[SpyOut::CiviliansX], 2'005'000);
    EXPECT_EQ(r[SpyOut::RebelsY], 20'000) << "the target copy is not what the caller stores";
    EXPECT_EQ(r[SpyOut::ScoreX], 200);
    EXPECT_EQ(r[SpyOut::MoneyX], 9800);

    // At this size the drawn percentage is ignored: 5 percent would be only 500, yet all 10,000
    // return to the civilians.
    args[SpyArg::RebelsX] = 10'000;  // not above 10,000: all of them
    r = send(17, {kPass, 5});
    EXPECT_EQ(r[SpyOut::amount], 10'000);
    EXPECT_EQ(r[SpyOut::RebelsX], 0);

    r = send(17, {kFail});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::InfiltrateRebelsFailed);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
}

TEST_F(SpyTest, CyberAttackLowersTheDrawnTechnologyButNotBelowOne) {
    // The order matters: position 0 is pick 1, and the same number comes back as hitKind.
    const SpyArg::Index techs[] = {SpyArg::TechEducationY, SpyArg::TechScienceY,
                                   SpyArg::TechIndustryY,  SpyArg::TechMilitaryIndustryY,
                                   SpyArg::TechEspionageY, SpyArg::TechCounterEspionageY};
    for (SpyArg::Index t : techs) args[t] = 10;
    // The loop above has just set this to 10. A lag of 6 at factor 3 would bring the base of 5
    // down to -13, and every send below would fail.
    args[SpyArg::TechCounterEspionageY] = 4;  // keeps the base chance
    for (int pick = 1; pick <= 6; ++pick) {
        const SpyArg::Index tech = techs[pick - 1];
        const std::int64_t before = args[tech];
        const SpyResult r = send(18, {kPass, pick, 2});
        EXPECT_EQ(r[SpyOut::resultCode], SpyCode::CyberAttack) << pick;
        EXPECT_EQ(r[SpyOut::hitKind], pick);
        EXPECT_EQ(r[spyResultIndexOf(tech)], before - 2) << pick;
        EXPECT_EQ(r[SpyOut::amount], 2);
        EXPECT_EQ(r[SpyOut::ScoreX], 115);
    }
    EXPECT_EQ(asked()[1], (Range{1, 6}));
    EXPECT_EQ(asked()[2], (Range{1, 5}));
}

// The level stops at 1, a drop of 2, while the amount is 3: the draw of 5 capped at the old level.
// Do not derive the new level from the amount.
TEST_F(SpyTest, CyberAttackOnScienceThreeWithFiveLeavesOneAndReportsThree) {
    args[SpyArg::TechScienceY] = 3;
    const SpyResult r = send(18, {kPass, 2, 5});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::CyberAttack);
    EXPECT_EQ(r[SpyOut::TechScienceY], 1);
    EXPECT_EQ(r[SpyOut::amount], 3);
    EXPECT_EQ(r[SpyOut::hitKind], 2);
}

// Pick 3 is industry, and level 1 is already the floor. The passed roll becomes a failure, and
// hitKind stays 0 to show that no technology was hit.
TEST_F(SpyTest, CyberAttackOnALevelBelowTwoFails) {
    args[SpyArg::TechIndustryY] = 1;
    SpyResult r = send(18, {kPass, 3, 5});
    EXPECT_EQ(r[SpyOut::resultCode], SpyCode::CyberAttackFailed);
    EXPECT_EQ(r[SpyOut::TechIndustryY], 1);
    EXPECT_EQ(r[SpyOut::hitKind], 0);
    EXPECT_EQ(r[SpyOut::ScoreX], 95);
    EXPECT_EQ(send(18, {kFail})[SpyOut::resultCode], SpyCode::CyberAttackFailed);
}

// --- the result layout ------------------------------------------------------------------------

TEST_F(SpyTest, EveryCountryValueComesBackInItsPlace) {
    // Each slot gets its own number, so two swapped fields cannot cancel out. The IDs come before
    // MoneyX and keep their fixture values, which are checked separately.
    for (std::size_t i = SpyArg::MoneyX; i < SpyArg::Count; ++i) args[i] = static_cast<std::int64_t>(1000 + i);
    args[SpyArg::CiviliansY] = 9'000'000'000;            // 64-bit values keep all their bits
    args[SpyArg::TanksY] = (std::int64_t{1} << 32) + 7;  // 32-bit values keep their low bits
    // Mission 14 has no effect of its own and no price is passed, so each value should come back
    // as it went in.
    const SpyResult r = send(14, {kPass});
    EXPECT_EQ(r[SpyOut::attackerID], 3);
    EXPECT_EQ(r[SpyOut::defenderID], 8);
    for (std::size_t i = SpyArg::MoneyX; i < SpyArg::Count; ++i) {
        const auto arg = static_cast<SpyArg::Index>(i);
        // These two hold values wider than 32 bits and get their own checks below. The civilians
        // return whole, while 2^32 + 7 tanks come back as 7.
        if (arg == SpyArg::CiviliansY || arg == SpyArg::TanksY) continue;
        EXPECT_EQ(r[spyResultIndexOf(arg)], args[i]) << i;
    }
    EXPECT_EQ(r[SpyOut::CiviliansY], 9'000'000'000);
    EXPECT_EQ(r[SpyOut::TanksY], 7);
    EXPECT_EQ(r[SpyOut::APCsX], 1000 + SpyArg::APCsX);
    EXPECT_EQ(r[SpyOut::APCsY], 1000 + SpyArg::APCsY);
    // The fields that describe an effect must be zero when the mission had none, so that no stray
    // value looks like a loss.
    for (SpyOut::Index i : {SpyOut::TroopsLostY, SpyOut::APCsLostY, SpyOut::TanksLostY, SpyOut::RebelsJoin,
                            SpyOut::RebelsLeaving, SpyOut::amount, SpyOut::hitKind, SpyOut::lostType})
        EXPECT_EQ(r[i], 0) << i;
}

// The position in the list is the mission number. Both ends, 0 and 19, are outside the priced
// missions and cost 0, as does a negative number. The other tests pass send a price of their own,
// so this is the only check on the table.
TEST_F(SpyTest, PricesFollowTheMissionTable) {
    const std::vector<int> prices = {0,   25,  10,  35, 75,  100, 250, 100, 300, 700,
                                     175, 500, 500, 50, 100, 1,   950, 200, 50,  0};
    for (int mission = 0; mission < static_cast<int>(prices.size()); ++mission)
        EXPECT_EQ(Spy::missionPrice(mission), prices[static_cast<std::size_t>(mission)]) << mission;
    EXPECT_EQ(Spy::missionPrice(-1), 0);
}

}  // namespace
