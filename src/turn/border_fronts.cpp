// The moves of forces at the fronts: a computer country's new sea invasion, the share of the home
// forces sent to every bordering enemy, the shipment to the enemies invaded by sea, and the return
// of the forces from fronts where the war is over.
#include <algorithm>
#include <vector>

#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/border_forces_amounts.h"
#include "turn/border_pass_steps.h"
#include "turn/game_kind.h"
#include "turn/pass_turn_borders_check.h"
#include "turn/pass_turn_functions.h"
#include "world/map.h"

namespace border_pass {

namespace {

using P = PassTurnBordersCheck;
using turn::entryOf;

constexpr int kMarked = 1;
constexpr int kInvading = 1;
constexpr int kNoLongerAtWar = 2;  // this relation value and above: peace, annexed or lost
constexpr int kLaunchFromSeaInvasionLevel = 3;
constexpr int kForcesBackNews = 107;
constexpr int kNewsWin = 1;
constexpr int kNewsStatus = 0;

bool atWarWith(const Zimo_Handler& h, int k) { return entryOf(h.relationsIDX, k) == RelationEntry::AtWar; }
// The marks in TargetIDCheck are shared by the moves, so a front that deployOverLand supplied is
// passed over by shipBySea even if the enemy is also invaded by sea.
bool handled(const Zimo_Handler& h, int k) { return entryOf(h.TargetIDCheck, k) == kMarked; }

// An id without an entry is ignored. The const applies to the array handle, not its elements, so
// the write reaches the handler's own row.
void setEntry(const IntArray& array, int k, int value) {
    if (turn::hasEntry(array, k)) array[static_cast<std::size_t>(k)] = value;
}

// A front receives forces: handled in this call, looked at by k in its own pass, row stored.
void frontReceives(Zimo_Handler& h, int k, std::int64_t troops, std::int64_t apcs, std::int64_t tanks,
                   std::int64_t robots, std::int64_t artillery) {
    addToEntry(h.BTroopsCountryX, k, troops);
    addToEntry(h.BAPCCountryX, k, apcs);
    addToEntry(h.BTanksCountryX, k, tanks);
    addToEntry(h.BRobotsCountryX, k, robots);
    addToEntry(h.BArtilleryCountryX, k, artillery);
    setEntry(h.TargetIDCheck, k, kMarked);
    // The mark is what lets country k past the first test of bringForcesBack when its own turn in
    // the pass comes.
    setEntry(h.checkBordersForActions, k, kMarked);
    P::updateBordersTable = true;
}

// The home share of a stock when the forces go to one front.
std::int64_t percentShare(std::int64_t stock, std::int64_t percent) {
    // Dividing first drops the part below a whole hundred: 250 at 40 percent gives 2 * 40 = 80,
    // not 100.
    return stock <= kSmallestSplit ? 0 : stock / 100 * percent;
}

// With several bordering enemies home counts as one equal part, so 90,000 troops and 3 enemies
// give a home share of 30,000. With one enemy or none the percentages apply. These are proposals:
// keptAtHome may replace them with fixed amounts.
KeptAtHome homeShares(const Zimo_Handler& h, int neighbours, int borderEnemies) {
    if (borderEnemies > 1) {
        const auto split = [borderEnemies](std::int64_t stock) { return stock < 1 ? 0 : stock / borderEnemies; };
        return {split(std::min(h.TroopsX, kTroopsCountedAtMost)), split(h.APCsX), split(h.TanksX), split(h.ArtilleryX)};
    }
    const std::int64_t percent = neighbours >= 1 ? kHomePercentWithNeighbour : kHomePercentWithoutNeighbour;
    return {percentShare(h.TroopsX, percent), percentShare(h.APCsX, percent), percentShare(h.TanksX, percent),
            percentShare(h.ArtilleryX, percent)};
}

// The per-front share of a sent amount over n fronts; a small amount is not split at all.
std::int64_t perFront(std::int64_t sent, int n) { return sent > kSmallestSplit ? sent / n : 0; }

// A fixed amount from keptAtHome can exceed the stock; the result is then 0 and nothing is sent.
std::int64_t excess(std::int64_t stock, std::int64_t kept) { return stock > kept ? stock - kept : 0; }

// The lower bound turns a negative stock into 0, so a shipment can't run backwards.
std::int64_t atMost(std::int64_t stock, std::int64_t limit) { return std::clamp<std::int64_t>(stock, 0, limit); }

}  // namespace

void launchSeaInvasion(Zimo_Handler& h, RandomSource& random, int x) {
    if (PassTurnFunctions::verifyHumanPlayer(h, x)) return;
    // The war and border counts must already be set for this country. The invasion count is the
    // one from before shipBySea counts again, and a single running invasion blocks a new one.
    if (P::CountriesAtWarBFX < 1 || P::CountriesAtWarWithBorderBFX != 0 || P::CountriesAtWarWithSeaInvasionBFX != 0 ||
        h.TechSeaInvasionOptionX < kLaunchFromSeaInvasionLevel)
        return;
    h.targetCountry = Map::CountriesAtWarWithNoBorderSeaInvade(h, random, x);
    if (!countries::isCountry(h.targetCountry)) return;
    h.getPlayingCountryDataY(h.targetCountry);
    // The attacker needs twice the defender's power: 100 against 50 launches, 100 against 51
    // doesn't. The first test keeps two powers of 0 from passing.
    if (h.attackerPower > 0 && h.defenderPower <= h.attackerPower / 2) {
        setEntry(h.InvadeCountryIDX, h.targetCountry, kInvading);
        P::updateSeaInvadeTable = true;
    }
}

void deployOverLand(Zimo_Handler& h) {
    const int borderEnemies = P::CountriesAtWarWithBorderBFX;
    const KeptAtHome shares = homeShares(h, P::CountriesWithBorderBFX, borderEnemies);
    // Needs the active-duty level from militaryIndustryAndManpower. With level 300,000, 90,000
    // troops and 3 enemies, the share of 30,000 falls in the band up to 49,999, so 50,000 stay and
    // 40,000 are sent, 13,333 to each front.
    const KeptAtHome kept = keptAtHome(P::activeDutyTroops, shares);
    if (borderEnemies < 1) return;

    const std::int64_t sentTroops = std::min(excess(h.TroopsX, kept.troops), kTroopsCountedAtMost);
    const std::int64_t sentAPCs = excess(h.APCsX, kept.apcs);
    const std::int64_t sentTanks = excess(h.TanksX, kept.tanks);
    const std::int64_t sentArtillery = excess(h.ArtilleryX, kept.artillery);

    const std::int64_t troops = perFront(sentTroops, borderEnemies);
    const std::int64_t apcs = perFront(sentAPCs, borderEnemies);
    const std::int64_t tanks = perFront(sentTanks, borderEnemies);
    const std::int64_t artillery = perFront(sentArtillery, borderEnemies);
    // Robots have no home share: above 100 they all go, and at 100 or fewer they all stay.
    const std::int64_t robots = perFront(h.RobotsX, borderEnemies);

    // The whole sent amount leaves home; the remainder of the split is lost with it.
    if (troops > 0) h.TroopsX = std::max<std::int64_t>(0, addTroops(h.TroopsX, -sentTroops));
    // A share of 0 means the amount was too small to split, so the stock is left untouched instead
    // of being taken from home without reaching a front.
    if (apcs > 0) h.APCsX = addUnits(h.APCsX, -sentAPCs);
    if (tanks > 0) h.TanksX = addUnits(h.TanksX, -sentTanks);
    if (artillery > 0) h.ArtilleryX = addUnits(h.ArtilleryX, -sentArtillery);
    if (robots > 0) h.RobotsX = 0;

    for (int k : countries::all()) {
        if (!atWarWith(h, k) || entryOf(h.BorderCountryIDX, k) != 1 || handled(h, k)) continue;
        frontReceives(h, k, troops, apcs, tanks, robots, artillery);
    }
}

void shipBySea(Zimo_Handler& h) {
    // Counted afresh, because launchSeaInvasion may have just marked a new invasion in the row.
    P::CountriesAtWarWithSeaInvasionBFX = Map::CountriesAtWarWithSeaInvasionX(h);
    const int level = h.TechSeaInvasionOptionX;
    if (P::CountriesAtWarWithSeaInvasionBFX < 1 || level < 1) return;

    const auto invaded = [&h](int k) { return atWarWith(h, k) && entryOf(h.InvadeCountryIDX, k) == kInvading; };
    h.TargetInvade = 0;
    // Walking down from the last id picks the highest-numbered invaded enemy, whose invasion row
    // is loaded into slot Y for the counter-invasion test.
    for (int k = countries::kLastCountry; k >= countries::kFirstCountry && h.TargetInvade == 0; --k)
        if (invaded(k)) h.TargetInvade = k;
    if (h.TargetInvade == 0) return;

    h.getSeaInvadeDataY(h.TargetInvade);
    // Without a valid player id in slot Y, an all-zero row stands in, so the test below finds no
    // invasion entries in it.
    if (h.IPlayerIDY <= 0) h.InvadeCountryIDY = IntArray::zeros(countries::kByCountry);
    P::CountriesAtWarWithSeaInvasionBFY = Map::PreventCounterSeaInvasion(h);
    // The strength test uses the troops at home now, after anything deployOverLand has already
    // taken from them.
    if (tooWeakToShip(P::activeDutyTroops, h.TroopsX) || P::CountriesAtWarWithSeaInvasionBFY != 0) return;

    std::vector<int> fronts;
    for (int k : countries::all())
        if (invaded(k) && !handled(h, k)) fronts.push_back(k);
    if (fronts.empty()) return;

    // One shipment, shared equally among the invaded fronts; what doesn't divide stays home.
    const auto n = static_cast<std::int64_t>(fronts.size());
    // The technology limit covers the whole shipment, not each front. At level 3 with 50,000
    // troops and 4 fronts, 30,000 go, 7,500 to each.
    const std::int64_t troops = std::min(atMost(h.TroopsX, kShippedTroopsPerLevel * level), kTroopsCountedAtMost) / n;
    const std::int64_t tanks = atMost(h.TanksX, kShippedTanksPerLevel * level) / n;
    const std::int64_t apcs = atMost(h.APCsX, kShippedAPCsPerLevel * level) / n;
    const std::int64_t artillery = atMost(h.ArtilleryX, kShippedArtilleryPerLevel * level) / n;

    h.TroopsX = std::max<std::int64_t>(0, addTroops(h.TroopsX, -troops * n));
    // Subtracting the share times n keeps the remainder: 150 tanks over 4 fronts send 37 each, so
    // 148 leave and 2 stay.
    h.TanksX = addUnits(h.TanksX, -tanks * n);
    h.APCsX = addUnits(h.APCsX, -apcs * n);
    h.ArtilleryX = addUnits(h.ArtilleryX, -artillery * n);
    // The 0 is the robots, which are not shipped by sea.
    for (int k : fronts) frontReceives(h, k, troops, apcs, tanks, 0, artillery);
}

void bringForcesBack(Zimo_Handler& h, int x) {
    if (entryOf(h.checkBordersForActions, x) != kMarked) return;
    P::ForcesBackFromBorderBFX = Map::ForcesBackFromBorder(h);
    if (P::ForcesBackFromBorderBFX == 0) return;

    // Marks left by the deployments would hide fronts here, so the walk starts with none.
    h.TargetIDCheck = IntArray::zeros(countries::kByCountry);
    // The marks and the cleared front entries keep a repeated walk from returning the same forces
    // or writing their news twice.
    for (int walk = 0; walk < P::ForcesBackFromBorderBFX; ++walk) {
        for (int k : countries::all()) {
            P::bringBackForcesFromInvadeBFX = 0;
            const bool warOver = entryOf(h.relationsIDX, k) >= kNoLongerAtWar;
            if (warOver && entryOf(h.BTroopsCountryX, k) > 0 && !handled(h, k)) {
                h.TroopsX = addTroops(h.TroopsX, entryOf(h.BTroopsCountryX, k));
                h.APCsX = addUnits(h.APCsX, entryOf(h.BAPCCountryX, k));
                h.TanksX = addUnits(h.TanksX, entryOf(h.BTanksCountryX, k));
                h.RobotsX = addUnits(h.RobotsX, entryOf(h.BRobotsCountryX, k));
                h.ArtilleryX = addUnits(h.ArtilleryX, entryOf(h.BArtilleryCountryX, k));
                // Cleared after the sums above have read them; otherwise the forces would be lost,
                // and if left standing they would exist both at home and at the front.
                for (const IntArray* front : {&h.BTroopsCountryX, &h.BAPCCountryX, &h.BTanksCountryX,
                                              &h.BRobotsCountryX, &h.BArtilleryCountryX})
                    setEntry(*front, k, 0);
                setEntry(h.TargetIDCheck, k, kMarked);
                setEntry(h.checkBordersForActions, x, 0);
                P::updateBordersTable = true;
                h.addWarNews(x, k, kForcesBackNews, kNewsWin, kNewsStatus, P::getFreshArray());
                P::bringBackForcesFromInvadeBFX = 1;
            }
            // The second case ends an invasion that has no troops to bring back once the war is
            // over.
            if (P::bringBackForcesFromInvadeBFX == 1 || (warOver && entryOf(h.InvadeCountryIDX, k) == kInvading)) {
                setEntry(h.InvadeCountryIDX, k, 0);
                P::updateSeaInvadeTable = true;
            }
        }
    }
    // Decides the mark anew, whatever the walk set: it stays while the check still finds
    // something, so the next call looks again.
    setEntry(h.checkBordersForActions, x, Map::ForcesBackFromBorderCheck(h) > 0 ? kMarked : 0);
}

}  // namespace border_pass
