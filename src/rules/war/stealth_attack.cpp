/*
 * Resolves a submarine strike on the target's anti-ballistic missiles. The submarine duel runs
 * first, then a success draw is held against the duel's chance, and surviving boats fire only if
 * it passes. The figures gather in one array indexed by StealthAttackOut, which becomes texts at
 * the end.
 */
#include <algorithm>
#include <limits>

#include "rules/war/submarine_duel.h"
#include "rules/war/war_attack_by_unit.h"

WarAttackByUnit::Texts WarAttackByUnit::StealthAttack(RandomSource& random, std::int32_t Submarines,
                                                      std::int32_t SubmarinesTech, std::int32_t SubmarinesY,
                                                      std::int32_t SubmarinesTechY, std::int32_t AntiBallisticMissilesY,
                                                      std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = StealthAttackOut;
    // Zero-filled, so steps that are skipped report 0; the check for destroyed batteries further
    // down relies on this.
    std::array<std::int64_t, Out::Count> r{};
    const SubmarineDuel duel =
        fightSubmarines(random, Submarines, SubmarinesTech, SubmarinesY, SubmarinesTechY, GeneralsX, GeneralsY);

    const std::int32_t draw = battle::successDraw(random);
    bool success = draw <= duel.chance;
    std::int64_t antiBallistic = AntiBallisticMissilesY;
    if (success) {
        if (duel.submarinesAfter >= 1) {
            // The surviving boats fire up to ten missiles each at the anti-ballistic batteries.
            const std::int64_t most =
                std::min<std::int64_t>(duel.submarinesAfter * 10, std::numeric_limits<std::int32_t>::max());
            r[Out::missileMax] = most;
            r[Out::missilesFired] = battle::drawUpTo(random, most);
            r[Out::antiBallisticDestroyed] = battle::atMost(r[Out::missilesFired], antiBallistic);
            antiBallistic -= r[Out::antiBallisticDestroyed];
        }
        // Winning the draw is not enough: with no surviving boat, no missile fired or no battery
        // to hit, the strike counts as failed.
        if (r[Out::antiBallisticDestroyed] == 0) success = false;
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
    r[Out::defenderCap] = duel.defenderCap;
    r[Out::attackerLossDraw] = duel.attackerLoss.draw;
    r[Out::defenderLossDraw] = duel.defenderLoss.draw;
    r[Out::submarinesLost] = duel.attackerLoss.lost;
    r[Out::targetSubmarinesLost] = duel.defenderLoss.lost;
    r[Out::antiBallisticLeft] = antiBallistic;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    return battle::texts(r);
}
