/*
 * Names the positions of the result values so that a rule and its reader agree on them. The
 * enumerators count up from 0, so the order of the names is the format itself: moving or inserting
 * one shifts the values after it. Each list closes with Count, which therefore equals the number
 * of values; rules such as Blackjack size their arrays with it, and battle::texts prints the
 * filled array in the same order. A name such as success can repeat between namespaces with a
 * different position.
 */
#pragma once
// Layout of the result array of every attack rule. Each rule answers decimal texts of integers
// in a fixed order; callers read them back by these names, never by bare positions.
#include <cstddef>

namespace BallisticMissilesLaunchOut {
enum : std::size_t {
    warheadKind,
    antiBallisticLeft,
    // Missiles left after the lasers but before interception: of 20 with 3 burnt, this holds 17.
    missilesFlying,
    missilesHit,
    antiBallisticUsed,
    damageMax,
    // The damage of one missile, which BallisticMissilesLaunch multiplies by missilesHit. A known
    // warhead draws it even when nothing hits.
    damageDraw,
    civiliansKilled,
    civiliansAfter,
    civiliansBefore,
    // 1 only when someone was killed; a hit alone is not enough.
    success,
    missilesDestroyedByLasers,
    troopsAfter,
    troopsKilled,
    // Written as 0; it holds position 14, so Count stays 15.
    unused,
    Count
};
}

namespace BombingRaidOut {
enum : std::size_t {
    antiAirAfter,
    antiAirTech,
    landMass,
    defenceStrength,
    jetsAfter,
    jetsTech,
    jetsStrength,
    // The chance stands before the ratio here and in the drone and helicopter lists, the reverse
    // of NavalAttackOut.
    chance,
    ratio,
    jetsLossCap,
    antiAirLossCap,
    troopsDraw,
    troopsKilled,
    troopsAfter,
    tanksDraw,
    tanksKilled,
    tanksAfter,
    targetDraw,
    industryLost,
    industryAfter,
    militaryIndustryLost,
    militaryIndustryAfter,
    banksHit,
    banksAfter,
    civiliansKilled,
    civiliansAfter,
    nuclearAfter,
    nuclearHit,
    biologicalAfter,
    biologicalHit,
    chemicalAfter,
    chemicalHit,
    antiAirLossDraw,
    antiAirDestroyed,
    jetsLossDraw,
    jetsLost,
    successDraw,
    success,
    // The APC values stand behind success and run after, killed, draw, the reverse of the troops
    // and tanks above.
    apcsAfter,
    apcsKilled,
    apcsDraw,
    Count
};
}

namespace SwarmOfAttackDronesOut {
enum : std::size_t {
    antiAirUnits,
    antiAirTech,
    landMass,
    defenceStrength,
    dronesAfter,
    dronesTech,
    droneStrength,
    chance,
    ratio,
    droneLossCap,
    troopsDraw,
    troopsKilled,
    troopsAfter,
    droneLossDraw,
    dronesLost,
    successDraw,
    success,
    apcsAfter,
    apcsKilled,
    apcsDraw,
    Count
};
}

namespace StealthAttackOut {
enum : std::size_t {
    submarinesAfter,
    // The strength comes before the technology here; NavalAttackOut has these two the other way
    // round.
    attackStrength,
    submarinesTech,
    targetSubmarinesAfter,
    targetSubmarinesTech,
    defenceStrength,
    ratio,
    chance,
    attackerCap,
    defenderCap,
    attackerLossDraw,
    defenderLossDraw,
    submarinesLost,
    targetSubmarinesLost,
    missilesFired,
    missileMax,
    antiBallisticDestroyed,
    antiBallisticLeft,
    successDraw,
    success,
    Count
};
}

namespace CyberAttackTechnologiesOut {
enum : std::size_t {
    // The technologies fill positions 0 to 12, ahead of the summary values.
    techTroopsAfter,
    techAPCsAfter,
    techTanksAfter,
    techRobotsAfter,
    techAntiAirAfter,
    techArtilleryAfter,
    techJetsAfter,
    techHelicoptersAfter,
    techShipsAfter,
    techSubmarinesAfter,
    techAircraftCarriersAfter,
    techBallisticAfter,
    techAntiBallisticAfter,
    levelsLost,
    chance,
    success,
    technologyDrawn,
    educationDifference,
    maxLoss,
    // Holds position 19, which keeps Count at 20.
    unused,
    Count
};
}

namespace NavalAttackOut {
enum : std::size_t {
    shipsAfter,
    shipsTech,
    attackStrength,
    targetShipsAfter,
    targetShipsTech,
    defenceStrength,
    ratio,
    chance,
    ownShipLossCap,
    enemyShipLossCap,
    troopKillCap,
    troopDraw,
    troopsKilled,
    troopsAfter,
    // The enemy's ship loss comes before the own loss here, though the caps above list the own
    // side first.
    enemyShipDraw,
    enemyShipsLost,
    ownShipDraw,
    ownShipsLost,
    successDraw,
    success,
    Count
};
}

namespace SeaPowerBattleOut {
enum : std::size_t {
    shipsAfter,
    shipsTech,
    shipsStrength,
    targetShipsAfter,
    targetShipsTech,
    targetShipsStrength,
    submarinesAfter,
    submarinesTech,
    submarinesStrength,
    targetSubmarinesAfter,
    targetSubmarinesTech,
    targetSubmarinesStrength,
    chance,
    shipsCap,
    submarinesCap,
    targetShipsCap,
    targetSubmarinesCap,
    shipsDraw,
    shipsLost,
    targetShipsDraw,
    targetShipsLost,
    submarinesDraw,
    submarinesLost,
    targetSubmarinesDraw,
    targetSubmarinesLost,
    successDraw,
    success,
    blockadeAttacker,
    blockadeTarget,
    // Carrier values run after, lost, draw, cap, while the ships and submarines have their caps
    // ahead of the draws.
    carriersAfter,
    carriersLost,
    carriersDraw,
    carriersCap,
    targetCarriersAfter,
    targetCarriersLost,
    targetCarriersDraw,
    targetCarriersCap,
    Count
};
}

namespace SubmarinesAttackOut {
enum : std::size_t {
    submarinesAfter,
    attackStrength,
    submarinesTech,
    targetSubmarinesAfter,
    targetSubmarinesTech,
    defenceStrength,
    ratio,
    chance,
    attackerCap,
    targetCap,
    attackerDraw,
    targetDraw,
    submarinesLost,
    targetSubmarinesLost,
    // Positions 0 to 13 follow the order of StealthAttackOut; from here on the two lists part.
    shipsValue,
    // The number in the name is the position, 15; zero17 follows the same pattern.
    zero15,
    doubledSubmarines,
    zero17,
    shipsLost,
    targetShipsAfter,
    successDraw,
    success,
    carriersLost,
    targetCarriersAfter,
    Count
};
}

namespace DeepSeaOut {
enum : std::size_t {
    troopsAfter,
    attackStrength,
    troopsTech,
    targetTroopsAfter,
    targetTroopsTech,
    defenceStrength,
    ratio,
    chance,
    attackerMaxLoss,
    targetMaxLoss,
    troopsLost,
    targetTroopsLost,
    successDraw,
    // The first 13 positions match CommandoAttackOut, but the ship values here push success from
    // 13 to 15.
    targetShipsAfter,
    shipsSunk,
    success,
    Count
};
}

namespace BlackjackOut {
enum : std::size_t {
    jetsAfter,
    attackStrength,
    jetsTech,
    targetJetsAfter,
    targetJetsTech,
    defenceStrength,
    ratio,
    chance,
    ownJetLossCap,
    targetJetLossCap,
    // Only the losses are reported for the jets; Blackjack leaves their draws out.
    ownJetsLost,
    targetJetsLost,
    successDraw,
    targetMissilesAfter,
    // Stays 0 after a lost success draw, because Blackjack sets it only on a won one.
    missilesDestroyed,
    success,
    Count
};
}

namespace RebelsAttackOut {
enum : std::size_t {
    troopsAfter,
    troopsStrength,
    troopsTech,
    rebelsAfter,
    // Takes position 4, where CommandoAttackOut has the target's technology; rebelsTech sits at
    // 11.
    civiliansAfter,
    rebelsStrength,
    ratio,
    chance,
    troopsEngaged,
    rebelsEngaged,
    techDraw,
    rebelsTech,
    rebelsGoneHome,
    civiliansJoined,
    troopsLossPercentMax,
    rebelsLossPercentMax,
    troopsLost,
    rebelsLost,
    successDraw,
    success,
    Count
};
}

namespace CommandoAttackOut {
enum : std::size_t {
    troopsAfter,
    attackStrength,
    troopsTech,
    targetTroopsAfter,
    targetTroopsTech,
    defenceStrength,
    ratio,
    chance,
    attackerMaxLoss,
    targetMaxLoss,
    troopsLost,
    targetTroopsLost,
    successDraw,
    success,
    Count
};
}

namespace ArtilleryBarrageOut {
enum : std::size_t {
    artilleryAfter,
    artilleryTech,
    attackStrength,
    targetArtilleryAfter,
    targetArtilleryTech,
    defenceStrength,
    ratio,
    chance,
    ownArtilleryLossCap,
    targetArtilleryLossCap,
    // The cap after the limit of four per point of attack strength, not the raw table value.
    killCap,
    killDraw,
    killed,
    targetTroopsAfter,
    targetArtilleryDraw,
    targetArtilleryLost,
    ownArtilleryDraw,
    ownArtilleryLost,
    successDraw,
    success,
    // Equals the incoming reserves unless poolKind is 2.
    targetReservesAfter,
    poolKind,
    Count
};
}

namespace SeekAndDestroyOut {
enum : std::size_t {
    antiAirUnits,
    defenceStrength,
    antiAirTech,
    landMass,
    helicoptersAfter,
    helicoptersTech,
    helicopterStrength,
    chance,
    ratio,
    helicopterLossCap,
    // Named after its position, 10, as zero11 is after 11.
    zero10,
    zero11,
    artilleryDraw,
    artilleryDestroyed,
    artilleryAfter,
    tanksDraw,
    tanksDestroyed,
    tanksAfter,
    helicopterLossDraw,
    helicoptersLost,
    successDraw,
    success,
    apcsAfter,
    apcsDestroyed,
    apcsDraw,
    robotsAfter,
    robotsDestroyed,
    robotsDraw,
    Count
};
}

// The land battle of a full-scale attack.
namespace LandPowerBattleOut {
enum : std::size_t {
    troopsAfter,
    troopsTech,
    troopsStrength,
    targetTroopsAfter,
    targetTroopsTech,
    targetTroopsStrength,
    tanksAfter,
    tanksTech,
    tanksStrength,
    targetTanksAfter,
    targetTanksTech,
    targetTanksStrength,
    ratio,
    // The two total strengths separate ratio from chance here, which puts chance at 15.
    totalStrength,
    targetTotalStrength,
    chance,
    troopsLossCap,
    tanksLossCap,
    targetTroopsLossCap,
    targetTanksLossCap,
    troopsLossDraw,
    troopsLost,
    targetTroopsLossDraw,
    targetTroopsLost,
    tanksLossDraw,
    tanksLost,
    targetTanksLossDraw,
    targetTanksLost,
    successDraw,
    success,
    apcsAfter,
    apcsLost,
    apcsLossDraw,
    apcsLossCap,
    targetApcsAfter,
    targetApcsLost,
    targetApcsLossDraw,
    targetApcsLossCap,
    robotsAfter,
    robotsLost,
    robotsLossDraw,
    robotsLossCap,
    targetRobotsAfter,
    targetRobotsLost,
    targetRobotsLossDraw,
    targetRobotsLossCap,
    Count
};
}

// The full-scale attack; each name is the handler field the turn engine copies the value into
// (the returning forces are named after what they carry).
namespace FullScaleAttackOut {
enum : std::size_t {
    // For the kinds from troops to helicopters, counted n = 0 to 7, the losses are at 2n and 2n +
    // 1 and the remaining units at 18 + n and 26 + n: jets, n = 2, use 4, 5, 20 and 28.
    TroopsLostX,
    TroopsLostY,
    TanksLostX,
    TanksLostY,
    JetsLostX,
    JetsLostY,
    AntiAirLostX,
    AntiAirLostY,
    SubmarinesLostX,
    SubmarinesLostY,
    ShipsLostX,
    ShipsLostY,
    ArtilleryLostX,
    ArtilleryLostY,
    HelicoptersLostX,
    HelicoptersLostY,
    BlockadeX,
    BlockadeY,
    TroopsAfterX,
    TanksAfterX,
    JetsX,
    AntiAirX,
    SubmarinesX,
    ShipsX,
    ArtilleryAfterX,
    HelicoptersX,
    TroopsAfterY,
    TanksAfterY,
    JetsY,
    AntiAirY,
    SubmarinesY,
    ShipsY,
    ArtilleryAfterY,
    HelicoptersY,
    WarWin,
    LevelWinning,
    // From here to the robots each kind keeps its four values together, remaining units before
    // losses, unlike the blocks above.
    APCsAfterX,
    APCsLostX,
    APCsAfterY,
    APCsLostY,
    AircraftCarriersX,
    AircraftCarriersLostX,
    AircraftCarriersY,
    AircraftCarriersLostY,
    RobotsAfterX,
    RobotsLostX,
    RobotsAfterY,
    RobotsLostY,
    ReservesX,
    ReservesY,
    Count
};
}
