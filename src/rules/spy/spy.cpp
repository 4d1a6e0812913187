/*
 * Resolves one spy mission as a calculation on a copy of the figures: the arguments go into a
 * result array, the mission changes that array, and the caller reads the new values from it. The
 * chance comes from the mission's table entry and the gap between the attacker's espionage and the
 * target's counter-espionage, and is compared with one draw of 1 to 100. A won draw runs the
 * mission's own function, which may still report that there was nothing to hit; that counts as a
 * failure. Slots ending in X belong to the attacker, those ending in Y to the target.
 */
#include "rules/spy/spy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/spy/spy_missions.h"
#include "state/arith.h"
#include "state/codes/spy_result.h"
#include "state/constants.h"
#include "state/functions.h"

namespace {

using Constants::MaxSpyRebelsJoin;

constexpr int kWarheadPickMax = 10;              // 1-4 nuclear, 5-7 biological, 8-10 chemical
constexpr int kStealShareOf100 = 10;             // taken per full 100 of the target's money
constexpr std::int64_t kDissensionFloor = 1000;  // troops (or reserves) needed to lose any
// Up to and including this many rebels, a revolution's damage is drawn from fixed ranges; above
// it, the ranges grow with the rebels.
constexpr std::int64_t kSmallRebellion = 100'000;
constexpr int kRebelsJoinMin = 1000;
constexpr int kRebelsLeaveMax = 2'500'001;
// Least percentage of the rebels that leaves once there are more than kInfiltrateAllUpTo.
constexpr int kInfiltrateMin = 5;
constexpr std::int64_t kInfiltrateAllUpTo = 10'000;
constexpr int kLostToAssassination = 1001;

// At most what there is, and never a negative count.
std::int64_t atMost(std::int64_t wanted, std::int64_t have) {
    // atMost(50, 30) gives 30, and a negative stock gives 0, so subtracting the result cannot push
    // a stock below zero.
    return std::max<std::int64_t>(0, std::min(wanted, have));
}

// Civilians become rebels: `wanted` of them (at most all) while rebels are fewer than
// civilians, otherwise every civilian. Returns how many moved.
std::int64_t civiliansJoinRebels(SpyResult& r, SpyOut::Index civilians, SpyOut::Index rebels, std::int64_t wanted) {
    // With 5,000 civilians, 3,000 rebels and 4,000 wanted, 4,000 move. With 1,000 civilians
    // against 7,000 rebels all 1,000 move, whatever was wanted.
    const std::int64_t moved =
        r[rebels] < r[civilians] ? atMost(wanted, r[civilians]) : std::max<std::int64_t>(0, r[civilians]);
    r[civilians] -= moved;
    r[rebels] = saturatingAdd64(r[rebels], moved);
    return moved;
}

// The way back has no majority rule: the number wanted is limited only by the rebels there are.
std::int64_t rebelsBecomeCivilians(SpyResult& r, SpyOut::Index civilians, SpyOut::Index rebels, std::int64_t wanted) {
    const std::int64_t moved = atMost(wanted, r[rebels]);
    r[rebels] -= moved;
    r[civilians] = saturatingAdd64(r[civilians], moved);
    return moved;
}

// --- what a successful mission does; false when the target has nothing it acts on -------------

bool bombAirbase(RandomSource& random, SpyResult& r) {
    // Returning false makes SpyOP treat the mission as failed although the draw was won.
    if (r[SpyOut::JetsY] < 1) return false;
    const std::int64_t lost = atMost(Functions::generateNum(random, Constants::MaxSpyJetsHit, 1), r[SpyOut::JetsY]);
    r[SpyOut::JetsY] -= lost;
    r[SpyOut::amount] = lost;
    return true;
}

bool sabotageTechnology(RandomSource& random, SpyResult& r) {
    // The order fixes both the meaning of the pick and the number reported in hitKind, 1 to 3.
    const SpyOut::Index programmes[] = {SpyOut::TechNuclearWarHeadY, SpyOut::TechBiologicalWarHeadY,
                                        SpyOut::TechChemicalWarHeadY};
    // Besides refusing a target without programmes, this guarantees that the search loop below
    // finds one and stops.
    if (std::none_of(std::begin(programmes), std::end(programmes), [&](SpyOut::Index p) { return r[p] > 0; }))
        return false;
    const int pick = Functions::generateNum(random, kWarheadPickMax, 1);
    // Picks 1-4, 5-7 and 8-10 give chances of 40, 30 and 30 percent.
    std::size_t kind = pick <= 4 ? 0 : pick <= 7 ? 1 : 2;
    // If the picked programme does not exist, the first existing one in list order is hit, with no
    // new pick drawn.
    if (r[programmes[kind]] <= 0) {
        kind = 0;
        while (r[programmes[kind]] <= 0) ++kind;
    }
    const std::int64_t lost = atMost(Functions::generateNum(random, Constants::MaxSpyTechHit, 1), r[programmes[kind]]);
    r[programmes[kind]] -= lost;
    r[SpyOut::amount] = lost;
    r[SpyOut::hitKind] = static_cast<std::int64_t>(kind) + 1;
    return true;
}

bool damageEconomy(SpyResult& r) {
    // The amount has to be noted before the money is cleared.
    r[SpyOut::amount] = r[SpyOut::MoneyY];
    r[SpyOut::MoneyY] = 0;
    return true;
}

bool stealMoney(SpyResult& r) {
    const std::int64_t money = r[SpyOut::MoneyY];
    std::int64_t stolen = 0;
    // Whole hundreds only: 250 gives 2 * 10 = 20 stolen. Below 100 the share would be zero, so a
    // small sum is taken entirely if it is within the limit.
    if (money >= 100)
        stolen = (money / 100) * kStealShareOf100;
    else if (money >= 1 && money <= Constants::MaxSpyStealMoney)
        stolen = money;
    else
        return false;
    r[SpyOut::MoneyY] -= stolen;
    // MoneyX already has the mission's price taken off, so the loot is added to what is left. The
    // sum is made in 64 bits and then cut to the 32-bit range.
    r[SpyOut::MoneyX] = clampToInt32(r[SpyOut::MoneyX] + stolen);
    r[SpyOut::amount] = stolen;
    return true;
}

bool causeDissension(RandomSource& random, SpyResult& r) {
    // Drawn before the target is examined, so a refused mission uses up this number too.
    const std::int64_t k = Functions::generateNum(random, Constants::MaxSpyCauseDissension, 1);
    SpyOut::Index hit;
    // Reserves are hit only when the troops are at 1,000 or fewer; the two never suffer together.
    if (r[SpyOut::TroopsY] > kDissensionFloor)
        hit = SpyOut::TroopsY;
    else if (r[SpyOut::ReservesY] > kDissensionFloor)
        hit = SpyOut::ReservesY;
    else
        return false;
    // k counts in percent of the full hundreds: 1,550 troops and k = 3 lose 3 * 15 = 45.
    const std::int64_t lost = k * (r[hit] / 100);
    r[hit] -= lost;
    r[SpyOut::amount] = lost;
    return true;
}

bool frameOtherCountry(RandomSource& random, SpyResult& r) {
    // The caller lowers the relations by this many levels.
    r[SpyOut::amount] = Functions::generateNum(random, Constants::MaxSpyFrameCountryLevels, 1);
    return true;
}

bool sabotageMissiles(RandomSource& random, SpyResult& r) {
    if (r[SpyOut::BallisticMissilesY] < 1) return false;
    // The stock itself is the upper end of the draw, so the loss needs no further limit; the test
    // above keeps that end at 1 or more.
    const std::int64_t lost = Functions::generateNum(random, low32(r[SpyOut::BallisticMissilesY]), 1);
    r[SpyOut::BallisticMissilesY] -= lost;
    r[SpyOut::amount] = lost;
    return true;
}

bool assassinateLeader(SpyResult& r) {
    // Nothing about the target is tested, so a won draw is enough for this mission.
    r[SpyOut::CiviliansY] = 0;
    r[SpyOut::lostType] = kLostToAssassination;
    return true;
}

bool encourageRevolution(RandomSource& random, SpyResult& r) {
    const std::int64_t rebels = r[SpyOut::RebelsY];
    std::int64_t troops = 0, apcs = 0, tanks = 0;
    // With 250,000 rebels the troop loss is drawn from 1 to 2,500 and the APC and tank losses from
    // 1 to 25 each. Above the limit the divisions give at least 1,000 and 10, so the ranges are
    // never empty.
    if (rebels <= kSmallRebellion) {
        troops = Functions::generateNum(random, Constants::MaxRevolutionTroopsHit, 1);
        apcs = Functions::generateNum(random, Constants::MaxRevolutionAPCsHit, 1);
        tanks = Functions::generateNum(random, Constants::MaxRevolutionTanksHit, 1);
    } else {
        troops = Functions::generateNumLong(random, rebels / 100, 1);
        apcs = Functions::generateNumLong(random, rebels / 10'000, 1);
        tanks = Functions::generateNumLong(random, rebels / 10'000, 1);
    }
    // The draws ignore what the target owns, so they are cut to its stocks before being subtracted
    // and reported.
    troops = atMost(troops, r[SpyOut::TroopsY]);
    apcs = atMost(apcs, r[SpyOut::APCsY]);
    tanks = atMost(tanks, r[SpyOut::TanksY]);
    r[SpyOut::TroopsY] -= troops;
    r[SpyOut::APCsY] -= apcs;
    r[SpyOut::TanksY] -= tanks;
    r[SpyOut::TroopsLostY] = troops;
    r[SpyOut::APCsLostY] = apcs;
    r[SpyOut::TanksLostY] = tanks;
    const int join = Functions::generateNum(random, MaxSpyRebelsJoin, kRebelsJoinMin);
    // The helper returns the number really moved, which can be less or more than the draw.
    r[SpyOut::RebelsJoin] = civiliansJoinRebels(r, SpyOut::CiviliansY, SpyOut::RebelsY, join);
    return true;
}

// Runs only after a lost draw, since encourageRevolution itself always reports success.
void failedRevolution(RandomSource& random, SpyResult& r) {
    const int leave = Functions::generateNum(random, kRebelsLeaveMax, 1);
    r[SpyOut::RebelsLeaving] = rebelsBecomeCivilians(r, SpyOut::CiviliansY, SpyOut::RebelsY, leave);
}

bool supportRebels(RandomSource& random, SpyResult& r) {
    const int join = Functions::generateNum(random, MaxSpyRebelsJoin, kRebelsJoinMin);
    r[SpyOut::amount] = civiliansJoinRebels(r, SpyOut::CiviliansY, SpyOut::RebelsY, join);
    return true;
}

// Acts on the attacker's own country, which is stored from slot X.
bool infiltrateRebels(RandomSource& random, SpyResult& r) {
    const std::int64_t k = Functions::generateNum(random, Constants::MaxSpyInfiltrateRebelsLeft, kInfiltrateMin);
    const std::int64_t rebels = r[SpyOut::RebelsX];
    // 25,430 rebels and k = 7 give 254 * 7 = 1,778 leaving; 10,000 or fewer all leave.
    const std::int64_t wanted = rebels > kInfiltrateAllUpTo ? (rebels / 100) * k : rebels;
    r[SpyOut::amount] = rebelsBecomeCivilians(r, SpyOut::CiviliansX, SpyOut::RebelsX, wanted);
    return true;
}

bool cyberAttack(RandomSource& random, SpyResult& r) {
    // The pick, less one, is the index here, and the pick itself goes out as hitKind, so the order
    // must match what readers of hitKind expect.
    const SpyOut::Index targets[] = {SpyOut::TechEducationY, SpyOut::TechScienceY,
                                     SpyOut::TechIndustryY,  SpyOut::TechMilitaryIndustryY,
                                     SpyOut::TechEspionageY, SpyOut::TechCounterEspionageY};
    const int pick = Functions::generateNum(random, 6, 1);
    const std::int64_t k = Functions::generateNum(random, Constants::CyberAttacksMaxDamege, 1);
    const SpyOut::Index hit = targets[pick - 1];
    const std::int64_t level = r[hit];
    // Level 1 is the floor of this attack, so a lower or equal level leaves nothing to take. No
    // other target is tried, unlike in sabotageTechnology.
    if (level < 2) return false;
    // Level 5 with k = 3 falls to 2, while level 3 with k = 5 stops at 1.
    r[hit] = std::max<std::int64_t>(level - k, 1);
    r[SpyOut::amount] = std::min(k, level);
    r[SpyOut::hitKind] = pick;
    return true;
}

bool applySuccess(RandomSource& random, int mission, SpyResult& r) {
    switch (mission) {
        case ::SpyMission::BombAirbase: return bombAirbase(random, r);
        case ::SpyMission::SabotageTechnology: return sabotageTechnology(random, r);
        case ::SpyMission::DamageEconomy: return damageEconomy(r);
        case ::SpyMission::StealMoney: return stealMoney(r);
        case ::SpyMission::CauseDissension: return causeDissension(random, r);
        case ::SpyMission::FrameOtherCountry: return frameOtherCountry(random, r);
        case ::SpyMission::SabotageMissiles: return sabotageMissiles(random, r);
        case ::SpyMission::AssassinateLeader: return assassinateLeader(r);
        case ::SpyMission::EncourageRevolution: return encourageRevolution(random, r);
        case ::SpyMission::SupportRebels: return supportRebels(random, r);
        case ::SpyMission::InfiltrateRebels: return infiltrateRebels(random, r);
        case ::SpyMission::CyberAttack: return cyberAttack(random, r);
        default: return true;  // intelligence and rigged elections: the callers show or apply it
    }
}

}  // namespace

// The order matters: the figures are copied, the chance is worked out, the draw is taken, the
// price is paid, and only then does the mission act on the result. Fields the mission does not
// touch keep the copied value or zero.
SpyResult Spy::SpyOP(RandomSource& random, const SpyArguments& a) {
    SpyResult r{};
    r[SpyOut::attackerID] = low32(a[SpyArg::attackerID]);
    r[SpyOut::defenderID] = low32(a[SpyArg::defenderID]);
    // The two ids and the mission type are read separately. Arguments not marked as wide are cut
    // to 32 bits on the way.
    for (std::size_t i = SpyArg::MoneyX; i < SpyArg::Count; ++i) {
        const auto arg = static_cast<SpyArg::Index>(i);
        r[spyResultIndexOf(arg)] = spyArgumentIsWide(arg) ? a[i] : low32(a[i]);
    }

    const int missionType = low32(a[SpyArg::missionType]);
    const auto mission = spyrules::spyMission(missionType);

    const std::int64_t espionage = low32(a[SpyArg::TechEspionageX]);
    const std::int64_t counter = low32(a[SpyArg::TechCounterEspionageY]);
    const std::int64_t gap = espionage > counter ? espionage - counter : counter - espionage;
    // An unknown mission has no table entry, so a general factor is used and the modifier is still
    // reported.
    const std::int64_t factor = mission ? mission->factor : Constants::SpyCompareMissions;
    const std::int64_t modifier = gap == 0 ? 0 : factor * gap;
    r[SpyOut::modifier] = modifier;
    // Equal levels are reported as a difference of 1, although the modifier is then 0.
    r[SpyOut::difference] = gap == 0 ? 1 : gap;

    std::int64_t chance = 0;
    // For example, with base chance 40, factor 2 and levels 12 against 9, the modifier is 6 and
    // the chance 46. With the levels swapped it is 34, or still 40 for a mission that only gains.
    if (mission) {
        chance = mission->baseChance;
        if (espionage > counter)
            chance += modifier;
        else if (espionage < counter && !mission->onlyGains)
            chance -= modifier;
    }
    r[SpyOut::chance] = chance;

    const std::int64_t draw = Functions::generateNum(random, 100, 1);
    // A negative price counts as 0, so it cannot add money.
    const std::int64_t price = std::max(0, low32(a[SpyArg::totalPrice]));
    r[SpyOut::MoneyX] = clampToInt32(r[SpyOut::MoneyX] - price);

    // The draw and the price come before this exit, so an unknown mission also costs both.
    if (!mission) {
        r[SpyOut::resultCode] = SpyCode::None;
        return r;
    }
    // The chance is not limited to 0-100: at 100 or more it wins every draw, and at 0 or less
    // none. A chance of 46 wins on draws 1 to 46.
    const bool drawWon = chance >= draw;
    // The mission acts only if the draw was won, because the second half is not evaluated
    // otherwise.
    if (drawWon && applySuccess(random, missionType, r)) {
        r[SpyOut::resultCode] = mission->successCode;
        r[SpyOut::ScoreX] = clampToInt32(r[SpyOut::ScoreX] + mission->score);
    } else if (missionType == ::SpyMission::EncourageRevolution) {
        // A failed revolution sends rebels home instead of costing score.
        failedRevolution(random, r);
        r[SpyOut::resultCode] = mission->failureCode;
    } else {
        r[SpyOut::resultCode] = mission->failureCode;
        // A score no larger than the penalty becomes 0, so a failure never makes it negative.
        r[SpyOut::ScoreX] =
            r[SpyOut::ScoreX] < Constants::SpyScoreFail + 1 ? 0 : r[SpyOut::ScoreX] - Constants::SpyScoreFail;
    }
    return r;
}

// Two missions take their price straight from the constants, the others from the mission table; an
// unknown number costs 0. SpyOP does not call this and charges the price passed in its arguments.
int Spy::missionPrice(int selectedMission) {
    switch (selectedMission) {
        case ::SpyMission::LaunchSatellite: return Constants::SpyCostSatellite;
        case ::SpyMission::DroneReconnaissance: return Constants::SpyCostUAV;
        default: {
            const auto mission = spyrules::spyMission(selectedMission);
            return mission ? mission->price : 0;
        }
    }
}
