/*
 * Settles a fight between an army and the rebels of a country, then moves people between rebels
 * and civilians according to the outcome. Only a limited part of each side is engaged and sets the
 * strengths, whose matchup picks the success chance and the casualty limits. Casualties come off
 * both sides first. After that a success sends some rebels back to civilian life, and a failure
 * brings civilians over to the rebels.
 */
#include <algorithm>
#include <limits>

#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/codes/general.h"
#include "state/functions.h"

namespace {

namespace G = General;

// Neither side brings more than this many to one fight.
constexpr std::int64_t kMostEngaged = 20000;
constexpr std::int32_t kMostCiviliansJoining = 100001;
constexpr std::int32_t kMostRebelsGoingHome = 2500001;

// The two percentages are limits for a draw, not the losses themselves.
struct RebelsTerms {
    std::int64_t chance = 0;
    std::int64_t troopsPercent = 0;  // P
    std::int64_t rebelsPercent = 0;  // Q
};

RebelsTerms rebelsTerms(const battle::Matchup& m) {
    using battle::Side;
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {55, 30, 25};
            if (m.ratio == 2) return {85, 20, 40};
            if (m.ratio <= 4) return {100, 5, 50};
            // Above a ratio of 4 the army can't miss its success by chance: the draw is compared
            // with 100, and its own losses stay within the smallest limit of this side.
            return {100, 2, 50};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {45, 35, 15};
            if (m.ratio == 2) return {15, 45, 7};
            if (m.ratio <= 4) return {0, 50, 5};
            return {0, 50, 2};
        // The zero percentages are not used for casualties, since those are drawn only when both
        // strengths are above zero.
        case Side::defenderNone: return {100, 0, 0};
        case Side::attackerNone: break;
    }
    return {};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::RebelsAttack(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech,
                                                     std::int64_t RebelsX, std::int64_t CiviliansX,
                                                     std::int32_t GeneralsX, std::int32_t /*GeneralsY*/) {
    namespace Out = RebelsAttackOut;
    std::array<std::int64_t, Out::Count> r{};

    const std::int64_t troopsEngaged = std::min(Troops, kMostEngaged);
    // With 50,000 troops at technology 10 only 20,000 count, giving 200,000. The engaged number is
    // capped and 64 bits wide, so this product can't overflow.
    std::int64_t troopsStrength = (troopsEngaged >= 1 && TroopsTech >= 1) ? troopsEngaged * TroopsTech : 0;
    troopsStrength = battle::addPercent64(
        troopsStrength, battle::generalPercent(GeneralsX, {{10, {G::Nasser, G::Khoury}},
                                                           {5, {G::Demir, G::AlSaid, G::Darwish}},
                                                           {3, {G::Rahimi, G::AlHarbi, G::Petrou, G::AlThani}}}));

    // The rebels fight with arms well behind the army's.
    const std::int32_t techDraw = Functions::generateRandNum(random, 1, 16);
    // The draw above is made even when it goes unused, which keeps the later random numbers in
    // step. Technology 20 with a draw of 7 gives the rebels 13, while any army technology below 16
    // gives them 1.
    const std::int32_t rebelsTech = (TroopsTech < 16 || TroopsTech - techDraw < 2) ? 1 : TroopsTech - techDraw;

    const std::int64_t rebelsEngaged = std::min(RebelsX, kMostEngaged);
    // No general's percent is added for the rebels, as the second general is ignored.
    const std::int64_t rebelsStrength = rebelsEngaged >= 1 ? rebelsEngaged * rebelsTech : 0;

    const battle::Matchup m = battle::matchup(troopsStrength, rebelsStrength);
    const RebelsTerms terms = rebelsTerms(m);

    std::int64_t troops = Troops;
    std::int64_t rebels = RebelsX;
    std::int64_t civilians = CiviliansX;
    if (troopsStrength > 0 && rebelsStrength > 0) {
        const std::int64_t troopsPercent =
            Functions::generateRandNum(random, 1, static_cast<std::int32_t>(terms.troopsPercent) + 1);
        // The percent applies to the engaged troops, not the whole army: 20,000 engaged at 7
        // percent lose 1,400. The division drops fractions, so 10 engaged at 7 percent lose
        // nobody.
        r[Out::troopsLost] = battle::atMost(troopsEngaged * troopsPercent / 100, Troops);
        const std::int64_t rebelsPercent =
            Functions::generateRandNum(random, 1, static_cast<std::int32_t>(terms.rebelsPercent) + 1);
        r[Out::rebelsLost] = battle::atMost(rebelsEngaged * rebelsPercent / 100, RebelsX);
        troops -= r[Out::troopsLost];
        rebels -= r[Out::rebelsLost];
    }

    const std::int32_t draw = battle::successDraw(random);
    const bool success = draw <= terms.chance;
    if (success) {
        // The limit is the number of rebels left after casualties, so the dead can't go home.
        r[Out::rebelsGoneHome] = battle::atMost(Functions::generateRandNum(random, 1, kMostRebelsGoingHome), rebels);
        rebels -= r[Out::rebelsGoneHome];
        // The addition saturates, so a huge population stops at the limit and doesn't wrap to a
        // negative number.
        civilians = saturatingAdd64(civilians, r[Out::rebelsGoneHome]);
    } else {
        r[Out::civiliansJoined] =
            battle::atMost(Functions::generateRandNum(random, 1, kMostCiviliansJoining), civilians);
        civilians -= r[Out::civiliansJoined];
        rebels = saturatingAdd64(rebels, r[Out::civiliansJoined]);
    }

    r[Out::troopsAfter] = troops;
    r[Out::troopsStrength] = troopsStrength;
    r[Out::troopsTech] = TroopsTech;
    r[Out::rebelsAfter] = rebels;
    r[Out::civiliansAfter] = civilians;
    r[Out::rebelsStrength] = rebelsStrength;
    r[Out::ratio] = m.ratio;
    r[Out::chance] = terms.chance;
    r[Out::troopsEngaged] = troopsEngaged;
    r[Out::rebelsEngaged] = rebelsEngaged;
    r[Out::techDraw] = techDraw;
    r[Out::rebelsTech] = rebelsTech;
    // These are the limits from the table. The percentages actually drawn are not reported.
    r[Out::troopsLossPercentMax] = terms.troopsPercent;
    r[Out::rebelsLossPercentMax] = terms.rebelsPercent;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    return battle::texts(r);
}
