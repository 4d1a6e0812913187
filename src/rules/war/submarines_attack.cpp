/*
 * Resolves a submarine attack whose prize is the target's aircraft carriers. The shared submarine
 * duel settles both submarine fleets, then a draw against the duel's chance decides whether
 * carriers are hit. The results are collected by SubmarinesAttackOut index and returned as texts.
 */
#include "rules/war/submarine_duel.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/functions.h"

WarAttackByUnit::Texts WarAttackByUnit::SubmarinesAttack(RandomSource& random, std::int32_t Submarines,
                                                         std::int32_t SubmarinesTech, std::int32_t SubmarinesY,
                                                         std::int32_t SubmarinesTechY, std::int32_t ShipsY,
                                                         std::int32_t AircraftCarriersY, std::int32_t GeneralsX,
                                                         std::int32_t GeneralsY) {
    namespace Out = SubmarinesAttackOut;
    // The zero fill stands for a failed draw: doubledSubmarines and carriersLost are written only
    // when the draw passes.
    std::array<std::int64_t, Out::Count> r{};
    const SubmarineDuel duel =
        fightSubmarines(random, Submarines, SubmarinesTech, SubmarinesY, SubmarinesTechY, GeneralsX, GeneralsY);

    // Drawn after the duel has taken its own values from random, so this order is part of the
    // result for a given sequence.
    const std::int32_t draw = battle::successDraw(random);
    std::int64_t carriers = AircraftCarriersY;
    if (draw <= duel.chance) {
        r[Out::doubledSubmarines] = 2 * duel.submarinesAfter;
        if (carriers >= 1) {
            // Two draws between 0 and 3; the second decides. A value that is no count of the
            // carriers present sinks them all.
            Functions::generateRandNum(random, 3, 0);
            const std::int32_t hit = Functions::generateRandNum(random, 3, 0);
            // With 2 carriers, a hit of 1 sinks 1, a hit of 2 sinks 2, and a hit of 0 or 3 also
            // sinks 2. With 5 carriers a hit of 0 sinks all 5. The loss is never above the
            // carriers present, so the remainder cannot go negative.
            r[Out::carriersLost] = (hit >= 1 && hit <= carriers) ? hit : carriers;
            carriers -= r[Out::carriersLost];
        }
    }

    r[Out::submarinesAfter] = duel.submarinesAfter;
    r[Out::attackStrength] = duel.attack;
    r[Out::submarinesTech] = SubmarinesTech;
    r[Out::targetSubmarinesAfter] = duel.targetSubmarinesAfter;
    r[Out::targetSubmarinesTech] = SubmarinesTechY;
    r[Out::defenceStrength] = duel.defence;
    r[Out::ratio] = duel.matchup.ratio;
    r[Out::chance] = duel.chance;
    r[Out::attackerCap] = duel.attackerCap;
    r[Out::targetCap] = duel.defenderCap;
    r[Out::attackerDraw] = duel.attackerLoss.draw;
    r[Out::targetDraw] = duel.defenderLoss.draw;
    r[Out::submarinesLost] = duel.attackerLoss.lost;
    r[Out::targetSubmarinesLost] = duel.defenderLoss.lost;
    // Surface ships are not sunk by this fight.
    r[Out::shipsValue] = 0;
    r[Out::shipsLost] = 0;
    r[Out::targetShipsAfter] = ShipsY;
    r[Out::successDraw] = draw;
    r[Out::success] = 0;
    r[Out::targetCarriersAfter] = carriers;
    return battle::texts(r);
}
