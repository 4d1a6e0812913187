// Clearing the scratch fields the passes share.
#include "state/zimo_handler.h"
#include "turn/pass_turn_functions.h"

// PassTurnProcess::prepare calls this once per world turn, before the passes, so no choice left
// from an earlier turn or a player's own screen reaches them. A value that a pass needs from one
// of these fields has to be set after this call.
void PassTurnFunctions::resetAllVars(Zimo_Handler& h) {
    // Spy operation.
    h.SpyHitTechType = 0;
    h.selectedMission = 0;
    // Country ids start at 1, so 0 stands for no target.
    h.targetCountry = 0;
    h.TechEspionageXSuccessRate = 0;
    h.CompareSpyTech = 0;
    h.DataHolder1 = 0;
    h.DataHolder2 = 0;
    h.SpyIndex = 0;
    h.LostType = 0;
    // War; the world turn creates WarBallisticCID anew.
    h.defenderID = 0;
    h.attackerID = 0;
    // This leaves a default array, not a row of zeros by country, so it needs a new array before
    // entries are written.
    h.uCountry = IntArray();
    h.WarBallisticCID = IntArray();
    // Budget shares.
    h.BudgetDefense = 0;
    // The month pass hands the shares to splitBudget for computer countries; left at 0, they would
    // give it nothing to share out by.
    h.BudgetEconomy = 0;
    h.BudgetResearch = 0;
    h.BudgetRelations = 0;
    h.BudgetSpies = 0;
    // Diplomacy.
    h.RelationsOP = 0;
    h.RelationsImprove = 0;
    // The month pass clears this again before each computer country's diplomacy.
    h.CeaseFireData = 0;
    h.ThreatenData = 0;
    h.MoneySent = 0;
    h.RelationLevel = 0;
}

// Clears the results of both sides, X for one and Y for the other, but leaves attackerID,
// defenderID and targetCountry alone, so the parties to the operation stay chosen.
void PassTurnFunctions::resetDataWarOp(Zimo_Handler& h) {
    h.DataHolder1 = 0;
    h.MoneyLostY = 0;
    h.TroopsLostX = 0;
    h.TroopsLostY = 0;
    h.ChanceForWar = 0;
    h.BallisticWarHead = 0;
    h.HowManyBallisticMissilesHit = 0;
    h.HowManyAntiBallisticMissilesUsed = 0;
    h.AntiAirRange = 0;
    h.RandomWin = 0;
    h.WarWin = 0;
    h.TechnologyType = 0;
    h.WarStatus = 0;
    h.HowManyBallisticMissilesLaunched = 0;
    // The list takes int members only; a field of another type needs its own line above. A loss
    // counter left out of both places would carry its value into the next operation.
    for (int Zimo_Handler::*loss : {&Zimo_Handler::APCsLostX,
                                    &Zimo_Handler::APCsLostY,
                                    &Zimo_Handler::TanksLostX,
                                    &Zimo_Handler::TanksLostY,
                                    &Zimo_Handler::RobotsLostX,
                                    &Zimo_Handler::RobotsLostY,
                                    &Zimo_Handler::ArtilleryLostX,
                                    &Zimo_Handler::ArtilleryLostY,
                                    &Zimo_Handler::HelicoptersLostX,
                                    &Zimo_Handler::HelicoptersLostY,
                                    &Zimo_Handler::UAVsLostX,
                                    &Zimo_Handler::UAVsLostY,
                                    &Zimo_Handler::JetsLostX,
                                    &Zimo_Handler::JetsLostY,
                                    &Zimo_Handler::ShipsLostX,
                                    &Zimo_Handler::ShipsLostY,
                                    &Zimo_Handler::AircraftCarriersLostX,
                                    &Zimo_Handler::AircraftCarriersLostY,
                                    &Zimo_Handler::AntiAirLostX,
                                    &Zimo_Handler::AntiAirLostY,
                                    &Zimo_Handler::BallisticMissilesLostY,
                                    &Zimo_Handler::CiviliansLostY,
                                    &Zimo_Handler::IndustryLostY,
                                    &Zimo_Handler::MilitaryIndustryLostY,
                                    &Zimo_Handler::BanksLostY,
                                    &Zimo_Handler::NuclearLostY,
                                    &Zimo_Handler::BiologicalLostY,
                                    &Zimo_Handler::ChemicalLostY})
        h.*loss = 0;
}
