/*
 * Resolves one artillery attack: both sides' guns become strengths, their match-up picks a chance
 * and loss caps, and random draws within those caps give the losses. Kills come out of one pool,
 * either the target's troops or its reserves, and the other passes through unchanged. The draws
 * share one random source and run in a fixed order: kills, target pieces, own pieces, success.
 * Swapping them changes the outcome for the same random sequence.
 */
#include <algorithm>
#include <limits>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

std::int32_t artilleryStrength(std::int32_t pieces, std::int32_t technology, std::int32_t general) {
    const std::int32_t base = battle::strength(pieces, technology);
    const std::int32_t percent = battle::generalPercent(
        general, {{10, {G::Haddad, G::AlHarbi}}, {3, {G::Nasser, G::Tehrani, G::Zaki, G::Obeid}}});
    // Without a bonus the strength passes through a float, so 16777217 becomes 16777216; with one
    // it stays in whole numbers, and 1250 at 10 percent becomes 1370.
    return percent != 0 ? battle::addPercent(base, percent) : battle::singlePrecision(base);
}

// These numbers go out as poolKind, so changing them changes the result that callers read.
enum Pool : std::int64_t { troopsPool = 1, reservesPool = 2 };

struct BarrageTerms {
    std::int64_t chance = 0;
    std::int64_t ownCap = 0;
    std::int64_t targetCap = 0;
    std::int64_t killCap = 0;
};

BarrageTerms barrageTerms(const battle::Matchup& m, std::int64_t pieces, std::int64_t piecesY, std::int64_t e) {
    using battle::capBelow;
    using battle::Side;
    // At n or below the fallback is used: with n = 14, a pool of 140 gives 10 and a pool of 14
    // gives 14.
    auto above = [e](std::int64_t n, std::int64_t otherwise) { return e > n ? e / n : otherwise; };
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {40, capBelow(pieces, 8, 7), capBelow(piecesY, 8, 7), above(14, e)};
            if (m.ratio == 2) return {75, capBelow(pieces, 13, 12), capBelow(piecesY, 6, 5), above(11, e)};
            // 26 to 49 pieces give a cap of 1, which pieceLoss treats as no loss, so own losses
            // start at 50 pieces.
            return {100, pieces < 26 ? 0 : pieces / 25, capBelow(piecesY, 5, 4), e < 10 ? e : e / 9};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {55, capBelow(pieces, 7, 6), capBelow(piecesY, 9, 8), above(18, e)};
            if (m.ratio == 2) return {20, capBelow(pieces, 6, 5), capBelow(piecesY, 16, 15), above(30, e)};
            // A chance of 0 cannot succeed because the draw starts at 1, yet a pool above 300
            // still takes kills.
            return {0, capBelow(pieces, 5, 4), piecesY > 30 ? piecesY / 30 : 0, above(300, 0)};
        case Side::defenderNone: return {100, 0, 0, above(1000, e)};
        case Side::attackerNone: break;
    }
    return {};
}

battle::Loss pieceLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    // A cap of 1 or less costs nothing and takes no random number.
    return cap > 1 ? battle::drawLoss(random, cap, present) : battle::Loss{};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::ArtilleryBarrage(RandomSource& random, std::int32_t Artillery,
                                                         std::int32_t ArtilleryTech, std::int32_t ArtilleryY,
                                                         std::int32_t ArtilleryTechY, std::int64_t TroopsY,
                                                         std::int32_t ReservesY, std::int32_t GeneralsX,
                                                         std::int32_t GeneralsY) {
    namespace Out = ArtilleryBarrageOut;
    std::array<std::int64_t, Out::Count> r{};
    const std::int32_t attack = artilleryStrength(Artillery, ArtilleryTech, GeneralsX);
    const std::int32_t defence = artilleryStrength(ArtilleryY, ArtilleryTechY, GeneralsY);

    // The guns fire on the troops unless the reserves are the much bigger mass.
    const bool onTroops =
        TroopsY >= 1 && (TroopsY > std::numeric_limits<std::int64_t>::max() / 3 || 3 * TroopsY >= ReservesY);
    // 1000 troops stay the target up to 3000 reserves but not at 3001; the division test above
    // keeps the tripling from overflowing.
    const Pool pool = onTroops ? troopsPool : reservesPool;
    const std::int64_t poolSize = pool == troopsPool ? TroopsY : ReservesY;

    const battle::Matchup m = battle::matchup(attack, defence);
    BarrageTerms terms = barrageTerms(m, Artillery, ArtilleryY, poolSize);

    // Attack is at least 1 here, since an attacker without strength has a cap of 0. A strength of
    // 50 holds the cap at 200, so the draw can reach 201.
    if (terms.killCap > 1) terms.killCap = std::min<std::int64_t>(terms.killCap, 4 * static_cast<std::int64_t>(attack));
    battle::Loss kill;
    if (terms.killCap >= 1) kill = battle::drawLoss(random, terms.killCap, poolSize);
    const battle::Loss enemy = pieceLoss(random, terms.targetCap, ArtilleryY);
    const battle::Loss own = pieceLoss(random, terms.ownCap, Artillery);

    const std::int32_t draw = battle::successDraw(random);
    // An empty pool makes the attack fail whatever the draw.
    const bool success = draw <= terms.chance && kill.lost >= 1;

    r[Out::artilleryAfter] = Artillery - own.lost;
    r[Out::artilleryTech] = ArtilleryTech;
    r[Out::attackStrength] = attack;
    r[Out::targetArtilleryAfter] = ArtilleryY - enemy.lost;
    r[Out::targetArtilleryTech] = ArtilleryTechY;
    r[Out::defenceStrength] = defence;
    r[Out::ratio] = m.ratio;
    r[Out::chance] = terms.chance;
    r[Out::ownArtilleryLossCap] = terms.ownCap;
    r[Out::targetArtilleryLossCap] = terms.targetCap;
    r[Out::killCap] = terms.killCap;
    r[Out::killDraw] = kill.draw;
    r[Out::killed] = kill.lost;
    r[Out::targetTroopsAfter] = pool == troopsPool ? TroopsY - kill.lost : TroopsY;
    r[Out::targetArtilleryDraw] = enemy.draw;
    r[Out::targetArtilleryLost] = enemy.lost;
    r[Out::ownArtilleryDraw] = own.draw;
    r[Out::ownArtilleryLost] = own.lost;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    r[Out::targetReservesAfter] = pool == reservesPool ? ReservesY - kill.lost : ReservesY;
    r[Out::poolKind] = pool;
    return battle::texts(r);
}
