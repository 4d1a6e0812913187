// The land battle of a total war: troops, APCs, tanks and robots of both sides in one clash.
#include <array>

#include "rules/war/battle_pattern.h"
#include "rules/war/full_scale_arrays.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

namespace O = LandPowerBattleOut;

// A total that wrapped below zero is read as this strength.
constexpr std::int64_t kWrappedTotalStrength = 1'272'000'000;

// Troops count × technology on 64 bits; with a general the sum is worked out on 32 bits and wraps.
std::int64_t troopsStrength(std::int64_t count, std::int32_t technology, std::int32_t general) {
    // A negative count would turn into a huge number in the unsigned casts below, so anything
    // under one is settled here as no strength at all.
    if (count < 1 || technology < 1) return 0;
    const std::int32_t percent =
        battle::generalPercent(general, {{5, {G::Nasser, G::Khoury, G::Demir, G::AlSaid, G::Darwish}},
                                         {3, {G::Rahimi, G::AlHarbi, G::Petrou, G::AlThani}}});
    // The product is formed on unsigned values because unsigned overflow wraps by definition,
    // while signed overflow would be undefined. Read back as signed, an oversized product can be
    // negative.
    const auto product =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(technology));
    // This is more than a shortcut for a zero percent. Without a listed general the full product
    // survives, so 300,000,000 troops at technology 10 give 3,000,000,000, which the 32-bit path
    // below could not hold. Merging the two paths would change the result for large armies.
    if (percent == 0) return product;
    return battle::addPercent(low32(product), percent);
}

// A vehicle arm: count × technology, the general's percent, then the arm's weight, all on 32 bits.
std::int32_t armStrength(std::int32_t count, std::int32_t technology, std::int32_t percent, std::int32_t weight) {
    // The percent goes in before the weight. For example, 100 tanks at technology 10 make 1,000, a
    // 5 percent general lifts that to 1,050, and the weight of 13 gives 13,650.
    return wrappingMul32(battle::addPercent(battle::strength(count, technology), percent), weight);
}

// Each arm has its own list because one general can be worth different percents in different arms:
// Kaya gives 3 here and 5 for tanks.
std::int32_t apcsPercent(std::int32_t general) {
    return battle::generalPercent(general, {{5, {G::Tehrani, G::Zaki, G::Said}}, {3, {G::Aziz, G::Kaya}}});
}
std::int32_t tanksPercent(std::int32_t general) {
    return battle::generalPercent(general, {{3, {G::Haddad, G::Yilmaz}}, {5, {G::Farouk, G::Kaya}}});
}
std::int32_t robotsPercent(std::int32_t general) {
    return battle::generalPercent(general,
                                  {{3, {G::Khoury, G::Demir, G::Said}}, {5, {G::Shapiro, G::AlThani, G::Darwish}}});
}

// What the comparison of the two totals settles for the whole battle. A divisor goes to lossCap
// for every arm of its side, so for forces larger than the divisor a bigger one means lighter
// losses. The divisors start at 1 so that an unset one can't cause a division by zero.
struct Odds {
    std::int64_t ratio = 0;
    std::int32_t chance = 0;
    std::int64_t attackerDivisor = 1;
    std::int64_t defenderDivisor = 1;
};

// Turns the two totals into one row of the table. At a ratio of 3 in the attacker's favour the
// chance is 70 and the divisors are 35 and 2, so 700 attacking tanks have a loss cap of 20 and 700
// defending tanks one of 350.
Odds oddsOf(std::int64_t attacker, std::int64_t defender) {
    const battle::Matchup m = battle::matchup(attacker, defender);
    switch (m.side) {
        case battle::Side::attackerStronger:
            if (m.ratio <= 1) return {m.ratio, 40, 5, 4};
            if (m.ratio == 2) return {m.ratio, 60, 12, 3};
            if (m.ratio == 3) return {m.ratio, 70, 35, 2};
            if (m.ratio == 4) return {m.ratio, 80, 75, 1};
            // The rows are tested in rising order, so this one covers ratios 5 to 10 only because
            // the smaller ones have already returned.
            if (m.ratio <= 10) return {m.ratio, 100, 125, 1};
            return {m.ratio, 100, 1000, 1};
        case battle::Side::defenderAtLeast:
            // These rows don't simply mirror the ones above: at a ratio of 1 the attacker still
            // has a chance of 35, at 2 it has 15, and from 3 on it has 0.
            if (m.ratio <= 1) return {m.ratio, 35, 4, 5};
            if (m.ratio == 2) return {m.ratio, 15, 3, 11};
            if (m.ratio == 3) return {m.ratio, 0, 2, 35};
            if (m.ratio == 4) return {m.ratio, 0, 2, 75};
            if (m.ratio <= 10) return {m.ratio, 0, 1, 125};
            return {m.ratio, 0, 1, 1000};
        case battle::Side::defenderNone: return {0, 100, 1000, 1};
        case battle::Side::attackerNone: break;
    }
    // An attacker without strength leaves the switch and ends here. Against a defender its divisor
    // of 1 puts all its units at risk, such as troops whose technology is 0. With no strength on
    // either side both divisors are 1.
    if (defender >= 1) return {0, 0, 1, 1000};
    return {0, 0, 1, 1};
}

// A larger force loses at most its share of the divisor; a force no larger than the divisor can
// lose every unit.
std::int64_t lossCap(std::int64_t count, std::int64_t divisor) {
    if (count < 1) return 0;
    // With a divisor of 5, a force of 100 has a cap of 20, a force of 6 a cap of 1, and a force of
    // 5 a cap of 5. The cap therefore drops sharply just above the divisor.
    return count > divisor ? count / divisor : count;
}

// The cap is kept beside the loss because it is reported even when no loss was drawn.
struct ArmLoss {
    std::int64_t cap = 0;
    battle::Loss loss;
};

ArmLoss loseUnits(RandomSource& random, std::int64_t count, std::int64_t divisor) {
    ArmLoss arm;
    arm.cap = lossCap(count, divisor);
    // A cap of 0 or 1 takes no random number, so a single unit, whose cap is 1 under any divisor
    // used here, doesn't enter a draw.
    if (arm.cap >= 2) arm.loss = battle::drawLoss(random, arm.cap, count);
    return arm;
}

}  // namespace

// Parameters ending in Y belong to the defender. All strengths come from the counts before the
// battle, and one set of odds then governs all four arms.
WarAttackByUnit::Texts WarAttackByUnit::LandPowerBattle(
    RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int32_t APCs, std::int32_t APCsTech,
    std::int64_t TroopsY, std::int32_t TroopsTechY, std::int32_t APCsY, std::int32_t APCsTechY, std::int32_t Tanks,
    std::int32_t TanksTech, std::int32_t TanksY, std::int32_t TanksTechY, std::int32_t Robots, std::int32_t RobotsTech,
    std::int32_t RobotsY, std::int32_t RobotsTechY, std::int32_t GeneralsX, std::int32_t GeneralsY) {
    const std::int64_t troops = troopsStrength(Troops, TroopsTech, GeneralsX);
    const std::int64_t troopsY = troopsStrength(TroopsY, TroopsTechY, GeneralsY);
    // Troops carry no weight, so before any percent one APC counts as 4 troops of the same
    // technology, a tank as 13 and a robot as 30.
    const std::int32_t apcs = armStrength(APCs, APCsTech, apcsPercent(GeneralsX), 4);
    const std::int32_t apcsY = armStrength(APCsY, APCsTechY, apcsPercent(GeneralsY), 4);
    const std::int32_t tanks = armStrength(Tanks, TanksTech, tanksPercent(GeneralsX), 13);
    const std::int32_t tanksY = armStrength(TanksY, TanksTechY, tanksPercent(GeneralsY), 13);
    const std::int32_t robots = armStrength(Robots, RobotsTech, robotsPercent(GeneralsX), 30);
    const std::int32_t robotsY = armStrength(RobotsY, RobotsTechY, robotsPercent(GeneralsY), 30);

    std::int64_t total = troops + apcs + tanks + robots;
    std::int64_t totalY = troopsY + apcsY + tanksY + robotsY;
    // The replacement looks only at the sum. A single arm that wrapped below zero still enters it
    // as it is, and is reported that way.
    if (total < 0) total = kWrappedTotalStrength;
    if (totalY < 0) totalY = kWrappedTotalStrength;

    const Odds odds = oddsOf(total, totalY);
    const std::int64_t a = odds.attackerDivisor;
    const std::int64_t d = odds.defenderDivisor;

    // Losses in their fixed order; they stand whatever the outcome.
    const ArmLoss troopsLoss = loseUnits(random, Troops, a);
    const ArmLoss troopsLossY = loseUnits(random, TroopsY, d);
    // All draws share one generator, so swapping two of these calls would hand each arm another
    // random number and change the result for the same random sequence.
    const ArmLoss apcsLoss = loseUnits(random, APCs, a);
    const ArmLoss apcsLossY = loseUnits(random, APCsY, d);
    const ArmLoss tanksLoss = loseUnits(random, Tanks, a);
    const ArmLoss tanksLossY = loseUnits(random, TanksY, d);
    const ArmLoss robotsLoss = loseUnits(random, Robots, a);
    const ArmLoss robotsLossY = loseUnits(random, RobotsY, d);

    // Drawn after the losses, and also when the chance is 0 or 100, so this step always calls the
    // generator.
    const std::int32_t draw = battle::successDraw(random);
    // A draw equal to the chance still wins.
    const bool success = draw <= odds.chance;

    std::array<std::int64_t, O::Count> v{};
    // Slots are addressed by name, so these assignments may stand in any order. The array starts
    // zeroed, so a slot left out would report 0.
    v[O::troopsAfter] = Troops - troopsLoss.loss.lost;
    v[O::troopsTech] = TroopsTech;
    v[O::troopsStrength] = troops;
    v[O::targetTroopsAfter] = TroopsY - troopsLossY.loss.lost;
    v[O::targetTroopsTech] = TroopsTechY;
    v[O::targetTroopsStrength] = troopsY;
    v[O::tanksAfter] = Tanks - tanksLoss.loss.lost;
    v[O::tanksTech] = TanksTech;
    v[O::tanksStrength] = tanks;
    v[O::targetTanksAfter] = TanksY - tanksLossY.loss.lost;
    v[O::targetTanksTech] = TanksTechY;
    v[O::targetTanksStrength] = tanksY;
    v[O::ratio] = odds.ratio;
    v[O::totalStrength] = total;
    v[O::targetTotalStrength] = totalY;
    v[O::chance] = odds.chance;
    v[O::troopsLossCap] = troopsLoss.cap;
    v[O::tanksLossCap] = tanksLoss.cap;
    v[O::targetTroopsLossCap] = troopsLossY.cap;
    v[O::targetTanksLossCap] = tanksLossY.cap;
    v[O::troopsLossDraw] = troopsLoss.loss.draw;
    v[O::troopsLost] = troopsLoss.loss.lost;
    v[O::targetTroopsLossDraw] = troopsLossY.loss.draw;
    v[O::targetTroopsLost] = troopsLossY.loss.lost;
    v[O::tanksLossDraw] = tanksLoss.loss.draw;
    v[O::tanksLost] = tanksLoss.loss.lost;
    v[O::targetTanksLossDraw] = tanksLossY.loss.draw;
    v[O::targetTanksLost] = tanksLossY.loss.lost;
    v[O::successDraw] = draw;
    v[O::success] = success ? 1 : 0;
    v[O::apcsAfter] = APCs - apcsLoss.loss.lost;
    v[O::apcsLost] = apcsLoss.loss.lost;
    v[O::apcsLossDraw] = apcsLoss.loss.draw;
    v[O::apcsLossCap] = apcsLoss.cap;
    v[O::targetApcsAfter] = APCsY - apcsLossY.loss.lost;
    v[O::targetApcsLost] = apcsLossY.loss.lost;
    v[O::targetApcsLossDraw] = apcsLossY.loss.draw;
    v[O::targetApcsLossCap] = apcsLossY.cap;
    v[O::robotsAfter] = Robots - robotsLoss.loss.lost;
    v[O::robotsLost] = robotsLoss.loss.lost;
    v[O::robotsLossDraw] = robotsLoss.loss.draw;
    v[O::robotsLossCap] = robotsLoss.cap;
    v[O::targetRobotsAfter] = RobotsY - robotsLossY.loss.lost;
    v[O::targetRobotsLost] = robotsLossY.loss.lost;
    v[O::targetRobotsLossDraw] = robotsLossY.loss.draw;
    v[O::targetRobotsLossCap] = robotsLossY.cap;
    return battle::texts(v);
}
