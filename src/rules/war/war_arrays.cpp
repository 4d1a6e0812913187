// Packing of the war arrays from the handler's working slots, and the copy of a result back.
#include "rules/war/war_arrays.h"

#include "state/arith.h"
#include "state/zimo_handler.h"

namespace {

// A result value into a handler field: 64-bit fields take it whole, 32-bit fields the low 32 bits.
void take(std::int64_t& field, std::int64_t value) { field = value; }
// Overload resolution picks between the two by the type of the field, so the copy list in
// applyWarResult needs no casts. Because the parameter is a non-const reference, a field of some
// other type, such as a short or a bool, does not compile instead of being converted quietly.
// Cutting to the low 32 bits means a result of 4294967301 (2^32 + 5) lands in an int field as 5,
// with no clamping to the int maximum.
void take(int& field, std::int64_t value) { field = low32(value); }

}  // namespace

// Builds the first input of War::WarOP as a snapshot: h is only read, and later changes to it do
// not reach the array. The two land masses and the missile count come from the caller as
// arguments, the rest from the handler. Each value is placed by its WarOpX name, so the order of
// the assignments is free, but a new WarOpX entry also needs its own line here.
std::vector<std::int64_t> packAttackerArray(const Zimo_Handler& h, std::int32_t landMassX, std::int32_t landMassY,
                                            std::int64_t missilesToLaunch) {
    // Filling with zeros first means an entry without an assignment below reads as 0 and not as
    // garbage.
    std::vector<std::int64_t> a(WarOpX::Count, 0);
    a[WarOpX::PlayerIDX] = h.PlayerIDX;
    a[WarOpX::targetCountry] = h.targetCountry;
    // This code decides which resolution rule WarOP applies, so it has to be set in the handler
    // before packing.
    a[WarOpX::selectedMission] = h.selectedMission;
    a[WarOpX::LandMassX] = landMassX;
    a[WarOpX::LandMassY] = landMassY;
    a[WarOpX::TechEnergyX] = h.TechEnergyX;
    // The target's energy technology travels in the attacker's array, as do the target's number
    // and land mass; packTargetArray does not carry them.
    a[WarOpX::TechEnergyY] = h.TechEnergyY;
    // Holds one of the BorderRoute codes, for example 1 for an attack over land or 3 for an air
    // attack from carriers.
    a[WarOpX::borderAction] = h.borderAction;
    a[WarOpX::MissilesToLaunch] = missilesToLaunch;
    // From here to ScoreX the entries are current holdings. applyWarResult writes the new figures
    // into these same handler fields, so packing again after applying a result starts from the
    // state that operation left behind.
    a[WarOpX::MoneyX] = h.MoneyX;
    a[WarOpX::CiviliansX] = h.CiviliansX;
    a[WarOpX::RebelsX] = h.RebelsX;
    a[WarOpX::ReservesX] = h.ReservesX;
    a[WarOpX::TroopsX] = h.TroopsX;
    a[WarOpX::APCsX] = h.APCsX;
    a[WarOpX::TanksX] = h.TanksX;
    a[WarOpX::RobotsX] = h.RobotsX;
    a[WarOpX::ArtilleryX] = h.ArtilleryX;
    a[WarOpX::AntiAirX] = h.AntiAirX;
    a[WarOpX::HelicoptersX] = h.HelicoptersX;
    a[WarOpX::UAVsX] = h.UAVsX;
    a[WarOpX::JetsX] = h.JetsX;
    a[WarOpX::ShipsX] = h.ShipsX;
    a[WarOpX::SubmarinesX] = h.SubmarinesX;
    a[WarOpX::AircraftCarriersX] = h.AircraftCarriersX;
    a[WarOpX::BallisticMissilesX] = h.BallisticMissilesX;
    a[WarOpX::AntiBallisticMissilesX] = h.AntiBallisticMissilesX;
    a[WarOpX::ScoreX] = h.ScoreX;
    a[WarOpX::TechTroopsX] = h.TechTroopsX;
    a[WarOpX::TechAPCsX] = h.TechAPCsX;
    a[WarOpX::TechTanksX] = h.TechTanksX;
    a[WarOpX::TechRobotsX] = h.TechRobotsX;
    a[WarOpX::TechAntiAirX] = h.TechAntiAirX;
    a[WarOpX::TechArtilleryX] = h.TechArtilleryX;
    a[WarOpX::TechJetsX] = h.TechJetsX;
    a[WarOpX::TechHelicoptersX] = h.TechHelicoptersX;
    // Input only: applyWarResult does not copy this level back, so an applied result leaves the
    // handler's value as it was. The same holds for TechEducationX and GeneralsX below.
    a[WarOpX::TechUAVsX] = h.TechUAVsX;
    a[WarOpX::TechShipsX] = h.TechShipsX;
    a[WarOpX::TechSubmarinesX] = h.TechSubmarinesX;
    a[WarOpX::TechAircraftCarriersX] = h.TechAircraftCarriersX;
    a[WarOpX::TechEducationX] = h.TechEducationX;
    // These four are separate from the rows of slotRelationRows: they travel by value in the
    // arrays and come back through applyWarResult.
    a[WarOpX::RelationsWithUSAX] = h.RelationsWithUSAX;
    a[WarOpX::RelationsWithRussiaX] = h.RelationsWithRussiaX;
    a[WarOpX::RelationsWithEuropeX] = h.RelationsWithEuropeX;
    a[WarOpX::RelationsWithChinaX] = h.RelationsWithChinaX;
    a[WarOpX::GeneralsX] = h.GeneralsX;
    return a;
}

// Builds the second input of War::WarOP, again as a copy placed by name. It takes no extra
// arguments, because the facts about the operation itself, such as the mission, the route and who
// attacks whom, sit in the attacker's array. The two layouts differ, so a WarOpX index must not be
// used on this array.
std::vector<std::int64_t> packTargetArray(const Zimo_Handler& h) {
    std::vector<std::int64_t> t(WarOpY::Count, 0);
    t[WarOpY::MoneyY] = h.MoneyY;
    t[WarOpY::CiviliansY] = h.CiviliansY;
    t[WarOpY::RebelsY] = h.RebelsY;
    t[WarOpY::ReservesY] = h.ReservesY;
    t[WarOpY::TroopsY] = h.TroopsY;
    t[WarOpY::APCsY] = h.APCsY;
    t[WarOpY::TanksY] = h.TanksY;
    t[WarOpY::RobotsY] = h.RobotsY;
    t[WarOpY::ArtilleryY] = h.ArtilleryY;
    t[WarOpY::AntiAirY] = h.AntiAirY;
    t[WarOpY::HelicoptersY] = h.HelicoptersY;
    t[WarOpY::UAVsY] = h.UAVsY;
    t[WarOpY::JetsY] = h.JetsY;
    t[WarOpY::ShipsY] = h.ShipsY;
    t[WarOpY::SubmarinesY] = h.SubmarinesY;
    t[WarOpY::AircraftCarriersY] = h.AircraftCarriersY;
    t[WarOpY::BallisticMissilesY] = h.BallisticMissilesY;
    t[WarOpY::AntiBallisticMissilesY] = h.AntiBallisticMissilesY;
    t[WarOpY::ScoreY] = h.ScoreY;
    // These six levels are packed for the target only. The result returns them along with matching
    // loss figures such as IndustryLostY and NuclearLostY.
    t[WarOpY::TechIndustryY] = h.TechIndustryY;
    t[WarOpY::TechBanksY] = h.TechBanksY;
    t[WarOpY::TechMilitaryIndustryY] = h.TechMilitaryIndustryY;
    t[WarOpY::TechNuclearWarHeadY] = h.TechNuclearWarHeadY;
    t[WarOpY::TechBiologicalWarHeadY] = h.TechBiologicalWarHeadY;
    t[WarOpY::TechChemicalWarHeadY] = h.TechChemicalWarHeadY;
    t[WarOpY::TechTroopsY] = h.TechTroopsY;
    t[WarOpY::TechAPCsY] = h.TechAPCsY;
    t[WarOpY::TechTanksY] = h.TechTanksY;
    t[WarOpY::TechRobotsY] = h.TechRobotsY;
    t[WarOpY::TechAntiAirY] = h.TechAntiAirY;
    t[WarOpY::TechArtilleryY] = h.TechArtilleryY;
    t[WarOpY::TechJetsY] = h.TechJetsY;
    t[WarOpY::TechHelicoptersY] = h.TechHelicoptersY;
    // As on the attacker's side, the UAV level, the education level and the generals go in but are
    // not copied back by applyWarResult.
    t[WarOpY::TechUAVsY] = h.TechUAVsY;
    t[WarOpY::TechShipsY] = h.TechShipsY;
    t[WarOpY::TechSubmarinesY] = h.TechSubmarinesY;
    t[WarOpY::TechAircraftCarriersY] = h.TechAircraftCarriersY;
    t[WarOpY::TechEducationY] = h.TechEducationY;
    t[WarOpY::TechBallisticY] = h.TechBallisticY;
    t[WarOpY::TechAntiBallisticY] = h.TechAntiBallisticY;
    t[WarOpY::RelationsWithUSAY] = h.RelationsWithUSAY;
    t[WarOpY::RelationsWithRussiaY] = h.RelationsWithRussiaY;
    t[WarOpY::RelationsWithEuropeY] = h.RelationsWithEuropeY;
    t[WarOpY::RelationsWithChinaY] = h.RelationsWithChinaY;
    t[WarOpY::GeneralsY] = h.GeneralsY;
    return t;
}

// Gives WarOP the handler's own relation rows to work on, which is why h is not const here while
// the pack functions take it as const. Changes to the relations travel by this route alone;
// applyWarResult has no entry for them.
WarRelationRows slotRelationRows(Zimo_Handler& h) {
    // The braces fill WarRelationRows by position, so this order must follow its members. Swapping
    // X and Y would put the war marks on the wrong side.
    return {h.relationsIDX, h.relationsIDY, h.relationsDataX, h.relationsDataY};
}

// Copies a WarOP result into the working slots and answers whether it did. It is all or nothing: a
// result that is too short, an empty one included, gives false with the handler untouched. It only
// assigns and never adds, so applying the same result twice leaves the same state as applying it
// once. Saving the slots remains the caller's job.
bool applyWarResult(Zimo_Handler& h, const std::vector<std::int64_t>& r) {
    // Indexing a vector with [] is unchecked, so this one test covers every read below. A longer
    // result passes and its extra elements are ignored.
    if (r.size() < WarOpResult::Count) return false;
    take(h.attackerID, r[WarOpResult::attackerID]);
    take(h.defenderID, r[WarOpResult::defenderID]);
    take(h.ChanceForWar, r[WarOpResult::ChanceForWar]);
    take(h.BallisticWarHead, r[WarOpResult::BallisticWarHead]);
    take(h.HowManyBallisticMissilesHit, r[WarOpResult::HowManyBallisticMissilesHit]);
    take(h.HowManyAntiBallisticMissilesUsed, r[WarOpResult::HowManyAntiBallisticMissilesUsed]);
    take(h.AntiAirRange, r[WarOpResult::AntiAirRange]);
    take(h.RandomWin, r[WarOpResult::RandomWin]);
    take(h.WarWin, r[WarOpResult::WarWin]);
    // The holdings are new totals, not differences. If 1000 troops lose 200, TroopsX arrives as
    // 800 and replaces the 1000.
    take(h.MoneyX, r[WarOpResult::MoneyX]);
    take(h.CiviliansX, r[WarOpResult::CiviliansX]);
    take(h.RebelsX, r[WarOpResult::RebelsX]);
    take(h.ReservesX, r[WarOpResult::ReservesX]);
    take(h.TroopsX, r[WarOpResult::TroopsX]);
    take(h.APCsX, r[WarOpResult::APCsX]);
    take(h.TanksX, r[WarOpResult::TanksX]);
    take(h.RobotsX, r[WarOpResult::RobotsX]);
    take(h.ArtilleryX, r[WarOpResult::ArtilleryX]);
    take(h.AntiAirX, r[WarOpResult::AntiAirX]);
    take(h.HelicoptersX, r[WarOpResult::HelicoptersX]);
    take(h.JetsX, r[WarOpResult::JetsX]);
    take(h.ShipsX, r[WarOpResult::ShipsX]);
    take(h.SubmarinesX, r[WarOpResult::SubmarinesX]);
    take(h.AircraftCarriersX, r[WarOpResult::AircraftCarriersX]);
    take(h.BallisticMissilesX, r[WarOpResult::BallisticMissilesX]);
    take(h.AntiBallisticMissilesX, r[WarOpResult::AntiBallisticMissilesX]);
    take(h.ScoreX, r[WarOpResult::ScoreX]);
    take(h.TechTroopsX, r[WarOpResult::TechTroopsX]);
    take(h.TechAPCsX, r[WarOpResult::TechAPCsX]);
    take(h.TechTanksX, r[WarOpResult::TechTanksX]);
    take(h.TechRobotsX, r[WarOpResult::TechRobotsX]);
    take(h.TechAntiAirX, r[WarOpResult::TechAntiAirX]);
    take(h.TechArtilleryX, r[WarOpResult::TechArtilleryX]);
    take(h.TechJetsX, r[WarOpResult::TechJetsX]);
    take(h.TechHelicoptersX, r[WarOpResult::TechHelicoptersX]);
    take(h.TechShipsX, r[WarOpResult::TechShipsX]);
    take(h.TechSubmarinesX, r[WarOpResult::TechSubmarinesX]);
    take(h.TechAircraftCarriersX, r[WarOpResult::TechAircraftCarriersX]);
    take(h.RelationsWithUSAX, r[WarOpResult::RelationsWithUSAX]);
    take(h.RelationsWithRussiaX, r[WarOpResult::RelationsWithRussiaX]);
    take(h.RelationsWithEuropeX, r[WarOpResult::RelationsWithEuropeX]);
    take(h.RelationsWithChinaX, r[WarOpResult::RelationsWithChinaX]);
    // The target's new figures, replaced in the same way as the attacker's.
    take(h.MoneyY, r[WarOpResult::MoneyY]);
    take(h.CiviliansY, r[WarOpResult::CiviliansY]);
    take(h.RebelsY, r[WarOpResult::RebelsY]);
    take(h.ReservesY, r[WarOpResult::ReservesY]);
    take(h.TroopsY, r[WarOpResult::TroopsY]);
    take(h.APCsY, r[WarOpResult::APCsY]);
    take(h.TanksY, r[WarOpResult::TanksY]);
    take(h.RobotsY, r[WarOpResult::RobotsY]);
    take(h.ArtilleryY, r[WarOpResult::ArtilleryY]);
    take(h.AntiAirY, r[WarOpResult::AntiAirY]);
    take(h.HelicoptersY, r[WarOpResult::HelicoptersY]);
    take(h.JetsY, r[WarOpResult::JetsY]);
    take(h.ShipsY, r[WarOpResult::ShipsY]);
    take(h.SubmarinesY, r[WarOpResult::SubmarinesY]);
    take(h.AircraftCarriersY, r[WarOpResult::AircraftCarriersY]);
    take(h.BallisticMissilesY, r[WarOpResult::BallisticMissilesY]);
    take(h.AntiBallisticMissilesY, r[WarOpResult::AntiBallisticMissilesY]);
    take(h.ScoreY, r[WarOpResult::ScoreY]);
    take(h.TechIndustryY, r[WarOpResult::TechIndustryY]);
    take(h.TechBanksY, r[WarOpResult::TechBanksY]);
    take(h.TechMilitaryIndustryY, r[WarOpResult::TechMilitaryIndustryY]);
    take(h.TechNuclearWarHeadY, r[WarOpResult::TechNuclearWarHeadY]);
    take(h.TechBiologicalWarHeadY, r[WarOpResult::TechBiologicalWarHeadY]);
    take(h.TechChemicalWarHeadY, r[WarOpResult::TechChemicalWarHeadY]);
    take(h.TechTroopsY, r[WarOpResult::TechTroopsY]);
    take(h.TechAPCsY, r[WarOpResult::TechAPCsY]);
    take(h.TechTanksY, r[WarOpResult::TechTanksY]);
    take(h.TechRobotsY, r[WarOpResult::TechRobotsY]);
    take(h.TechAntiAirY, r[WarOpResult::TechAntiAirY]);
    take(h.TechArtilleryY, r[WarOpResult::TechArtilleryY]);
    take(h.TechJetsY, r[WarOpResult::TechJetsY]);
    take(h.TechHelicoptersY, r[WarOpResult::TechHelicoptersY]);
    take(h.TechShipsY, r[WarOpResult::TechShipsY]);
    take(h.TechSubmarinesY, r[WarOpResult::TechSubmarinesY]);
    take(h.TechAircraftCarriersY, r[WarOpResult::TechAircraftCarriersY]);
    take(h.RelationsWithUSAY, r[WarOpResult::RelationsWithUSAY]);
    take(h.RelationsWithRussiaY, r[WarOpResult::RelationsWithRussiaY]);
    take(h.RelationsWithEuropeY, r[WarOpResult::RelationsWithEuropeY]);
    take(h.RelationsWithChinaY, r[WarOpResult::RelationsWithChinaY]);
    // Losses are stored beside the totals, which already stand above, so nothing is subtracted
    // here. With the 1000 troops from before, TroopsLostX would be 200 while TroopsX is already
    // 800. Zeros are copied too, so figures of an earlier operation do not linger.
    take(h.TroopsLostX, r[WarOpResult::TroopsLostX]);
    take(h.TroopsLostY, r[WarOpResult::TroopsLostY]);
    take(h.APCsLostX, r[WarOpResult::APCsLostX]);
    take(h.APCsLostY, r[WarOpResult::APCsLostY]);
    take(h.TanksLostX, r[WarOpResult::TanksLostX]);
    take(h.TanksLostY, r[WarOpResult::TanksLostY]);
    take(h.RobotsLostX, r[WarOpResult::RobotsLostX]);
    take(h.RobotsLostY, r[WarOpResult::RobotsLostY]);
    take(h.ArtilleryLostX, r[WarOpResult::ArtilleryLostX]);
    take(h.ArtilleryLostY, r[WarOpResult::ArtilleryLostY]);
    take(h.HelicoptersLostX, r[WarOpResult::HelicoptersLostX]);
    take(h.HelicoptersLostY, r[WarOpResult::HelicoptersLostY]);
    take(h.JetsLostX, r[WarOpResult::JetsLostX]);
    take(h.JetsLostY, r[WarOpResult::JetsLostY]);
    take(h.ShipsLostX, r[WarOpResult::ShipsLostX]);
    take(h.ShipsLostY, r[WarOpResult::ShipsLostY]);
    take(h.AircraftCarriersLostX, r[WarOpResult::AircraftCarriersLostX]);
    take(h.AircraftCarriersLostY, r[WarOpResult::AircraftCarriersLostY]);
    take(h.AntiAirLostX, r[WarOpResult::AntiAirLostX]);
    take(h.AntiAirLostY, r[WarOpResult::AntiAirLostY]);
    // From here to ChemicalLostY the losses exist for the target only.
    take(h.BallisticMissilesLostY, r[WarOpResult::BallisticMissilesLostY]);
    take(h.CiviliansLostY, r[WarOpResult::CiviliansLostY]);
    take(h.IndustryLostY, r[WarOpResult::IndustryLostY]);
    take(h.MilitaryIndustryLostY, r[WarOpResult::MilitaryIndustryLostY]);
    take(h.BanksLostY, r[WarOpResult::BanksLostY]);
    take(h.NuclearLostY, r[WarOpResult::NuclearLostY]);
    take(h.BiologicalLostY, r[WarOpResult::BiologicalLostY]);
    take(h.ChemicalLostY, r[WarOpResult::ChemicalLostY]);
    take(h.TechnologyType, r[WarOpResult::TechnologyType]);
    take(h.WarStatus, r[WarOpResult::WarStatus]);
    take(h.HowManyBallisticMissilesLaunched, r[WarOpResult::HowManyBallisticMissilesLaunched]);
    take(h.AntiBallisticMissilesLostY, r[WarOpResult::AntiBallisticMissilesLostY]);
    take(h.BlockadeX, r[WarOpResult::BlockadeX]);
    take(h.BlockadeY, r[WarOpResult::BlockadeY]);
    take(h.RandomChanceForDecreaseRelations, r[WarOpResult::RandomChanceForDecreaseRelations]);
    take(h.SuperPowerSelect, r[WarOpResult::SuperPowerSelect]);
    take(h.SubmarinesLostX, r[WarOpResult::SubmarinesLostX]);
    take(h.SubmarinesLostY, r[WarOpResult::SubmarinesLostY]);
    take(h.RebelsLeaving, r[WarOpResult::RebelsLeaving]);
    take(h.RebelsJoin, r[WarOpResult::RebelsJoin]);
    take(h.MoneyLostY, r[WarOpResult::MoneyLostY]);
    take(h.InterceptedByLasers, r[WarOpResult::InterceptedByLasers]);
    take(h.TechBallisticY, r[WarOpResult::TechBallisticY]);
    take(h.TechAntiBallisticY, r[WarOpResult::TechAntiBallisticY]);
    take(h.RandomIndustrialTarget, r[WarOpResult::RandomIndustrialTarget]);
    // UAV totals and losses sit at the end, apart from the other units, but follow the same rule:
    // totals replace, losses only inform.
    take(h.UAVsX, r[WarOpResult::UAVsX]);
    take(h.UAVsY, r[WarOpResult::UAVsY]);
    take(h.UAVsLostX, r[WarOpResult::UAVsLostX]);
    take(h.UAVsLostY, r[WarOpResult::UAVsLostY]);
    return true;
}
