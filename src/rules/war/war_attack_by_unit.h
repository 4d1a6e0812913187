/*
 * Declares one stateless function per kind of attack, so what a battle yields depends on the
 * arguments and on the draws taken from the generator. Attacker figures come without a suffix or
 * with X, the target's with Y, and a unit's count is kept apart from its technology level. The
 * functions don't call for any order among themselves, but they share whatever generator is
 * passed: it comes by non-const reference, so one battle can move the draws of the next.
 */
#pragma once
// The resolution rules of every kind of attack. Each takes plain integers (troops, civilians and
// rebels 64-bit) and answers decimal texts of integers in the fixed order of its table in
// attack_outputs.h. Every draw comes from the generator the caller hands in.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/war/attack_outputs.h"
#include "state/random.h"

// Nearly all parameters are plain 32-bit integers, so two swapped arguments still compile; check
// each call against the parameter order here, which differs from one attack to the next. Results
// are positional too: a caller picks a text by its index and converts it back to a number, so a
// changed order must be changed in the table and at the readers together.
class WarAttackByUnit {
public:
    using Texts = std::vector<std::string>;

    // --- air, missile and cyber attacks -------------------------------------------------------
    static Texts BallisticMissilesLaunch(RandomSource& random, std::int32_t WarActionDo,
                                         std::int32_t BallisticMissilesX, std::int32_t AntiBallisticMissilesY,
                                         std::int64_t CiviliansY, std::int64_t TroopsY, std::int32_t TechEnergyY);

    // The land mass is the target's and comes before the jets. The last six Y values before the
    // generals are technology levels (industry, banks, military industry and the three warheads),
    // not unit counts.
    static Texts BombingRaid(RandomSource& random, std::int32_t WarActionDo, std::int32_t TargetCountryLandMass,
                             std::int32_t Jets, std::int32_t JetsTech, std::int32_t AntiAirY, std::int32_t AntiAirTechY,
                             std::int64_t TroopsY, std::int32_t APCsY, std::int32_t TanksY, std::int64_t CiviliansY,
                             std::int32_t IndustryY, std::int32_t BanksY, std::int32_t MilitaryIndustryY,
                             std::int32_t NuclearWarHeadY, std::int32_t BiologicalWarHeadY,
                             std::int32_t ChemicalWarHeadY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // Built like the bombing raid but without WarActionDo, so the land mass directly follows the
    // generator. Of the target's ground forces it sees troops and APCs, not tanks.
    static Texts SwarmOfAttackDrones(RandomSource& random, std::int32_t TargetCountryLandMass, std::int32_t UAVs,
                                     std::int32_t TechUAVs, std::int32_t AntiAirY, std::int32_t AntiAirTechY,
                                     std::int64_t TroopsY, std::int32_t APCsY, std::int32_t GeneralsX,
                                     std::int32_t GeneralsY);

    // Submarines meet submarines here, each count followed by its technology level; the target's
    // anti-ballistic missiles come in as a bare count.
    static Texts StealthAttack(RandomSource& random, std::int32_t Submarines, std::int32_t SubmarinesTech,
                               std::int32_t SubmarinesY, std::int32_t SubmarinesTechY,
                               std::int32_t AntiBallisticMissilesY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // GeneralsX stands between the two education levels, and there is no GeneralsY. The thirteen
    // technology levels that follow keep the relative order of WarOpY, where anti-air precedes
    // artillery, although the unit counts there run the other way round. The UAV technology is not
    // among them.
    static Texts CyberAttackTechnologies(RandomSource& random, std::int32_t TechEducationX, std::int32_t GeneralsX,
                                         std::int32_t TechEducationY, std::int32_t TechTroopsY, std::int32_t TechAPCsY,
                                         std::int32_t TechTanksY, std::int32_t TechRobotsY, std::int32_t TechAntiAirY,
                                         std::int32_t TechArtilleryY, std::int32_t TechJetsY,
                                         std::int32_t TechHelicoptersY, std::int32_t TechShipsY,
                                         std::int32_t TechSubmarinesY, std::int32_t TechAircraftCarriersY,
                                         std::int32_t TechBallisticY, std::int32_t TechAntiBallisticY);

    // --- naval attacks ------------------------------------------------------------------------
    static Texts NavalAttack(RandomSource& random, std::int32_t Ships, std::int32_t ShipsTech, std::int32_t ShipsY,
                             std::int32_t ShipsTechY, std::int64_t TroopsY, std::int32_t GeneralsX,
                             std::int32_t GeneralsY);

    // Arguments are grouped by weapon, not by side: attacker count, attacker technology, target
    // count, target technology, first for ships, then submarines, then aircraft carriers. That
    // makes twelve 32-bit values in a row before the generals.
    static Texts SeaPowerBattle(RandomSource& random, std::int32_t Ships, std::int32_t ShipsTech, std::int32_t ShipsY,
                                std::int32_t ShipsTechY, std::int32_t Submarines, std::int32_t SubmarinesTech,
                                std::int32_t SubmarinesY, std::int32_t SubmarinesTechY, std::int32_t AircraftCarriers,
                                std::int32_t AircraftCarriersTech, std::int32_t AircraftCarriersY,
                                std::int32_t AircraftCarriersTechY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // The target's ships and aircraft carriers are passed as counts alone, so their technology
    // levels can't influence the outcome; only the submarines bring theirs.
    static Texts SubmarinesAttack(RandomSource& random, std::int32_t Submarines, std::int32_t SubmarinesTech,
                                  std::int32_t SubmarinesY, std::int32_t SubmarinesTechY, std::int32_t ShipsY,
                                  std::int32_t AircraftCarriersY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // Despite the name, the attacker's force is troops; no ships or submarines of its own are
    // passed. ShipsY is a count without its technology level.
    static Texts DeepSea(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int64_t TroopsY,
                         std::int32_t TroopsTechY, std::int32_t ShipsY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // Jets of both sides come with their technology, followed by the target's ballistic missile
    // count.
    static Texts Blackjack(RandomSource& random, std::int32_t Jets, std::int32_t JetsTech, std::int32_t JetsY,
                           std::int32_t JetsTechY, std::int32_t BallisticMissilesY, std::int32_t GeneralsX,
                           std::int32_t GeneralsY);

    // --- special ground attacks ---------------------------------------------------------------
    static Texts RebelsAttack(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int64_t RebelsX,
                              std::int64_t CiviliansX, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // Takes the same arguments as DeepSea except ShipsY, so a call copied from there has one
    // argument too many and fails to compile.
    static Texts CommandoAttack(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech,
                                std::int64_t TroopsY, std::int32_t TroopsTechY, std::int32_t GeneralsX,
                                std::int32_t GeneralsY);

    // TroopsY is 64-bit but ReservesY 32-bit. The war arrays hold both as 64-bit values, so
    // reserves taken from there are narrowed on the way in.
    static Texts ArtilleryBarrage(RandomSource& random, std::int32_t Artillery, std::int32_t ArtilleryTech,
                                  std::int32_t ArtilleryY, std::int32_t ArtilleryTechY, std::int64_t TroopsY,
                                  std::int32_t ReservesY, std::int32_t GeneralsX, std::int32_t GeneralsY);

    // Here the land mass follows the anti-air technology instead of leading the list as in the two
    // air raids above. The four Y values after it are counts of ground units, passed without
    // technology levels.
    static Texts SeekAndDestroy(RandomSource& random, std::int32_t Helicopters, std::int32_t HelicoptersTech,
                                std::int32_t AntiAirY, std::int32_t AntiAirTechY, std::int32_t CountryLandMass,
                                std::int32_t APCsY, std::int32_t TanksY, std::int32_t RobotsY, std::int32_t ArtilleryY,
                                std::int32_t GeneralsX, std::int32_t GeneralsY);

    // --- land battle and full-scale attack ----------------------------------------------------
    static Texts LandPowerBattle(RandomSource& random, std::int64_t Troops, std::int32_t TroopsTech, std::int32_t APCs,
                                 std::int32_t APCsTech, std::int64_t TroopsY, std::int32_t TroopsTechY,
                                 std::int32_t APCsY, std::int32_t APCsTechY, std::int32_t Tanks, std::int32_t TanksTech,
                                 std::int32_t TanksY, std::int32_t TanksTechY, std::int32_t Robots,
                                 std::int32_t RobotsTech, std::int32_t RobotsY, std::int32_t RobotsTechY,
                                 std::int32_t GeneralsX, std::int32_t GeneralsY);

    // The grouping changes partway. First come eight attacker counts, their eight technologies,
    // then the target's eight counts and eight technologies, each block in the order troops,
    // tanks, jets, anti-air, ships, artillery, helicopters, submarines. After that APC and robot
    // counts go by side (both of the attacker, then both of the target), while their technologies
    // alternate attacker and target, as do the carriers, reserves and generals.
    static Texts FullScaleAttack(
        RandomSource& random, std::int32_t AttackerCountryLandMass, std::int32_t TargetCountryLandMass,
        std::int64_t Troops, std::int32_t Tanks, std::int32_t Jets, std::int32_t AntiAir, std::int32_t Ships,
        std::int32_t Artillery, std::int32_t Helicopters, std::int32_t Submarines, std::int32_t TroopsTech,
        std::int32_t TanksTech, std::int32_t JetsTech, std::int32_t AntiAirTech, std::int32_t ShipsTech,
        std::int32_t ArtilleryTech, std::int32_t HelicoptersTech, std::int32_t SubmarinesTech, std::int64_t TroopsY,
        std::int32_t TanksY, std::int32_t JetsY, std::int32_t AntiAirY, std::int32_t ShipsY, std::int32_t ArtilleryY,
        std::int32_t HelicoptersY, std::int32_t SubmarinesY, std::int32_t TroopsTechY, std::int32_t TanksTechY,
        std::int32_t JetsTechY, std::int32_t AntiAirTechY, std::int32_t ShipsTechY, std::int32_t ArtilleryTechY,
        std::int32_t HelicoptersTechY, std::int32_t SubmarinesTechY, std::int32_t APCs, std::int32_t Robots,
        std::int32_t APCsY, std::int32_t RobotsY, std::int32_t TechAPCs, std::int32_t TechAPCsY,
        std::int32_t TechRobots, std::int32_t TechRobotsY, std::int32_t AircraftCarriers,
        std::int32_t AircraftCarriersY, std::int32_t TechAircraftCarriers, std::int32_t TechAircraftCarriersY,
        std::int32_t SeaInvadeStatus, std::int32_t Reserves, std::int32_t ReservesY, std::int32_t GeneralsX,
        std::int32_t GeneralsY);
};
