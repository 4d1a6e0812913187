/*
 * Settles a fleet battle of ships, submarines and carriers. Each arm gets a weighted strength, the
 * attacker's sum is cut to a quarter, and the comparison of both sums yields a success chance and
 * a loss divisor for each side. The divisors become caps per arm, the caps bound the random
 * losses, and the success draw comes last. A blockade of the target depends on that success and on
 * which ships and submarines are still afloat after the losses.
 */
#include <optional>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

using battle::GeneralBonus;

std::int32_t armStrength(std::int32_t count, std::int32_t technology, std::int32_t general,
                         std::initializer_list<GeneralBonus> generals, std::int32_t weight) {
    const std::int32_t base = battle::strength(count, technology);
    // An arm without base strength ends here, before its general is looked up.
    if (base == 0) return 0;
    return wrappingMul32(battle::addPercent(base, battle::generalPercent(general, generals)), weight);
}

// A general's worth depends on the arm: Qasim gives 3 percent here and 5 for submarines. The last
// argument is the arm's weight. With a 10 percent general, 10 ships at technology 10 make 100,
// then 110, then 220.
std::int32_t shipsArm(std::int32_t count, std::int32_t technology, std::int32_t general) {
    return armStrength(count, technology, general, {{10, {G::Saeed}}, {5, {G::Mansour, G::Aziz}}, {3, {G::Qasim}}}, 2);
}
std::int32_t submarinesArm(std::int32_t count, std::int32_t technology, std::int32_t general) {
    return armStrength(count, technology, general, {{10, {G::Saeed}}, {5, {G::Qasim, G::Petrou}}}, 3);
}
// A carrier weighs 15 against 2 for a ship and 3 for a submarine, but only one general improves
// it.
std::int32_t carriersArm(std::int32_t count, std::int32_t technology, std::int32_t general) {
    return armStrength(count, technology, general, {{10, {G::Saeed}}}, 15);
}

// Divisors of each side's losses; nothing means that side loses nothing.
struct SeaTerms {
    std::int64_t chance = 0;
    // An empty divisor differs from a large one: a large divisor still costs a big enough fleet
    // something, an empty one costs nothing at any size.
    std::optional<std::int64_t> attackerDivisor;
    std::optional<std::int64_t> targetDivisor;
};

SeaTerms seaTerms(std::int64_t attack, std::int64_t defence) {
    // Cases where a side has no strength are settled after this block, so inside it every side
    // other than attackerStronger can be read from the defender's rows.
    if (attack >= 1 && defence >= 1) {
        const battle::Matchup m = battle::matchup(attack, defence);
        if (m.side == battle::Side::attackerStronger) {
            if (m.ratio <= 1) return {40, 5, 4};
            if (m.ratio == 2) return {60, 15, 3};
            if (m.ratio == 3) return {70, 50, 2};
            if (m.ratio == 4) return {80, 100, 1};
            if (m.ratio <= 10) return {100, 250, 1};
            // Above a ratio of 10 the stronger fleet comes through without losses, while the
            // weaker one has its full count as the cap.
            return {100, std::nullopt, 1};
        }
        if (m.ratio <= 1) return {35, 4, 5};
        if (m.ratio == 2) return {15, 3, 25};
        // Ratios 3 and 4 share this row, unlike in the attacker's table, where they are kept
        // apart.
        if (m.ratio <= 4) return {0, 2, 70};
        if (m.ratio <= 10) return {0, 1, 250};
        return {0, 1, std::nullopt};
    }
    if (attack >= 1) return {100, std::nullopt, 1};
    if (defence >= 1) return {0, 1, std::nullopt};
    // Neither side has strength, so the chance is 0 and nobody loses anything.
    return {};
}

std::int64_t seaCap(std::int64_t count, const std::optional<std::int64_t>& divisor) {
    if (!divisor || count < 1) return 0;
    // Plain division spares small fleets: with a divisor of 5, 12 ships have a cap of 2 and 4
    // ships a cap of 0. The land battle differs, as a force below its divisor is wholly at risk
    // there. All divisors in the table are at least 1, so this can't divide by zero.
    return count / *divisor;
}

battle::Loss seaLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    // A cap of 1 is enough for a draw here, where the land battle needs at least 2.
    return cap >= 1 ? battle::drawLoss(random, cap, present) : battle::Loss{};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::SeaPowerBattle(
    RandomSource& random, std::int32_t Ships, std::int32_t ShipsTech, std::int32_t ShipsY, std::int32_t ShipsTechY,
    std::int32_t Submarines, std::int32_t SubmarinesTech, std::int32_t SubmarinesY, std::int32_t SubmarinesTechY,
    std::int32_t AircraftCarriers, std::int32_t AircraftCarriersTech, std::int32_t AircraftCarriersY,
    std::int32_t AircraftCarriersTechY, std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = SeaPowerBattleOut;
    std::array<std::int64_t, Out::Count> r{};

    const std::int32_t ships = shipsArm(Ships, ShipsTech, GeneralsX);
    const std::int32_t submarines = submarinesArm(Submarines, SubmarinesTech, GeneralsX);
    const std::int32_t carriers = carriersArm(AircraftCarriers, AircraftCarriersTech, GeneralsX);
    const std::int32_t shipsY = shipsArm(ShipsY, ShipsTechY, GeneralsY);
    const std::int32_t submarinesY = submarinesArm(SubmarinesY, SubmarinesTechY, GeneralsY);
    const std::int32_t carriersY = carriersArm(AircraftCarriersY, AircraftCarriersTechY, GeneralsY);

    // The attacker fights far from its ports: a quarter of its fleet counts.
    const std::int64_t attackSum = static_cast<std::int64_t>(ships) + submarines + carriers;
    // Halves round to the even neighbour, so a sum of 10 becomes 2 and a sum of 14 becomes 4. A
    // sum of 2, such as one ship at technology 1, becomes 0, and the attacker then counts as
    // having no strength although its ship is there and can be lost.
    const std::int64_t attack = saturatingToInt64(roundHalfEven(static_cast<float>(attackSum) * 0.25f));
    const std::int64_t defence = static_cast<std::int64_t>(shipsY) + submarinesY + carriersY;
    const SeaTerms terms = seaTerms(attack, defence);

    // The caps are written straight into the results and read back by the draws below, so this
    // block must run first.
    r[Out::shipsCap] = seaCap(Ships, terms.attackerDivisor);
    r[Out::submarinesCap] = seaCap(Submarines, terms.attackerDivisor);
    r[Out::carriersCap] = seaCap(AircraftCarriers, terms.attackerDivisor);
    r[Out::targetShipsCap] = seaCap(ShipsY, terms.targetDivisor);
    r[Out::targetSubmarinesCap] = seaCap(SubmarinesY, terms.targetDivisor);
    r[Out::targetCarriersCap] = seaCap(AircraftCarriersY, terms.targetDivisor);

    // Attacker and target alternate within each arm, and all draws share one generator. Reordering
    // them would change the losses for the same random sequence.
    const battle::Loss shipsLoss = seaLoss(random, r[Out::shipsCap], Ships);
    const battle::Loss shipsLossY = seaLoss(random, r[Out::targetShipsCap], ShipsY);
    const battle::Loss submarinesLoss = seaLoss(random, r[Out::submarinesCap], Submarines);
    const battle::Loss submarinesLossY = seaLoss(random, r[Out::targetSubmarinesCap], SubmarinesY);
    const battle::Loss carriersLoss = seaLoss(random, r[Out::carriersCap], AircraftCarriers);
    const battle::Loss carriersLossY = seaLoss(random, r[Out::targetCarriersCap], AircraftCarriersY);

    const std::int64_t shipsAfter = Ships - shipsLoss.lost;
    const std::int64_t shipsAfterY = ShipsY - shipsLossY.lost;
    const std::int64_t submarinesAfter = Submarines - submarinesLoss.lost;
    const std::int64_t submarinesAfterY = SubmarinesY - submarinesLossY.lost;

    const std::int32_t draw = battle::successDraw(random);
    const bool success = draw <= terms.chance;
    // Carriers don't count as afloat for the blockade. A target left with carriers alone can be
    // blockaded, and an attacker left with carriers alone can't impose a blockade.
    const bool attackerAfloat = shipsAfter >= 1 || submarinesAfter >= 1;
    const bool targetAfloat = shipsAfterY >= 1 || submarinesAfterY >= 1;

    r[Out::shipsAfter] = shipsAfter;
    r[Out::shipsTech] = ShipsTech;
    // The strengths are reported per arm before the cut to a quarter, so the attacker's reported
    // arms add up to more than the value that set the odds.
    r[Out::shipsStrength] = ships;
    r[Out::targetShipsAfter] = shipsAfterY;
    r[Out::targetShipsTech] = ShipsTechY;
    r[Out::targetShipsStrength] = shipsY;
    r[Out::submarinesAfter] = submarinesAfter;
    r[Out::submarinesTech] = SubmarinesTech;
    r[Out::submarinesStrength] = submarines;
    r[Out::targetSubmarinesAfter] = submarinesAfterY;
    r[Out::targetSubmarinesTech] = SubmarinesTechY;
    r[Out::targetSubmarinesStrength] = submarinesY;
    r[Out::chance] = terms.chance;
    r[Out::shipsDraw] = shipsLoss.draw;
    r[Out::shipsLost] = shipsLoss.lost;
    r[Out::targetShipsDraw] = shipsLossY.draw;
    r[Out::targetShipsLost] = shipsLossY.lost;
    r[Out::submarinesDraw] = submarinesLoss.draw;
    r[Out::submarinesLost] = submarinesLoss.lost;
    r[Out::targetSubmarinesDraw] = submarinesLossY.draw;
    r[Out::targetSubmarinesLost] = submarinesLossY.lost;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    // This battle never puts the attacker under blockade, so the slot is a fixed 0.
    r[Out::blockadeAttacker] = 0;
    // All three conditions are needed: a won battle with one enemy submarine left brings no
    // blockade.
    r[Out::blockadeTarget] = (success && attackerAfloat && !targetAfloat) ? 1 : 0;
    r[Out::carriersAfter] = AircraftCarriers - carriersLoss.lost;
    r[Out::carriersLost] = carriersLoss.lost;
    r[Out::carriersDraw] = carriersLoss.draw;
    r[Out::targetCarriersAfter] = AircraftCarriersY - carriersLossY.lost;
    r[Out::targetCarriersLost] = carriersLossY.lost;
    r[Out::targetCarriersDraw] = carriersLossY.draw;
    return battle::texts(r);
}
