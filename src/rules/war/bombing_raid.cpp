/*
 * Resolves one bombing raid: weighs the jets against the target's anti-air, rolls for success,
 * applies the damage and returns the figures as text. The two strengths are compared once, and
 * that matchup fixes the chance and both loss caps through raidTerms. Damage to the chosen kind of
 * target comes first and needs a won roll; the exchange between jets and anti-air follows even
 * after a lost one. All draws come from the caller's random source in a fixed order, so moving one
 * shifts what the later ones receive.
 */
#include <algorithm>

#include "rules/war/air_defence.h"
#include "rules/war/battle_pattern.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/codes/general.h"
#include "state/codes/war_action.h"
#include "state/functions.h"

namespace {

namespace G = General;

using battle::GeneralBonus;

constexpr std::int32_t kRaidLandMassThreshold = 101000;

// The attacker's general helps some kinds of raid more than others.
std::int32_t raidGeneralPercent(std::int32_t code, std::int32_t general) {
    // Each entry pairs a percentage with the generals who earn it, so one general can be worth
    // different amounts: Saleh adds 10 against military targets but 5 against industry, civilians
    // and warheads.
    switch (code) {
        case WarAction::BombMilitary:
            return battle::generalPercent(general, {{10, {G::Farouk, G::Saleh}}, {5, {G::Yilmaz}}, {3, {G::Shapiro}}});
        case WarAction::BombIndustry:
            return battle::generalPercent(general, {{10, {G::Zaki}}, {5, {G::Saleh, G::Yilmaz}}, {3, {G::Shapiro}}});
        case WarAction::BombCivilians:
            return battle::generalPercent(general, {{5, {G::Saleh, G::Yilmaz}}, {3, {G::Shapiro}}});
        case WarAction::BombWarheads:
            return battle::generalPercent(general, {{10, {G::Said, G::Yilmaz}}, {5, {G::Saleh}}, {3, {G::Shapiro}}});
        default: return 0;
    }
}

// The chance is compared with the success draw. A cap below 1 switches off that side's losses in
// the exchange, so the zero defaults mean that neither jets nor anti-air are lost.
struct RaidTerms {
    std::int64_t chance = 0;
    std::int64_t jetsCap = 0;
    std::int64_t antiAirCap = 0;
};

RaidTerms raidTerms(const battle::Matchup& m, std::int64_t jets, std::int64_t antiAir) {
    using battle::capBelow;
    using battle::Side;
    // Ratios up to 1, exactly 2 and above 2 are told apart. A stronger attacker climbs from 50
    // through 75 to 90, while against a defender at least as strong the chance falls from 40
    // through 30 to 20.
    switch (m.side) {
        case Side::attackerStronger:
            if (m.ratio <= 1) return {50, capBelow(jets, 6, 5), capBelow(antiAir, 8, 7)};
            if (m.ratio == 2) return {75, capBelow(jets, 13, 12), capBelow(antiAir, 5, 4)};
            return {90, capBelow(jets, 26, 25), capBelow(antiAir, 4, 3)};
        case Side::defenderAtLeast:
            if (m.ratio <= 1) return {40, capBelow(jets, 5, 4), capBelow(antiAir, 13, 12)};
            if (m.ratio == 2) return {30, capBelow(jets, 4, 3), capBelow(antiAir, 17, 16)};
            // Integer halving: 9 jets give a cap of 4, 3 give 1, and 2 or fewer give 0, so such a
            // small flight loses nothing.
            return {20, jets > 2 ? jets / 2 : 0, capBelow(antiAir, 22, 21)};
        case Side::defenderNone: return {100, 0, capBelow(antiAir, 4, 3)};
        case Side::attackerNone: break;
    }
    return {};
}

// A raid on industry takes one to ten levels, never below 0.
std::int64_t levelsHit(RandomSource& random, std::int32_t level) {
    return battle::atMost(battle::drawUpTo(random, std::min(level, 10) + 1), level);
}

}  // namespace

WarAttackByUnit::Texts WarAttackByUnit::BombingRaid(
    RandomSource& random, std::int32_t WarActionDo, std::int32_t TargetCountryLandMass, std::int32_t Jets,
    std::int32_t JetsTech, std::int32_t AntiAirY, std::int32_t AntiAirTechY, std::int64_t TroopsY, std::int32_t APCsY,
    std::int32_t TanksY, std::int64_t CiviliansY, std::int32_t IndustryY, std::int32_t BanksY,
    std::int32_t MilitaryIndustryY, std::int32_t NuclearWarHeadY, std::int32_t BiologicalWarHeadY,
    std::int32_t ChemicalWarHeadY, std::int32_t GeneralsX, std::int32_t GeneralsY) {
    namespace Out = BombingRaidOut;
    // Zeroed at the start, so an output whose step is skipped reads 0; the tests that set
    // destroyed depend on that.
    std::array<std::int64_t, Out::Count> r{};

    const std::int32_t defence = battle::singlePrecision(
        antiAirDefence(AntiAirY, AntiAirTechY, GeneralsY, TargetCountryLandMass, kRaidLandMassThreshold));
    std::int32_t jetsStrength = battle::strength(Jets, JetsTech);
    const std::int32_t percent = raidGeneralPercent(WarActionDo, GeneralsX);
    // The bonus goes in before the matchup, so it moves the chance, the caps and the troop damage
    // alike.
    jetsStrength = percent != 0 ? battle::addPercent(jetsStrength, percent) : battle::singlePrecision(jetsStrength);

    const battle::Matchup m = battle::matchup(jetsStrength, defence);
    const RaidTerms terms = raidTerms(m, Jets, AntiAirY);

    const std::int32_t draw = battle::successDraw(random);
    // The limit itself succeeds: with a chance of 50, a draw of 50 wins and 51 fails. The result
    // is provisional, since a raid that destroys nothing loses its success further down.
    bool success = draw <= terms.chance;

    std::int64_t troops = TroopsY;
    std::int64_t apcs = APCsY;
    std::int64_t tanks = TanksY;
    std::int64_t industry = IndustryY;
    std::int64_t militaryIndustry = MilitaryIndustryY;
    std::int64_t banks = BanksY;
    std::int64_t civilians = CiviliansY;
    std::int64_t nuclear = NuclearWarHeadY;
    std::int64_t biological = BiologicalWarHeadY;
    std::int64_t chemical = ChemicalWarHeadY;
    bool destroyed = false;

    if (success) {
        switch (WarActionDo) {
            case WarAction::BombMilitary:
                // Troops, APCs and tanks each need at least 2 to be hit, so a last single unit is
                // left alone and causes no draw.
                if (troops >= 2) {
                    // The troop bound uses the strength, with technology and general included,
                    // while APCs and tanks go by the bare number of jets. The cast comes before
                    // the multiplication because 300,000,000 times 8 no longer fits in 32 bits.
                    const battle::Loss loss =
                        battle::drawLoss(random, 8 * static_cast<std::int64_t>(jetsStrength), troops);
                    r[Out::troopsDraw] = loss.draw;
                    r[Out::troopsKilled] = loss.lost;
                    troops -= loss.lost;
                }
                if (apcs >= 2) {
                    const battle::Loss loss = battle::drawLoss(random, 2 * static_cast<std::int64_t>(Jets), apcs);
                    r[Out::apcsDraw] = loss.draw;
                    r[Out::apcsKilled] = loss.lost;
                    apcs -= loss.lost;
                }
                if (tanks >= 2) {
                    const battle::Loss loss = battle::drawLoss(random, Jets, tanks);
                    r[Out::tanksDraw] = loss.draw;
                    r[Out::tanksKilled] = loss.lost;
                    tanks -= loss.lost;
                }
                destroyed = r[Out::troopsKilled] > 0 || r[Out::apcsKilled] > 0 || r[Out::tanksKilled] > 0;
                break;
            case WarAction::BombIndustry: {
                const std::int32_t target = Functions::generateRandNum(random, 1, 101);
                r[Out::targetDraw] = target;
                const bool canIndustry = industry >= 2;
                const bool canMilitary = militaryIndustry >= 2;
                const bool canBanks = banks >= 1;
                int hit = 0;  // 1 industry, 2 military industry, 3 banks
                // The draw prefers one target by range; if that one cannot be hit, the later
                // branches try industry, military industry and banks in that order. A draw of 40
                // with military industry at 1 and industry at 5 hits industry. If nothing
                // qualifies, hit stays 0 and the raid ends without success.
                if (target <= 33 && canIndustry)
                    hit = 1;
                else if (target >= 34 && target <= 60 && canMilitary)
                    hit = 2;
                else if (target >= 61 && canBanks)
                    hit = 3;
                else if (canIndustry)
                    hit = 1;
                else if (canMilitary)
                    hit = 2;
                else if (canBanks)
                    hit = 3;
                if (hit == 1) {
                    r[Out::industryLost] = levelsHit(random, IndustryY);
                    industry -= r[Out::industryLost];
                } else if (hit == 2) {
                    r[Out::militaryIndustryLost] = levelsHit(random, MilitaryIndustryY);
                    militaryIndustry -= r[Out::militaryIndustryLost];
                } else if (hit == 3) {
                    banks = 0;
                    r[Out::banksHit] = 1;
                }
                destroyed = r[Out::industryLost] > 0 || r[Out::militaryIndustryLost] > 0 || r[Out::banksHit] > 0;
                break;
            }
            case WarAction::BombCivilians: {
                const battle::Loss loss = battle::drawLoss(random, 100 * static_cast<std::int64_t>(Jets), civilians);
                r[Out::civiliansKilled] = loss.lost;
                civilians -= loss.lost;
                destroyed = loss.lost > 0;
                break;
            }
            case WarAction::BombWarheads:
                // One raid wipes out one kind of warhead, the first in stock in this order. With 0
                // nuclear, 4 biological and 2 chemical, the biological count goes to 0 and the
                // chemical stays at 2.
                if (nuclear >= 1) {
                    nuclear = 0;
                    r[Out::nuclearHit] = 1;
                } else if (biological >= 1) {
                    biological = 0;
                    r[Out::biologicalHit] = 1;
                } else if (chemical >= 1) {
                    chemical = 0;
                    r[Out::chemicalHit] = 1;
                }
                destroyed = r[Out::nuclearHit] + r[Out::biologicalHit] + r[Out::chemicalHit] > 0;
                break;
            default: break;
        }
    }

    // The defence shoots back whatever the outcome; the jets left then hit the anti-air.
    std::int64_t jets = Jets;
    if (terms.jetsCap >= 1 && AntiAirY >= 1) {
        const battle::Loss loss = battle::drawLoss(random, terms.jetsCap, Jets);
        r[Out::jetsLossDraw] = loss.draw;
        r[Out::jetsLost] = loss.lost;
        jets -= loss.lost;
    }
    std::int64_t antiAir = AntiAirY;
    // The cap only opens this step; the draw is bounded by the surviving jets, so the jet losses
    // must be settled first. If 100 jets flew and 30 were lost, 70 is passed.
    if (terms.antiAirCap >= 1 && jetsStrength > 0) {
        const battle::Loss loss = battle::drawLoss(random, std::max<std::int64_t>(jets, 0), AntiAirY);
        r[Out::antiAirLossDraw] = loss.draw;
        r[Out::antiAirDestroyed] = loss.lost;
        antiAir -= loss.lost;
    }
    // Destroyed anti-air counts as a result only for a military raid. The next test can only take
    // success away, so a raid that lost its roll stays failed even when it knocked out anti-air.
    if (WarActionDo == WarAction::BombMilitary && r[Out::antiAirDestroyed] > 0) destroyed = true;
    if (!destroyed) success = false;

    r[Out::antiAirAfter] = antiAir;
    r[Out::antiAirTech] = AntiAirTechY;
    r[Out::landMass] = TargetCountryLandMass;
    r[Out::defenceStrength] = defence;
    r[Out::jetsAfter] = jets;
    r[Out::jetsTech] = JetsTech;
    r[Out::jetsStrength] = jetsStrength;
    r[Out::chance] = terms.chance;
    r[Out::ratio] = m.ratio;
    r[Out::jetsLossCap] = terms.jetsCap;
    r[Out::antiAirLossCap] = terms.antiAirCap;
    r[Out::troopsAfter] = troops;
    r[Out::tanksAfter] = tanks;
    r[Out::industryAfter] = industry;
    r[Out::militaryIndustryAfter] = militaryIndustry;
    r[Out::banksAfter] = banks;
    r[Out::civiliansAfter] = civilians;
    r[Out::nuclearAfter] = nuclear;
    r[Out::biologicalAfter] = biological;
    r[Out::chemicalAfter] = chemical;
    // Draw and chance are reported unchanged, so a draw within the chance can stand beside success
    // 0 when nothing was destroyed.
    r[Out::successDraw] = draw;
    r[Out::success] = success ? 1 : 0;
    r[Out::apcsAfter] = apcs;
    return battle::texts(r);
}
