/*
 * Settles an attack by ships on an enemy fleet and the troops behind it. Both fleets are reduced
 * to a strength, their matchup picks a row with a success chance and three loss caps, and the caps
 * then bound the random losses. Random numbers are taken in the order troops, enemy ships, own
 * ships, success, and that order is part of the result. Winning the success draw is not enough,
 * since at least one enemy soldier must also have been killed.
 */
#include <algorithm>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

std::int32_t shipsStrength(std::int32_t ships, std::int32_t technology, std::int32_t general) {
    const std::int32_t base = battle::strength(ships, technology);
    const std::int32_t percent =
        battle::generalPercent(general, {{10, {G::Aziz, G::Qasim}}, {5, {G::Mansour, G::Saeed}}});
    // Only the admirals of the 5-percent list keep the strength out of single precision.
    if (percent == 5) return battle::addPercent(base, percent);
    // Single precision holds every whole number only up to 16,777,216, so a larger strength may
    // move slightly here. Both the 10 percent and the no-bonus case pass through it.
    return battle::singlePrecision(battle::addPercent(base, percent));
}

// The chance is compared with the success draw, and the caps bound what each draw may take. An
// untouched object means no chance and no losses.
struct NavalTerms {
    std::int64_t chance = 0;
    std::int64_t ownCap = 0;
    std::int64_t enemyCap = 0;
    std::int64_t troopCap = 0;
};

NavalTerms navalTerms(const battle::Matchup& m, std::int64_t ships, std::int64_t shipsY, std::int64_t troopsY) {
    using battle::capBelow;
    using battle::Side;
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {40, capBelow(ships, 5, 4), capBelow(shipsY, 5, 4), capBelow(troopsY, 7, 6)};
            if (m.ratio == 2) return {75, capBelow(ships, 8, 7), capBelow(shipsY, 5, 4), capBelow(troopsY, 6, 5)};
            // From a ratio of 3 on, a fleet of up to 15 ships loses nothing, 16 ships have a cap
            // of 1 and 45 a cap of 3.
            return {100, ships < 16 ? 0 : ships / 15, capBelow(shipsY, 4, 3), capBelow(troopsY, 5, 4)};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {55, capBelow(ships, 4, 3), capBelow(shipsY, 6, 5), capBelow(troopsY, 10, 9)};
            if (m.ratio == 2) {
                // Ten defending ships have a cap of 0, and 25 have a cap of 2.
                return {20, capBelow(ships, 5, 4), shipsY < 11 ? 0 : shipsY / 10, capBelow(troopsY, 16, 15)};
            }
            // The whole attacking fleet is at risk, while the defender loses neither ships nor
            // troops.
            return {0, ships, 0, 0};
        // With no opposing strength neither side loses ships, and only the troops are fired on.
        case Side::defenderNone: return {100, 0, 0, capBelow(troopsY, 5, 4)};
        case Side::attackerNone: break;
    }
    return {};
}

// A cap of 1 sinks one ship without a draw.
battle::Loss shipLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    // The draw is reported as 0 here although a ship may be lost.
    if (cap == 1) return {0, battle::atMost(1, present)};
    if (cap > 1) return battle::drawLoss(random, cap, present);
    return {};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::NavalAttack(RandomSource& random, std::int32_t Ships, std::int32_t ShipsTech,
                                                    std::int32_t ShipsY, std::int32_t ShipsTechY, std::int64_t TroopsY,
                                                    std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = NavalAttackOut;
    std::array<std::int64_t, Out::Count> r{};
    const std::int32_t attack = shipsStrength(Ships, ShipsTech, GeneralsX);
    const std::int32_t defence = shipsStrength(ShipsY, ShipsTechY, GeneralsY);
    const battle::Matchup m = battle::matchup(attack, defence);
    NavalTerms terms = navalTerms(m, Ships, ShipsY, TroopsY);

    std::int64_t troops = TroopsY;
    // A cap of 0 or 1 skips the bombardment altogether. Nobody is killed then, so the attack can't
    // succeed.
    if (terms.troopCap > 1) {
        // The shore guns kill at most fifty troops per point of strength.
        terms.troopCap = std::min<std::int64_t>(terms.troopCap, 50 * static_cast<std::int64_t>(attack));
        // The cap has just been lowered in place, so the reported cap is the limited one: a
        // strength of 10 allows at most 500 killed.
        r[Out::troopDraw] = battle::drawUpTo(random, terms.troopCap);
        r[Out::troopsKilled] = battle::atMost(r[Out::troopDraw], troops);
        troops -= r[Out::troopsKilled];
    }
    const battle::Loss enemy = shipLoss(random, terms.enemyCap, ShipsY);
    const battle::Loss own = shipLoss(random, terms.ownCap, Ships);

    const std::int32_t draw = battle::successDraw(random);
    const bool success = draw <= terms.chance && r[Out::troopsKilled] >= 1;

    r[Out::shipsAfter] = Ships - own.lost;
    r[Out::shipsTech] = ShipsTech;
    r[Out::attackStrength] = attack;
    r[Out::targetShipsAfter] = ShipsY - enemy.lost;
    r[Out::targetShipsTech] = ShipsTechY;
    r[Out::defenceStrength] = defence;
    r[Out::ratio] = m.ratio;
    r[Out::chance] = terms.chance;
    r[Out::ownShipLossCap] = terms.ownCap;
    r[Out::enemyShipLossCap] = terms.enemyCap;
    r[Out::troopKillCap] = terms.troopCap;
    r[Out::troopsAfter] = troops;
    r[Out::enemyShipDraw] = enemy.draw;
    r[Out::enemyShipsLost] = enemy.lost;
    r[Out::ownShipDraw] = own.draw;
    r[Out::ownShipsLost] = own.lost;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    return battle::texts(r);
}
