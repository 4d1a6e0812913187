// Dispatch of a war operation to its resolution rule, the attacker's score, the war roll and the
// weather-control strike, which has no rule of its own.
#include "rules/war/war.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "rules/code_texts.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/codes/relation_entry.h"
#include "state/codes/super_power.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/functions.h"
#include "text/key_text.h"

namespace {

using Texts = WarAttackByUnit::Texts;
using Result = std::vector<std::int64_t>;
namespace R = WarOpResult;
namespace C = Constants;

// The two input arrays, each value read as the rule argument it feeds: 32-bit quantities from
// the low 32 bits. Missing elements read as 0.
class Inputs {
public:
    // Copies are resized to exactly Count elements, so the unchecked indexing in the accessors
    // stays in range for every enumerated index. A longer array is cut, and the caller's vectors
    // are not changed.
    Inputs(const std::vector<std::int64_t>& x, const std::vector<std::int64_t>& y) : x_(x), y_(y) {
        x_.resize(WarOpX::Count, 0);
        y_.resize(WarOpY::Count, 0);
    }
    // A stored 4294967301 (2^32 + 5) reads as 5 through a or t but whole through aLong or tLong,
    // so the accessor has to match the width of the parameter it feeds.
    std::int32_t a(WarOpX::Index i) const { return low32(x_[i]); }
    std::int64_t aLong(WarOpX::Index i) const { return x_[i]; }
    std::int32_t t(WarOpY::Index i) const { return low32(y_[i]); }
    std::int64_t tLong(WarOpY::Index i) const { return y_[i]; }

private:
    std::vector<std::int64_t> x_;
    std::vector<std::int64_t> y_;
};

// A rule's output k; a text that is missing or no number reads as 0.
std::int64_t outLong(const Texts& texts, std::size_t k) {
    if (k >= texts.size()) return 0;
    std::int64_t value = 0;
    const std::string& s = texts[k];
    // from_chars throws nothing and leaves value alone when the text has no leading number or the
    // number does not fit in 64 bits, which is how 0 comes back. Digits followed by other
    // characters still count: "12x" gives 12.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}
// Used here for the success flags, where narrowing to 32 bits is harmless; quantities go through
// outLong.
std::int32_t out(const Texts& texts, std::size_t k) { return low32(outLong(texts, k)); }

// Every element starts as its input value; counts and codes start at 0.
Result startingResult(const Inputs& in) {
    // Elements not set below, such as the losses, WarStatus and ChanceForWar, stay 0 unless a
    // later step writes them.
    Result r(R::Count, 0);
    // warRoll reads both IDs back from the result, so they must be in place before the dispatch.
    r[R::attackerID] = in.a(WarOpX::PlayerIDX);
    r[R::defenderID] = in.a(WarOpX::targetCountry);

    r[R::MoneyX] = in.a(WarOpX::MoneyX);
    // Civilians, rebels and troops are carried in 64 bits; the other quantities of both sides go
    // through the 32-bit accessors.
    r[R::CiviliansX] = in.aLong(WarOpX::CiviliansX);
    r[R::RebelsX] = in.aLong(WarOpX::RebelsX);
    r[R::ReservesX] = in.a(WarOpX::ReservesX);
    r[R::TroopsX] = in.aLong(WarOpX::TroopsX);
    r[R::APCsX] = in.a(WarOpX::APCsX);
    r[R::TanksX] = in.a(WarOpX::TanksX);
    r[R::RobotsX] = in.a(WarOpX::RobotsX);
    r[R::ArtilleryX] = in.a(WarOpX::ArtilleryX);
    r[R::AntiAirX] = in.a(WarOpX::AntiAirX);
    r[R::HelicoptersX] = in.a(WarOpX::HelicoptersX);
    r[R::JetsX] = in.a(WarOpX::JetsX);
    r[R::ShipsX] = in.a(WarOpX::ShipsX);
    r[R::SubmarinesX] = in.a(WarOpX::SubmarinesX);
    r[R::AircraftCarriersX] = in.a(WarOpX::AircraftCarriersX);
    r[R::BallisticMissilesX] = in.a(WarOpX::BallisticMissilesX);
    r[R::AntiBallisticMissilesX] = in.a(WarOpX::AntiBallisticMissilesX);
    r[R::ScoreX] = in.a(WarOpX::ScoreX);
    r[R::TechTroopsX] = in.a(WarOpX::TechTroopsX);
    r[R::TechAPCsX] = in.a(WarOpX::TechAPCsX);
    r[R::TechTanksX] = in.a(WarOpX::TechTanksX);
    r[R::TechRobotsX] = in.a(WarOpX::TechRobotsX);
    r[R::TechAntiAirX] = in.a(WarOpX::TechAntiAirX);
    r[R::TechArtilleryX] = in.a(WarOpX::TechArtilleryX);
    r[R::TechJetsX] = in.a(WarOpX::TechJetsX);
    r[R::TechHelicoptersX] = in.a(WarOpX::TechHelicoptersX);
    r[R::TechShipsX] = in.a(WarOpX::TechShipsX);
    r[R::TechSubmarinesX] = in.a(WarOpX::TechSubmarinesX);
    r[R::TechAircraftCarriersX] = in.a(WarOpX::TechAircraftCarriersX);
    // These four relations are starting values too: missile launches, bombing raids and the rebels
    // mission lower them later in place.
    r[R::RelationsWithUSAX] = in.a(WarOpX::RelationsWithUSAX);
    r[R::RelationsWithRussiaX] = in.a(WarOpX::RelationsWithRussiaX);
    r[R::RelationsWithEuropeX] = in.a(WarOpX::RelationsWithEuropeX);
    r[R::RelationsWithChinaX] = in.a(WarOpX::RelationsWithChinaX);
    r[R::UAVsX] = in.a(WarOpX::UAVsX);

    // The target's block comes from the second array. It also holds industry, bank and warhead
    // technologies, which bombing can lower, and ballistic technologies, which a cyber attack can
    // lower; the attacker's block has no such elements.
    r[R::MoneyY] = in.t(WarOpY::MoneyY);
    r[R::CiviliansY] = in.tLong(WarOpY::CiviliansY);
    r[R::RebelsY] = in.tLong(WarOpY::RebelsY);
    r[R::ReservesY] = in.t(WarOpY::ReservesY);
    r[R::TroopsY] = in.tLong(WarOpY::TroopsY);
    r[R::APCsY] = in.t(WarOpY::APCsY);
    r[R::TanksY] = in.t(WarOpY::TanksY);
    r[R::RobotsY] = in.t(WarOpY::RobotsY);
    r[R::ArtilleryY] = in.t(WarOpY::ArtilleryY);
    r[R::AntiAirY] = in.t(WarOpY::AntiAirY);
    r[R::HelicoptersY] = in.t(WarOpY::HelicoptersY);
    r[R::JetsY] = in.t(WarOpY::JetsY);
    r[R::ShipsY] = in.t(WarOpY::ShipsY);
    r[R::SubmarinesY] = in.t(WarOpY::SubmarinesY);
    r[R::AircraftCarriersY] = in.t(WarOpY::AircraftCarriersY);
    r[R::BallisticMissilesY] = in.t(WarOpY::BallisticMissilesY);
    r[R::AntiBallisticMissilesY] = in.t(WarOpY::AntiBallisticMissilesY);
    r[R::ScoreY] = in.t(WarOpY::ScoreY);
    r[R::TechIndustryY] = in.t(WarOpY::TechIndustryY);
    r[R::TechBanksY] = in.t(WarOpY::TechBanksY);
    r[R::TechMilitaryIndustryY] = in.t(WarOpY::TechMilitaryIndustryY);
    r[R::TechNuclearWarHeadY] = in.t(WarOpY::TechNuclearWarHeadY);
    r[R::TechBiologicalWarHeadY] = in.t(WarOpY::TechBiologicalWarHeadY);
    r[R::TechChemicalWarHeadY] = in.t(WarOpY::TechChemicalWarHeadY);
    r[R::TechTroopsY] = in.t(WarOpY::TechTroopsY);
    r[R::TechAPCsY] = in.t(WarOpY::TechAPCsY);
    r[R::TechTanksY] = in.t(WarOpY::TechTanksY);
    r[R::TechRobotsY] = in.t(WarOpY::TechRobotsY);
    r[R::TechAntiAirY] = in.t(WarOpY::TechAntiAirY);
    r[R::TechArtilleryY] = in.t(WarOpY::TechArtilleryY);
    r[R::TechJetsY] = in.t(WarOpY::TechJetsY);
    r[R::TechHelicoptersY] = in.t(WarOpY::TechHelicoptersY);
    r[R::TechShipsY] = in.t(WarOpY::TechShipsY);
    r[R::TechSubmarinesY] = in.t(WarOpY::TechSubmarinesY);
    r[R::TechAircraftCarriersY] = in.t(WarOpY::TechAircraftCarriersY);
    r[R::RelationsWithUSAY] = in.t(WarOpY::RelationsWithUSAY);
    r[R::RelationsWithRussiaY] = in.t(WarOpY::RelationsWithRussiaY);
    r[R::RelationsWithEuropeY] = in.t(WarOpY::RelationsWithEuropeY);
    r[R::RelationsWithChinaY] = in.t(WarOpY::RelationsWithChinaY);
    r[R::TechBallisticY] = in.t(WarOpY::TechBallisticY);
    r[R::TechAntiBallisticY] = in.t(WarOpY::TechAntiBallisticY);
    r[R::UAVsY] = in.t(WarOpY::UAVsY);
    return r;
}

// Rule output k into result element e.
struct OutputTo {
    std::size_t output;
    R::Index element;
};
// N is deduced from the braced table at the call. Elements not in the table keep their starting
// value, while a listed output that is missing or unreadable overwrites its element with 0, so a
// table should name only outputs its rule fills.
template <std::size_t N>
void take(Result& r, const Texts& texts, const OutputTo (&map)[N]) {
    for (const OutputTo& m : map) r[m.element] = outLong(texts, m.output);
}

// When the war roll follows the rule.
enum class Roll { Never, Always, OnFailure };

// What the dispatch leaves for the scoring and the war roll.
struct Outcome {
    // Stays false for a code that has no rule here; the score is then left as it was and no roll
    // is made.
    bool handled = false;
    bool success = false;
    std::int64_t scoreChange = 0;  // negative: lowered, never below 0
    // Reported as ChanceForWar for a handled mission even when roll is false, so a chance in the
    // result does not mean that a draw took place.
    std::int32_t chance = 0;
    bool roll = false;
};

// Turns a win-or-lose result into an Outcome. lose is a positive amount that is negated here: with
// win 30, lose 20 and a failed mission the score change is -20 and the chance is chanceLose.
// Widening before the negation keeps even the lowest 32-bit value from overflowing.
Outcome scored(bool success, std::int32_t win, std::int32_t lose, std::int32_t chanceWin, std::int32_t chanceLose,
               Roll roll) {
    Outcome o;
    o.handled = true;
    o.success = success;
    o.scoreChange = success ? win : -static_cast<std::int64_t>(lose);
    o.chance = success ? chanceWin : chanceLose;
    // OnFailure rolls for war when the mission failed and skips the draw when it succeeded.
    o.roll = roll == Roll::Always || (roll == Roll::OnFailure && !success);
    return o;
}

// Units that fly, and those that stay home, of an air operation. From carriers the units are
// limited to what the carriers take; without carriers or their technology none fly.
struct Sortie {
    // sent and home add up to the units available in every case sortie returns.
    std::int32_t sent;
    std::int32_t home;
};
// Three carriers of technology 2 at 10 units per level hold 60: of 75 jets 60 fly and 15 stay
// home. For any route other than AirFromCarriers the carriers are not looked at and everything
// flies.
Sortie sortie(const Inputs& in, std::int32_t available, std::int64_t unitsPerCarrierLevel) {
    if (in.a(WarOpX::borderAction) != BorderRoute::AirFromCarriers) return {available, 0};
    const std::int32_t carriers = in.a(WarOpX::AircraftCarriersX);
    const std::int32_t carrierTech = in.a(WarOpX::TechAircraftCarriersX);
    if (carriers < 1 || carrierTech < 1) return {0, available};
    // Widening the first factor makes the whole product 64-bit, so many carriers at a high level
    // do not overflow. The result can be narrowed again because the minimum is never above the
    // 32-bit available count.
    const std::int64_t capacity = static_cast<std::int64_t>(carriers) * carrierTech * unitsPerCarrierLevel;
    const std::int32_t sent = static_cast<std::int32_t>(std::min<std::int64_t>(available, capacity));
    return {sent, available - sent};
}

// The rule sees only the units that were sent, so those left at home have to be added back to its
// surviving count; otherwise a mission from carriers would wipe them out of the result.
std::int64_t backPlusHome(std::int64_t cameBack, std::int32_t home) {
    return saturatingToInt32(static_cast<double>(cameBack + home));
}

// The fall of each superpower relation after civilians were killed.
std::int32_t superpowerFall(std::int64_t civiliansKilled) {
    // Each bound includes its own value, and the first one that holds decides, so the order of
    // these tests matters.
    if (civiliansKilled <= C::WarCiviliansLostSPD1) return C::WarCiviliansLostSPL1;
    if (civiliansKilled <= C::WarCiviliansLostSPD2) return C::WarCiviliansLostSPL2;
    if (civiliansKilled <= C::WarCiviliansLostSPD3) return C::WarCiviliansLostSPL3;
    if (civiliansKilled <= C::WarCiviliansLostSPD4) return C::WarCiviliansLostSPL4;
    // More civilians killed than the fourth bound gives the largest step.
    return 7;
}

void lowerSuperpowersAfterCasualties(Result& r, std::int64_t civiliansKilled) {
    // Without this exit a mission that killed nobody would land in the first band of
    // superpowerFall and still cost relations.
    if (civiliansKilled < 1) return;
    const std::int64_t fall = superpowerFall(civiliansKilled);
    for (R::Index e :
         {R::RelationsWithUSAX, R::RelationsWithRussiaX, R::RelationsWithEuropeX, R::RelationsWithChinaX}) {
        // Relations end no lower than 1: with a fall of 3, a relation of 5 becomes 2, while 3
        // becomes 1. A relation of 0 or below is lifted to 1.
        r[e] = (r[e] <= fall || r[e] <= 1) ? 1 : r[e] - fall;
    }
}

// --- the rules, one per group of codes -------------------------------------------------------

Outcome missileLaunch(RandomSource& random, const Inputs& in, Result& r, std::int32_t code) {
    namespace O = BallisticMissilesLaunchOut;
    const std::int32_t launched = in.a(WarOpX::MissilesToLaunch);
    // TechEnergyY is read from the first input array despite its suffix; LandMassY in the air
    // missions is read from there too. The warhead is chosen by passing the mission code on to the
    // rule.
    const Texts t = WarAttackByUnit::BallisticMissilesLaunch(
        random, code, launched, in.t(WarOpY::AntiBallisticMissilesY), in.tLong(WarOpY::CiviliansY),
        in.tLong(WarOpY::TroopsY), in.a(WarOpX::TechEnergyY));
    take(r, t,
         {{O::warheadKind, R::BallisticWarHead},
          {O::antiBallisticLeft, R::AntiBallisticMissilesY},
          {O::missilesFlying, R::HowManyBallisticMissilesLaunched},
          {O::missilesHit, R::HowManyBallisticMissilesHit},
          {O::antiBallisticUsed, R::HowManyAntiBallisticMissilesUsed},
          {O::civiliansKilled, R::CiviliansLostY},
          {O::civiliansAfter, R::CiviliansY},
          {O::success, R::WarWin},
          {O::missilesDestroyedByLasers, R::InterceptedByLasers},
          {O::troopsAfter, R::TroopsY},
          {O::troopsKilled, R::TroopsLostY}});

    // The stock left is worked out here, not by the rule. The subtraction is done in 64 bits and
    // floored, so 5 launched against a stock of 3 leaves 0.
    const std::int64_t left = static_cast<std::int64_t>(in.a(WarOpX::BallisticMissilesX)) - launched;
    r[R::BallisticMissilesX] = std::max<std::int64_t>(left, 0);

    const std::int64_t civiliansKilled = outLong(t, O::civiliansKilled);
    const std::int64_t troopsKilled = outLong(t, O::troopsKilled);
    // Built by hand because score and chance follow the casualties rather than the success flag,
    // which scored would use.
    Outcome o;
    o.handled = true;
    o.success = out(t, O::success) == 1;
    o.roll = true;
    // A launch that killed neither civilians nor troops lowers the score, whatever the rule says
    // about success.
    if (civiliansKilled <= 0 && troopsKilled < 1) {
        o.scoreChange = -static_cast<std::int64_t>(C::WarScoreCiviliansLost);
        o.chance = C::ChanceForWarBallisticCiviliansLose;
    } else {
        // Troops take precedence and the two counts are not added: 2500 troops killed give 25
        // points however many civilians died. The division drops the remainder, so 99 casualties
        // give 0.
        const std::int64_t casualties = troopsKilled >= 1 ? troopsKilled : civiliansKilled;
        o.scoreChange = casualties / 100;
        o.chance = C::ChanceForWarBallisticCiviliansWin;
    }
    // Depends on civilians alone; a strike that killed only troops leaves the relations as they
    // were.
    lowerSuperpowersAfterCasualties(r, civiliansKilled);
    return o;
}

Outcome bombingRaid(RandomSource& random, const Inputs& in, Result& r, std::int32_t code) {
    namespace O = BombingRaidOut;
    // Each carrier takes 10 jets per technology level when the raid starts from carriers.
    const Sortie jets = sortie(in, in.a(WarOpX::JetsX), 10);
    const Texts t = WarAttackByUnit::BombingRaid(
        random, code, in.a(WarOpX::LandMassY), jets.sent, in.a(WarOpX::TechJetsX), in.t(WarOpY::AntiAirY),
        in.t(WarOpY::TechAntiAirY), in.tLong(WarOpY::TroopsY), in.t(WarOpY::APCsY), in.t(WarOpY::TanksY),
        in.tLong(WarOpY::CiviliansY), in.t(WarOpY::TechIndustryY), in.t(WarOpY::TechBanksY),
        in.t(WarOpY::TechMilitaryIndustryY), in.t(WarOpY::TechNuclearWarHeadY), in.t(WarOpY::TechBiologicalWarHeadY),
        in.t(WarOpY::TechChemicalWarHeadY), in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    // JetsX is missing from this table on purpose of the split: the rule knows just the jets sent,
    // so the total is put together after it.
    take(r, t,
         {{O::antiAirAfter, R::AntiAirY},
          {O::antiAirTech, R::TechAntiAirY},
          {O::defenceStrength, R::AntiAirRange},
          {O::jetsTech, R::TechJetsX},
          {O::troopsKilled, R::TroopsLostY},
          {O::troopsAfter, R::TroopsY},
          {O::tanksKilled, R::TanksLostY},
          {O::tanksAfter, R::TanksY},
          {O::targetDraw, R::RandomIndustrialTarget},
          {O::industryLost, R::IndustryLostY},
          {O::industryAfter, R::TechIndustryY},
          {O::militaryIndustryLost, R::MilitaryIndustryLostY},
          {O::militaryIndustryAfter, R::TechMilitaryIndustryY},
          {O::banksHit, R::BanksLostY},
          {O::banksAfter, R::TechBanksY},
          {O::civiliansKilled, R::CiviliansLostY},
          {O::civiliansAfter, R::CiviliansY},
          {O::nuclearAfter, R::TechNuclearWarHeadY},
          {O::nuclearHit, R::NuclearLostY},
          {O::biologicalAfter, R::TechBiologicalWarHeadY},
          {O::biologicalHit, R::BiologicalLostY},
          {O::chemicalAfter, R::TechChemicalWarHeadY},
          {O::chemicalHit, R::ChemicalLostY},
          {O::antiAirDestroyed, R::AntiAirLostY},
          {O::jetsLost, R::JetsLostX},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin},
          {O::apcsAfter, R::APCsY},
          {O::apcsKilled, R::APCsLostY}});
    r[R::JetsX] = backPlusHome(outLong(t, O::jetsAfter), jets.home);
    // Applies to every bombing code, since it looks at the civilians killed and not at the kind of
    // target.
    lowerSuperpowersAfterCasualties(r, outLong(t, O::civiliansKilled));

    const bool success = out(t, O::success) == 1;
    // The code picks a set of score and chance constants; the rule itself has already run.
    // dispatch sends four codes here, so default stands for BombWarheads, and a further bombing
    // code would take its values unless it gets a case.
    switch (code) {
        case WarAction::BombMilitary:
            return scored(success, C::WarScoreJetsMilitaryWin, C::WarScoreJetsMilitaryLose,
                          C::ChanceForWarJetsMilitaryWin, C::ChanceForWarJetsMilitaryLose, Roll::Always);
        case WarAction::BombIndustry:
            return scored(success, C::WarScoreJetsIndustirialWin, C::WarScoreJetsIndustirialLose,
                          C::ChanceForWarJetsIndustirialWin, C::ChanceForWarJetsIndustirialLose, Roll::Always);
        case WarAction::BombCivilians:
            return scored(success, C::WarScoreJetsCiviliansWin, C::WarScoreJetsCiviliansLose,
                          C::ChanceForWarJetsCiviliansWin, C::ChanceForWarJetsCiviliansLose, Roll::Always);
        default:
            return scored(success, C::WarScoreJetsTechnologyWin, C::WarScoreJetsTechnologyLose,
                          C::ChanceForWarJetsTechnologyWin, C::ChanceForWarJetsTechnologyLose, Roll::Always);
    }
}

Outcome artilleryBarrage(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = ArtilleryBarrageOut;
    // The rule receives the target's troops and reserves, so both counts are taken back below; the
    // killed figure goes into the single element TroopsLostY.
    const Texts t = WarAttackByUnit::ArtilleryBarrage(random, in.a(WarOpX::ArtilleryX), in.a(WarOpX::TechArtilleryX),
                                                      in.t(WarOpY::ArtilleryY), in.t(WarOpY::TechArtilleryY),
                                                      in.tLong(WarOpY::TroopsY), in.t(WarOpY::ReservesY),
                                                      in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::artilleryAfter, R::ArtilleryX},
          {O::artilleryTech, R::TechArtilleryX},
          {O::targetArtilleryAfter, R::ArtilleryY},
          {O::targetArtilleryTech, R::TechArtilleryY},
          {O::killed, R::TroopsLostY},
          {O::targetTroopsAfter, R::TroopsY},
          {O::targetArtilleryLost, R::ArtilleryLostY},
          {O::ownArtilleryLost, R::ArtilleryLostX},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin},
          {O::targetReservesAfter, R::ReservesY}});
    // The war roll follows a barrage whether it succeeded or not; the outcome changes the chance,
    // not whether there is a draw.
    return scored(out(t, O::success) == 1, C::WarScoreArtilleryBarrageWin, C::WarScoreArtilleryBarrageLose,
                  C::ChanceForWarArtilleryBarrageWin, C::ChanceForWarArtilleryBarrageLose, Roll::Always);
}

Outcome seekAndDestroy(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = SeekAndDestroyOut;
    // All helicopters go, without the carrier limit of sortie, which is why helicoptersAfter can
    // be stored straight into HelicoptersX with nothing to add back.
    const Texts t = WarAttackByUnit::SeekAndDestroy(
        random, in.a(WarOpX::HelicoptersX), in.a(WarOpX::TechHelicoptersX), in.t(WarOpY::AntiAirY),
        in.t(WarOpY::TechAntiAirY), in.a(WarOpX::LandMassY), in.t(WarOpY::APCsY), in.t(WarOpY::TanksY),
        in.t(WarOpY::RobotsY), in.t(WarOpY::ArtilleryY), in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::antiAirUnits, R::AntiAirY},
          {O::defenceStrength, R::AntiAirRange},
          {O::antiAirTech, R::TechAntiAirY},
          {O::helicoptersAfter, R::HelicoptersX},
          {O::helicoptersTech, R::TechHelicoptersX},
          {O::artilleryDestroyed, R::ArtilleryLostY},
          {O::artilleryAfter, R::ArtilleryY},
          {O::tanksDestroyed, R::TanksLostY},
          {O::tanksAfter, R::TanksY},
          {O::helicoptersLost, R::HelicoptersLostX},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin},
          {O::apcsAfter, R::APCsY},
          {O::apcsDestroyed, R::APCsLostY},
          {O::robotsAfter, R::RobotsY},
          {O::robotsDestroyed, R::RobotsLostY}});
    return scored(out(t, O::success) == 1, C::WarScoreSeekAndDestroyWin, C::WarScoreSeekAndDestroyLose,
                  C::ChanceForWarSeekAndDestroyWin, C::ChanceForWarSeekAndDestroyLose, Roll::Always);
}

Outcome navalAttack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = NavalAttackOut;
    // The target's troops are passed along with both fleets, because this attack can cost the
    // target troops as well as ships.
    const Texts t = WarAttackByUnit::NavalAttack(
        random, in.a(WarOpX::ShipsX), in.a(WarOpX::TechShipsX), in.t(WarOpY::ShipsY), in.t(WarOpY::TechShipsY),
        in.tLong(WarOpY::TroopsY), in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::shipsAfter, R::ShipsX},
          {O::shipsTech, R::TechShipsX},
          {O::targetShipsAfter, R::ShipsY},
          {O::targetShipsTech, R::TechShipsY},
          {O::troopsKilled, R::TroopsLostY},
          {O::troopsAfter, R::TroopsY},
          {O::enemyShipsLost, R::ShipsLostY},
          {O::ownShipsLost, R::ShipsLostX},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin}});
    return scored(out(t, O::success) == 1, C::WarScoreNavyAttackWin, C::WarScoreNavyAttackLose,
                  C::ChanceForWarNavyAttackWin, C::ChanceForWarNavyAttackLose, Roll::Always);
}

Outcome deepSea(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = DeepSeaOut;
    const Texts t = WarAttackByUnit::DeepSea(random, in.aLong(WarOpX::TroopsX), in.a(WarOpX::TechTroopsX),
                                             in.tLong(WarOpY::TroopsY), in.t(WarOpY::TechTroopsY), in.t(WarOpY::ShipsY),
                                             in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::troopsAfter, R::TroopsX},
          {O::troopsTech, R::TechTroopsX},
          {O::targetTroopsAfter, R::TroopsY},
          {O::targetTroopsTech, R::TechTroopsY},
          {O::troopsLost, R::TroopsLostX},
          {O::targetTroopsLost, R::TroopsLostY},
          {O::successDraw, R::RandomWin},
          {O::targetShipsAfter, R::ShipsY},
          {O::shipsSunk, R::ShipsLostY},
          {O::success, R::WarWin}});
    // Roll::Never means no draw, so WarStatus stays 0, yet the win or lose chance is still
    // reported in ChanceForWar.
    return scored(out(t, O::success) == 1, C::WarScoreDeepSeaWin, C::WarScoreDeepSeaLose, C::ChanceForWarDeepSeaWin,
                  C::ChanceForWarDeepSeaLose, Roll::Never);
}

Outcome blackjack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = BlackjackOut;
    // Carriers take one jet per carrier and technology level on this mission.
    const Sortie jets = sortie(in, in.a(WarOpX::JetsX), 1);
    // Only the jets sent fight, so with 3 carriers of technology 2 the rule sees at most 6 of them
    // when the mission starts from carriers.
    const Texts t = WarAttackByUnit::Blackjack(random, jets.sent, in.a(WarOpX::TechJetsX), in.t(WarOpY::JetsY),
                                               in.t(WarOpY::TechJetsY), in.t(WarOpY::BallisticMissilesY),
                                               in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::jetsTech, R::TechJetsX},
          {O::targetJetsAfter, R::JetsY},
          {O::targetJetsTech, R::TechJetsY},
          {O::ownJetsLost, R::JetsLostX},
          {O::targetJetsLost, R::JetsLostY},
          {O::successDraw, R::RandomWin},
          {O::targetMissilesAfter, R::BallisticMissilesY},
          {O::missilesDestroyed, R::BallisticMissilesLostY},
          {O::success, R::WarWin}});
    // The rule's surviving jets are those of the sortie; the ones that stayed home rejoin them
    // here.
    r[R::JetsX] = backPlusHome(outLong(t, O::jetsAfter), jets.home);
    return scored(out(t, O::success) == 1, C::WarScoreBlackjackWin, C::WarScoreBlackjackLose,
                  C::ChanceForWarBlackjackWin, C::ChanceForWarBlackjackLose, Roll::Always);
}

Outcome cyberAttack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = CyberAttackTechnologiesOut;
    const Texts t = WarAttackByUnit::CyberAttackTechnologies(
        random, in.a(WarOpX::TechEducationX), in.a(WarOpX::GeneralsX), in.t(WarOpY::TechEducationY),
        in.t(WarOpY::TechTroopsY), in.t(WarOpY::TechAPCsY), in.t(WarOpY::TechTanksY), in.t(WarOpY::TechRobotsY),
        in.t(WarOpY::TechAntiAirY), in.t(WarOpY::TechArtilleryY), in.t(WarOpY::TechJetsY),
        in.t(WarOpY::TechHelicoptersY), in.t(WarOpY::TechShipsY), in.t(WarOpY::TechSubmarinesY),
        in.t(WarOpY::TechAircraftCarriersY), in.t(WarOpY::TechBallisticY), in.t(WarOpY::TechAntiBallisticY));
    // Two elements are borrowed from bombing: IndustryLostY holds the levels lost and
    // RandomIndustrialTarget the technology drawn. A reader of the result needs the mission code
    // to tell which meaning applies.
    take(r, t,
         {{O::techTroopsAfter, R::TechTroopsY},
          {O::techAPCsAfter, R::TechAPCsY},
          {O::techTanksAfter, R::TechTanksY},
          {O::techRobotsAfter, R::TechRobotsY},
          {O::techAntiAirAfter, R::TechAntiAirY},
          {O::techArtilleryAfter, R::TechArtilleryY},
          {O::techJetsAfter, R::TechJetsY},
          {O::techHelicoptersAfter, R::TechHelicoptersY},
          {O::techShipsAfter, R::TechShipsY},
          {O::techSubmarinesAfter, R::TechSubmarinesY},
          {O::techAircraftCarriersAfter, R::TechAircraftCarriersY},
          {O::techBallisticAfter, R::TechBallisticY},
          {O::techAntiBallisticAfter, R::TechAntiBallisticY},
          {O::levelsLost, R::IndustryLostY},
          {O::success, R::WarWin},
          {O::technologyDrawn, R::RandomIndustrialTarget}});
    // Not built by scored, because the score depends on levels lost: 50 points for one or more,
    // and no deduction otherwise. Chance and roll keep their defaults, so the mission leads to no
    // war roll.
    Outcome o;
    o.handled = true;
    o.success = out(t, O::success) == 1;
    o.scoreChange = outLong(t, O::levelsLost) >= 1 ? 50 : 0;
    return o;
}

// With a chance of 5 in 100 one superpower's relation with the attacker falls by 1.
void rebelsSuperpowerRoll(RandomSource& random, Result& r) {
    const std::int32_t first = Functions::generateNum(random, 100, 1);
    r[R::RandomChanceForDecreaseRelations] = first;
    // Set before the early return, so a first draw above the limit reports that no superpower was
    // selected.
    r[R::SuperPowerSelect] = SuperPower::None;
    if (first > C::SuperPowersChanceTpDecreaseRelations) return;
    // Drawn only after the first number passed, so the count of values taken from random differs
    // between the two cases.
    const std::int32_t s = Functions::generateNum(random, 100, 1);
    // The test for 2 or more keeps a relation of 1 at 1, and lifts anything lower to 1.
    const auto fallBy1 = [&r](R::Index e) { r[e] = r[e] >= 2 ? r[e] - C::SuperPowersDecreaseRelations : 1; };
    // The second number splits into four bands of 25, one per superpower, and a band counts only
    // while its relation is 2 or more. If the superpower drawn is already at 1 or below, no band
    // matches and the last branch lowers all four: a draw of 30 with Russia at 1 leaves Russia at
    // 1 and takes the others down a step.
    if (r[R::RelationsWithUSAX] >= 2 && s <= 25) {
        fallBy1(R::RelationsWithUSAX);
        r[R::SuperPowerSelect] = SuperPower::USA;
    } else if (r[R::RelationsWithRussiaX] >= 2 && s >= 26 && s <= 50) {
        fallBy1(R::RelationsWithRussiaX);
        r[R::SuperPowerSelect] = SuperPower::Russia;
    } else if (r[R::RelationsWithEuropeX] >= 2 && s >= 51 && s <= 75) {
        fallBy1(R::RelationsWithEuropeX);
        r[R::SuperPowerSelect] = SuperPower::Europe;
    } else if (r[R::RelationsWithChinaX] >= 2 && s >= 76 && s <= 100) {
        fallBy1(R::RelationsWithChinaX);
        r[R::SuperPowerSelect] = SuperPower::China;
    } else {
        for (R::Index e :
             {R::RelationsWithUSAX, R::RelationsWithRussiaX, R::RelationsWithEuropeX, R::RelationsWithChinaX}) {
            fallBy1(e);
        }
        r[R::SuperPowerSelect] = SuperPower::Europe;
    }
}

Outcome rebelsAttack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = RebelsAttackOut;
    // Fought inside the attacker's own country: troops, rebels and civilians come from the first
    // array, and GeneralsY is the one value taken from the target.
    const Texts t = WarAttackByUnit::RebelsAttack(random, in.aLong(WarOpX::TroopsX), in.a(WarOpX::TechTroopsX),
                                                  in.aLong(WarOpX::RebelsX), in.aLong(WarOpX::CiviliansX),
                                                  in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    // TroopsLostY holds the rebels lost here, although they are not the target country's troops,
    // and the target's TroopsY keeps its input value.
    take(r, t,
         {{O::troopsAfter, R::TroopsX},
          {O::troopsTech, R::TechTroopsX},
          {O::rebelsAfter, R::RebelsX},
          {O::civiliansAfter, R::CiviliansX},
          {O::rebelsGoneHome, R::RebelsLeaving},
          {O::civiliansJoined, R::RebelsJoin},
          {O::troopsLost, R::TroopsLostX},
          {O::rebelsLost, R::TroopsLostY},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin}});
    // Both chances are 0 and the roll is Never, so this mission cannot put the pair at war.
    const Outcome o =
        scored(out(t, O::success) == 1, C::WarScoreAttackRebelsWin, C::WarScoreAttackRebelsLose, 0, 0, Roll::Never);
    // Follows the attack whether it was won or lost, and must stay after the rule so that the
    // rule's draws come first in the random sequence.
    rebelsSuperpowerRoll(random, r);
    return o;
}

Outcome stealthAttack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = StealthAttackOut;
    // The target's anti-ballistic missiles are passed with both submarine fleets; the rule lowers
    // them only when boats survive and the success draw passes.
    const Texts t = WarAttackByUnit::StealthAttack(random, in.a(WarOpX::SubmarinesX), in.a(WarOpX::TechSubmarinesX),
                                                   in.t(WarOpY::SubmarinesY), in.t(WarOpY::TechSubmarinesY),
                                                   in.t(WarOpY::AntiBallisticMissilesY), in.a(WarOpX::GeneralsX),
                                                   in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::submarinesAfter, R::SubmarinesX},
          {O::submarinesTech, R::TechSubmarinesX},
          {O::targetSubmarinesAfter, R::SubmarinesY},
          {O::targetSubmarinesTech, R::TechSubmarinesY},
          {O::submarinesLost, R::SubmarinesLostX},
          {O::targetSubmarinesLost, R::SubmarinesLostY},
          {O::antiBallisticDestroyed, R::AntiBallisticMissilesLostY},
          {O::antiBallisticLeft, R::AntiBallisticMissilesY},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin}});
    // A strike that succeeds brings no war draw, although its chance is still reported; a failed
    // one is followed by the roll.
    return scored(out(t, O::success) == 1, C::WarScoreStealthAttackWin, C::WarScoreStealthAttackLose,
                  C::ChanceForWarStealthAttackWin, C::ChanceForWarStealthAttackLose, Roll::OnFailure);
}

Outcome seaPowerBattle(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = SeaPowerBattleOut;
    // Ships, submarines and carriers of both sides enter in one call, so one success flag covers
    // the whole battle and losses can come back for all three kinds on both sides.
    const Texts t = WarAttackByUnit::SeaPowerBattle(
        random, in.a(WarOpX::ShipsX), in.a(WarOpX::TechShipsX), in.t(WarOpY::ShipsY), in.t(WarOpY::TechShipsY),
        in.a(WarOpX::SubmarinesX), in.a(WarOpX::TechSubmarinesX), in.t(WarOpY::SubmarinesY),
        in.t(WarOpY::TechSubmarinesY), in.a(WarOpX::AircraftCarriersX), in.a(WarOpX::TechAircraftCarriersX),
        in.t(WarOpY::AircraftCarriersY), in.t(WarOpY::TechAircraftCarriersY), in.a(WarOpX::GeneralsX),
        in.t(WarOpY::GeneralsY));
    // Besides the losses, the rule reports a blockade value for each side, stored in BlockadeX and
    // BlockadeY, which start at 0.
    take(r, t,
         {{O::shipsAfter, R::ShipsX},
          {O::shipsTech, R::TechShipsX},
          {O::targetShipsAfter, R::ShipsY},
          {O::targetShipsTech, R::TechShipsY},
          {O::submarinesAfter, R::SubmarinesX},
          {O::submarinesTech, R::TechSubmarinesX},
          {O::targetSubmarinesAfter, R::SubmarinesY},
          {O::targetSubmarinesTech, R::TechSubmarinesY},
          {O::shipsLost, R::ShipsLostX},
          {O::targetShipsLost, R::ShipsLostY},
          {O::submarinesLost, R::SubmarinesLostX},
          {O::targetSubmarinesLost, R::SubmarinesLostY},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin},
          {O::blockadeAttacker, R::BlockadeX},
          {O::blockadeTarget, R::BlockadeY},
          {O::carriersAfter, R::AircraftCarriersX},
          {O::carriersLost, R::AircraftCarriersLostX},
          {O::targetCarriersAfter, R::AircraftCarriersY},
          {O::targetCarriersLost, R::AircraftCarriersLostY}});
    // With a chance of 100 the draw of 1 to 100 cannot exceed it, so this battle puts the two
    // countries at war whether it is won or lost. The draw is still made and still takes a value
    // from random.
    return scored(out(t, O::success) == 1, C::WarScoreStormAtSeaWin, C::WarScoreStormAtSeaLose, 100, 100, Roll::Always);
}

Outcome commandoAttack(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = CommandoAttackOut;
    // Troops are passed in 64 bits on both sides, while their technologies go through the 32-bit
    // accessors.
    const Texts t = WarAttackByUnit::CommandoAttack(random, in.aLong(WarOpX::TroopsX), in.a(WarOpX::TechTroopsX),
                                                    in.tLong(WarOpY::TroopsY), in.t(WarOpY::TechTroopsY),
                                                    in.a(WarOpX::GeneralsX), in.t(WarOpY::GeneralsY));
    take(r, t,
         {{O::troopsAfter, R::TroopsX},
          {O::troopsTech, R::TechTroopsX},
          {O::targetTroopsAfter, R::TroopsY},
          {O::targetTroopsTech, R::TechTroopsY},
          {O::troopsLost, R::TroopsLostX},
          {O::targetTroopsLost, R::TroopsLostY},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin}});
    // War is rolled for only when the commandos fail, as with the stealth attack.
    return scored(out(t, O::success) == 1, C::WarScoreCommandoAttackWin, C::WarScoreCommandoAttackLose,
                  C::ChanceForWarCommandoAttackWin, C::ChanceForWarCommandoAttackLose, Roll::OnFailure);
}

Outcome droneSwarm(RandomSource& random, const Inputs& in, Result& r) {
    namespace O = SwarmOfAttackDronesOut;
    // Drones use the same carrier capacity as bombing jets: 10 per carrier and technology level.
    const Sortie drones = sortie(in, in.a(WarOpX::UAVsX), 10);
    const Texts t = WarAttackByUnit::SwarmOfAttackDrones(
        random, in.a(WarOpX::LandMassY), drones.sent, in.a(WarOpX::TechUAVsX), in.t(WarOpY::AntiAirY),
        in.t(WarOpY::TechAntiAirY), in.tLong(WarOpY::TroopsY), in.t(WarOpY::APCsY), in.a(WarOpX::GeneralsX),
        in.t(WarOpY::GeneralsY));
    // The rule hands antiAirUnits and antiAirTech back as it received them, so the target's
    // anti-air stays as it was; only troops, APCs and the drones themselves change.
    take(r, t,
         {{O::antiAirUnits, R::AntiAirY},
          {O::antiAirTech, R::TechAntiAirY},
          {O::defenceStrength, R::AntiAirRange},
          {O::troopsKilled, R::TroopsLostY},
          {O::troopsAfter, R::TroopsY},
          {O::dronesLost, R::UAVsLostX},
          {O::successDraw, R::RandomWin},
          {O::success, R::WarWin},
          {O::apcsAfter, R::APCsY},
          {O::apcsKilled, R::APCsLostY}});
    // Drones held at home because of carrier capacity are added to the survivors, as for jets.
    r[R::UAVsX] = backPlusHome(outLong(t, O::dronesAfter), drones.home);
    // The swarm scores whatever its outcome.
    Outcome o = scored(out(t, O::success) == 1, C::WarScoreUAVsSwarmWin, 0, C::ChanceForWarUAVsSwarmWin,
                       C::ChanceForWarUAVsSwarmWin, Roll::Always);
    // Replaces the 0 that scored gives a failed swarm. o.success and WarWin still carry the rule's
    // own verdict.
    o.scoreChange = C::WarScoreUAVsSwarmWin;
    return o;
}

// Runs at most one rule per call, since every case returns. The rule writes its figures into r
// directly, while score and war chance travel back in the Outcome.
Outcome dispatch(RandomSource& random, const Inputs& in, Result& r, std::int32_t code) {
    switch (code) {
        case WarAction::MissileConventional:
        case WarAction::MissileChemical:
        case WarAction::MissileBiological:
        case WarAction::MissileNuclear:
        case WarAction::MissileOnTroops: return missileLaunch(random, in, r, code);
        case WarAction::BombMilitary:
        case WarAction::BombIndustry:
        case WarAction::BombCivilians:
        case WarAction::BombWarheads: return bombingRaid(random, in, r, code);
        case WarAction::ArtilleryBarrage: return artilleryBarrage(random, in, r);
        case WarAction::SeekAndDestroy: return seekAndDestroy(random, in, r);
        case WarAction::NavalAttack: return navalAttack(random, in, r);
        case WarAction::DeepSea: return deepSea(random, in, r);
        case WarAction::Blackjack: return blackjack(random, in, r);
        case WarAction::CyberAttack: return cyberAttack(random, in, r);
        case WarAction::RebelsAttack: return rebelsAttack(random, in, r);
        case WarAction::StealthAttack: return stealthAttack(random, in, r);
        case WarAction::SeaPowerBattle: return seaPowerBattle(random, in, r);
        case WarAction::CommandoAttack: return commandoAttack(random, in, r);
        case WarAction::SwarmOfAttackDrones: return droneSwarm(random, in, r);
        // A code without a rule, WeatherControl among them, returns with handled false and leaves
        // r at its starting values.
        default: return Outcome{};
    }
}

std::int64_t changedScore(std::int64_t score, std::int64_t change) {
    if (change >= 0) return score + change;
    // Only a loss is floored: 50 with a change of -30 becomes 20, and 20 with the same change
    // becomes 0.
    return score <= -change ? 0 : score + change;
}

void setEntry(IntArray& row, std::int64_t id, int value) {
    // An id that is no country, or that lies beyond the row, is skipped without a sign, so the row
    // is never written outside its bounds.
    if (countries::isCountry(id) && static_cast<std::size_t>(id) < row.size())
        row[static_cast<std::size_t>(id)] = value;
}

// Draws 1 to 100; at most the chance puts the pair at war in the working relation rows.
void warRoll(RandomSource& random, Result& r, std::int32_t chance, const WarRelationRows& rows) {
    // A chance of 30 means war on draws 1 to 30. Chance 0 can never bring war, because the lowest
    // draw is 1.
    const std::int32_t draw = Functions::generateNum(random, 100, 1);
    r[R::WarStatus] = 0;
    if (draw > chance) return;
    r[R::WarStatus] = 1;
    // Each side's row is indexed by the other side's ID: the target's row gets the marker at the
    // attacker, and the attacker's row at the target. Both are set together so that the two
    // countries agree about the war.
    setEntry(rows.relationsIDY, r[R::attackerID], RelationEntry::AtWar);
    setEntry(rows.relationsIDX, r[R::defenderID], RelationEntry::AtWar);
}

// The weather-control strike: civilians killed and money taken from the target, paid by the
// attacker. A target without money (or in debt) loses none.
void weatherControl(RandomSource& random, Result& r, std::int64_t& score) {
    // Works on the caller's running score, because WarOP writes ScoreX from that variable
    // afterwards; a change made to r[R::ScoreX] here would be overwritten.
    score += C::WarScoreWeatherControlWin;
    const std::int64_t civilians = r[R::CiviliansY];
    // The draw is limited to the civilians there are, so a target with fewer than the number drawn
    // ends at 0. The upper bound is itself kept at 0 or more, since std::clamp requires that it is
    // not below the lower one.
    const std::int64_t killed = std::clamp<std::int64_t>(
        Functions::generateNum(random, C::MaxCiviliansLostWeatherControl, C::MinimumCiviliansLostWeatherControl), 0,
        std::max<std::int64_t>(civilians, 0));
    r[R::CiviliansY] = civilians - killed;
    r[R::CiviliansLostY] = killed;

    const std::int64_t money = r[R::MoneyY];
    // With money at 0 or below, both clamp bounds are 0, so nothing is taken whatever number is
    // drawn. With 500 in hand the amount taken lies between 0 and 500.
    const std::int64_t taken =
        std::clamp<std::int64_t>(Functions::generateNumLong(random, money, 1), 0, std::max<std::int64_t>(money, 0));
    r[R::MoneyY] = money - taken;
    r[R::MoneyLostY] = taken;
    // The attacker pays the fixed cost whatever the strike took, and the money taken from the
    // target is not credited. Nothing stops the balance at 0, so it can go into debt.
    r[R::MoneyX] = saturatingToInt32(static_cast<double>(r[R::MoneyX] - C::WeatherControlCost));
    // The strike has no success draw: it counts as won, and with a war chance of 0 and no roll
    // WarStatus keeps its 0.
    r[R::WarWin] = 1;
    r[R::ChanceForWar] = 0;
}

}  // namespace

// Resolves one mission in a fixed order: the inputs are copied, the result starts as those inputs,
// a rule overwrites what it changed, and then score and war roll follow. The input vectors stay as
// they were, but the relation rows reached through rows can be marked in place by the war roll.
std::vector<std::int64_t> War::WarOP(RandomSource& random, const std::vector<std::int64_t>& DataWarOPX,
                                     const std::vector<std::int64_t>& DataWarOPY, const WarRelationRows& rows) {
    const Inputs in(DataWarOPX, DataWarOPY);
    Result r = startingResult(in);
    const std::int32_t code = in.a(WarOpX::selectedMission);
    // Kept apart from r in 64 bits so that gains and losses are added before the limit to 32 bits
    // is applied once, at the end.
    std::int64_t score = in.a(WarOpX::ScoreX);

    // Needs the filled result: rules leave untouched elements alone, and the relation changes
    // start from the values already stored there.
    const Outcome o = dispatch(random, in, r, code);
    if (o.handled) {
        score = changedScore(score, o.scoreChange);
        r[R::ChanceForWar] = o.chance;
        // Comes after the rule, so the war draw follows the mission's own draws in the random
        // sequence.
        if (o.roll) warRoll(random, r, o.chance, rows);
    }
    // dispatch has no case for this code, so handled is false and neither a score change nor a war
    // roll has been applied before it.
    if (code == WarAction::WeatherControl) weatherControl(random, r, score);
    r[R::ScoreX] = saturatingToInt32(static_cast<double>(score));

    // The caller stores the relation rows from these copies, war markers included.
    rows.relationsDataX = rows.relationsIDX.copy();
    // These copies have to follow the war roll; taken earlier, they would lack the AtWar entries
    // it sets.
    rows.relationsDataY = rows.relationsIDY.copy();
    return r;
}

std::string War::warOperationType(std::int32_t selectedMission) {
    const WarActionRow* row = warActionRow(selectedMission);
    // A mission without a row passes on an empty key together with the _select text member, which
    // avoids reading nameKey through a null pointer.
    return keytext::finish(code_texts::textNamed(row ? row->nameKey : std::string_view{}, &LanguageData::_select));
}
