/*
 * Resolves an attack on the target's ballistic missiles in which the jets of both sides meet. Jet
 * strengths lead to a match-up, the match-up to a chance and two loss caps, and the draws follow
 * for own jets, enemy jets and success, in that order from one random source. Jets can be lost
 * whether or not the attack succeeds, while missiles are destroyed only after a won success draw.
 */
#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

std::int32_t jetsStrength(std::int32_t jets, std::int32_t technology, std::int32_t general) {
    const std::int32_t base = battle::strength(jets, technology);
    const std::int32_t percent =
        battle::generalPercent(general, {{10, {G::Rahimi, G::Shapiro}}, {5, {G::Saleh, G::Yilmaz}}});
    // The bonus counts whole hundreds: 1250 at 5 percent gains 60. Without a bonus the value goes
    // through a float, exact up to 2^24.
    return percent != 0 ? battle::addPercent(base, percent) : battle::singlePrecision(base);
}

struct BlackjackTerms {
    std::int64_t chance = 0;
    std::int64_t ownCap = 0;
    std::int64_t targetCap = 0;
};

BlackjackTerms blackjackTerms(const battle::Matchup& m, std::int64_t jets, std::int64_t jetsY) {
    using battle::capBelow;
    using battle::Side;
    auto above = [jetsY](std::int64_t n, std::int64_t otherwise) { return jetsY > n ? jetsY / n : otherwise; };
    switch (m.side) {
        case Side::attackerStronger:
            // capBelow keeps small counts whole: 7 jets give a cap of 7, 8 give 1 and 21 give 3.
            if (m.ratio <= 1) return {40, capBelow(jets, 8, 7), above(7, jetsY)};
            if (m.ratio == 2) return {75, capBelow(jets, 13, 12), above(5, jetsY)};
            return {100, capBelow(jets, 19, 18), above(4, jetsY)};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {30, capBelow(jets, 7, 6), above(8, jetsY)};
            if (m.ratio == 2) return {10, capBelow(jets, 6, 5), above(15, jetsY)};
            // Up to 25 enemy jets give a cap of 0, and 26 to 49 a cap of 1, so jetLoss takes none
            // below 50.
            return {0, capBelow(jets, 4, 3), above(25, 0)};
        case Side::defenderNone: return {100, 0, 0};
        case Side::attackerNone: break;
    }
    return {};
}

battle::Loss jetLoss(RandomSource& random, std::int64_t cap, std::int64_t present) {
    // A cap of 2 draws up to 3, one above the cap; a cap of 1 or 0 skips the draw.
    return cap > 1 ? battle::drawLoss(random, cap, present) : battle::Loss{};
}

// Missiles the raid destroys on the ground.
std::int64_t missilesHit(std::int64_t missiles) {
    if (missiles <= 0) return 0;
    if (missiles <= 10) return missiles;
    if (missiles <= 100) return 10;
    // Fifty for each full hundred, so 250 missiles lose 100.
    return (missiles / 100) * 50;
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::Blackjack(RandomSource& random, std::int32_t Jets, std::int32_t JetsTech,
                                                  std::int32_t JetsY, std::int32_t JetsTechY,
                                                  std::int32_t BallisticMissilesY, std::int32_t GeneralsX,
                                                  std::int32_t GeneralsY) {
    namespace Out = BlackjackOut;
    std::array<std::int64_t, Out::Count> r{};
    const std::int32_t attack = jetsStrength(Jets, JetsTech, GeneralsX);
    const std::int32_t defence = jetsStrength(JetsY, JetsTechY, GeneralsY);
    const battle::Matchup m = battle::matchup(attack, defence);
    const BlackjackTerms terms = blackjackTerms(m, Jets, JetsY);

    const battle::Loss own = jetLoss(random, terms.ownCap, Jets);
    const battle::Loss enemy = jetLoss(random, terms.targetCap, JetsY);

    const std::int32_t draw = battle::successDraw(random);
    bool success = draw <= terms.chance;
    std::int64_t missiles = BallisticMissilesY;
    if (success) {
        // The entry starts at 0 and is written only here, so a lost draw reports no missiles
        // destroyed.
        r[Out::missilesDestroyed] = missilesHit(missiles);
        missiles -= r[Out::missilesDestroyed];
        // A won draw with no missiles to destroy still counts as a failure.
        if (r[Out::missilesDestroyed] == 0) success = false;
    }

    r[Out::jetsAfter] = Jets - own.lost;
    r[Out::attackStrength] = attack;
    r[Out::jetsTech] = JetsTech;
    r[Out::targetJetsAfter] = JetsY - enemy.lost;
    r[Out::targetJetsTech] = JetsTechY;
    r[Out::defenceStrength] = defence;
    r[Out::ratio] = m.ratio;
    r[Out::chance] = terms.chance;
    r[Out::ownJetLossCap] = terms.ownCap;
    r[Out::targetJetLossCap] = terms.targetCap;
    r[Out::ownJetsLost] = own.lost;
    r[Out::targetJetsLost] = enemy.lost;
    r[Out::successDraw] = draw;
    r[Out::targetMissilesAfter] = missiles;
    r[Out::success] = success ? 1 : 0;
    return battle::texts(r);
}
