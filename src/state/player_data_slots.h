#pragma once
// Where each statistic sits in a country row's statistics vector (TblCountry::PlayerData).
// Every reader and writer of the vector goes through these indices.
#include <cstddef>

enum class PlayerDataSlot : std::size_t {
    Money = 0,
    Civilians = 1,
    Rebels = 2,
    Reserves = 3,
    TurnPass = 4,
    Troops = 5,
    APCs = 6,
    Tanks = 7,
    Robots = 8,
    AntiAir = 9,
    Artillery = 10,
    Jets = 11,
    Helicopters = 12,
    UAVs = 13,
    Ships = 14,
    Submarines = 15,
    AircraftCarriers = 16,
    BallisticMissiles = 17,
    AntiBallisticMissiles = 18,
    TechEducation = 19,
    TechAgriculture = 20,
    TechEnergy = 21,
    TechRobotics = 22,
    TechSpace = 23,
    TechScience = 24,
    TechIndustry = 25,
    TechArmyUpkeep = 26,
    TechWelfare = 27,
    TechBanks = 28,
    TechMilitaryIndustry = 29,
    TechSeaInvasionOption = 30,
    TechNuclearWarHead = 31,
    TechBiologicalWarHead = 32,
    TechChemicalWarHead = 33,
    TechTroops = 34,
    TechAPCs = 35,
    TechTanks = 36,
    TechRobots = 37,
    TechAntiAir = 38,
    TechArtillery = 39,
    TechJets = 40,
    TechHelicopters = 41,
    TechUAVs = 42,
    TechShips = 43,
    TechSubmarines = 44,
    TechAircraftCarriers = 45,
    TechBallistic = 46,
    TechAntiBallistic = 47,
    TechEspionage = 48,
    TechCounterEspionage = 49,
    RelationsWithUSA = 50,
    RelationsWithRussia = 51,
    RelationsWithEurope = 52,
    RelationsWithChina = 53,
    TechInternationalRelations = 54,
    TechFactories = 55,
    TechSearch = 56,
    TechBlackout = 57,
    TechGasMasks = 58,
    TechNuclearShelters = 59,
    TechUzbekGuards = 60,
    TechSafeBank = 61,
    Generals = 62,
    GeneralsSelectTime = 63,
};

// Slots a country working slot holds (0 to 63); a stored vector has one more, always 0.
inline constexpr std::size_t kPlayerDataStatistics = 64;
inline constexpr std::size_t kPlayerDataStoredSize = 65;
// Slots 0 to 54 are always loaded; 55 to 63 only from a vector longer than 63 entries.
inline constexpr std::size_t kPlayerDataAlwaysLoaded = 55;

// Whether the statistic is 64-bit in a working slot (the others are 32-bit).
constexpr bool isLongStatistic(PlayerDataSlot slot) {
    return slot == PlayerDataSlot::Civilians || slot == PlayerDataSlot::Rebels || slot == PlayerDataSlot::Troops;
}

constexpr std::size_t index(PlayerDataSlot slot) { return static_cast<std::size_t>(slot); }
