// The battle values of a war operation's news record from the handler's war result fields.
#include "turn/war_battle_data.h"

#include "state/zimo_handler.h"

// Copies each value to the index of the same name in an array that starts as zeros. The enum alone
// decides the layout, so these lines may stand in any order, but an index added without a line
// here would stay 0.
LongArray warOperationBattleData(const Zimo_Handler& h) {
    namespace B = WarBattleData;
    LongArray d = LongArray::zeros(B::Count);
    d[B::ChanceForWar] = h.ChanceForWar;
    d[B::BallisticWarHead] = h.BallisticWarHead;
    d[B::HowManyBallisticMissilesHit] = h.HowManyBallisticMissilesHit;
    d[B::HowManyAntiBallisticMissilesUsed] = h.HowManyAntiBallisticMissilesUsed;
    // In a total war, readBattleResult fills the troop losses without the 32-bit clamp that the
    // tank, jet and ship losses go through.
    d[B::TroopsLostX] = h.TroopsLostX;
    d[B::TroopsLostY] = h.TroopsLostY;
    d[B::TanksLostX] = h.TanksLostX;
    d[B::TanksLostY] = h.TanksLostY;
    d[B::ArtilleryLostX] = h.ArtilleryLostX;
    d[B::ArtilleryLostY] = h.ArtilleryLostY;
    d[B::HelicoptersLostX] = h.HelicoptersLostX;
    d[B::HelicoptersLostY] = h.HelicoptersLostY;
    d[B::JetsLostX] = h.JetsLostX;
    d[B::JetsLostY] = h.JetsLostY;
    d[B::ShipsLostX] = h.ShipsLostX;
    d[B::ShipsLostY] = h.ShipsLostY;
    d[B::AntiAirLostX] = h.AntiAirLostX;
    d[B::AntiAirLostY] = h.AntiAirLostY;
    // From here to the chemical losses the layout has an entry for side Y only.
    d[B::BallisticMissilesLostY] = h.BallisticMissilesLostY;
    d[B::CiviliansLostY] = h.CiviliansLostY;
    d[B::IndustryLostY] = h.IndustryLostY;
    d[B::MilitaryIndustryLostY] = h.MilitaryIndustryLostY;
    d[B::BanksLostY] = h.BanksLostY;
    d[B::NuclearLostY] = h.NuclearLostY;
    d[B::BiologicalLostY] = h.BiologicalLostY;
    d[B::ChemicalLostY] = h.ChemicalLostY;
    d[B::TechnologyType] = h.TechnologyType;
    d[B::HowManyBallisticMissilesLaunched] = h.HowManyBallisticMissilesLaunched;
    d[B::AntiBallisticMissilesLostY] = h.AntiBallisticMissilesLostY;
    // These are the battle's own blockade results, not the stored flags by country.
    d[B::BlockadeX] = h.BlockadeX;
    d[B::BlockadeY] = h.BlockadeY;
    d[B::RandomChanceForDecreaseRelations] = h.RandomChanceForDecreaseRelations;
    d[B::SuperPowerSelect] = h.SuperPowerSelect;
    // frameThirdCountry sets this field, with 0 for nobody framed, so the array has to be built
    // after that call to carry its outcome.
    d[B::targetCountryFrame] = h.targetCountryFrame;
    // Submarine losses sit at 34 and 35, far from the ships at 14 and 15.
    d[B::SubmarinesLostX] = h.SubmarinesLostX;
    d[B::SubmarinesLostY] = h.SubmarinesLostY;
    d[B::RebelsLeaving] = h.RebelsLeaving;
    d[B::RebelsJoin] = h.RebelsJoin;
    d[B::APCsLostX] = h.APCsLostX;
    d[B::APCsLostY] = h.APCsLostY;
    d[B::RobotsLostX] = h.RobotsLostX;
    d[B::RobotsLostY] = h.RobotsLostY;
    d[B::AircraftCarriersLostX] = h.AircraftCarriersLostX;
    d[B::AircraftCarriersLostY] = h.AircraftCarriersLostY;
    d[B::MoneyLostY] = h.MoneyLostY;
    d[B::InterceptedByLasers] = h.InterceptedByLasers;
    d[B::RandomIndustrialTarget] = h.RandomIndustrialTarget;
    d[B::UAVsLostX] = h.UAVsLostX;
    d[B::UAVsLostY] = h.UAVsLostY;
    return d;
}
