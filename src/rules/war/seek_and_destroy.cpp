/*
 * Settles a helicopter hunt for enemy vehicles under anti-air fire. The helicopters' strength is
 * matched against the anti-air defence to get a success chance and a cap on helicopter losses. The
 * success draw comes first, then the helicopters' own losses, and only the survivors of a
 * successful draw go on to strike. A success that destroys nothing is turned back into a failure
 * at the end.
 */
#include <algorithm>

#include "rules/war/air_defence.h"
#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"

namespace {

namespace G = General;

constexpr std::int32_t kHelicoptersLandMassThreshold = 101000;

// The cap is only a first limit, since the number of anti-air units may lower it later.
struct HuntTerms {
    std::int64_t chance = 0;
    std::int64_t helicoptersCap = 0;
};

HuntTerms huntTerms(const battle::Matchup& m, std::int64_t h) {
    using battle::capBelow;
    using battle::Side;
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {50, capBelow(h, 5, 4)};
            // Twelve helicopters are all at risk, while 13 have a cap of 1 and 24 a cap of 2.
            if (m.ratio == 2) return {75, h > 12 ? h / 12 : h};
            return {90, h > 25 ? h / 25 : h};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {40, capBelow(h, 5, 4)};
            if (m.ratio == 2) return {20, h > 3 ? h / 3 : h};
            if (m.ratio == 3) return {10, capBelow(h, 3, 2)};
            // From a ratio of 4 on, the chance is 0 and the whole flight is at risk.
            return {0, h};
        case Side::defenderNone: return {100, 0};
        case Side::attackerNone: break;
    }
    return {};
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::SeekAndDestroy(RandomSource& random, std::int32_t Helicopters,
                                                       std::int32_t HelicoptersTech, std::int32_t AntiAirY,
                                                       std::int32_t AntiAirTechY, std::int32_t CountryLandMass,
                                                       std::int32_t APCsY, std::int32_t TanksY, std::int32_t RobotsY,
                                                       std::int32_t ArtilleryY, std::int32_t GeneralsX,
                                                       std::int32_t GeneralsY) {
    namespace Out = SeekAndDestroyOut;
    std::array<std::int64_t, Out::Count> r{};

    const std::int32_t defence =
        antiAirDefence(AntiAirY, AntiAirTechY, GeneralsY, CountryLandMass, kHelicoptersLandMassThreshold);
    std::int32_t attack = battle::strength(Helicopters, HelicoptersTech);
    const std::int32_t percent =
        battle::generalPercent(GeneralsX, {{10, {G::Mansour, G::Kaya, G::AlThani}}, {3, {G::Jaber}}});
    // The strength is either raised by the percent or passed through single precision, never both.
    attack = percent != 0 ? battle::addPercent(attack, percent) : battle::singlePrecision(attack);

    const battle::Matchup m = battle::matchup(attack, defence);
    HuntTerms terms = huntTerms(m, Helicopters);

    // The chance is tested before any losses are drawn, whereas the land, naval and sea battles
    // draw success last. Moving this line would shift every later random number.
    const std::int32_t draw = battle::successDraw(random);
    bool success = draw <= terms.chance;

    // The anti-air takes its toll whatever the outcome, at most one helicopter per battery.
    std::int64_t helicopters = Helicopters;
    if (terms.helicoptersCap >= 2) {
        // With a cap of 10 and 3 batteries the cap falls to 3. It can fall to 1 here and the draw
        // still takes place, because the test for at least 2 has already passed. Without anti-air
        // units the cap stays as it was.
        if (AntiAirY >= 1) terms.helicoptersCap = std::min<std::int64_t>(terms.helicoptersCap, AntiAirY);
        const battle::Loss loss = battle::drawLoss(random, terms.helicoptersCap, Helicopters);
        r[Out::helicopterLossDraw] = loss.draw;
        r[Out::helicoptersLost] = loss.lost;
        helicopters -= loss.lost;
    }

    std::int64_t apcs = APCsY;
    std::int64_t tanks = TanksY;
    std::int64_t artillery = ArtilleryY;
    std::int64_t robots = RobotsY;
    if (success && helicopters >= 1) {
        const std::int64_t left = helicopters;
        auto strike = [&random](std::int64_t cap, std::int64_t& units, std::int64_t& drawOut, std::int64_t& lostOut) {
            // A type with fewer than two vehicles is left alone and takes no random number, so its
            // draw and loss slots keep their initial 0.
            if (units < 2) return;
            const battle::Loss loss = battle::drawLoss(random, cap, units);
            drawOut = loss.draw;
            lostOut = loss.lost;
            units -= loss.lost;
        };
        // Every type is struck with the full number of survivors, not a share of it. Five
        // helicopters give caps of 10 for APCs and for tanks, and 5 for artillery and for robots.
        strike(2 * left, apcs, r[Out::apcsDraw], r[Out::apcsDestroyed]);
        strike(2 * left, tanks, r[Out::tanksDraw], r[Out::tanksDestroyed]);
        strike(left, artillery, r[Out::artilleryDraw], r[Out::artilleryDestroyed]);
        strike(left, robots, r[Out::robotsDraw], r[Out::robotsDestroyed]);
    }
    // The slots start at 0, so skipped strikes also end up here. The draw and the chance are still
    // reported unchanged, so a draw within the chance can stand beside a success of 0.
    if (r[Out::apcsDestroyed] + r[Out::tanksDestroyed] + r[Out::artilleryDestroyed] + r[Out::robotsDestroyed] == 0) {
        success = false;
    }

    r[Out::antiAirUnits] = AntiAirY;
    r[Out::defenceStrength] = defence;
    r[Out::antiAirTech] = AntiAirTechY;
    r[Out::landMass] = CountryLandMass;
    r[Out::helicoptersAfter] = helicopters;
    r[Out::helicoptersTech] = HelicoptersTech;
    r[Out::helicopterStrength] = attack;
    r[Out::chance] = terms.chance;
    r[Out::ratio] = m.ratio;
    // This is the cap after the limit by anti-air units, not the one from the table.
    r[Out::helicopterLossCap] = terms.helicoptersCap;
    r[Out::artilleryAfter] = artillery;
    r[Out::tanksAfter] = tanks;
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    r[Out::apcsAfter] = apcs;
    r[Out::robotsAfter] = robots;
    return battle::texts(r);
}
