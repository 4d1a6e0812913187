/*
 * Supplies the fixed figures for a country regaining independence: two lists of member pointers
 * into slot Y and a rule for how many people go with it. The lists share no field, so a caller can
 * apply them in either order once slot Y holds the freed country. Nothing here changes a handler.
 */
#include "turn/freed_country.h"

#include "state/arith.h"
#include "world/map.h"

namespace {

using H = Zimo_Handler;

// The share of its start population a freed country takes along, in whole hundreds.
constexpr std::int32_t kPeopleLeavingPerHundred = 70;

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The array length is part of the type and has to change here and in the header together.
const std::array<int H::*, 18>& freed_country::techAtLevelOne() {
    static const std::array<int H::*, 18> fields{&H::TechEducationY,   &H::TechAgricultureY, &H::TechScienceY,
                                                 &H::TechIndustryY,    &H::TechWelfareY,     &H::TechMilitaryIndustryY,
                                                 &H::TechTroopsY,      &H::TechAPCsY,        &H::TechTanksY,
                                                 &H::TechAntiAirY,     &H::TechArtilleryY,   &H::TechJetsY,
                                                 &H::TechHelicoptersY, &H::TechUAVsY,        &H::TechShipsY,
                                                 &H::TechSubmarinesY,  &H::TechEspionageY,   &H::TechCounterEspionageY};
    return fields;
}

const std::array<int H::*, 13>& freed_country::techAtLevelZero() {
    static const std::array<int H::*, 13> fields{&H::TechEnergyY,
                                                 &H::TechRoboticsY,
                                                 &H::TechSpaceY,
                                                 &H::TechArmyUpkeepY,
                                                 &H::TechBanksY,
                                                 &H::TechSeaInvasionOptionY,
                                                 &H::TechNuclearWarHeadY,
                                                 &H::TechBiologicalWarHeadY,
                                                 &H::TechChemicalWarHeadY,
                                                 &H::TechRobotsY,
                                                 &H::TechAircraftCarriersY,
                                                 &H::TechBallisticY,
                                                 &H::TechAntiBallisticY};
    return fields;
}

// Base 5,000,050 under a larger liberator gives 50,000 whole hundreds times 70, so 3,500,000
// leave. A liberator of 6,000,000 facing a base of 8,000,000 falls through to the steps and loses
// 500,000. Equal populations use the steps too, and a liberator below 1,000,000 loses nobody.
std::int64_t freed_country::peopleLeaving(std::int64_t liberatorCivilians, int freed) {
    const std::int64_t base = Map::CountryBaseCivilians(freed);
    if (liberatorCivilians > base) return wrappingMul32(low32(base / 100), kPeopleLeavingPerHundred);
    if (liberatorCivilians > 9'999'999) return 1'000'000;
    if (liberatorCivilians > 4'999'999) return 500'000;
    if (liberatorCivilians >= 1'000'000) return 100'000;
    return 0;
}
