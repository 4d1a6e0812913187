/*
 * Builds the rows of the weapons hub as plain data, each tying two control names to a text key and
 * a value from slot X. Unit rows carry finished text, while weapon of mass destruction rows carry
 * the raw level and its goal, which massDestructionProgress() turns into text once the language
 * data is at hand.
 */
#include "screens/weapons/weapons_holdings.h"

#include "state/functions.h"
#include "state/zimo_handler.h"
#include "text/language_data.h"

namespace {

// The research levels at which the weapons of mass destruction are ready.
constexpr int kNuclearComplete = 50, kChemicalComplete = 25, kBiologicalComplete = 35;

}  // namespace

// Control names are written out in full on each row, and the array size is fixed at 15, so a new
// row needs the size changed here and in the header.
std::array<HoldingLine, 15> holdingLines(const Zimo_Handler& h) {
    using L = LanguageData;
    // Takes an int, which suits the unit fields. Troops are held in 64 bits and go through the
    // Long variant instead.
    auto of = [](int amount) { return Functions::getFormatedAmount(amount); };
    return {{
        {"wTroopsText", "wTroopsQuantity", &L::_troops, Functions::getFormatedAmountLong(h.TroopsX)},
        {"wAPCsText", "wAPCsQuantity", &L::_GAMEDETX576, of(h.APCsX)},
        {"wTanksText", "wTanksQuantity", &L::_GAMEDETX55, of(h.TanksX)},
        {"wRobotsText", "wRobotsQuantity", &L::_GAMEDETX578, of(h.RobotsX)},
        {"wAntiAirText", "wAntiAirQuantity", &L::_antiair, of(h.AntiAirX)},
        {"wArtilleryText", "wArtilleryQuantity", &L::_artillery, of(h.ArtilleryX)},
        {"wJetsText", "wJetsQuantity", &L::_jets, of(h.JetsX)},
        {"wHelicoptersText", "wHelicoptersQuantity", &L::_helicopter, of(h.HelicoptersX)},
        {"wUAVsText", "wUAVsQuantity", &L::_GAMEDETX580, of(h.UAVsX)},
        {"wAircraftCarriersText", "wAircraftCarriersQuantity", &L::_GAMEDETX582, of(h.AircraftCarriersX)},
        {"wShipsText", "wShipsQuantity", &L::_ships, of(h.ShipsX)},
        {"wSubmarinesText", "wSubmarinesQuantity", &L::_submarine, of(h.SubmarinesX)},
        {"wBallisticText", "wBallisticQuantity", &L::_GAMEDETX62, of(h.BallisticMissilesX)},
        {"wAntiBallisticText", "wAntiBallisticQuantity", &L::_GAMEDETX63, of(h.AntiBallisticMissilesX)},
        {"wReservesText", "wReservesQuantity", &L::_GAMEDETX218, of(h.ReservesX)},
    }};
}

// Each row carries its own completion level, so the progress text needs no knowledge of which
// weapon it describes.
std::array<MassDestructionLine, 3> massDestructionLines(const Zimo_Handler& h) {
    using L = LanguageData;
    return {{
        {"wAtomText", "wAtomQuantity", &L::_atombomb, h.TechNuclearWarHeadX, kNuclearComplete},
        {"wChemicalText", "wChemicalsQuantity", &L::_chemical, h.TechChemicalWarHeadX, kChemicalComplete},
        {"wBiologicalText", "wBiologicalQuantity", &L::_biological, h.TechBiologicalWarHeadX, kBiologicalComplete},
    }};
}

std::string massDestructionProgress(const LanguageData& texts, const MassDestructionLine& line) {
    // Completion is an exact match with the goal. A nuclear level of 49 still prints as 49 / 50,
    // and 50 switches to the completed text.
    if (line.level == line.complete) return texts._completed.InnerText();
    return texts._game_instructions515.InnerText() + ": " + std::to_string(line.level) + " / " +
           std::to_string(line.complete);
}
