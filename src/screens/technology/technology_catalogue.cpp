/*
 * Holds the technology table and the two ways to reach it: technologyCatalogue hands out the whole
 * table as a view, and technologyRow finds one row by its buy id. The table is built at compile
 * time and never changes, so callers share it freely, and a country's own levels stay in the
 * Zimo_Handler that each row points into. A lookup is plain arithmetic on the id, with no search,
 * so the order of the rows is part of the contract. A compile-time check keeps that order, and a
 * misplaced or forgotten row stops the build.
 */
#include "screens/technology/technology_catalogue.h"

#include <array>

#include "rules/economy/technology.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace {

using H = Zimo_Handler;
using L = LanguageData;
using P = TechnologyPricing;
using S = TechnologyLevelShown;
namespace B = TechnologyBuyID;
namespace I = TechnologyCostIndex;
namespace C = Constants;

// International relations holds 0 or 1: a pending right to raise one superpower relation.
inline constexpr int kInternationalRelationsHeld = 1;

// The fields of a row follow the order of TechnologyRow: id, object name, level, price index,
// pricing, cap, score, name text, information text and way of showing the level. The level is a
// pointer to a member, so a row belongs to no country: h.*row.level reads or raises it in
// whichever handler is passed. The buy id and the price index are separate numberings, so neither
// may stand in for the other. The object name can differ from the id's name, as with "Spy" for
// Espionage and "AntiSpy" for CounterEspionage, so it must not be derived from it.
constexpr std::array<TechnologyRow, B::Count> kCatalogue{{
    {B::Education, "Education", &H::TechEducationX, I::Education, P::Stepped, C::MaxTechLevelEducation,
     C::ScoreEducation, &L::_GAMEDETX4, &L::_GAMEDETX5, S::OutOfCap},
    {B::Agriculture, "Agriculture", &H::TechAgricultureX, I::Agriculture, P::Stepped, C::MaxTechLevelAgriculture,
     C::ScoreAgriculture, &L::_GAMEDETX566, &L::_GAMEDETX567, S::BirthRate},
    {B::Energy, "Energy", &H::TechEnergyX, I::Energy, P::Energy, C::MaxLevelsEnergy, C::ScoreEnergy, &L::_GAMEDETX568,
     &L::_GAMEDETX569, S::EnergyStep},
    {B::Robotics, "Robotics", &H::TechRoboticsX, I::Robotics, P::Flat, C::MaxLevelsRobotics, C::ScoreRobotics,
     &L::_GAMEDETX570, &L::_GAMEDETX571, S::OutOfCapDashesAtCap},
    {B::Space, "Space", &H::TechSpaceX, I::Space, P::Flat, C::MaxLevelsSpace, C::ScoreSpace, &L::_GAMEDETX572,
     &L::_GAMEDETX573, S::OutOfCapDashesAtCap},
    {B::Science, "Science", &H::TechScienceX, I::Science, P::Stepped, C::MaxTechLevelScience, C::ScoreScience,
     &L::_GAMEDETX6, &L::_GAMEDETX7, S::OutOfCap},
    {B::Industry, "Industry", &H::TechIndustryX, I::Industry, P::Stepped, C::MaxTechLevelIndustry, C::ScoreIndustry,
     &L::_GAMEDETX8, &L::_GAMEDETX9, S::OutOfCap},
    {B::Welfare, "Welfare", &H::TechWelfareX, I::Welfare, P::Single, C::MaxTechLevelWelfare, C::ScoreWelfare,
     &L::_GAMEDETX12, &L::_GAMEDETX13, S::OutOfCap},
    {B::Banks, "Banks", &H::TechBanksX, I::Banks, P::Single, C::MaxTechLevelBanks, C::ScoreBanks, &L::_GAMEDETX14,
     &L::_GAMEDETX15, S::OutOfCap},
    {B::MilitaryIndustry, "MilitaryIndustry", &H::TechMilitaryIndustryX, I::MilitaryIndustry, P::Stepped,
     C::MaxTechLevelMilitaryIndustry, C::ScoreMilitaryIndustry, &L::_GAMEDETX16, &L::_GAMEDETX17, S::OutOfCap},
    {B::SeaInvasion, "SeaInvasion", &H::TechSeaInvasionOptionX, I::SeaInvasionOption, P::Stepped,
     C::MaxTechLevelSeaInvasionOption, C::ScoreSeaInvasion, &L::_GAMEDETX574, &L::_GAMEDETX575, S::OutOfCapDashesAtCap},
    {B::Troops, "Troops", &H::TechTroopsX, I::Troops, P::Stepped, C::MaxLevelsTechTroops, C::ScoreTechTroops,
     &L::_GAMEDETX24, &L::_game_instructions160, S::OutOfCap},
    {B::APCs, "APCs", &H::TechAPCsX, I::APCs, P::Stepped, C::MaxLevelsTechAPCs, C::ScoreTechAPCs, &L::_GAMEDETX576,
     &L::_GAMEDETX577, S::OutOfCap},
    {B::Tanks, "Tanks", &H::TechTanksX, I::Tanks, P::Stepped, C::MaxLevelsTechTanks, C::ScoreTechTanks, &L::_GAMEDETX26,
     &L::_game_instructions161, S::OutOfCap},
    // Its information turns to _GAMEDETX579 once Robotics is complete.
    {B::Robots, "Robots", &H::TechRobotsX, I::Robots, P::Stepped, C::MaxLevelsTechRobots, C::ScoreTechRobots,
     &L::_GAMEDETX578, &L::_GAMEDETX687, S::OutOfCap},
    {B::Artillery, "Artillery", &H::TechArtilleryX, I::Artillery, P::Stepped, C::MaxLevelsTechArtillery,
     C::ScoreTechArtillery, &L::_GAMEDETX30, &L::_game_instructions590, S::OutOfCap},
    {B::AntiAir, "AntiAir", &H::TechAntiAirX, I::AntiAir, P::Stepped, C::MaxLevelsTechAntiAir, C::ScoreTechAntiAir,
     &L::_GAMEDETX28, &L::_game_instructions163, S::OutOfCap},
    {B::Helicopters, "Helicopters", &H::TechHelicoptersX, I::Helicopters, P::Stepped, C::MaxLevelsTechHelicopters,
     C::ScoreTechHelicopters, &L::_GAMEDETX34, &L::_game_instructions591, S::OutOfCap},
    {B::UAVs, "UAVs", &H::TechUAVsX, I::UAVs, P::Stepped, C::MaxLevelsTechUAVs, C::ScoreTechUAVs, &L::_GAMEDETX580,
     &L::_GAMEDETX581, S::OutOfCap},
    {B::Jets, "Jets", &H::TechJetsX, I::Jets, P::Stepped, C::MaxLevelsTechJets, C::ScoreTechJets, &L::_GAMEDETX32,
     &L::_game_instructions162, S::OutOfCap},
    {B::Ships, "Ships", &H::TechShipsX, I::Ships, P::Stepped, C::MaxLevelsTechShips, C::ScoreTechShips, &L::_GAMEDETX36,
     &L::_game_instructions164, S::OutOfCap},
    {B::Submarines, "Submarines", &H::TechSubmarinesX, I::Submarines, P::Stepped, C::MaxLevelsTechSubmarines,
     C::ScoreTechSubmarines, &L::_GAMEDETX38, &L::_game_instructions589, S::OutOfCap},
    {B::AircraftCarriers, "AircraftCarriers", &H::TechAircraftCarriersX, I::AircraftCarriers, P::Stepped,
     C::MaxLevelsTechAircraftCarriers, C::ScoreTechAircraftCarriers, &L::_GAMEDETX582, &L::_GAMEDETX583, S::OutOfCap},
    {B::Espionage, "Spy", &H::TechEspionageX, I::Espionage, P::Stepped, C::MaxLevelsTechEspionage,
     C::ScoreTechEspionage, &L::_GAMEDETX44, &L::_game_instructions166, S::OutOfCap},
    {B::CounterEspionage, "AntiSpy", &H::TechCounterEspionageX, I::CounterEspionage, P::Stepped,
     C::MaxLevelsTechCounterEspionage, C::ScoreTechCounterEspionage, &L::_GAMEDETX46, &L::_game_instructions168,
     S::OutOfCap},
    {B::Ballistic, "Ballistic", &H::TechBallisticX, I::Ballistic, P::Flat, C::MaxLevelsTechBallisticMissiles,
     C::ScoreTechBallisticMissiles, &L::_ballistic, &L::_GAMEDETX41, S::OutOfCap},
    {B::AntiBallistic, "AntiBallistic", &H::TechAntiBallisticX, I::AntiBallistic, P::Flat,
     C::MaxLevelsTechAntiBallisticMissiles, C::ScoreTechAntiBallisticMissiles, &L::_antiballistic, &L::_GAMEDETX43,
     S::OutOfCap},
    {B::NuclearWarHead, "NuclearWarHead", &H::TechNuclearWarHeadX, I::NuclearWarHead, P::Flat, C::MaxLevelsAtom,
     C::ScoreAtom, &L::_GAMEDETX18, &L::_GAMEDETX19, S::OutOfCapCompletedAtCap},
    {B::BiologicalWarHead, "BiologicalWarHead", &H::TechBiologicalWarHeadX, I::BiologicalWarHead, P::Flat,
     C::MaxLevelsBiological, C::ScoreBiological, &L::_GAMEDETX20, &L::_GAMEDETX21, S::OutOfCapCompletedAtCap},
    {B::ChemicalWarHead, "ChemicalWarHead", &H::TechChemicalWarHeadX, I::ChemicalWarHead, P::Flat, C::MaxLevelsChemical,
     C::ScoreChemical, &L::_GAMEDETX22, &L::_GAMEDETX23, S::OutOfCapCompletedAtCap},
    {B::ArmyUpkeep, "ArmyUpkeep", &H::TechArmyUpkeepX, I::ArmyUpkeep, P::Stepped, C::MaxTechLevelArmyUpkeep,
     C::ScoreArmyUpkeep, &L::_GAMENEW6, &L::_GAMENEW7, S::OutOfCap},
    {B::InternationalRelations, "InternationalRelations", &H::TechInternationalRelationsX, I::InternationalRelations,
     P::Single, kInternationalRelationsHeld, C::ScoreInternationalRelations, &L::_GAMEDETX10, &L::_GAMEDETX11,
     S::Dashes},
    {B::Blackout, "Blackout", &H::TechBlackoutX, I::Blackout, P::Stock, kNoTechnologyCap, C::ScoreBlackOut,
     &L::_GAMEUPDATE1012, &L::_GAMEUPDATE1013, S::Dashes},
    {B::GasMasks, "GasMasks", &H::TechGasMasksX, I::GasMasks, P::Stock, kNoTechnologyCap, C::ScoreGasMasks,
     &L::_GAMEUPDATE1014, &L::_GAMEUPDATE1015, S::Dashes},
    {B::NuclearShelters, "NuclearShelters", &H::TechNuclearSheltersX, I::NuclearShelters, P::Stock, kNoTechnologyCap,
     C::ScoreNuclearShelter, &L::_GAMEUPDATE1019, &L::_GAMEUPDATE1020, S::Dashes},
    {B::UzbekGuards, "UzbekGuards", &H::TechUzbekGuardsX, I::UzbekGuards, P::Stock, kNoTechnologyCap,
     C::ScoreUzbekGuards, &L::_GAMEUPDATE1021, &L::_GAMEUPDATE1022, S::Dashes},
    {B::SafeBank, "SafeBank", &H::TechSafeBankX, I::SafeBank, P::Stock, kNoTechnologyCap, C::ScoreSafeBank,
     &L::_GAMEUPDATE1023, &L::_GAMEUPDATE1024, S::Dashes},
}};

// Row k - 1 must hold buy id k: technologyRow looks rows up by position.
constexpr bool inBuyIDOrder() {
    // The index counts from 0 and the buy ids from B::First, which is 1. So element 0 must hold
    // Education with id 1, and element 36 must hold SafeBank with id 37. Two swapped rows fail at
    // the first of the pair.
    for (std::size_t k = 0; k < kCatalogue.size(); ++k)
        if (kCatalogue[k].id != static_cast<int>(k) + B::First) return false;
    // Reached only when each position held its own id, which also rules out duplicates and gaps.
    return true;
}
// A new technology needs an id after the present last one, a Last that names it, and a row at the
// end of the table. If Last grows and the row is forgotten, the array still compiles with a
// zero-filled last element, whose id of 0 fails here. One row too many fails earlier, because the
// array has exactly B::Count elements.
static_assert(inBuyIDOrder());

}  // namespace

// The span only views the table and copies nothing. The table lives as long as the program, so a
// caller may keep the span or a pointer to a row without owning anything.
std::span<const TechnologyRow> technologyCatalogue() { return kCatalogue; }

// Gives a pointer so that an id without a row can be told apart from a real one. buyTechnology
// relies on this and refuses the purchase on null, so a caller with an id from outside needs no
// range check of its own, only a null check.
const TechnologyRow* technologyRow(int technologyBuyID) {
    // Must come before the index is worked out: id 0 would give -1, which turns into a huge
    // unsigned index.
    if (technologyBuyID < B::First || technologyBuyID > B::Last) return nullptr;
    // Buy id 4 gives index 3, the Robotics row. This holds only because inBuyIDOrder has tied
    // positions to ids.
    return &kCatalogue[static_cast<std::size_t>(technologyBuyID - B::First)];
}
