#pragma once
// The 37 technologies a country can research, as one table that the technology screen's rows,
// its Buy buttons and the purchase all read: where each level sits in slot X, which price of
// Technology::GetTechnologyCosts is its own, how a purchase prices and raises it, its cap, its
// score and its texts.
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "text/language_data.h"

class Zimo_Handler;

// The buy id of each technology: the argument of its row's Buy button.
namespace TechnologyBuyID {
inline constexpr int Education = 1;
inline constexpr int Agriculture = 2;
inline constexpr int Energy = 3;
inline constexpr int Robotics = 4;
inline constexpr int Space = 5;
inline constexpr int Science = 6;
inline constexpr int Industry = 7;
inline constexpr int Welfare = 8;
inline constexpr int Banks = 9;
inline constexpr int MilitaryIndustry = 10;
inline constexpr int SeaInvasion = 11;
inline constexpr int Troops = 12;
inline constexpr int APCs = 13;
inline constexpr int Tanks = 14;
inline constexpr int Robots = 15;
inline constexpr int Artillery = 16;
inline constexpr int AntiAir = 17;
inline constexpr int Helicopters = 18;
inline constexpr int UAVs = 19;
inline constexpr int Jets = 20;
inline constexpr int Ships = 21;
inline constexpr int Submarines = 22;
inline constexpr int AircraftCarriers = 23;
inline constexpr int Espionage = 24;
inline constexpr int CounterEspionage = 25;
inline constexpr int Ballistic = 26;
inline constexpr int AntiBallistic = 27;
inline constexpr int NuclearWarHead = 28;
inline constexpr int BiologicalWarHead = 29;
inline constexpr int ChemicalWarHead = 30;
inline constexpr int ArmyUpkeep = 31;
inline constexpr int InternationalRelations = 32;
inline constexpr int Blackout = 33;
inline constexpr int GasMasks = 34;
inline constexpr int NuclearShelters = 35;
inline constexpr int UzbekGuards = 36;
inline constexpr int SafeBank = 37;
inline constexpr int First = Education;
inline constexpr int Last = SafeBank;
inline constexpr int Count = Last - First + 1;
}  // namespace TechnologyBuyID

// How a purchase is priced and how many levels it adds.
enum class TechnologyPricing {
    Stepped,  // one level costs the price at level 0, level x price after; the quantity asked, cut at the cap
    Flat,     // one level always costs the price; the quantity asked, cut at the cap
    Energy,   // priced as stepped, but one level per purchase
    Single,   // one step per purchase at the price: Welfare, Banks, International relations
    Stock,    // three more turns of protection per purchase at the price, no cap
};

// How a row shows its level.
enum class TechnologyLevelShown {
    OutOfCap,             // "12/(90)"
    OutOfCapDashesAtCap,  // "---" once the cap is reached
    OutOfCapCompletedAtCap,
    BirthRate,   // the country's birth rate instead of the level
    EnergyStep,  // "L1", "L2", "L3"
    Dashes,      // "---" always
};

struct TechnologyRow {
    int id;                    // TechnologyBuyID
    std::string_view rowName;  // the row's objects are named t<rowName>Type, t<rowName>Buy ...
    int Zimo_Handler::*level;  // in slot X
    std::size_t costIndex;     // TechnologyCostIndex: the row's price in Technology::GetTechnologyCosts
    TechnologyPricing pricing;
    int cap;    // the highest level; kNoTechnologyCap for the stock rows
    int score;  // per level for stepped and flat rows, per purchase for the others
    LanguageData::Place nameKey;
    LanguageData::Place informationKey;
    TechnologyLevelShown levelShown;
};

// The stock rows count turns of protection and have no highest level.
inline constexpr int kNoTechnologyCap = std::numeric_limits<int>::max();

// The rows in buy-id order: row k - 1 is the technology of buy id k.
std::span<const TechnologyRow> technologyCatalogue();
// The row of a buy id; null outside 1 to 37.
const TechnologyRow* technologyRow(int technologyBuyID);
