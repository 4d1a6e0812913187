#pragma once
// The tables a computer country's purchases look their draws up in: for each band of a draw
// from 1 to 1000, what it tries to buy first and what it falls back to; the level limits and
// stock minimums of each technology; and the most units of each weapon type bought at once.
#include <array>
#include <cstdint>

#include "rules/economy/weapons.h"
#include "state/codes/economy_news.h"
#include "state/codes/un_resolution.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace computer_purchases {

inline constexpr int kBandDrawMax = 1000;
// At peace a country buys weapons only when a draw from 1 to 100 is above this.
inline constexpr int kPeaceWeaponsDrawMax = 100;
inline constexpr int kPeaceNoWeaponsUpTo = 45;
// Below this defence budget no weapons are bought.
inline constexpr int kWeaponsBudgetMin = 51;
// Resolution type that closes the weapons market to its target.
inline constexpr int kArmsRestrictionResolution = ResolutionType::RestrictArms;
// A superpower relation at or above this can't be raised further.
inline constexpr int kTopSuperpowerRelation = 10;
// Turns of protection one purchase of a protection technology adds.
inline constexpr int kProtectionTurnsPerPurchase = 3;
inline constexpr std::int64_t kWelfareRebelsMin = 25'001;
// The sandbox setting that removes weapons of mass destruction.
inline constexpr int kNoWarheadsSetting = 2;

// --- budget technologies ----------------------------------------------------------------------
using ::BudgetTech;

enum class BudgetKind {
    Levelled,                // level <= limit, price = cost x level, level + 1
    Banks,                   // once: price = cost, level set to 1
    InternationalRelations,  // price = cost, raises a superpower relation
    Protection,              // price = cost, turns of protection + 3
};

struct BudgetTechRule {
    BudgetTech tech;
    BudgetKind kind;
    int Zimo_Handler::*level;  // null for International relations
    int Zimo_Handler::*cost;
    int limit;  // levelled kinds only
};

namespace detail {
using H = Zimo_Handler;
// Indexed by code; entry 0 is unused.
inline constexpr std::array<BudgetTechRule, 15> kBudgetTechRules{{
    {BudgetTech::Education, BudgetKind::Levelled, &H::TechEducationX, &H::TechEducationCost, 0},  // unused
    {BudgetTech::Education, BudgetKind::Levelled, &H::TechEducationX, &H::TechEducationCost, 998},
    {BudgetTech::Science, BudgetKind::Levelled, &H::TechScienceX, &H::TechScienceCost, 89},
    {BudgetTech::Industry, BudgetKind::Levelled, &H::TechIndustryX, &H::TechIndustryCost, 89},
    {BudgetTech::ArmyUpkeep, BudgetKind::Levelled, &H::TechArmyUpkeepX, &H::TechArmyUpkeepCost, 89},
    {BudgetTech::Welfare, BudgetKind::Levelled, &H::TechWelfareX, &H::TechWelfareCost, 998},
    {BudgetTech::Banks, BudgetKind::Banks, &H::TechBanksX, &H::TechBanksCost, 0},
    {BudgetTech::MilitaryIndustry, BudgetKind::Levelled, &H::TechMilitaryIndustryX, &H::TechMilitaryIndustryCost, 998},
    {BudgetTech::Agriculture, BudgetKind::Levelled, &H::TechAgricultureX, &H::TechAgricultureCost, 998},
    {BudgetTech::InternationalRelations, BudgetKind::InternationalRelations, nullptr,
     &H::TechInternationalRelationsCost, 0},
    {BudgetTech::Blackout, BudgetKind::Protection, &H::TechBlackoutX, &H::TechBlackoutCost, 0},
    {BudgetTech::GasMasks, BudgetKind::Protection, &H::TechGasMasksX, &H::TechGasMasksCost, 0},
    {BudgetTech::NuclearShelters, BudgetKind::Protection, &H::TechNuclearSheltersX, &H::TechNuclearSheltersCost, 0},
    {BudgetTech::UzbekGuards, BudgetKind::Protection, &H::TechUzbekGuardsX, &H::TechUzbekGuardsCost, 0},
    {BudgetTech::SafeBank, BudgetKind::Protection, &H::TechSafeBankX, &H::TechSafeBankCost, 0},
}};
}  // namespace detail

constexpr const BudgetTechRule& budgetRuleOf(BudgetTech tech) {
    return detail::kBudgetTechRules[static_cast<std::size_t>(tech)];
}

struct BudgetBand {
    int lastDraw;
    BudgetTech first;
    BudgetTech fallback;
};

inline constexpr std::array<BudgetBand, 16> kBudgetBands{{
    {100, BudgetTech::Education, BudgetTech::Education},
    {200, BudgetTech::Science, BudgetTech::Education},
    {300, BudgetTech::Industry, BudgetTech::MilitaryIndustry},
    {350, BudgetTech::ArmyUpkeep, BudgetTech::MilitaryIndustry},
    {400, BudgetTech::Welfare, BudgetTech::MilitaryIndustry},
    {500, BudgetTech::Banks, BudgetTech::InternationalRelations},
    {600, BudgetTech::MilitaryIndustry, BudgetTech::Blackout},
    {650, BudgetTech::Agriculture, BudgetTech::GasMasks},
    {700, BudgetTech::Blackout, BudgetTech::GasMasks},
    {720, BudgetTech::Blackout, BudgetTech::NuclearShelters},
    {790, BudgetTech::GasMasks, BudgetTech::NuclearShelters},
    {800, BudgetTech::NuclearShelters, BudgetTech::NuclearShelters},
    {860, BudgetTech::NuclearShelters, BudgetTech::UzbekGuards},
    {900, BudgetTech::UzbekGuards, BudgetTech::UzbekGuards},
    {930, BudgetTech::UzbekGuards, BudgetTech::SafeBank},
    {1000, BudgetTech::SafeBank, BudgetTech::SafeBank},
}};

// --- military technologies --------------------------------------------------------------------
using ::MilitaryTech;

enum class PriceRule {
    Levelled,         // tested at cost x level; a level below 1 is raised to 1 before pricing
    LevelledFromOne,  // as Levelled, but a level of 0 is tested at the cost alone
    Flat,             // price = cost
};

enum class ExtraTest {
    None,
    RoboticsReady,     // Robotics technology at 25 or more
    WarheadsAllowed,   // the sandbox has not removed weapons of mass destruction
    SeaInvasionReach,  // fails for a country with no sea that owns only itself
};

struct MilitaryTechRule {
    MilitaryTech tech;
    PriceRule rule;
    int Zimo_Handler::*level;
    int Zimo_Handler::*cost;
    int limit;
    int Zimo_Handler::*stock;  // null: no stock minimum
    int stockMin;
    ExtraTest extra;
    bool news;
};

inline constexpr int kRoboticsForRobots = 25;

struct MilitaryBand {
    int lastDraw;
    MilitaryTechRule rule;
};

namespace detail {
inline constexpr MilitaryTechRule levelled(MilitaryTech t, int H::*level, int H::*cost, int limit,
                                           int H::*stock = nullptr, int stockMin = 0,
                                           ExtraTest extra = ExtraTest::None) {
    return {t, PriceRule::Levelled, level, cost, limit, stock, stockMin, extra, false};
}
inline constexpr MilitaryTechRule flat(MilitaryTech t, int H::*level, int H::*cost, int limit,
                                       ExtraTest extra = ExtraTest::None) {
    return {t, PriceRule::Flat, level, cost, limit, nullptr, 0, extra, true};
}
inline constexpr MilitaryTechRule fromOne(MilitaryTech t, int H::*level, int H::*cost, int limit,
                                          ExtraTest extra = ExtraTest::None) {
    return {t, PriceRule::LevelledFromOne, level, cost, limit, nullptr, 0, extra, true};
}
using M = MilitaryTech;
}  // namespace detail

inline constexpr std::array<MilitaryBand, 23> kMilitaryBands{{
    {50, detail::levelled(detail::M::Troops, &detail::H::TechTroopsX, &detail::H::TechTroopsCost, 89)},
    {100, detail::levelled(detail::M::Tanks, &detail::H::TechTanksX, &detail::H::TechTanksCost, 89, &detail::H::TanksX,
                           3001)},
    {145, detail::levelled(detail::M::Artillery, &detail::H::TechArtilleryX, &detail::H::TechArtilleryCost, 89,
                           &detail::H::ArtilleryX, 2501)},
    {190, detail::levelled(detail::M::AntiAir, &detail::H::TechAntiAirX, &detail::H::TechAntiAirCost, 89,
                           &detail::H::AntiAirX, 1001)},
    {235,
     detail::levelled(detail::M::Jets, &detail::H::TechJetsX, &detail::H::TechJetsCost, 89, &detail::H::JetsX, 501)},
    {280, detail::levelled(detail::M::Helicopters, &detail::H::TechHelicoptersX, &detail::H::TechHelicoptersCost, 89,
                           &detail::H::HelicoptersX, 501)},
    {325, detail::levelled(detail::M::Ships, &detail::H::TechShipsX, &detail::H::TechShipsCost, 89, &detail::H::ShipsX,
                           101)},
    {370, detail::levelled(detail::M::Submarines, &detail::H::TechSubmarinesX, &detail::H::TechSubmarinesCost, 89,
                           &detail::H::SubmarinesX, 101)},
    {420, detail::flat(detail::M::BallisticMissiles, &detail::H::TechBallisticX, &detail::H::TechBallisticCost, 89)},
    {470, detail::flat(detail::M::AntiBallisticMissiles, &detail::H::TechAntiBallisticX,
                       &detail::H::TechAntiBallisticCost, 89)},
    {515, detail::levelled(detail::M::Espionage, &detail::H::TechEspionageX, &detail::H::TechEspionageCost, 89)},
    {550, detail::levelled(detail::M::CounterEspionage, &detail::H::TechCounterEspionageX,
                           &detail::H::TechCounterEspionageCost, 89)},
    {600, detail::flat(detail::M::NuclearWarHead, &detail::H::TechNuclearWarHeadX, &detail::H::TechNuclearWarHeadCost,
                       49, ExtraTest::WarheadsAllowed)},
    {630, detail::flat(detail::M::BiologicalWarHead, &detail::H::TechBiologicalWarHeadX,
                       &detail::H::TechBiologicalWarHeadCost, 34, ExtraTest::WarheadsAllowed)},
    {660, detail::flat(detail::M::ChemicalWarHead, &detail::H::TechChemicalWarHeadX,
                       &detail::H::TechChemicalWarHeadCost, 24, ExtraTest::WarheadsAllowed)},
    {720,
     detail::levelled(detail::M::APCs, &detail::H::TechAPCsX, &detail::H::TechAPCsCost, 89, &detail::H::APCsX, 2001)},
    {760, detail::levelled(detail::M::Robots, &detail::H::TechRobotsX, &detail::H::TechRobotsCost, 89,
                           &detail::H::RobotsX, 501, ExtraTest::RoboticsReady)},
    {800, detail::flat(detail::M::Robotics, &detail::H::TechRoboticsX, &detail::H::TechRoboticsCost, 24)},
    {845, detail::flat(detail::M::Space, &detail::H::TechSpaceX, &detail::H::TechSpaceCost, 14)},
    {870, detail::fromOne(detail::M::Energy, &detail::H::TechEnergyX, &detail::H::TechEnergyCost, 2)},
    {950, detail::fromOne(detail::M::SeaInvasionOption, &detail::H::TechSeaInvasionOptionX,
                          &detail::H::TechSeaInvasionOptionCost, 89, ExtraTest::SeaInvasionReach)},
    {975,
     detail::levelled(detail::M::UAVs, &detail::H::TechUAVsX, &detail::H::TechUAVsCost, 89, &detail::H::UAVsX, 101)},
    {1000, detail::levelled(detail::M::AircraftCarriers, &detail::H::TechAircraftCarriersX,
                            &detail::H::TechAircraftCarriersCost, 89)},
}};

// Tried in order when a band's test fails; the first whose test passes is the choice.
inline constexpr std::array<MilitaryTechRule, 9> kMilitaryFallbacks{{
    detail::levelled(detail::M::Troops, &detail::H::TechTroopsX, &detail::H::TechTroopsCost, 9),
    detail::levelled(detail::M::Tanks, &detail::H::TechTanksX, &detail::H::TechTanksCost, 9, &detail::H::TanksX, 3001),
    detail::levelled(detail::M::Artillery, &detail::H::TechArtilleryX, &detail::H::TechArtilleryCost, 9,
                     &detail::H::ArtilleryX, 2501),
    detail::levelled(detail::M::AntiAir, &detail::H::TechAntiAirX, &detail::H::TechAntiAirCost, 9, &detail::H::AntiAirX,
                     1001),
    detail::levelled(detail::M::Jets, &detail::H::TechJetsX, &detail::H::TechJetsCost, 9, &detail::H::JetsX, 501),
    detail::levelled(detail::M::Helicopters, &detail::H::TechHelicoptersX, &detail::H::TechHelicoptersCost, 9,
                     &detail::H::HelicoptersX, 501),
    detail::flat(detail::M::BallisticMissiles, &detail::H::TechBallisticX, &detail::H::TechBallisticCost, 89),
    detail::flat(detail::M::AntiBallisticMissiles, &detail::H::TechAntiBallisticX, &detail::H::TechAntiBallisticCost,
                 89),
    detail::levelled(detail::M::APCs, &detail::H::TechAPCsX, &detail::H::TechAPCsCost, 89, &detail::H::APCsX, 2001),
}};

// --- weapons ------------------------------------------------------------------------------------
struct WeaponBatch {
    int code;
    int Zimo_Handler::*units;
    int most;  // units bought at once
};

inline constexpr std::array<WeaponBatch, 11> kWeaponBatches{{
    {WeaponTypes::APCs, &detail::H::APCsX, Constants::MaxCanBuyAPCsArmy},
    {WeaponTypes::Tanks, &detail::H::TanksX, Constants::MaxCanBuyTanksArmy},
    {WeaponTypes::Robots, &detail::H::RobotsX, Constants::MaxCanBuyRobotsArmy},
    {WeaponTypes::Artillery, &detail::H::ArtilleryX, Constants::MaxCanBuyArtilleryArmy},
    {WeaponTypes::AntiAir, &detail::H::AntiAirX, Constants::MaxCanBuyAntiAirArmy},
    {WeaponTypes::Helicopters, &detail::H::HelicoptersX, Constants::MaxCanBuyHelicoptersArmy},
    {WeaponTypes::Jets, &detail::H::JetsX, Constants::MaxCanBuyJetsArmy},
    {WeaponTypes::Ships, &detail::H::ShipsX, Constants::MaxCanBuyShipsArmy},
    {WeaponTypes::Submarines, &detail::H::SubmarinesX, Constants::MaxCanBuySubmarinesArmy},
    {WeaponTypes::BallisticMissiles, &detail::H::BallisticMissilesX, Constants::MaxCanBuyBallisticArmy},
    {WeaponTypes::AntiBallisticMissiles, &detail::H::AntiBallisticMissilesX, Constants::MaxCanBuyAntiBallisticArmy},
}};

// An aircraft carrier is bought one at a time, at this price times the carrier technology level.
inline constexpr int kAircraftCarrierPricePerLevel = 3'500;

// The band a draw falls in; draws outside 1..1000 take the nearest end band.
template <typename Band, std::size_t N>
constexpr const Band& bandOf(const std::array<Band, N>& bands, int draw) {
    for (const Band& band : bands) {
        if (draw <= band.lastDraw) return band;
    }
    return bands.back();
}

}  // namespace computer_purchases
