#pragma once
// Rule and turn scratch: per-turn arrays, war and spy results, budgets, chances, prices.
#include <cstdint>

#include "state/shared_array.h"

struct RuleScratchFields {
    // Arrays by country id the turn engine fills during a turn.
    IntArray CheckActivePlayer, eventCountryChecking, checkBordersForActions, WarBallisticCID, TargetIDCheck, uCountry;
    // War operation inputs and results.
    int attackerID = 0, defenderID = 0, targetCountryFrame = 0, borderAction = 0, TargetInvade = 0, WarID = 0;
    int WarType = 0, WarWin = 0, WarStatus = 0, ChanceForWar = 0, BallisticWarHead = 0, HowManyBallisticMissilesHit = 0;
    int HowManyAntiBallisticMissilesUsed = 0, HowManyBallisticMissilesLaunched = 0, AntiAirRange = 0, RandomWin = 0,
        LevelWinning = 0, TechnologyType = 0;
    int BlockadeX = 0, BlockadeY = 0, RandomChanceForDecreaseRelations = 0, SuperPowerSelect = 0, RebelsLeaving = 0,
        RebelsJoin = 0;
    int MoneyLostY = 0, InterceptedByLasers = 0, RandomIndustrialTarget = 0, GotHitByBallisticMissiles = 0,
        TargetIDAttack = 0, OwnerCode = 0;
    int ConqueredOwnedCode = 0, NewOwnerShip = 0, NewCountriesOwned = 0;
    // The relation drop the war room's latest attack cost the attacker with everyone (0, 2 or 3).
    int decreaseBy = 0;
    // The war news item read back last: its two sides, its turn and its battle data itself.
    int PrimaryWPlayerID = 0, TargetWPlayerID = 0, WarTurnNumber = 0;
    LongArray NewsData;
    // Battle losses.
    std::int64_t TroopsLostX = 0, TroopsLostY = 0;
    int APCsLostX = 0, APCsLostY = 0, TanksLostX = 0, TanksLostY = 0, RobotsLostX = 0, RobotsLostY = 0;
    int ArtilleryLostX = 0, ArtilleryLostY = 0, HelicoptersLostX = 0, HelicoptersLostY = 0, UAVsLostX = 0,
        UAVsLostY = 0;
    int JetsLostX = 0, JetsLostY = 0, ShipsLostX = 0, ShipsLostY = 0, AircraftCarriersLostX = 0,
        AircraftCarriersLostY = 0;
    int AntiAirLostX = 0, AntiAirLostY = 0, SubmarinesLostX = 0, SubmarinesLostY = 0, BallisticMissilesLostY = 0,
        AntiBallisticMissilesLostY = 0;
    int CiviliansLostY = 0, IndustryLostY = 0, MilitaryIndustryLostY = 0, BanksLostY = 0, NuclearLostY = 0,
        BiologicalLostY = 0;
    int ChemicalLostY = 0;
    // Spy results.
    int TechEspionageXSuccessRate = 0, CompareSpyTech = 0, DataHolder1 = 0, DataHolder2 = 0, SpyIndex = 0,
        spyHitTechType = 0;
    // A country's month.
    int LostType = 0, TargetID = 0, RelationLevel = 0, aaAskForHelpCountryID = 0, selectedZombieCountryID = 0;
    // Diplomatic operations and their results.
    int RelationsOP = 0, RelationsImprove = 0, CeaseFireData = 0, ThreatenData = 0, MoneySent = 0, TargetAllyID = 0;
    int opRelationsImprove = 0, opCeaseFireData = 0, opThreatenData = 0, updateDB = 0;
    // Budget shares of the computer countries, in percent.
    int BudgetDefense = 0, BudgetEconomy = 0, BudgetResearch = 0, BudgetRelations = 0, BudgetSpies = 0;
    // Diplomatic chances of the computer countries, on the scale 1 to 1000.
    int RelationsChanceForWar = 0, RelationsChanceForAskForHelp = 0, RelationsChanceForBreakPeace = 0,
        RelationsChanceForCancelAlliance = 0, RelationsChanceForImprove = 0, RelationsChanceForMilitaryAssistance = 0;
    int RelationsChanceForSendMilitaryAid = 0, RelationsChanceForSendMoney = 0, RelationsChanceForSignAlliance = 0,
        RelationsChanceForSignPeace = 0, RelationsChanceForSourRelations = 0, RelationsChanceForThreaten = 0;
    int RelationsChanceForGiveIndependence = 0;
    double ConqueredMoneyPerCivX = 0.0;
    // Technology prices for the country whose prices were computed last.
    int TechEducationCost = 0, TechScienceCost = 0, TechIndustryCost = 0, TechArmyUpkeepCost = 0, TechWelfareCost = 0,
        TechBanksCost = 0;
    int TechMilitaryIndustryCost = 0, TechNuclearWarHeadCost = 0, TechBiologicalWarHeadCost = 0,
        TechChemicalWarHeadCost = 0, TechTroopsCost = 0, TechTanksCost = 0;
    int TechAntiAirCost = 0, TechArtilleryCost = 0, TechJetsCost = 0, TechHelicoptersCost = 0, TechShipsCost = 0,
        TechSubmarinesCost = 0;
    int TechBallisticCost = 0, TechAntiBallisticCost = 0, TechEspionageCost = 0, TechCounterEspionageCost = 0,
        TechAgricultureCost = 0, TechEnergyCost = 0;
    int TechRoboticsCost = 0, TechSpaceCost = 0, TechSeaInvasionOptionCost = 0, TechAPCsCost = 0, TechRobotsCost = 0,
        TechUAVsCost = 0;
    int TechAircraftCarriersCost = 0, TechInternationalRelationsCost = 0, TechBlackoutCost = 0, TechGasMasksCost = 0,
        TechNuclearSheltersCost = 0, TechUzbekGuardsCost = 0;
    int TechSafeBankCost = 0;
};
