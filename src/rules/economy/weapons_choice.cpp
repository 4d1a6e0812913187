// A computer country's choice of the weapon type to buy: one draw, then the first rule that holds.
// At peace it fills up its stocks towards their caps; at war it favours what fights.
#include "rules/economy/weapons.h"

#include "state/constants.h"
#include "state/functions.h"

namespace {

namespace W = WeaponTypes;
using namespace Constants;

// The draw bands used below split 1 to 1000 with fixed numbers, so a change here needs the bands
// moved as well.
constexpr int kDrawMax = 1000;

// Both ends count, which lets neighbouring bands such as 126-250 and 251-300 meet without gap or
// overlap.
constexpr bool within(int n, int low, int high) { return n >= low && n <= high; }

}  // namespace

int Weapons::selectWeaponTypeToBuy(RandomSource& random, int CountriesAtWar, int APCsX, int TanksX, int RobotsX,
                                   int AntiAirX, int ArtilleryX, int JetsX, int HelicoptersX, int ShipsX,
                                   int SubmarinesX, int /*AircraftCarriersX*/, int BallisticMissilesX,
                                   int AntiBallisticMissilesX, int TechEnergyX, int TechRoboticsX, int TechAPCsX,
                                   int TechTanksX, int TechRobotsX, int TechAntiAirX, int TechArtilleryX, int TechJetsX,
                                   int TechHelicoptersX, int TechShipsX, int TechSubmarinesX, int TechAircraftCarriersX,
                                   bool checkIfNoSeaAccess) {
    // Drawn once and shared by all rules below, so a rule that fails hands the same number on to
    // the next one.
    const int n = Functions::generateNum(random, kDrawMax, 1);
    const bool sea = !checkIfNoSeaAccess;
    const bool robotsReady = TechRobotsX > 0 && TechRoboticsX >= 25;

    // A peace rule holds when the type is unlocked, its stock is under the cap, and either the
    // draw falls in its band or the stock is below its minimum. A shortage ignores the draw, so
    // the order of the rules is a priority: with both APCs and tanks short, a draw of 900 still
    // buys APCs.
    if (CountriesAtWar <= 0) {
        if (TechAPCsX > 0 && APCsX < MaxAPCsArmy && (n <= 125 || APCsX < MinimumAPCsArmy)) return W::APCs;
        if (TechTanksX > 0 && TanksX < MaxTanksArmy && (within(n, 126, 250) || TanksX < MinimumTanksArmy))
            return W::Tanks;
        if (robotsReady && RobotsX < MaxRobotsArmy && (within(n, 251, 300) || RobotsX < MinimumRobotsArmy))
            return W::Robots;
        if (TechArtilleryX > 0 && ArtilleryX < MaxArtilleryArmy &&
            (within(n, 301, 475) || ArtilleryX < MinimumArtilleryArmy))
            return W::Artillery;
        if (TechAntiAirX > 0 && AntiAirX < MaxAntiAirArmy && (within(n, 476, 600) || AntiAirX < MinimumAntiAirArmy))
            return W::AntiAir;
        if (TechHelicoptersX > 0 && HelicoptersX < MaxHelicoptersArmy &&
            (within(n, 601, 650) || HelicoptersX < MinimumHelicoptersArmy))
            return W::Helicopters;
        if (TechJetsX > 0 && JetsX < MaxJetsArmy && (within(n, 651, 700) || JetsX < MinimumJetsArmy)) return W::Jets;
        // Without sea access a draw of 720 falls through to the missile rules, which then act only
        // on a stock below its minimum.
        if (TechShipsX > 0 && ShipsX < MaxShipsArmy && (within(n, 701, 750) || ShipsX < MinimumShipsArmy) && sea)
            return W::Ships;
        if (TechSubmarinesX > 0 && SubmarinesX < MaxSubmarinesArmy &&
            (within(n, 751, 800) || SubmarinesX < MinimumSubmarinesArmy) && sea)
            return W::Submarines;
        // Missiles need no technology level.
        if (BallisticMissilesX < MinimumBallisticArmy || (BallisticMissilesX < MaxBallisticArmy && within(n, 801, 850)))
            return W::BallisticMissiles;
        if (AntiBallisticMissilesX < MaxAntiBallisticArmy &&
            (within(n, 851, 950) || AntiBallisticMissilesX < MinimumAntiBallisticArmy))
            return W::AntiBallisticMissiles;
        // Carriers have no minimum to force them, so they need a draw of 951 to 1000 and no
        // earlier shortage.
        if (n >= 951 && TechEnergyX > 0 && TechAircraftCarriersX > 0 && sea) return W::AircraftCarriers;
        return 0;
    }

    // These three rules respect the caps and cover the whole draw, so the ones after them serve
    // countries that lack the technology or are full.
    if (robotsReady && RobotsX < MaxRobotsArmy && n <= 400) return W::Robots;
    if (TechTanksX >= 3 && TanksX < MaxTanksArmy && within(n, 401, 850)) return W::Tanks;
    if (TechJetsX >= 3 && JetsX < MaxJetsArmy && n >= 851) return W::Jets;
    // From here on only technology and the draw count, not the stock. A draw of 300 without ready
    // robots ends at tanks.
    if (TechAPCsX > 0 && n <= 175) return W::APCs;
    if (TechTanksX > 0 && within(n, 176, 350)) return W::Tanks;
    if (TechArtilleryX > 0 && within(n, 351, 500)) return W::Artillery;
    if (TechAntiAirX > 0 && within(n, 501, 625)) return W::AntiAir;
    if (TechHelicoptersX > 0 && within(n, 626, 750)) return W::Helicopters;
    if (TechJetsX > 0 && within(n, 751, 900)) return W::Jets;
    if (n >= 901 && TechShipsX > 0) {
        if (sea) return W::Ships;
        return TechArtilleryX > 0 ? W::Artillery : 0;
    }
    // Whatever is left, by thirds of the draw.
    if (n <= 333) return TechAPCsX > 0 ? W::APCs : 0;
    // A draw of 600 gets here when anti-air is unknown and the tank rule above did not hold.
    if (n <= 666) return TechTanksX > 0 ? W::Tanks : 0;
    return TechArtilleryX > 0 ? W::Artillery : 0;
}
