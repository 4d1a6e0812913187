#pragma once
// Country working slots X, Y and T.
#include <cstdint>

#include "state/shared_array.h"

struct CountrySlotFields {
    // Country slot X: the acting country. Key and row fields.
    int PlayerIDX = 0, DifficultyX = 0, LandX = 0, RankX = 0, ScoreX = 0, PositionAndStatusX = 0;
    int IsPlayerX = 0;
    // The 64-bit statistics.
    std::int64_t CiviliansX = 0, RebelsX = 0, TroopsX = 0;
    // The 32-bit statistics, in vector slot order.
    int MoneyX = 0, ReservesX = 0, TurnPassX = 0, APCsX = 0, TanksX = 0, RobotsX = 0;
    int AntiAirX = 0, ArtilleryX = 0, JetsX = 0, HelicoptersX = 0, UAVsX = 0, ShipsX = 0;
    int SubmarinesX = 0, AircraftCarriersX = 0, BallisticMissilesX = 0, AntiBallisticMissilesX = 0, TechEducationX = 0,
        TechAgricultureX = 0;
    int TechEnergyX = 0, TechRoboticsX = 0, TechSpaceX = 0, TechScienceX = 0, TechIndustryX = 0, TechArmyUpkeepX = 0;
    int TechWelfareX = 0, TechBanksX = 0, TechMilitaryIndustryX = 0, TechSeaInvasionOptionX = 0,
        TechNuclearWarHeadX = 0, TechBiologicalWarHeadX = 0;
    int TechChemicalWarHeadX = 0, TechTroopsX = 0, TechAPCsX = 0, TechTanksX = 0, TechRobotsX = 0, TechAntiAirX = 0;
    int TechArtilleryX = 0, TechJetsX = 0, TechHelicoptersX = 0, TechUAVsX = 0, TechShipsX = 0, TechSubmarinesX = 0;
    int TechAircraftCarriersX = 0, TechBallisticX = 0, TechAntiBallisticX = 0, TechEspionageX = 0,
        TechCounterEspionageX = 0, RelationsWithUSAX = 0;
    int RelationsWithRussiaX = 0, RelationsWithEuropeX = 0, RelationsWithChinaX = 0, TechInternationalRelationsX = 0,
        TechFactoriesX = 0, TechSearchX = 0;
    int TechBlackoutX = 0, TechGasMasksX = 0, TechNuclearSheltersX = 0, TechUzbekGuardsX = 0, TechSafeBankX = 0,
        GeneralsX = 0;
    int GeneralsSelectTimeX = 0;
    // The loaded row's own statistics vector (not a copy); absent while no row is loaded.
    LongArray PlayerDataX;
    // Country slot Y: the country acted on. Key and row fields.
    int PlayerIDY = 0, DifficultyY = 0, LandY = 0, RankY = 0, ScoreY = 0, PositionAndStatusY = 0;
    int IsPlayerY = 0;
    // The 64-bit statistics.
    std::int64_t CiviliansY = 0, RebelsY = 0, TroopsY = 0;
    // The 32-bit statistics, in vector slot order.
    int MoneyY = 0, ReservesY = 0, TurnPassY = 0, APCsY = 0, TanksY = 0, RobotsY = 0;
    int AntiAirY = 0, ArtilleryY = 0, JetsY = 0, HelicoptersY = 0, UAVsY = 0, ShipsY = 0;
    int SubmarinesY = 0, AircraftCarriersY = 0, BallisticMissilesY = 0, AntiBallisticMissilesY = 0, TechEducationY = 0,
        TechAgricultureY = 0;
    int TechEnergyY = 0, TechRoboticsY = 0, TechSpaceY = 0, TechScienceY = 0, TechIndustryY = 0, TechArmyUpkeepY = 0;
    int TechWelfareY = 0, TechBanksY = 0, TechMilitaryIndustryY = 0, TechSeaInvasionOptionY = 0,
        TechNuclearWarHeadY = 0, TechBiologicalWarHeadY = 0;
    int TechChemicalWarHeadY = 0, TechTroopsY = 0, TechAPCsY = 0, TechTanksY = 0, TechRobotsY = 0, TechAntiAirY = 0;
    int TechArtilleryY = 0, TechJetsY = 0, TechHelicoptersY = 0, TechUAVsY = 0, TechShipsY = 0, TechSubmarinesY = 0;
    int TechAircraftCarriersY = 0, TechBallisticY = 0, TechAntiBallisticY = 0, TechEspionageY = 0,
        TechCounterEspionageY = 0, RelationsWithUSAY = 0;
    int RelationsWithRussiaY = 0, RelationsWithEuropeY = 0, RelationsWithChinaY = 0, TechInternationalRelationsY = 0,
        TechFactoriesY = 0, TechSearchY = 0;
    int TechBlackoutY = 0, TechGasMasksY = 0, TechNuclearSheltersY = 0, TechUzbekGuardsY = 0, TechSafeBankY = 0,
        GeneralsY = 0;
    int GeneralsSelectTimeY = 0;
    // The loaded row's own statistics vector (not a copy); absent while no row is loaded.
    LongArray PlayerDataY;
    // Country slot T: a third country. Key and row fields.
    int PlayerIDT = 0, DifficultyT = 0, LandT = 0, RankT = 0, ScoreT = 0, PositionAndStatusT = 0;
    int IsPlayerT = 0;
    // The 64-bit statistics.
    std::int64_t CiviliansT = 0, RebelsT = 0, TroopsT = 0;
    // The 32-bit statistics, in vector slot order.
    int MoneyT = 0, ReservesT = 0, TurnPassT = 0, APCsT = 0, TanksT = 0, RobotsT = 0;
    int AntiAirT = 0, ArtilleryT = 0, JetsT = 0, HelicoptersT = 0, UAVsT = 0, ShipsT = 0;
    int SubmarinesT = 0, AircraftCarriersT = 0, BallisticMissilesT = 0, AntiBallisticMissilesT = 0, TechEducationT = 0,
        TechAgricultureT = 0;
    int TechEnergyT = 0, TechRoboticsT = 0, TechSpaceT = 0, TechScienceT = 0, TechIndustryT = 0, TechArmyUpkeepT = 0;
    int TechWelfareT = 0, TechBanksT = 0, TechMilitaryIndustryT = 0, TechSeaInvasionOptionT = 0,
        TechNuclearWarHeadT = 0, TechBiologicalWarHeadT = 0;
    int TechChemicalWarHeadT = 0, TechTroopsT = 0, TechAPCsT = 0, TechTanksT = 0, TechRobotsT = 0, TechAntiAirT = 0;
    int TechArtilleryT = 0, TechJetsT = 0, TechHelicoptersT = 0, TechUAVsT = 0, TechShipsT = 0, TechSubmarinesT = 0;
    int TechAircraftCarriersT = 0, TechBallisticT = 0, TechAntiBallisticT = 0, TechEspionageT = 0,
        TechCounterEspionageT = 0, RelationsWithUSAT = 0;
    int RelationsWithRussiaT = 0, RelationsWithEuropeT = 0, RelationsWithChinaT = 0, TechInternationalRelationsT = 0,
        TechFactoriesT = 0, TechSearchT = 0;
    int TechBlackoutT = 0, TechGasMasksT = 0, TechNuclearSheltersT = 0, TechUzbekGuardsT = 0, TechSafeBankT = 0,
        GeneralsT = 0;
    int GeneralsSelectTimeT = 0;
    // The loaded row's own statistics vector (not a copy); absent while no row is loaded.
    LongArray PlayerDataT;
    // Military power of the country loaded into slot X and slot Y.
    std::int64_t attackerPower = 0, defenderPower = 0;
};
