/*
 * Resolves a drone swarm against troops and APCs under the target's anti-air fire. Drone strength
 * is matched against anti-air strength, which gives a success chance and a cap on drones lost.
 * Kills depend on the success draw, drone losses do not, and a raid that kills nothing is turned
 * into a failure before the figures are returned as texts.
 */
#include <algorithm>

#include "rules/war/air_defence.h"
#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

// Drones fly low: only the very largest countries spread their anti-air thin against them.
constexpr std::int32_t kDronesLandMassThreshold = 10001000;

// The defaults describe a swarm that cannot win and loses nothing; swarmTerms returns them when
// the attacker has no strength.
struct SwarmTerms {
    std::int64_t chance = 0;
    std::int64_t dronesCap = 0;
};

// The cap is worked out from the number of drones, not from their strength. Ratios of 3 and above
// share one row, so being further ahead changes nothing: chance 90 for the attacker, 20 against a
// stronger defender.
SwarmTerms swarmTerms(const battle::Matchup& m, std::int64_t drones) {
    using battle::capBelow;
    using battle::Side;
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {50, capBelow(drones, 6, 5)};
            if (m.ratio == 2) return {75, capBelow(drones, 10, 9)};
            return {90, capBelow(drones, 13, 12)};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {40, capBelow(drones, 5, 4)};
            if (m.ratio == 2) return {30, capBelow(drones, 4, 3)};
            return {20, capBelow(drones, 3, 2)};
        case Side::defenderNone: return {100, 0};
        case Side::attackerNone: break;
    }
    return {};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::SwarmOfAttackDrones(RandomSource& random, std::int32_t TargetCountryLandMass,
                                                            std::int32_t UAVs, std::int32_t TechUAVs,
                                                            std::int32_t AntiAirY, std::int32_t AntiAirTechY,
                                                            std::int64_t TroopsY, std::int32_t APCsY,
                                                            std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = SwarmOfAttackDronesOut;
    std::array<std::int64_t, Out::Count> r{};

    const std::int32_t defence = battle::singlePrecision(
        antiAirDefence(AntiAirY, AntiAirTechY, GeneralsY, TargetCountryLandMass, kDronesLandMassThreshold));
    std::int32_t drones = battle::strength(UAVs, TechUAVs);
    const std::int32_t percent = battle::generalPercent(GeneralsX, {{10, {G::Obeid}}, {3, {G::AlSaid}}});
    // The branch without a bonus still goes through singlePrecision, as the defence above does,
    // before the two strengths are matched.
    drones = percent != 0 ? battle::addPercent(drones, percent) : battle::singlePrecision(drones);

    const battle::Matchup m = battle::matchup(drones, defence);
    const SwarmTerms terms = swarmTerms(m, UAVs);

    const std::int32_t draw = battle::successDraw(random);
    bool success = draw <= terms.chance;

    std::int64_t troops = TroopsY;
    std::int64_t apcs = APCsY;
    // Here drones is the strength, while UAVs is the count; a swarm without strength kills nothing
    // even when the draw passes.
    if (success && drones > 0) {
        if (troops > 1) {
            // Troops are drawn against twice the strength, so strength 120 gives a maximum of 240;
            // the cast keeps the doubling out of 32-bit overflow. APCs below are drawn against the
            // number of drones instead. A target with a single soldier or a single APC is not
            // drawn for.
            const battle::Loss loss = battle::drawLoss(random, 2 * static_cast<std::int64_t>(drones), troops);
            r[Out::troopsDraw] = loss.draw;
            r[Out::troopsKilled] = loss.lost;
            troops -= loss.lost;
        }
        if (apcs >= 2) {
            const battle::Loss loss = battle::drawLoss(random, UAVs, apcs);
            r[Out::apcsDraw] = loss.draw;
            r[Out::apcsKilled] = loss.lost;
            apcs -= loss.lost;
        }
    }

    std::int64_t dronesLeft = UAVs;
    // Drones are lost whether or not the raid succeeded, but only to a target that has anti-air
    // units.
    if (terms.dronesCap >= 1 && AntiAirY >= 1) {
        const battle::Loss loss = battle::drawLoss(random, terms.dronesCap, UAVs);
        r[Out::droneLossDraw] = loss.draw;
        r[Out::dronesLost] = loss.lost;
        dronesLeft -= loss.lost;
    }
    // Runs after both kill draws, because it takes back a passed success draw that hit neither
    // troops nor APCs.
    if (r[Out::troopsKilled] == 0 && r[Out::apcsKilled] == 0) success = false;

    r[Out::antiAirUnits] = AntiAirY;
    r[Out::antiAirTech] = AntiAirTechY;
    r[Out::landMass] = TargetCountryLandMass;
    r[Out::defenceStrength] = defence;
    r[Out::dronesAfter] = dronesLeft;
    r[Out::dronesTech] = TechUAVs;
    r[Out::droneStrength] = drones;
    r[Out::chance] = terms.chance;
    r[Out::ratio] = m.ratio;
    r[Out::droneLossCap] = terms.dronesCap;
    r[Out::troopsAfter] = troops;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    r[Out::apcsAfter] = apcs;
    return battle::texts(r);
}
