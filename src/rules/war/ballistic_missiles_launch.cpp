/*
 * Works out a missile strike in stages that feed each other: lasers thin the missiles in flight,
 * anti-ballistic missiles stop them one for one, and the rest hit. One damage draw, bounded by the
 * warhead, applies to all hits and kills either troops or civilians, never both. The laser draw,
 * if there is one, comes before the damage draw, so their order decides which random number each
 * gets.
 */
#include <algorithm>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/codes/war_action.h"
#include "state/codes/warhead.h"
#include "state/functions.h"

namespace {

std::int32_t warheadKind(std::int32_t code) {
    switch (code) {
        case WarAction::MissileConventional:
        // Shares the conventional warhead, so damageMax and the kill step have to look at the
        // action code again.
        case WarAction::MissileOnTroops: return Warhead::Conventional;
        case WarAction::MissileChemical: return Warhead::Chemical;
        case WarAction::MissileBiological: return Warhead::Biological;
        case WarAction::MissileNuclear: return Warhead::Nuclear;
        default: return Warhead::None;
    }
}

std::int32_t damageMax(std::int32_t warhead, std::int32_t code) {
    switch (warhead) {
        case Warhead::Nuclear: return 1000000;
        case Warhead::Biological: return 50000;
        case Warhead::Chemical: return 1000;
        case Warhead::Conventional: return code == WarAction::MissileOnTroops ? 200 : 100;
        default: return 0;
    }
}

constexpr std::int64_t kMostCiviliansKilled = 2000000000;

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::BallisticMissilesLaunch(RandomSource& random, std::int32_t WarActionDo,
                                                                std::int32_t BallisticMissilesX,
                                                                std::int32_t AntiBallisticMissilesY,
                                                                std::int64_t CiviliansY, std::int64_t TroopsY,
                                                                std::int32_t TechEnergyY) {
    namespace Out = BallisticMissilesLaunchOut;
    std::array<std::int64_t, Out::Count> r{};
    const std::int32_t warhead = warheadKind(WarActionDo);

    // Lasers burn a share of the missiles in flight.
    std::int32_t flying = BallisticMissilesX;
    std::int32_t lasered = 0;
    if (TechEnergyY > 1) {
        const std::int32_t p = wrappingMul32(BallisticMissilesX, Functions::generateNum(random, 25, 10));
        // 20 missiles at 15 percent give 300, so 3 burn; 3 missiles reach at most 75 and lose
        // none.
        if (p >= 100 && BallisticMissilesX >= 1) {
            lasered = p / 100;
            flying -= lasered;
        }
    }

    std::int32_t antiBallisticUsed = 0;
    std::int32_t hits = 0;
    // With 5 flying and 8 interceptors, 5 are used and nothing hits; 8 flying against 5
    // interceptors leave 3 hits.
    if (AntiBallisticMissilesY >= 1 && flying < AntiBallisticMissilesY) {
        antiBallisticUsed = std::max(flying, 0);
    } else {
        antiBallisticUsed = std::max(AntiBallisticMissilesY, 0);
        hits = std::max(flying - antiBallisticUsed, 0);
    }

    const std::int32_t maxDamage = damageMax(warhead, WarActionDo);
    // A code without a warhead has no damage and takes no random number.
    const std::int64_t damage = maxDamage >= 1 ? Functions::generateNum(random, maxDamage, 1) : 0;

    std::int64_t civiliansKilled = 0;
    std::int64_t troopsKilled = 0;
    if (hits >= 1) {
        if (WarActionDo == WarAction::MissileOnTroops) {
            troopsKilled = battle::atMost(wrappingMul32(hits, static_cast<std::int32_t>(damage)), TroopsY);
        } else {
            // The draw is 64-bit, so the product is too: 3000 hits at 900000 make 2700000000, cut
            // to the limit and then to the civilians present.
            const std::int64_t killed = std::min<std::int64_t>(hits * damage, kMostCiviliansKilled);
            civiliansKilled = battle::atMost(killed, CiviliansY);
        }
    }

    r[Out::warheadKind] = warhead;
    r[Out::antiBallisticLeft] = AntiBallisticMissilesY - antiBallisticUsed;
    r[Out::missilesFlying] = flying;
    r[Out::missilesHit] = hits;
    r[Out::antiBallisticUsed] = antiBallisticUsed;
    r[Out::damageMax] = maxDamage;
    r[Out::damageDraw] = damage;
    r[Out::civiliansKilled] = civiliansKilled;
    r[Out::civiliansAfter] = CiviliansY - civiliansKilled;
    r[Out::civiliansBefore] = CiviliansY;
    // Hits on an empty target do not count as success.
    r[Out::success] = (civiliansKilled > 0 || troopsKilled > 0) ? 1 : 0;
    r[Out::missilesDestroyedByLasers] = lasered;
    r[Out::troopsAfter] = TroopsY - troopsKilled;
    r[Out::troopsKilled] = troopsKilled;
    r[Out::unused] = 0;
    return battle::texts(r);
}
