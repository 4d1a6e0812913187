#pragma once
// The cost of one level of each of the 37 technologies for a country, from its Science level,
// civilians, rebels, Welfare level and land. No state; nothing is changed.
#include <array>
#include <cstddef>
#include <cstdint>

class Zimo_Handler;

// Positions in TechnologyCosts, in the order the technology screen, the handler's cost fields and
// the economy news share.
namespace TechnologyCostIndex {
inline constexpr std::size_t Education = 0;
inline constexpr std::size_t Science = 1;
inline constexpr std::size_t Industry = 2;
inline constexpr std::size_t ArmyUpkeep = 3;
inline constexpr std::size_t Welfare = 4;
inline constexpr std::size_t Banks = 5;
inline constexpr std::size_t MilitaryIndustry = 6;
inline constexpr std::size_t NuclearWarHead = 7;
inline constexpr std::size_t BiologicalWarHead = 8;
inline constexpr std::size_t ChemicalWarHead = 9;
inline constexpr std::size_t Troops = 10;
inline constexpr std::size_t Tanks = 11;
inline constexpr std::size_t AntiAir = 12;
inline constexpr std::size_t Artillery = 13;
inline constexpr std::size_t Jets = 14;
inline constexpr std::size_t Helicopters = 15;
inline constexpr std::size_t Ships = 16;
inline constexpr std::size_t Submarines = 17;
inline constexpr std::size_t Ballistic = 18;
inline constexpr std::size_t AntiBallistic = 19;
inline constexpr std::size_t Espionage = 20;
inline constexpr std::size_t CounterEspionage = 21;
inline constexpr std::size_t Agriculture = 22;
inline constexpr std::size_t Energy = 23;
inline constexpr std::size_t Robotics = 24;
inline constexpr std::size_t Space = 25;
inline constexpr std::size_t SeaInvasionOption = 26;
inline constexpr std::size_t APCs = 27;
inline constexpr std::size_t Robots = 28;
inline constexpr std::size_t UAVs = 29;
inline constexpr std::size_t AircraftCarriers = 30;
inline constexpr std::size_t InternationalRelations = 31;
inline constexpr std::size_t Blackout = 32;
inline constexpr std::size_t GasMasks = 33;
inline constexpr std::size_t NuclearShelters = 34;
inline constexpr std::size_t UzbekGuards = 35;
inline constexpr std::size_t SafeBank = 36;
inline constexpr std::size_t Count = 37;
}  // namespace TechnologyCostIndex

using TechnologyCosts = std::array<std::int32_t, TechnologyCostIndex::Count>;

class Technology {
public:
    // Every cost but Welfare's is its base price (Education, Industry and Agriculture times the
    // population step 1 + civilians / 1e9, Banks times one more) less Science times one percent
    // of the base price. Welfare is 75 x Welfare level x max(1, rebels / 10000). The five
    // protections are priced from land or civilians, their reduction taken from that price.
    // Costs beyond the 32-bit range saturate at its ends.
    static TechnologyCosts GetTechnologyCosts(int TechScienceX, std::int64_t CiviliansX, std::int64_t RebelsX,
                                              int TechWelfareX, int LandX);

    // Copies the costs into the handler's cost fields of the same names (TechEducationCost ...).
    static void copyToHandlerCosts(const TechnologyCosts& costs, Zimo_Handler& handler);
};
