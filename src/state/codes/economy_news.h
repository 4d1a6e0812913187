#pragma once
// The economy news codes: the kind of a row (EconomyType) and, for the technology kinds, the
// technology bought (EconomyUnitType); the computer purchases store them, the economy news tells
// them and the economy page pictures them. Per technology code, one row with what those places
// look up. Names are plain strings here because their lookups live in higher layers; a test
// checks that each one exists.
#include <array>
#include <string_view>

namespace EconomyNewsKind {
inline constexpr int BudgetTechnology = 1;
inline constexpr int Weapons = 2;  // the unit type is a weapon type
inline constexpr int MilitaryTechnology = 3;
}  // namespace EconomyNewsKind

enum class BudgetTech : int {
    Education = 1,
    Science = 2,
    Industry = 3,
    ArmyUpkeep = 4,
    Welfare = 5,
    Banks = 6,
    MilitaryIndustry = 7,
    Agriculture = 8,
    InternationalRelations = 9,
    Blackout = 10,
    GasMasks = 11,
    NuclearShelters = 12,
    UzbekGuards = 13,
    SafeBank = 14,
};

enum class MilitaryTech : int {
    Troops = 1,
    Tanks = 2,
    Artillery = 3,
    AntiAir = 4,
    Jets = 5,
    Helicopters = 6,
    Ships = 7,
    Submarines = 8,
    BallisticMissiles = 9,
    AntiBallisticMissiles = 10,
    Espionage = 11,
    CounterEspionage = 12,
    NuclearWarHead = 13,
    BiologicalWarHead = 14,
    ChemicalWarHead = 15,
    APCs = 16,
    Robots = 17,
    Robotics = 18,
    Space = 19,
    Energy = 20,
    SeaInvasionOption = 21,
    UAVs = 22,
    AircraftCarriers = 23,
};

// How the news tells a bought technology.
enum class TechnologyNews {
    Untold,      // the row shows only its picture
    Named,       // the technology's text
    Protection,  // "bought", the technology's name, "technology"
};

template <typename Code>
struct TechnologyNewsRow {
    Code code;
    std::string_view picture;  // the economy page's sprite
    TechnologyNews news;
    std::string_view key;  // empty when untold
};

inline constexpr std::array<TechnologyNewsRow<BudgetTech>, 14> kBudgetTechRows{{
    {BudgetTech::Education, "t_education", TechnologyNews::Named, "GAMEDETX353"},
    {BudgetTech::Science, "t_science", TechnologyNews::Named, "GAMEDETX354"},
    {BudgetTech::Industry, "t_industry", TechnologyNews::Named, "GAMEDETX355"},
    {BudgetTech::ArmyUpkeep, "t_army_upkeep", TechnologyNews::Named, "GAMEDETX356"},
    {BudgetTech::Welfare, "t_welfare", TechnologyNews::Named, "GAMEDETX357"},
    {BudgetTech::Banks, "t_banks", TechnologyNews::Untold, ""},
    {BudgetTech::MilitaryIndustry, "t_militaryindustry", TechnologyNews::Named, "GAMEDETX358"},
    {BudgetTech::Agriculture, "t_agriculture", TechnologyNews::Named, "GAMEDETX688"},
    // Told with the army upkeep's text.
    {BudgetTech::InternationalRelations, "t_international", TechnologyNews::Named, "GAMEDETX356"},
    {BudgetTech::Blackout, "t_blackout", TechnologyNews::Protection, "GAMEUPDATE1012"},
    {BudgetTech::GasMasks, "t_gasmasks", TechnologyNews::Protection, "GAMEUPDATE1014"},
    {BudgetTech::NuclearShelters, "t_nuclearshelter", TechnologyNews::Protection, "GAMEUPDATE1019"},
    {BudgetTech::UzbekGuards, "t_uzbekguards", TechnologyNews::Protection, "GAMEUPDATE1021"},
    {BudgetTech::SafeBank, "t_safebank", TechnologyNews::Protection, "GAMEUPDATE1023"},
}};

inline constexpr std::array<TechnologyNewsRow<MilitaryTech>, 23> kMilitaryTechRows{{
    {MilitaryTech::Troops, "t_troops", TechnologyNews::Untold, ""},
    {MilitaryTech::Tanks, "t_tanks", TechnologyNews::Untold, ""},
    {MilitaryTech::Artillery, "t_artillery", TechnologyNews::Untold, ""},
    {MilitaryTech::AntiAir, "t_antiair", TechnologyNews::Untold, ""},
    {MilitaryTech::Jets, "t_jets", TechnologyNews::Untold, ""},
    {MilitaryTech::Helicopters, "t_helicopters", TechnologyNews::Untold, ""},
    {MilitaryTech::Ships, "t_ships", TechnologyNews::Untold, ""},
    {MilitaryTech::Submarines, "t_submarines", TechnologyNews::Untold, ""},
    {MilitaryTech::BallisticMissiles, "t_ballistic", TechnologyNews::Named, "GAMEDETX367"},
    {MilitaryTech::AntiBallisticMissiles, "t_antiballistic", TechnologyNews::Named, "GAMEDETX368"},
    {MilitaryTech::Espionage, "t_spy", TechnologyNews::Untold, ""},
    {MilitaryTech::CounterEspionage, "t_antispy", TechnologyNews::Untold, ""},
    {MilitaryTech::NuclearWarHead, "t_atom", TechnologyNews::Named, "GAMEDETX361"},
    {MilitaryTech::BiologicalWarHead, "t_biological", TechnologyNews::Named, "GAMEDETX362"},
    {MilitaryTech::ChemicalWarHead, "t_chemical", TechnologyNews::Named, "GAMEDETX363"},
    {MilitaryTech::APCs, "t_apcs", TechnologyNews::Untold, ""},
    {MilitaryTech::Robots, "t_robots", TechnologyNews::Untold, ""},
    {MilitaryTech::Robotics, "t__robotics", TechnologyNews::Named, "GAMEDETX689"},
    {MilitaryTech::Space, "t__space", TechnologyNews::Named, "GAMDEETX690"},
    {MilitaryTech::Energy, "t_energy", TechnologyNews::Named, "GAMDEETX691"},
    {MilitaryTech::SeaInvasionOption, "t__sea_invasion", TechnologyNews::Named, "GAMDEETX692"},
    {MilitaryTech::UAVs, "t_uavs", TechnologyNews::Untold, ""},
    {MilitaryTech::AircraftCarriers, "t_aircraftcarriers", TechnologyNews::Untold, ""},
}};

// The row of a stored technology code; null for any other value.
template <typename Code, std::size_t N>
constexpr const TechnologyNewsRow<Code>* technologyNewsRow(const std::array<TechnologyNewsRow<Code>, N>& rows,
                                                           int code) {
    for (const TechnologyNewsRow<Code>& row : rows)
        if (static_cast<int>(row.code) == code) return &row;
    return nullptr;
}
