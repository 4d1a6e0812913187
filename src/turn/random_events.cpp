// What strong rebels destroy, and the random event of a country without rebels.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "state/codes/general_news.h"
#include "state/functions.h"
#include "turn/turn_news_rules.h"

namespace {

using R = RebelsActionResult;
using E = RandomEventResult;

// A draw from 1 to max; a maximum beyond 32 bits asks for the largest 32-bit range instead of
// wrapping.
std::int64_t drawUpTo(RandomSource& random, std::int64_t max) {
    const std::int64_t top = std::clamp<std::int64_t>(max, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    return Functions::generateNum(random, static_cast<std::int32_t>(top), 1);
}

// Rule L: a large first draw against a large stock is cut to a fresh 1..limit, against a small
// stock to a fresh 1..small; otherwise a draw above the stock is redrawn within the stock.
std::int64_t limitRule(RandomSource& random, std::int64_t n, std::int64_t stock, std::int64_t limit,
                       std::int64_t small) {
    if (stock >= limit && n >= limit) return drawUpTo(random, limit);
    if (stock < limit && n >= limit) return drawUpTo(random, small);
    if (n > stock) return drawUpTo(random, stock);
    return n;
}

// A cap rule: a draw above `above` becomes a fresh 1..redraw; else one above the stock is
// redrawn within the stock.
std::int64_t capRule(RandomSource& random, std::int64_t n, std::int64_t stock, std::int64_t above,
                     std::int64_t redraw) {
    if (n > above) return drawUpTo(random, redraw);
    if (n > stock) return drawUpTo(random, stock);
    return n;
}

// How a kind's first draw is cut back to what the rebels can destroy.
struct LossRule {
    enum Kind { Limit, Cap } kind;
    std::int64_t threshold;  // Limit: the limit; Cap: a draw above it is redrawn
    std::int64_t redraw;     // Limit: the small redraw; Cap: the fresh draw's top
};

std::int64_t limitedLoss(RandomSource& random, const LossRule& rule, std::int64_t n, std::int64_t stock) {
    if (rule.kind == LossRule::Limit) return limitRule(random, n, stock, rule.threshold, rule.redraw);
    return capRule(random, n, stock, rule.threshold, rule.redraw);
}

struct RebelKind {
    std::size_t stock;        // position in the result
    std::int64_t minimum;     // below it nothing happens
    std::int64_t drawFactor;  // the first draw is 1..drawFactor x q
    LossRule loss;
    int code;
};

// Kinds 1 to 11 in draw order.
namespace C = GeneralNewsCode;
constexpr auto L = LossRule::Limit;
constexpr auto Cap = LossRule::Cap;

constexpr RebelKind kRebelKinds[] = {
    {R::Troops, 101, 3, {L, 20000, 1000}, C::RebelsDestroyedTroops},
    {R::APCs, 101, 2, {L, 300, 100}, C::RebelsDestroyedAPCs},
    {R::Tanks, 101, 2, {L, 250, 100}, C::RebelsDestroyedTanks},
    {R::Artillery, 101, 2, {L, 250, 100}, C::RebelsDestroyedArtillery},
    {R::AntiAir, 101, 2, {L, 200, 75}, C::RebelsDestroyedAntiAir},
    {R::Jets, 51, 1, {Cap, 11, 12}, C::RebelsDestroyedJets},
    {R::Helicopters, 51, 1, {Cap, 11, 12}, C::RebelsDestroyedHelicopters},
    {R::Ships, 11, 1, {Cap, 5, 6}, C::RebelsDestroyedShips},
    {R::Submarines, 11, 1, {Cap, 3, 4}, C::RebelsDestroyedSubmarines},
    // A draw of 100 or more becomes 1..100.
    {R::BallisticMissiles, 101, 2, {Cap, 99, 100}, C::RebelsDestroyedBallisticMissiles},
    {R::AntiBallisticMissiles, 101, 2, {Cap, 99, 100}, C::RebelsDestroyedAntiBallisticMissiles},
};

// The money rows of the event: a share of the money in whole hundreds, or a few units of a
// nearly empty treasury.
std::int64_t moneyDraw(RandomSource& random, int MoneyX, std::int64_t perHundred, std::int64_t few) {
    if (MoneyX >= 101) return drawUpTo(random, static_cast<std::int64_t>(MoneyX / 100) * perHundred);
    return drawUpTo(random, few);
}

// Bands of ten on the pick draw, gained and lost in the same order of unit kinds.
struct UnitBand {
    std::size_t stock;
    int gained;
    int lost;
};

constexpr UnitBand kUnitBands[] = {
    {E::APCs, C::APCsAdded, C::APCsLost},
    {E::Tanks, C::TanksAdded, C::TanksLost},
    {E::Artillery, C::ArtilleryAdded, C::ArtilleryLost},
    {E::AntiAir, C::AntiAirAdded, C::AntiAirLost},
    {E::Jets, C::JetsAdded, C::JetsLost},
    {E::Helicopters, C::HelicoptersAdded, C::HelicoptersLost},
    {E::Ships, C::ShipsAdded, C::ShipsLost},
    {E::Submarines, C::SubmarinesAdded, C::SubmarinesLost},
    {E::BallisticMissiles, C::BallisticMissilesAdded, C::BallisticMissilesLost},
    {E::AntiBallisticMissiles, C::AntiBallisticMissilesAdded, C::AntiBallisticMissilesLost},
};

std::size_t bandOf(std::int64_t c) { return static_cast<std::size_t>(std::clamp<std::int64_t>((c - 1) / 10, 0, 9)); }

// Which of the event's unit draws a band uses.
enum class UnitDraw { p, q, s, r };

}  // namespace

TurnNewsRules::RebelsAction TurnNewsRules::getRandomRebelsAction(RandomSource& random, std::int64_t RebelsX,
                                                                 std::int64_t TroopsX, int APCsX, int TanksX,
                                                                 int AntiAirX, int ArtilleryX, int JetsX,
                                                                 int HelicoptersX, int ShipsX, int SubmarinesX,
                                                                 int BallisticMissilesX, int AntiBallisticMissilesX) {
    RebelsAction out{};
    out[R::Rebels] = RebelsX;
    out[R::Troops] = TroopsX;
    out[R::APCs] = APCsX;
    out[R::Tanks] = TanksX;
    out[R::AntiAir] = AntiAirX;
    out[R::Artillery] = ArtilleryX;
    out[R::Jets] = JetsX;
    out[R::Helicopters] = HelicoptersX;
    out[R::Ships] = ShipsX;
    out[R::Submarines] = SubmarinesX;
    out[R::BallisticMissiles] = BallisticMissilesX;
    out[R::AntiBallisticMissiles] = AntiBallisticMissilesX;

    constexpr int kKinds = static_cast<int>(std::size(kRebelKinds));
    const int kind = Functions::generateNum(random, kKinds, 1);
    const std::int64_t q = RebelsX / 100;
    if (kind < 1 || kind > kKinds) return out;
    const RebelKind& k = kRebelKinds[kind - 1];
    std::int64_t& stock = out[k.stock];
    if (stock < k.minimum) return out;

    // q is at most 2^57, so the factor of 3 cannot overflow.
    std::int64_t n = drawUpTo(random, k.drawFactor * q);
    n = limitedLoss(random, k.loss, n, stock);
    const std::int64_t lost = std::min(n, stock);
    stock = n > stock ? 0 : stock - n;
    out[R::newsCode] = k.code;
    out[R::amount] = lost;
    return out;
}

TurnNewsRules::RandomEvent TurnNewsRules::getRandomEventAction(RandomSource& random, int MoneyX,
                                                               std::int64_t CiviliansX, std::int64_t TroopsX, int APCsX,
                                                               int TanksX, int AntiAirX, int ArtilleryX, int JetsX,
                                                               int HelicoptersX, int ShipsX, int SubmarinesX,
                                                               int BallisticMissilesX, int AntiBallisticMissilesX) {
    RandomEvent out{};
    out[E::Money] = MoneyX;
    out[E::Civilians] = CiviliansX;
    out[E::Troops] = TroopsX;
    out[E::APCs] = APCsX;
    out[E::Tanks] = TanksX;
    out[E::AntiAir] = AntiAirX;
    out[E::Artillery] = ArtilleryX;
    out[E::Jets] = JetsX;
    out[E::Helicopters] = HelicoptersX;
    out[E::Ships] = ShipsX;
    out[E::Submarines] = SubmarinesX;
    out[E::BallisticMissiles] = BallisticMissilesX;
    out[E::AntiBallisticMissiles] = AntiBallisticMissilesX;

    if (Functions::generateNum(random, 100, 1) < 50) return out;
    const int e = Functions::generateNum(random, 100, 1);

    auto happen = [&out](int code, std::int64_t amount) {
        out[E::newsCode] = code;
        out[E::amount] = amount;
    };

    if (e <= 15) {
        if (MoneyX <= 9999) {
            const std::int64_t a = moneyDraw(random, MoneyX, 3, 3);
            out[E::Money] += a;
            happen(C::EconomicGrowth, a);
        }
    } else if (e <= 30) {
        if (MoneyX >= 4) {
            const std::int64_t a = moneyDraw(random, MoneyX, 3, 3);
            out[E::Money] -= a;
            happen(C::FinancialCrisis, a);
        }
    } else if (e <= 45) {
        if (MoneyX <= 9999) {
            const std::int64_t a = moneyDraw(random, MoneyX, 5, 5);
            out[E::Money] += a;
            happen(C::OilDiscoveries, a);
        }
    } else if (e <= 55) {
        if (MoneyX >= 6) {
            const std::int64_t a = moneyDraw(random, MoneyX, 5, 5);
            out[E::Money] -= a;
            happen(C::Corruption, a);
        }
    } else if (e <= 70) {
        if (TroopsX <= 500000) {
            const std::int64_t a = drawUpTo(random, 10000);
            out[E::Troops] += a;
            happen(C::Volunteers, a);
        }
    } else if (e <= 80) {
        if (TroopsX >= 10001) {
            std::int64_t a = 0;
            if (TroopsX >= 100001) {
                const std::int64_t t = drawUpTo(random, 1000);
                a = drawUpTo(random, t);
            } else {
                a = drawUpTo(random, 100);
            }
            // Soldiers sent home become civilians.
            out[E::Troops] -= a;
            out[E::Civilians] += a;
            happen(C::SoldiersDischarged, a);
        }
    } else if (e <= 90) {
        if (TroopsX >= 51) {
            const std::int64_t t = TroopsX >= 100001 ? drawUpTo(random, 1000) : drawUpTo(random, 50);
            const std::int64_t a = drawUpTo(random, t);
            out[E::Troops] -= a;
            happen(C::TrainingAccidents, a);
        }
    } else if (e <= 95) {
        const std::int64_t p = drawUpTo(random, 100);
        const std::int64_t s = drawUpTo(random, 10);
        const std::int64_t r = drawUpTo(random, 3);
        const std::size_t band = bandOf(drawUpTo(random, 100));
        // Land units by p, air and missile units by s, ships and submarines by r.
        using D = UnitDraw;
        constexpr D kGainBy[] = {D::p, D::p, D::p, D::s, D::s, D::s, D::r, D::r, D::s, D::s};
        const std::int64_t gain = kGainBy[band] == D::p ? p : kGainBy[band] == D::s ? s : r;
        std::int64_t& stock = out[kUnitBands[band].stock];
        if (stock >= 1) {
            stock += gain;
            happen(kUnitBands[band].gained, gain);
        }
    } else {
        const std::int64_t p = drawUpTo(random, 100);
        const std::int64_t q = drawUpTo(random, 25);
        const std::int64_t s = drawUpTo(random, 10);
        const std::int64_t r = drawUpTo(random, 3);
        const std::size_t band = bandOf(drawUpTo(random, 100));
        using D = UnitDraw;
        struct Loss {
            D by;
            std::int64_t minimum;  // a smaller stock loses nothing
        };
        constexpr Loss kLoss[] = {{D::p, 101}, {D::p, 101}, {D::p, 101}, {D::q, 26}, {D::s, 11},
                                  {D::s, 11},  {D::r, 4},   {D::r, 4},   {D::q, 26}, {D::q, 26}};
        const Loss& loss = kLoss[band];
        const std::int64_t amount = loss.by == D::p ? p : loss.by == D::q ? q : loss.by == D::s ? s : r;
        std::int64_t& stock = out[kUnitBands[band].stock];
        if (stock >= loss.minimum) {
            stock -= amount;
            happen(kUnitBands[band].lost, amount);
        }
    }
    return out;
}
