// Technology costs by Science level, population, rebels, Welfare level and land.
#include "rules/economy/technology.h"

#include <algorithm>
#include <limits>

#include "state/arith.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace {

namespace C = Constants;
namespace T = TechnologyCostIndex;

// How a cost's base price is scaled before the Science reduction.
enum class Scale { Flat, Population, PopulationPlusOne, Welfare, ByLand, ByCivilians };

// A row of the price table. calcBase is a divisor for ByLand and ByCivilians, so rows with those
// scales must set it; the default 0 is only valid for the scales that never read it.
struct CostRule {
    std::size_t index;
    Scale scale;
    int basePrice;
    std::int64_t calcBase = 0;  // the size step of a protection (land or civilians per price unit)
};

// Each row names its own index, so the order of the rows is free, but each index must occur
// exactly once. A row missing from the list would be filled with zeros, and such a row writes a
// cost of 0 at index 0, which is Education.
const std::array<CostRule, T::Count> kCostRules{{
    {T::Education, Scale::Population, C::BasePriceEducation},
    {T::Science, Scale::Flat, C::BasePriceScience},
    {T::Industry, Scale::Population, C::BasePriceIndustry},
    {T::ArmyUpkeep, Scale::Flat, C::BasePriceArmyUpkeep},
    {T::Welfare, Scale::Welfare, C::BasePriceWelfare},
    {T::Banks, Scale::PopulationPlusOne, C::BasePriceBanks},
    {T::MilitaryIndustry, Scale::Flat, C::BasePriceMilitaryIndustry},
    {T::NuclearWarHead, Scale::Flat, C::BasePriceAtom},
    {T::BiologicalWarHead, Scale::Flat, C::BasePriceBiological},
    {T::ChemicalWarHead, Scale::Flat, C::BasePriceChemical},
    {T::Troops, Scale::Flat, C::BasePriceTechTroops},
    {T::Tanks, Scale::Flat, C::BasePriceTechTanks},
    {T::AntiAir, Scale::Flat, C::BasePriceTechAntiAir},
    {T::Artillery, Scale::Flat, C::BasePriceTechArtillery},
    {T::Jets, Scale::Flat, C::BasePriceTechJets},
    {T::Helicopters, Scale::Flat, C::BasePriceTechHelicopters},
    {T::Ships, Scale::Flat, C::BasePriceTechShips},
    {T::Submarines, Scale::Flat, C::BasePriceTechSubmarines},
    {T::Ballistic, Scale::Flat, C::BasePriceTechBallisticMissiles},
    {T::AntiBallistic, Scale::Flat, C::BasePriceTechAntiBallisticMissiles},
    {T::Espionage, Scale::Flat, C::BasePriceTechEspionage},
    {T::CounterEspionage, Scale::Flat, C::BasePriceTechCounterEspionage},
    {T::Agriculture, Scale::Population, C::BasePriceAgriculture},
    {T::Energy, Scale::Flat, C::BasePriceEnergy},
    {T::Robotics, Scale::Flat, C::BasePriceRobotics},
    {T::Space, Scale::Flat, C::BasePriceSpace},
    {T::SeaInvasionOption, Scale::Flat, C::BasePriceSeaInvasionOption},
    {T::APCs, Scale::Flat, C::BasePriceTechAPCs},
    {T::Robots, Scale::Flat, C::BasePriceTechRobots},
    {T::UAVs, Scale::Flat, C::BasePriceTechUAVs},
    {T::AircraftCarriers, Scale::Flat, C::BasePriceTechAircraftCarriers},
    {T::InternationalRelations, Scale::Flat, C::BasePriceInternationalRelations},
    {T::Blackout, Scale::ByLand, C::BasePriceTechBlackOut, C::TechBlackOutCalcBase},
    {T::GasMasks, Scale::ByCivilians, C::BasePriceTechGasMasks, C::TechGasMasksCalcBase},
    {T::NuclearShelters, Scale::ByCivilians, C::BasePriceTechNuclearShelter, C::TechNuclearShelterCalcBase},
    {T::UzbekGuards, Scale::ByCivilians, C::BasePriceTechUzbekGuards, C::TechUzbekGuardsCalcBase},
    {T::SafeBank, Scale::ByCivilians, C::BasePriceTechSafeBank, C::TechSafeBankCalcBase},
}};

// One population step per billion civilians.
constexpr std::int64_t kCiviliansPerPopulationStep = 1'000'000'000;
// Each Welfare level costs more for every ten thousand rebels.
constexpr std::int64_t kRebelsPerWelfareStep = 10'000;

// 64-bit arithmetic that stops at the ends of the range instead of overflowing.
std::int64_t saturate(bool overflowed, bool negative, std::int64_t value) {
    // After an overflow the computed value has wrapped and is of no use, so the sign passed by the
    // caller picks the end of the range.
    if (!overflowed) return value;
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
std::int64_t sub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // The builtin stores the wrapped difference in r and returns true on overflow. Taking away a
    // positive b can only pass the lower end and a negative b only the upper one, so the sign of b
    // is enough for saturate.
    const bool overflowed = __builtin_sub_overflow(a, b, &r);
    return saturate(overflowed, b > 0, r);
}

// Base price less Science times one percent of the base price; the price itself may be scaled.
std::int64_t reduced(std::int64_t price, int science, std::int64_t reductionBase) {
    // The percent is truncated before it is multiplied. A base of 250 at Science 10 loses 10 x 2 =
    // 20 and costs 230, not 225, and a base below 100 is not reduced at all. Multiplying first
    // would change the prices.
    return sub(price, saturatingMul64(science, reductionBase / 100));
}

// Everything is computed in saturating 64-bit steps, so huge populations or levels end at a limit
// instead of wrapping to a wrong sign. Narrowing to 32 bits is left to GetTechnologyCosts.
std::int64_t cost(const CostRule& rule, int science, std::int64_t civilians, std::int64_t rebels, int welfare,
                  int land) {
    // Up to 999,999,999 civilians the step is 1, and 1.4 billion give 2. It is never 0 for a
    // population of zero or more, so the scaled prices don't vanish for small countries.
    const std::int64_t step = 1 + civilians / kCiviliansPerPopulationStep;
    const std::int64_t base = rule.basePrice;
    switch (rule.scale) {
        case Scale::Flat: return reduced(base, science, base);
        // The reduction is taken from the unscaled base, so Science saves relatively less in a
        // large country. With a base of 1000, step 2 and Science 10 the cost is 2000 - 100 = 1900.
        case Scale::Population: return reduced(saturatingMul64(base, step), science, base);
        // The added one makes this at least twice the base, even in the smallest country.
        case Scale::PopulationPlusOne: return reduced(saturatingMul64(base, step + 1), science, base);
        case Scale::Welfare:
            // Science has no effect here. The rebel factor is at least 1 and stays 1 up to 19,999
            // rebels; 25,000 rebels double the cost. A level of 0 costs nothing.
            return saturatingMul64(saturatingMul64(base, welfare),
                                   std::max<std::int64_t>(1, rebels / kRebelsPerWelfareStep));
        case Scale::ByLand: {
            // Only whole size steps count: with a calcBase of 1000, land of 3500 is priced as 3
            // steps, and land below one step gives a price of 0.
            const std::int64_t price = saturatingMul64(base, land / rule.calcBase);
            // The scaled price is passed as the reduction base too, so Science takes the same
            // share whatever the country's size, unlike the population scales above.
            return reduced(price, science, price);
        }
        case Scale::ByCivilians: {
            // Priced like ByLand, with civilians in place of land; the 64-bit division comes
            // before the multiplication, so the product stays as small as possible.
            const std::int64_t price = saturatingMul64(base, civilians / rule.calcBase);
            return reduced(price, science, price);
        }
    }
    // Reached only if scale holds a value outside the enumeration.
    return 0;
}

using CostField = int Zimo_Handler::*;
using H = Zimo_Handler;

// The handler's cost fields in TechnologyCosts order.
constexpr std::array<CostField, T::Count> kHandlerCostFields{&H::TechEducationCost,
                                                             &H::TechScienceCost,
                                                             &H::TechIndustryCost,
                                                             &H::TechArmyUpkeepCost,
                                                             &H::TechWelfareCost,
                                                             &H::TechBanksCost,
                                                             &H::TechMilitaryIndustryCost,
                                                             &H::TechNuclearWarHeadCost,
                                                             &H::TechBiologicalWarHeadCost,
                                                             &H::TechChemicalWarHeadCost,
                                                             &H::TechTroopsCost,
                                                             &H::TechTanksCost,
                                                             &H::TechAntiAirCost,
                                                             &H::TechArtilleryCost,
                                                             &H::TechJetsCost,
                                                             &H::TechHelicoptersCost,
                                                             &H::TechShipsCost,
                                                             &H::TechSubmarinesCost,
                                                             &H::TechBallisticCost,
                                                             &H::TechAntiBallisticCost,
                                                             &H::TechEspionageCost,
                                                             &H::TechCounterEspionageCost,
                                                             &H::TechAgricultureCost,
                                                             &H::TechEnergyCost,
                                                             &H::TechRoboticsCost,
                                                             &H::TechSpaceCost,
                                                             &H::TechSeaInvasionOptionCost,
                                                             &H::TechAPCsCost,
                                                             &H::TechRobotsCost,
                                                             &H::TechUAVsCost,
                                                             &H::TechAircraftCarriersCost,
                                                             &H::TechInternationalRelationsCost,
                                                             &H::TechBlackoutCost,
                                                             &H::TechGasMasksCost,
                                                             &H::TechNuclearSheltersCost,
                                                             &H::TechUzbekGuardsCost,
                                                             &H::TechSafeBankCost};

}  // namespace

// Land and rebels matter to a few rows only, but all inputs are handed to each rule, so a rule's
// scale can be changed in the table alone.
TechnologyCosts Technology::GetTechnologyCosts(int TechScienceX, std::int64_t CiviliansX, std::int64_t RebelsX,
                                               int TechWelfareX, int LandX) {
    TechnologyCosts costs{};
    for (const CostRule& rule : kCostRules) {
        // The result is stored by the rule's index, not by its row number, and clamped once at the
        // end, so the steps in between keep their 64-bit range.
        costs[rule.index] = clampToInt32(cost(rule, TechScienceX, CiviliansX, RebelsX, TechWelfareX, LandX));
    }
    return costs;
}

void Technology::copyToHandlerCosts(const TechnologyCosts& costs, Zimo_Handler& handler) {
    // The costs and the member pointers are paired by position alone. All the fields are int, so
    // two pointers in the wrong order would still compile and swap two prices; a new index needs
    // its pointer at the same position.
    for (std::size_t k = 0; k < T::Count; ++k) handler.*kHandlerCostFields[k] = costs[k];
}
