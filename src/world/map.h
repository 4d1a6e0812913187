#pragma once
// Everything known about a country by its identifier alone (names, capitals, pictures, colours,
// start statistics, the texts of the set-up options and canned messages), and the ownership, war
// and target queries over the relation, border and sea-invasion rows the caller loaded into the
// working slots of the handler each query is given. No instances; the only state is the scratch
// copy relationsIDXX.
#include <array>
#include <cstdint>
#include <string>

#include "state/countries.h"
#include "state/random.h"

class Zimo_Handler;

class Map {
public:
    // --- names and texts (current language, backslash-n turned into a line break) --------------
    // 1-17 the country, 55-58 and 10001-10004 the outside power, 100 the United Nations, else
    // the unknown-country text.
    static std::string CountryText(int CountryID);
    // 1001-1017 the holder's name; any other code the lost-country text.
    static std::string OwnerCountryText(int ownerID);
    // 1-17 the capital; any other value "???".
    static std::string CapitalText(int CountryID);
    static std::string messageText(int messageID);
    static std::string selectedDifficulty(int selectedDifficultyDone);
    // 100 names the custom scenario as set (customScenarioSet 1) or not yet set.
    static std::string selectedGameScenario(int gameScenario, int customScenarioSet);
    static std::string selectedAIAggressiveness(int aggressiveness);
    static std::string selectedTurnTime(int turnTime);
    static std::string selectedWinConditions(int winConditions);
    // The short form for list rows: the score rules without their second half.
    static std::string selectedWinConditionsMin(int winConditions);
    static std::string selectedAllianceType(int type);

    // --- pictures and colours ------------------------------------------------------------------------
    // The resource names of the flag and leader pictures ("Sprites/drawable-xxxhdpi/flag_egypt");
    // the screen loads the picture (and shows nothing when the resources lack it).
    static std::string CountryImageSprite(int CountryID);
    static std::string CountryLeaderImageSprite(int CountryID);
    // "#RRGGBB": 1-17 and 1001-1017 the country's colour, any other value the neutral grey.
    static std::string CountryBaseColor(int CountryID);

    // --- start statistics: 1-17 the country's, any other id the risk mode's -----------------------
    static int CountryBaseLand(int CountryID);
    static std::int64_t CountryBaseCivilians(int CountryID);
    static double CountryBaseBirthRate(int CountryID);
    static int CountryBaseTroops(int CountryID);
    static int CountryBaseReserves(int CountryID);
    static int CountryBaseAPCs(int CountryID);
    static int CountryBaseTanks(int CountryID);
    static int CountryBaseAntiAir(int CountryID);
    static int CountryBaseArtillery(int CountryID);
    static int CountryBaseHelicopters(int CountryID);
    static int CountryBaseJets(int CountryID);
    static int CountryBaseShips(int CountryID);
    static int CountryBaseSubmarines(int CountryID);
    static int CountryBaseBallisticMissiles(int CountryID);

    // --- ownership codes -----------------------------------------------------------------------------
    static int ConquerCountry(int CountryID) { return CountryID + 1000; }
    static int ReverseOwnership(int OwnerShip) { return OwnerShip - 1000; }

    // --- counts over the countries 1 to 17 -------------------------------------------------------------
    // typeOpen 1 counts over relationsDataY, any other value over relationsDataX.
    static int CountryOwned(const Zimo_Handler& h, int TargetCountryID, int typeOpen);
    static int CountryOwnedX(const Zimo_Handler& h, int TargetCountryID);
    static int CountryOwnedY(const Zimo_Handler& h, int TargetCountryID);
    static int CountryOwnedZ(const Zimo_Handler& h, int TargetCountryID);
    static int CountryLandMassX(const Zimo_Handler& h, int TargetCountryID);
    static int CountryLandMassY(const Zimo_Handler& h, int TargetCountryID);
    // typeCheck 1 counts over relationsDataZ, any other value over relationsDataX.
    static int CountriesAtWar(const Zimo_Handler& h, int typeCheck);
    static int CountriesAtWarX(const Zimo_Handler& h);
    static int CountriesAtWarY(const Zimo_Handler& h);
    static int CountriesAtWarYY(const Zimo_Handler& h);
    static int CountriesAlliesX(const Zimo_Handler& h);
    static int CountriesCanSpy(const Zimo_Handler& h);
    static int CountriesCanBombX(const Zimo_Handler& h);
    static int CountriesWithBorderX(const Zimo_Handler& h);
    static int CountriesAtWarWithBorderX(const Zimo_Handler& h);
    static int CountriesAtWarWithSeaInvasionX(const Zimo_Handler& h);
    static int PreventCounterSeaInvasion(const Zimo_Handler& h);
    static int ForcesBackFromBorder(const Zimo_Handler& h);
    static int ForcesBackFromBorderCheck(const Zimo_Handler& h);

    // --- tests and single values ---------------------------------------------------------------------
    static int checkIfNoSeaX(int TargetCountry);
    static int checkIfIsland(int TargetCountry);
    static int checkZombie(const Zimo_Handler& h, int targetCountry);
    static int filterAttacks(const Zimo_Handler& h, int targetCountry);
    static int markRelationsByTargetID(const Zimo_Handler& h, int playerID);
    static int markRelationsByTargetIDX(const Zimo_Handler& h, int playerID);
    static int checkIfCanDecreaseRelations(int RelationsStatus, int decreaseBy);

    // --- picks (a country id, 0 for none) --------------------------------------------------------------
    static int selectTargetCountryByRelationsX(const Zimo_Handler& h, int greaterFrom, int lowerFrom);
    static int selectTargetCountryJoinWarXY(const Zimo_Handler& h, int playerIDX, int playerIDY);
    // typeCheck 1 picks from relationsDataY, any other value from relationsDataX.
    static int selectRandomTargetCountry(const Zimo_Handler& h, RandomSource& random, int playerID, int greaterFrom,
                                         int lowerFrom, int playingPlayerID, int typeCheck);
    static int selectRandomTargetCountryX(const Zimo_Handler& h, RandomSource& random, int playerID, int greaterFrom,
                                          int lowerFrom, int playingPlayerID);
    static int selectRandomTargetCountryGiveIndependence(const Zimo_Handler& h, RandomSource& random, int playerID);
    static int CountriesAtWarWithNoBorderSeaInvade(const Zimo_Handler& h, RandomSource& random, int playerID);
    static int selectRandomWeaponSupplier(const Zimo_Handler& h, RandomSource& random, int playerID, int weaponType,
                                          int RelationsWithUSAX, int RelationsWithRussiaX, int RelationsWithEuropeX,
                                          int RelationsWithChinaX, int TechEnergyX, int TechRoboticsX, int TechAPCsX,
                                          int TechTanksX, int TechRobotsX, int TechAntiAirX, int TechArtilleryX,
                                          int TechJetsX, int TechHelicoptersX, int TechShipsX, int TechSubmarinesX,
                                          int TechAircraftCarriersX);

    // Scratch copy of the row the copying queries examined (entry 0 is 0).
    static countries::ByCountry<int> relationsIDXX;
    // Clears the scratch copy; the new-game builder calls it so games don't share leftovers.
    static void resetScratch();
};
