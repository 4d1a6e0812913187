// A total war between bordering enemies in one call: air raids, helicopter strikes and artillery
// barrages both ways, submarine and surface battles both ways, then the land battle. Each battle
// fights with what the earlier ones left.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "rules/war/battle_pattern.h"
#include "rules/war/full_scale_arrays.h"
#include "rules/war/war_attack_by_unit.h"
#include "state/arith.h"
#include "state/constants.h"

namespace {

using Texts = WarAttackByUnit::Texts;
namespace Out = FullScaleAttackOut;

// A chained rule's output k; a text that is missing or no number reads as 0.
std::int64_t outLong(const Texts& texts, std::size_t k) {
    if (k >= texts.size()) return 0;
    std::int64_t value = 0;
    const std::string& s = texts[k];
    // from_chars throws nothing, stops at the first character that does not fit a number and
    // leaves value untouched when it cannot convert, which is why value starts at 0. A number too
    // large for 64 bits therefore also reads as 0, while "12x" reads as 12.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}
std::int32_t out(const Texts& texts, std::size_t k) { return low32(outLong(texts, k)); }

// One side's forces as the battles leave them, and its running losses.
struct Side {
    // Troops alone are held in 64 bits, like the arguments they come from. A battle's results
    // overwrite the counts, so the next battle starts from what is left.
    std::int64_t troops = 0;
    std::int32_t tanks = 0, jets = 0, antiAir = 0, ships = 0, artillery = 0, helicopters = 0, submarines = 0;
    std::int32_t apcs = 0, robots = 0, carriers = 0, reserves = 0;

    // Losses add up over several battles, tanks for example over the raids, the helicopter strikes
    // and the land battle, so the sums are 64-bit. Reserves have no total of their own.
    std::int64_t troopsLost = 0;
    std::int64_t tanksLost = 0, jetsLost = 0, antiAirLost = 0, submarinesLost = 0, shipsLost = 0;
    std::int64_t artilleryLost = 0, helicoptersLost = 0, apcsLost = 0, carriersLost = 0, robotsLost = 0;
};

// A running total of losses as the 32-bit value the turn engine reads.
std::int64_t total32(std::int64_t lost) { return saturatingToInt32(static_cast<double>(lost)); }

// Grade of a positive difference in troops lost.
std::int32_t gradeOf(std::int64_t difference) {
    // Each upper limit belongs to its own grade: 5,000 gives 2 and 5,001 gives 3. Zero or a
    // negative difference gives 1, so a winner who lost more than the loser still gets the lowest
    // grade.
    if (difference < 1) return 1;
    if (difference <= 5'000) return 2;
    if (difference <= 10'000) return 3;
    if (difference <= 20'000) return 4;
    if (difference <= 35'000) return 5;
    if (difference <= 50'000) return 6;
    if (difference <= 75'000) return 7;
    if (difference <= 100'000) return 8;
    return 9;
}

// One above the highest value gradeOf returns, so a decisive end cannot be confused with a graded
// one.
constexpr std::int32_t kDecisive = 10;

// The number does not say which side came out ahead, so it has to be read together with WarWin; 0
// means neither a grade nor a decisive end. The troop losses compared are totals over the whole
// war, so this must run after the land battle has been added.
std::int32_t levelWinning(bool landBattleWon, bool seaInvasion, const Side& x, const Side& y) {
    const std::int64_t limitTroops = Constants::MinimumTroopsLeftLost;
    const std::int64_t limitReserves = Constants::MinimumReservesLeftLost;
    if (landBattleWon && x.troops >= 1) {
        // If the target lost 12,000 troops and the attacker 4,000, the difference of 8,000 gives
        // grade 3.
        if (y.troops >= limitTroops + 1) return gradeOf(y.troopsLost - x.troopsLost);
        // The target's troops are at or below the limit here, but reserves above their own limit
        // keep the win from being decisive and give 0.
        return y.reserves <= limitReserves ? kDecisive : 0;
    }
    // From here on the attacker lost the land battle or has no troops left. The subtraction is
    // turned round, so the grade grows with what the attacker lost beyond the target.
    if (x.troops >= limitTroops + 1 && y.troops >= 1) return gradeOf(x.troopsLost - y.troopsLost);
    // A sea invasion beaten down to the troop limit gets 0 instead of the decisive value.
    // Otherwise the attacker's reserves must be at or below their limit too.
    if (!seaInvasion && x.troops <= limitTroops && y.troops >= 1 && x.reserves <= limitReserves) return kDecisive;
    return 0;
}

// A raid of jets on the other side's anti-air, troops, APCs and tanks. takesAntiAir: whether the
// defending anti-air fights (and so whether its count follows the raid).
void airRaid(RandomSource& random, std::int32_t landMass, std::int32_t jetsSent, std::int32_t jetsTech, Side& striker,
             Side& target, bool takesAntiAir, std::int32_t antiAirTech, std::int32_t strikerGeneral,
             std::int32_t targetGeneral, std::int32_t& jetsBack) {
    namespace O = BombingRaidOut;
    // Only the military figures are read back, so civilians, industry, banks and warheads go in as
    // 0. Passing 0 anti-air means the raiding jets suffer no losses, since BombingRaid draws them
    // only against at least one gun.
    const Texts t = WarAttackByUnit::BombingRaid(
        random, 103, landMass, jetsSent, jetsTech, takesAntiAir ? target.antiAir : 0, antiAirTech, target.troops,
        target.apcs, target.tanks, 0, 0, 0, 0, 0, 0, 0, strikerGeneral, targetGeneral);
    // Without this test, a defender whose anti-air stayed out would have its real count replaced
    // by the result for the 0 passed in.
    if (takesAntiAir) target.antiAir = out(t, O::antiAirAfter);
    // Handed back apart from striker.jets because the caller may have held jets at home and must
    // add them.
    jetsBack = out(t, O::jetsAfter);
    target.troopsLost += outLong(t, O::troopsKilled);
    target.troops = outLong(t, O::troopsAfter);
    target.tanksLost += outLong(t, O::tanksKilled);
    target.tanks = out(t, O::tanksAfter);
    target.antiAirLost += outLong(t, O::antiAirDestroyed);
    striker.jetsLost += outLong(t, O::jetsLost);
    target.apcs = out(t, O::apcsAfter);
    target.apcsLost += outLong(t, O::apcsKilled);
}

// Helicopters against the other side's APCs, tanks, robots and artillery.
void helicopterStrike(RandomSource& random, std::int32_t helicopters, std::int32_t helicoptersTech,
                      std::int32_t antiAir, std::int32_t antiAirTech, std::int32_t landMass, Side& striker,
                      Side& target, std::int32_t strikerGeneral, std::int32_t targetGeneral, bool helicoptersFly) {
    namespace O = SeekAndDestroyOut;
    const Texts t = WarAttackByUnit::SeekAndDestroy(random, helicopters, helicoptersTech, antiAir, antiAirTech,
                                                    landMass, target.apcs, target.tanks, target.robots,
                                                    target.artillery, strikerGeneral, targetGeneral);
    // When the helicopters stay behind, the caller passes a count of 0; copying the result would
    // overwrite the striker's real stock.
    if (helicoptersFly) striker.helicopters = out(t, O::helicoptersAfter);
    target.artilleryLost += outLong(t, O::artilleryDestroyed);
    target.artillery = out(t, O::artilleryAfter);
    target.tanksLost += outLong(t, O::tanksDestroyed);
    target.tanks = out(t, O::tanksAfter);
    striker.helicoptersLost += outLong(t, O::helicoptersLost);
    target.apcs = out(t, O::apcsAfter);
    target.apcsLost += outLong(t, O::apcsDestroyed);
    target.robots = out(t, O::robotsAfter);
    target.robotsLost += outLong(t, O::robotsDestroyed);
}

void barrage(RandomSource& random, std::int32_t tech, std::int32_t techOther, Side& striker, Side& target,
             std::int32_t strikerGeneral, std::int32_t targetGeneral) {
    namespace O = ArtilleryBarrageOut;
    const Texts t = WarAttackByUnit::ArtilleryBarrage(random, striker.artillery, tech, target.artillery, techOther,
                                                      target.troops, target.reserves, strikerGeneral, targetGeneral);
    striker.artillery = out(t, O::artilleryAfter);
    target.artillery = out(t, O::targetArtilleryAfter);
    // The killed count is reported as troops lost whether troops or reserves were under fire.
    target.troopsLost += outLong(t, O::killed);
    target.troops = outLong(t, O::targetTroopsAfter);
    target.artilleryLost += outLong(t, O::targetArtilleryLost);
    striker.artilleryLost += outLong(t, O::ownArtilleryLost);
    // Reserves change in no other battle. Since their dead are added to troopsLost, that total can
    // be larger than the fall in troops.
    target.reserves = out(t, O::targetReservesAfter);
}

void submarineBattle(RandomSource& random, std::int32_t tech, std::int32_t techOther, Side& striker, Side& target,
                     std::int32_t strikerGeneral, std::int32_t targetGeneral) {
    namespace O = SubmarinesAttackOut;
    // The target risks ships and carriers besides its submarines; the striker's own ships and
    // carriers are not passed in and stay as they are.
    const Texts t = WarAttackByUnit::SubmarinesAttack(random, striker.submarines, tech, target.submarines, techOther,
                                                      target.ships, target.carriers, strikerGeneral, targetGeneral);
    striker.submarines = out(t, O::submarinesAfter);
    target.submarines = out(t, O::targetSubmarinesAfter);
    striker.submarinesLost += outLong(t, O::submarinesLost);
    target.submarinesLost += outLong(t, O::targetSubmarinesLost);
    target.shipsLost += outLong(t, O::shipsLost);
    target.ships = out(t, O::targetShipsAfter);
    target.carriersLost += outLong(t, O::carriersLost);
    target.carriers = out(t, O::targetCarriersAfter);
}

void surfaceBattle(RandomSource& random, std::int32_t tech, std::int32_t techOther, Side& striker, Side& target,
                   std::int32_t strikerGeneral, std::int32_t targetGeneral) {
    namespace O = NavalAttackOut;
    // Warships can also kill the target's troops, so these battles must come before the land
    // battle, which reads the reduced count.
    const Texts t = WarAttackByUnit::NavalAttack(random, striker.ships, tech, target.ships, techOther, target.troops,
                                                 strikerGeneral, targetGeneral);
    striker.ships = out(t, O::shipsAfter);
    target.ships = out(t, O::targetShipsAfter);
    target.troopsLost += outLong(t, O::troopsKilled);
    target.troops = outLong(t, O::troopsAfter);
    target.shipsLost += outLong(t, O::enemyShipsLost);
    striker.shipsLost += outLong(t, O::ownShipsLost);
}

// Carriers do not count: a side with only carriers left has no navy for the blockade test.
bool hasNavy(const Side& s) { return s.ships > 0 || s.submarines > 0; }

}  // namespace

// Carries both sides through the battles in a fixed order, with the helpers updating the two Side
// values in place. A return blow swaps striker, target, technologies and generals together;
// swapping only some of them would mix up the sides.
WarAttackByUnit::Texts WarAttackByUnit::FullScaleAttack(
    RandomSource& random, std::int32_t AttackerCountryLandMass, std::int32_t TargetCountryLandMass, std::int64_t Troops,
    std::int32_t Tanks, std::int32_t Jets, std::int32_t AntiAir, std::int32_t Ships, std::int32_t Artillery,
    std::int32_t Helicopters, std::int32_t Submarines, std::int32_t TroopsTech, std::int32_t TanksTech,
    std::int32_t JetsTech, std::int32_t AntiAirTech, std::int32_t ShipsTech, std::int32_t ArtilleryTech,
    std::int32_t HelicoptersTech, std::int32_t SubmarinesTech, std::int64_t TroopsY, std::int32_t TanksY,
    std::int32_t JetsY, std::int32_t AntiAirY, std::int32_t ShipsY, std::int32_t ArtilleryY, std::int32_t HelicoptersY,
    std::int32_t SubmarinesY, std::int32_t TroopsTechY, std::int32_t TanksTechY, std::int32_t JetsTechY,
    std::int32_t AntiAirTechY, std::int32_t ShipsTechY, std::int32_t ArtilleryTechY, std::int32_t HelicoptersTechY,
    std::int32_t SubmarinesTechY, std::int32_t APCs, std::int32_t Robots, std::int32_t APCsY, std::int32_t RobotsY,
    std::int32_t TechAPCs, std::int32_t TechAPCsY, std::int32_t TechRobots, std::int32_t TechRobotsY,
    std::int32_t AircraftCarriers, std::int32_t AircraftCarriersY, std::int32_t TechAircraftCarriers,
    std::int32_t TechAircraftCarriersY, std::int32_t SeaInvadeStatus, std::int32_t Reserves, std::int32_t ReservesY,
    std::int32_t GeneralsX, std::int32_t GeneralsY) {
    (void)TechAircraftCarriersY;  // the target's carriers only defend
    const bool seaInvasion = SeaInvadeStatus >= 1;

    Side x;
    x.troops = Troops;
    x.tanks = Tanks;
    x.jets = Jets;
    x.antiAir = AntiAir;
    x.ships = Ships;
    x.artillery = Artillery;
    x.helicopters = Helicopters;
    x.submarines = Submarines;
    x.apcs = APCs;
    x.robots = Robots;
    x.carriers = AircraftCarriers;
    x.reserves = Reserves;
    Side y;
    y.troops = TroopsY;
    y.tanks = TanksY;
    y.jets = JetsY;
    y.antiAir = AntiAirY;
    y.ships = ShipsY;
    y.artillery = ArtilleryY;
    y.helicopters = HelicoptersY;
    y.submarines = SubmarinesY;
    y.apcs = APCsY;
    y.robots = RobotsY;
    y.carriers = AircraftCarriersY;
    y.reserves = ReservesY;

    // 1. From the sea only the jets the carriers take fly.
    std::int32_t jetsSent = Jets;
    if (seaInvasion) {
        // Without carriers or carrier technology no jet flies, but the raid is still called with 0
        // jets.
        if (AircraftCarriers < 1 || TechAircraftCarriers < 1) {
            jetsSent = 0;
        } else {
            // Each carrier takes 10 jets per technology level: 3 carriers at level 4 take 120, so
            // of 200 jets 120 fly and 80 stay home. The cast comes first because the product can
            // exceed 32 bits; the minimum with Jets fits again.
            const std::int64_t capacity = static_cast<std::int64_t>(AircraftCarriers) * TechAircraftCarriers * 10;
            jetsSent = static_cast<std::int32_t>(std::min<std::int64_t>(Jets, capacity));
        }
    }
    const std::int32_t jetsHome = Jets - jetsSent;

    // 2. and 3. The raids both ways; from the sea the attacker's anti-air stays out of it.
    std::int32_t jetsBack = 0;
    airRaid(random, TargetCountryLandMass, jetsSent, JetsTech, x, y, true, AntiAirTechY, GeneralsX, GeneralsY,
            jetsBack);
    // Jets kept at home rejoin the survivors here; without this they would vanish from the
    // attacker's final count.
    x.jets = saturatingToInt32(static_cast<double>(static_cast<std::int64_t>(jetsBack) + jetsHome));
    std::int32_t jetsBackY = 0;
    // The target strikes back with all its jets, which the first raid did not touch, so the
    // returning number can simply replace its count. In a sea invasion the attacker's anti-air is
    // neither used nor reduced.
    airRaid(random, AttackerCountryLandMass, y.jets, JetsTechY, y, x, !seaInvasion, AntiAirTech, GeneralsY, GeneralsX,
            jetsBackY);
    y.jets = jetsBackY;

    // 4. and 5. Helicopters both ways; from the sea the attacker's helicopters stay out of it.
    helicopterStrike(random, seaInvasion ? 0 : x.helicopters, HelicoptersTech, y.antiAir, AntiAirTechY,
                     TargetCountryLandMass, x, y, GeneralsX, GeneralsY, !seaInvasion);
    helicopterStrike(random, y.helicopters, HelicoptersTechY, seaInvasion ? 0 : x.antiAir, AntiAirTech,
                     AttackerCountryLandMass, y, x, GeneralsY, GeneralsX, true);

    // 6. to 11. Artillery, submarines and ships, each time the attacker first.
    barrage(random, ArtilleryTech, ArtilleryTechY, x, y, GeneralsX, GeneralsY);
    barrage(random, ArtilleryTechY, ArtilleryTech, y, x, GeneralsY, GeneralsX);
    submarineBattle(random, SubmarinesTech, SubmarinesTechY, x, y, GeneralsX, GeneralsY);
    // The target replies with the submarines it has left. Ships sunk in these two battles are
    // already missing when the surface battles begin.
    submarineBattle(random, SubmarinesTechY, SubmarinesTech, y, x, GeneralsY, GeneralsX);
    surfaceBattle(random, ShipsTech, ShipsTechY, x, y, GeneralsX, GeneralsY);
    surfaceBattle(random, ShipsTechY, ShipsTech, y, x, GeneralsY, GeneralsX);

    // 12. The land battle.
    namespace L = LandPowerBattleOut;
    // Only troops, APCs, tanks and robots fight on land, in the numbers the earlier battles left.
    const Texts land = LandPowerBattle(random, x.troops, TroopsTech, x.apcs, TechAPCs, y.troops, TroopsTechY, y.apcs,
                                       TechAPCsY, x.tanks, TanksTech, y.tanks, TanksTechY, x.robots, TechRobots,
                                       y.robots, TechRobotsY, GeneralsX, GeneralsY);
    x.troops = outLong(land, L::troopsAfter);
    y.troops = outLong(land, L::targetTroopsAfter);
    x.tanks = out(land, L::tanksAfter);
    y.tanks = out(land, L::targetTanksAfter);
    // Losses are added to the earlier ones while the counts are replaced, because the land battle
    // reports what is left but knows only its own losses.
    x.troopsLost += outLong(land, L::troopsLost);
    y.troopsLost += outLong(land, L::targetTroopsLost);
    x.tanksLost += outLong(land, L::tanksLost);
    y.tanksLost += outLong(land, L::targetTanksLost);
    const bool landBattleWon = out(land, L::success) == 1;
    x.apcs = out(land, L::apcsAfter);
    x.apcsLost += outLong(land, L::apcsLost);
    y.apcs = out(land, L::targetApcsAfter);
    y.apcsLost += outLong(land, L::targetApcsLost);
    x.robots = out(land, L::robotsAfter);
    x.robotsLost += outLong(land, L::robotsLost);
    y.robots = out(land, L::targetRobotsAfter);
    y.robotsLost += outLong(land, L::targetRobotsLost);

    // 13. A side left without a navy against one that has it is blockaded.
    const bool blockadeX = !hasNavy(x) && hasNavy(y);
    const bool blockadeY = !hasNavy(y) && hasNavy(x);

    std::array<std::int64_t, Out::Count> v{};
    // Troop losses go out as 64-bit values; the other loss totals pass through total32.
    v[Out::TroopsLostX] = x.troopsLost;
    v[Out::TroopsLostY] = y.troopsLost;
    v[Out::TanksLostX] = total32(x.tanksLost);
    v[Out::TanksLostY] = total32(y.tanksLost);
    v[Out::JetsLostX] = total32(x.jetsLost);
    v[Out::JetsLostY] = total32(y.jetsLost);
    v[Out::AntiAirLostX] = total32(x.antiAirLost);
    v[Out::AntiAirLostY] = total32(y.antiAirLost);
    v[Out::SubmarinesLostX] = total32(x.submarinesLost);
    v[Out::SubmarinesLostY] = total32(y.submarinesLost);
    v[Out::ShipsLostX] = total32(x.shipsLost);
    v[Out::ShipsLostY] = total32(y.shipsLost);
    v[Out::ArtilleryLostX] = total32(x.artilleryLost);
    v[Out::ArtilleryLostY] = total32(y.artilleryLost);
    v[Out::HelicoptersLostX] = total32(x.helicoptersLost);
    v[Out::HelicoptersLostY] = total32(y.helicoptersLost);
    v[Out::BlockadeX] = blockadeX ? 1 : 0;
    v[Out::BlockadeY] = blockadeY ? 1 : 0;
    v[Out::TroopsAfterX] = x.troops;
    v[Out::TanksAfterX] = x.tanks;
    v[Out::JetsX] = x.jets;
    v[Out::AntiAirX] = x.antiAir;
    v[Out::SubmarinesX] = x.submarines;
    v[Out::ShipsX] = x.ships;
    v[Out::ArtilleryAfterX] = x.artillery;
    v[Out::HelicoptersX] = x.helicopters;
    v[Out::TroopsAfterY] = y.troops;
    v[Out::TanksAfterY] = y.tanks;
    v[Out::JetsY] = y.jets;
    v[Out::AntiAirY] = y.antiAir;
    v[Out::SubmarinesY] = y.submarines;
    v[Out::ShipsY] = y.ships;
    v[Out::ArtilleryAfterY] = y.artillery;
    v[Out::HelicoptersY] = y.helicopters;
    v[Out::WarWin] = landBattleWon ? 1 : 0;
    v[Out::LevelWinning] = levelWinning(landBattleWon, seaInvasion, x, y);
    v[Out::APCsAfterX] = x.apcs;
    v[Out::APCsLostX] = total32(x.apcsLost);
    v[Out::APCsAfterY] = y.apcs;
    v[Out::APCsLostY] = total32(y.apcsLost);
    // Carriers are lost only in the submarine battles. Those come after the raids, so a sunk
    // carrier does not reduce the jets it could launch in this war.
    v[Out::AircraftCarriersX] = x.carriers;
    v[Out::AircraftCarriersLostX] = total32(x.carriersLost);
    v[Out::AircraftCarriersY] = y.carriers;
    v[Out::AircraftCarriersLostY] = total32(y.carriersLost);
    v[Out::RobotsAfterX] = x.robots;
    v[Out::RobotsLostX] = total32(x.robotsLost);
    v[Out::RobotsAfterY] = y.robots;
    v[Out::RobotsLostY] = total32(y.robotsLost);
    v[Out::ReservesX] = x.reserves;
    v[Out::ReservesY] = y.reserves;
    return battle::texts(v);
}
