/*
 * Checks one land battle between two armies of troops, APCs, tanks and robots. An arm's strength
 * is its count times its technology, raised by its side's general where that general favours the
 * arm, and weighted for arms other than troops. The totals give a ratio that sets the chance of
 * success and a loss divisor for each side. fight() hands an Armies to the rule and returns the
 * outputs as numbers, indexed through O. The draws are scripted, so a test must queue them as the
 * rule asks: losses arm by arm, attacker first, then success.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/war/full_scale_arrays.h"
#include "rules/war/war_attack_by_unit.h"
#include "support/fakes/scripted_random.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;
using Range = ScriptedRandom::Range;
namespace O = LandPowerBattleOut;

// Both armies of a land battle, named as the rule's arguments.
struct Armies {
    // A count left at 0 takes its arm out of the battle, so it asks for no loss draw. A count with
    // technology 0 adds no strength but can still take losses.
    std::int64_t troops = 0;
    std::int32_t troopsTech = 0, apcs = 0, apcsTech = 0;
    std::int64_t troopsY = 0;
    std::int32_t troopsTechY = 0, apcsY = 0, apcsTechY = 0;
    // In strength one tank counts as 13 troops of the same technology, an APC as 4 and a robot as
    // 30.
    std::int32_t tanks = 0, tanksTech = 0, tanksY = 0, tanksTechY = 0;
    std::int32_t robots = 0, robotsTech = 0, robotsY = 0, robotsTechY = 0;
    std::int32_t generalX = 0, generalY = 0;
};

std::vector<std::int64_t> fight(const Armies& a) {
    // The arguments run army by army for troops and APCs, then arm by arm for tanks and robots.
    // Counts and technologies are plain integers, so a swapped pair would still compile.
    const WarAttackByUnit::Texts texts = WarAttackByUnit::LandPowerBattle(
        gameRandom(), a.troops, a.troopsTech, a.apcs, a.apcsTech, a.troopsY, a.troopsTechY, a.apcsY, a.apcsTechY,
        a.tanks, a.tanksTech, a.tanksY, a.tanksTechY, a.robots, a.robotsTech, a.robotsY, a.robotsTechY, a.generalX,
        a.generalY);
    std::vector<std::int64_t> values;
    for (const std::string& s : texts) {
        // from_chars leaves v alone when a text holds no number, so such a text reads as 0 and
        // keeps its place in the result.
        std::int64_t v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        values.push_back(v);
    }
    return values;
}

class LandPowerBattle : public ::testing::Test {
protected:
    // Must stay above dice, which binds to its source while the members are built in order of
    // declaration.
    ScopedGameRandom scripted;
    ScriptedRandom& dice = scripted.source();
};

TEST_F(LandPowerBattle, EqualArmiesGiveRatioOneAndTheDefendersEdge) {
    Armies a;
    a.troops = 1000;
    a.troopsTech = 2;
    a.troopsY = 2000;
    a.troopsTechY = 1;
    // The draws are the attacker's loss, the defender's loss and success. 35 equals the chance,
    // and a draw equal to the chance still wins.
    dice.queue({250, 1, 35});
    const auto r = fight(a);
    ASSERT_EQ(r.size(), O::Count);
    EXPECT_EQ(r[O::troopsStrength], 2000);
    EXPECT_EQ(r[O::targetTroopsStrength], 2000);
    EXPECT_EQ(r[O::ratio], 1);
    EXPECT_EQ(r[O::chance], 35);
    EXPECT_EQ(r[O::troopsLossCap], 250);        // 1000 / 4
    EXPECT_EQ(r[O::targetTroopsLossCap], 400);  // 2000 / 5
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 251}, {1, 401}, {1, 101}}));
    EXPECT_EQ(r[O::troopsLost], 250);
    EXPECT_EQ(r[O::troopsAfter], 750);
    EXPECT_EQ(r[O::targetTroopsLost], 1);
    EXPECT_EQ(r[O::targetTroopsAfter], 1999);
    EXPECT_EQ(r[O::successDraw], 35);
    EXPECT_EQ(r[O::success], 1);
}

TEST_F(LandPowerBattle, TwelveTimesStrongerCapsTheAttackerByCountNotShare) {
    Armies a;
    a.troops = 5000;  // 50,000
    a.troopsTech = 10;
    a.apcs = 800;  // 800 x 4 = 3,200
    a.apcsTech = 1;
    a.troopsY = 4400;
    a.troopsTechY = 1;
    dice.queue({6, 4401, 801, 101});
    const auto r = fight(a);
    EXPECT_EQ(r[O::totalStrength], 53200);
    EXPECT_EQ(r[O::targetTotalStrength], 4400);
    // 53,200 / 4,400 is 12.09, cut to 12. From 11 on, the stronger side's divisor is 1,000 and the
    // weaker side's is 1.
    EXPECT_EQ(r[O::ratio], 12);
    EXPECT_EQ(r[O::chance], 100);
    EXPECT_EQ(r[O::troopsLossCap], 5);           // 5,000 / 1,000
    EXPECT_EQ(r[O::apcsLossCap], 800);           // not above the divisor: the whole count
    EXPECT_EQ(r[O::targetTroopsLossCap], 4400);  // divisor 1
    // Order: attacker troops, defender troops, attacker APCs, (nothing else), success.
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 6}, {1, 4401}, {1, 801}, {1, 101}}));
    // The loss may pass its cap of 5 by one, since only the 5,000 troops present limit it.
    EXPECT_EQ(r[O::troopsLost], 6);
    EXPECT_EQ(r[O::targetTroopsLost], 4400);  // the draw is capped at the troops present
    EXPECT_EQ(r[O::targetTroopsAfter], 0);
    EXPECT_EQ(r[O::apcsLost], 800);
    EXPECT_EQ(r[O::apcsAfter], 0);
    // A draw of 101 fails even at a chance of 100.
    EXPECT_EQ(r[O::success], 0);
}

TEST_F(LandPowerBattle, LossesComeInTheirFixedOrderAndStandOnFailure) {
    Armies a;
    a.troops = 100;
    a.troopsTech = 1;
    a.apcs = 10;
    a.apcsTech = 1;
    a.tanks = 20;
    a.tanksTech = 1;
    a.robots = 30;
    a.robotsTech = 1;
    a.troopsY = 100;
    a.troopsTechY = 10;
    a.apcsY = 40;
    a.apcsTechY = 1;
    a.tanksY = 50;
    a.tanksTechY = 1;
    a.robotsY = 60;
    a.robotsTechY = 1;
    // 100 + 40 + 260 + 900 = 1300 against 1000 + 160 + 650 + 1800 = 3610: ratio 2, chance 15,
    // attacker divisor 3, defender divisor 11.
    dice.queue({2, 3, 4, 4, 6, 5, 8, 6, 16});
    const auto r = fight(a);
    EXPECT_EQ(r[O::totalStrength], 1300);
    EXPECT_EQ(r[O::targetTotalStrength], 3610);
    EXPECT_EQ(r[O::ratio], 2);
    EXPECT_EQ(r[O::chance], 15);
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 34},  // attacker troops 100 / 3
                                              {1, 10},  // defender troops 100 / 11
                                              {1, 4},   // attacker APCs 10 / 3
                                              {1, 4},   // defender APCs 40 / 11
                                              {1, 7},   // attacker tanks 20 / 3
                                              {1, 5},   // defender tanks 50 / 11
                                              {1, 11},  // attacker robots 30 / 3
                                              {1, 6},   // defender robots 60 / 11
                                              {1, 101}}));
    EXPECT_EQ(r[O::troopsAfter], 98);
    EXPECT_EQ(r[O::targetTroopsAfter], 97);
    EXPECT_EQ(r[O::apcsAfter], 6);
    EXPECT_EQ(r[O::targetApcsAfter], 36);
    EXPECT_EQ(r[O::tanksAfter], 14);
    EXPECT_EQ(r[O::targetTanksAfter], 45);
    EXPECT_EQ(r[O::robotsAfter], 22);
    EXPECT_EQ(r[O::targetRobotsAfter], 54);
    EXPECT_EQ(r[O::targetRobotsLossDraw], 6);
    // 16 is one above the chance of 15. The losses checked above are kept although the attack
    // failed.
    EXPECT_EQ(r[O::success], 0);
}

TEST_F(LandPowerBattle, ALossCapOfOneLosesNothing) {
    Armies a;
    a.troops = 1;
    a.troopsTech = 5;
    a.troopsY = 1;
    a.troopsTechY = 5;
    // Strengths of 5 each give divisors 4 and 5. A count not above its divisor is its own cap, and
    // a cap of 1 skips the draw, so the single queued value is the success draw.
    dice.queue({1});
    const auto r = fight(a);
    EXPECT_EQ(r[O::troopsLossCap], 1);
    EXPECT_EQ(r[O::targetTroopsLossCap], 1);
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 101}}));
    EXPECT_EQ(r[O::troopsAfter], 1);
    EXPECT_EQ(r[O::targetTroopsAfter], 1);
}

TEST_F(LandPowerBattle, SidesWithoutTechnologyHaveNoStrengthButStillLoseUnits) {
    Armies a;
    a.troops = 10;
    a.troopsY = 20;
    dice.queue({11, 1, 1});
    const auto r = fight(a);
    EXPECT_EQ(r[O::totalStrength], 0);
    EXPECT_EQ(r[O::targetTotalStrength], 0);
    EXPECT_EQ(r[O::chance], 0);
    EXPECT_EQ(r[O::troopsLossCap], 10);  // both divisors 1
    EXPECT_EQ(r[O::targetTroopsLossCap], 20);
    EXPECT_EQ(dice.asked, (std::vector<Range>{{1, 11}, {1, 21}, {1, 101}}));
    EXPECT_EQ(r[O::troopsAfter], 0);
    EXPECT_EQ(r[O::success], 0);  // chance 0: even a draw of 1 fails
}

struct SideCase {
    const char* name;
    std::int64_t troops, troopsY;
    std::int32_t chance;
    std::int64_t capX, capY;
};

class LandPowerBattleOneSided : public LandPowerBattle, public ::testing::WithParamInterface<SideCase> {};

TEST_P(LandPowerBattleOneSided, ASideWithoutStrengthFacesTheExtremeDivisors) {
    const SideCase& c = GetParam();
    Armies a;
    a.troops = c.troops;
    a.troopsTech = c.troops > 0 ? 1 : 0;
    a.troopsY = c.troopsY;
    a.troopsTechY = c.troopsY > 0 ? 1 : 0;
    // Enough for two losses and success; an empty side has a cap of 0 and takes no loss draw,
    // which leaves one value unused.
    for (int i = 0; i < 3; ++i) dice.queue(1);
    const auto r = fight(a);
    EXPECT_EQ(r[O::chance], c.chance);
    // Against an empty side the divisor is 1,000, so 5,000 troops have a cap of 5. A side
    // outweighed eleven to one has divisor 1, so its 1,000 troops are all at risk.
    EXPECT_EQ(r[O::troopsLossCap], c.capX);
    EXPECT_EQ(r[O::targetTroopsLossCap], c.capY);
}

INSTANTIATE_TEST_SUITE_P(Cases, LandPowerBattleOneSided,
                         ::testing::Values(SideCase{"DefenderEmpty", 5000, 0, 100, 5, 0},
                                           SideCase{"AttackerEmpty", 0, 5000, 0, 0, 5},
                                           SideCase{"AttackerOverTenTimes", 11000, 1000, 100, 11, 1000},
                                           SideCase{"DefenderOverTenTimes", 1000, 11000, 0, 1000, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GradeCase {
    std::int64_t attacker, defender;  // troops at technology 1
    std::int32_t ratio, chance;
    std::int64_t divisorX, divisorY;  // read back from the caps of 100,000 troops
};

class LandPowerBattleGrades : public LandPowerBattle, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(LandPowerBattleGrades, TheRatioOfTotalsSetsChanceAndDivisors) {
    const GradeCase& c = GetParam();
    Armies a;
    a.troops = c.attacker;
    a.troopsTech = 1;
    a.troopsY = c.defender;
    a.troopsTechY = 1;
    dice.queue({1, 1, 1});
    const auto r = fight(a);
    EXPECT_EQ(r[O::ratio], c.ratio);
    EXPECT_EQ(r[O::chance], c.chance);
    // The caps reveal the divisors: 150,000 / 5 = 30,000 and 100,000 / 4 = 25,000. The counts are
    // far above the divisors tested, so the whole-count rule for small armies does not hide them.
    EXPECT_EQ(r[O::troopsLossCap], c.attacker / c.divisorX);
    EXPECT_EQ(r[O::targetTroopsLossCap], c.defender / c.divisorY);
}

// Which side is stronger matters as well as the ratio, so ratio 1 has two outcomes: 150,000
// against 100,000 gives 40, equal armies 35. The ratio is cut, not rounded: 1,099,999 / 100,000 is
// still 10 with divisor 125, and one troop more makes it 11 with divisor 1,000.
INSTANTIATE_TEST_SUITE_P(
    Ratios, LandPowerBattleGrades,
    ::testing::Values(GradeCase{150'000, 100'000, 1, 40, 5, 4}, GradeCase{200'000, 100'000, 2, 60, 12, 3},
                      GradeCase{300'000, 100'000, 3, 70, 35, 2}, GradeCase{400'000, 100'000, 4, 80, 75, 1},
                      GradeCase{500'000, 100'000, 5, 100, 125, 1}, GradeCase{1'099'999, 100'000, 10, 100, 125, 1},
                      GradeCase{1'100'000, 100'000, 11, 100, 1000, 1}, GradeCase{100'000, 100'000, 1, 35, 4, 5},
                      GradeCase{100'000, 200'000, 2, 15, 3, 11}, GradeCase{100'000, 300'000, 3, 0, 2, 35},
                      GradeCase{100'000, 400'000, 4, 0, 2, 75}, GradeCase{100'000, 1'000'000, 10, 0, 1, 125},
                      GradeCase{100'000, 1'100'000, 11, 0, 1, 1000}));

TEST_F(LandPowerBattle, GeneralsRaiseTheirOwnArmsOnly) {
    Armies a;
    a.troops = 1000;
    a.troopsTech = 10;  // 10,000 + 5 % (general 4)
    a.apcs = 100;
    a.apcsTech = 10;  // general 4 gives APCs nothing: 1,000 x 4
    a.tanks = 100;
    a.tanksTech = 10;  // 1,000 x 13
    a.robots = 100;
    a.robotsTech = 10;  // 1,000 x 30
    a.generalX = 4;
    a.troopsY = 1000;
    a.troopsTechY = 10;  // general 6: troops nothing
    a.apcsY = 100;
    a.apcsTechY = 10;  // + 3 %
    a.tanksY = 100;
    a.tanksTechY = 10;  // + 5 %
    a.robotsY = 100;
    a.robotsTechY = 10;
    a.generalY = 6;
    // Four arms on two sides take eight loss draws, and success takes the ninth.
    for (int i = 0; i < 9; ++i) dice.queue(1);
    const auto r = fight(a);
    EXPECT_EQ(r[O::troopsStrength], 10500);
    EXPECT_EQ(r[O::tanksStrength], 13000);
    EXPECT_EQ(r[O::totalStrength], 10500 + 4000 + 13000 + 30000);
    EXPECT_EQ(r[O::targetTroopsStrength], 10000);
    EXPECT_EQ(r[O::targetTanksStrength], 1050 * 13);
    // General 6 lifts the APCs from 1,000 to 1,030 and the tanks from 1,000 to 1,050, here written
    // before their weights of 4 and 13; troops and robots gain nothing.
    EXPECT_EQ(r[O::targetTotalStrength], 10000 + 1030 * 4 + 1050 * 13 + 30000);
}

TEST_F(LandPowerBattle, TroopsWithAGeneralAreWorkedOutInThirtyTwoBits) {
    Armies a;
    a.troops = 100'000'000;
    a.troopsTech = 30;  // 3,000,000,000 wraps to -1,294,967,296
    a.generalX = 4;
    a.troopsY = 100'000'000;
    a.troopsTechY = 30;  // without a general: 64 bits
    for (int i = 0; i < 3; ++i) dice.queue(1);
    const auto r = fight(a);
    // The bonus is the wrapped strength divided by 100, cut toward zero, then times 5: -12,949,672
    // x 5 = -64,748,360. Multiplying before dividing would give a different last part.
    EXPECT_EQ(r[O::troopsStrength], -1'294'967'296LL + (-12'949'672LL) * 5);
    EXPECT_EQ(r[O::targetTroopsStrength], 3'000'000'000LL);
    // A wrapped total counts as 1,272,000,000.
    EXPECT_EQ(r[O::totalStrength], 1'272'000'000);
    EXPECT_EQ(r[O::targetTotalStrength], 3'000'000'000LL);
    // 3,000,000,000 / 1,272,000,000 is 2.36, cut to 2 in the defender's favour, hence the chance
    // of 15.
    EXPECT_EQ(r[O::ratio], 2);
    EXPECT_EQ(r[O::chance], 15);
}

TEST_F(LandPowerBattle, AWrappedTankArmMakesTheTotalCountAsTheFixedStrength) {
    Armies a;
    a.tanks = 1'000'000;
    a.tanksTech = 200;  // 200,000,000 x 13 wraps below zero
    a.troopsY = 1000;
    a.troopsTechY = 1;
    dice.queue({1, 1, 1});
    const auto r = fight(a);
    // The arm's own result keeps the wrapped value, -1,694,967,296; only the total is replaced.
    EXPECT_EQ(r[O::tanksStrength], 2'600'000'000LL - 4'294'967'296LL);
    EXPECT_EQ(r[O::totalStrength], 1'272'000'000);
    EXPECT_EQ(r[O::ratio], 1'272'000);
    EXPECT_EQ(r[O::chance], 100);
}

}  // namespace
