// The supplier a computer country buys a weapon from: its own industry when its technology is far
// enough, else a power or a regional country drawn by the buyer's relations.
#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "world/map.h"
#include "world/map_rows.h"

namespace {

// Weapon codes.
constexpr int kAPCs = 2, kTanks = 3, kRobots = 4, kArtillery = 5, kAntiAir = 6, kHelicopters = 7, kJets = 9,
              kShips = 10, kSubmarines = 11, kBallistic = 12, kAntiBallistic = 13, kAircraftCarriers = 14;
// Suppliers.
constexpr int kUSA = 55, kRussia = 56, kEurope = 57, kChina = 58, kFallbackSupplier = 100;
using countries::Egypt, countries::Iran, countries::Israel, countries::SaudiArabia, countries::Turkey;
// The draw is shared out in slots that add up to 1000: 250 for the USA, 200 Russia, 250 Europe,
// 100 China, 50 Israel, 50 Iran, 70 Turkey, and 15 each for Saudi Arabia and Egypt.
constexpr int kSupplierDrawMax = 1000;

// The second group contains the first. Robots, both missile kinds and aircraft carriers are in
// neither, so suppliers limited to these groups cannot sell them.
bool inG(int type) { return type == kAPCs || type == kTanks || type == kArtillery || type == kAntiAir; }
bool inH(int type) {
    return inG(type) || type == kHelicopters || type == kJets || type == kShips || type == kSubmarines;
}

}  // namespace

int Map::selectRandomWeaponSupplier(const Zimo_Handler& h, RandomSource& random, int playerID, int weaponType,
                                    int RelationsWithUSAX, int RelationsWithRussiaX, int RelationsWithEuropeX,
                                    int RelationsWithChinaX, int TechEnergyX, int TechRoboticsX, int TechAPCsX,
                                    int TechTanksX, int TechRobotsX, int TechAntiAirX, int TechArtilleryX,
                                    int TechJetsX, int TechHelicoptersX, int TechShipsX, int TechSubmarinesX,
                                    int TechAircraftCarriersX) {
    // Own production returns before the draw, so such a call does not advance the generator. The
    // limits are strict: tank technology 3 still buys abroad, 4 does not. The two missile kinds
    // have no test here and always come from outside.
    const int t = weaponType;
    // Own production.
    if ((t == kAPCs && TechAPCsX > 3) || (t == kTanks && TechTanksX > 3) ||
        (t == kRobots && TechRobotsX > 0 && TechRoboticsX > 24) || (t == kArtillery && TechArtilleryX > 3) ||
        (t == kAntiAir && TechAntiAirX > 3) || (t == kHelicopters && TechHelicoptersX > 2) ||
        (t == kJets && TechJetsX > 2) || (t == kShips && TechShipsX > 1) || (t == kSubmarines && TechSubmarinesX > 1) ||
        (t == kAircraftCarriers && TechEnergyX > 0 && TechAircraftCarriersX > 0))
        return playerID;

    const int d = Functions::generateNum(random, kSupplierDrawMax, 1);

    // Regional threshold e and power threshold f: a little technology of one's own makes a
    // buyer choosier.
    int e = 0, f = 0;
    // Types that match no branch keep both thresholds at 0, as do buyers with no technology for
    // the weapon. With jet technology 1, a power needs a relation of at least 8 and a regional
    // country at least 9.
    if (t == kAPCs && TechAPCsX > 0)
        e = 6, f = 4;
    else if (t == kTanks && TechTanksX > 0)
        e = 7, f = 4;
    else if (t == kArtillery && TechArtilleryX > 0)
        e = 7, f = 5;
    else if (t == kAntiAir && TechAntiAirX > 0)
        e = 8, f = 6;
    else if ((t == kHelicopters && TechHelicoptersX > 0) || (t == kJets && TechJetsX > 0))
        e = 8, f = 7;
    else if ((t == kShips && TechShipsX > 0) || (t == kSubmarines && TechSubmarinesX > 0))
        e = 8, f = 8;
    else if (t == kBallistic || t == kAntiBallistic)
        e = 9, f = 9;

    const bool usa = RelationsWithUSAX > f, russia = RelationsWithRussiaX > f, europe = RelationsWithEuropeX > f,
               china = RelationsWithChinaX > f;
    const auto regional = [&](int r) {
        const int level = world::entry(h.relationsIDX, r);
        // Entries above 100 are refused however good they look, and a missing entry reads as 0 and
        // fails because e is never below 0.
        return level > e && level <= 100;
    };
    const bool israel = regional(Israel), iran = regional(Iran), turkey = regional(Turkey),
               saudi = regional(SaudiArabia), egypt = regional(Egypt);
    // This covers every named weapon except aircraft carriers, so a buyer that cannot build a
    // carrier ends with 0.
    const bool usaType = t >= kAPCs && t <= kAntiBallistic;

    // A slot counts only if its owner also passes the relation and weapon tests. Draw 300 for
    // tanks with Russia too cold matches no slot and falls through to the fixed order below.
    if (d <= 250 && usa && usaType) return kUSA;
    if (d >= 251 && d <= 450 && russia && (inH(t) || t == kBallistic)) return kRussia;
    if (d >= 451 && d <= 700 && europe && inH(t)) return kEurope;
    if (d >= 701 && d <= 800 && china && inH(t)) return kChina;
    if (d >= 801 && d <= 850 && israel && (inG(t) || t == kAntiBallistic)) return Israel;
    if (d >= 851 && d <= 900 && iran && inH(t)) return Iran;
    if (d >= 901 && d <= 970 && turkey && inH(t)) return Turkey;
    if (d >= 971 && d <= 985 && saudi && t == kAPCs) return SaudiArabia;
    if (d >= 986 && egypt && t == kAPCs) return Egypt;

    // The draw no longer matters from here on: the first willing supplier in this order wins, so
    // the USA takes most of the refused slots when its relation is good enough.
    if (usa && usaType) return kUSA;

    if (russia && (inH(t) || t == kBallistic)) return kRussia;
    if (europe && inH(t)) return kEurope;
    if (china && inH(t)) return kChina;
    // Apart from the USA, only Israel can supply the anti-ballistic type.
    if (israel && (inG(t) || t == kAntiBallistic)) return Israel;
    if (iran && inH(t)) return Iran;
    if (turkey && inH(t)) return Turkey;
    if (saudi && t == kAPCs) return SaudiArabia;
    if (egypt && t == kAPCs) return Egypt;

    // Nobody is willing at this point. The listed types still get the fallback supplier, while
    // robots, jets, ships, submarines, anti-ballistic missiles and carriers give 0, meaning no
    // supplier.
    switch (t) {
        case kAPCs:
        case kTanks:
        case kArtillery:
        case kAntiAir:
        case kHelicopters:
        case kBallistic: return kFallbackSupplier;
        default: return 0;
    }
}
