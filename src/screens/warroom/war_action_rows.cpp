/*
 * Holds the war action menu as one constant table and answers two questions about a row: whether
 * it is offered now, and how it reads. warActionOffered compares the row's window and offer
 * condition with a reading taken beforehand, so it touches no game state. The two label functions
 * share plainLabel and differ in what they append: a price for the eye, a hint for the screen
 * reader.
 */
#include "screens/warroom/war_action_rows.h"

#include "screens/warroom/war_room_window.h"
#include "state/codes/war_action.h"
#include "state/constants.h"
#include "state/functions.h"
#include "text/language_data.h"

namespace {

using L = LanguageData;
namespace A = WarAction;
namespace W = WarRoomWindow;
using O = WarActionOffer;

// The mass-destruction weapons of a custom game: removed.
constexpr int kMassDestructionRemoved = 2;

// The order here is the order of the menu, filtered by window: the drone swarm stands after the
// border rows but belongs to the attacks window, where it comes last. Keep the number of rows
// equal to kWarActionMenuRows. Too many do not compile, but too few do, and the remainder is
// filled with zeroed rows whose null label plainLabel would dereference.
constexpr std::array<WarActionMenuRow, kWarActionMenuRows> kRows{{
    {A::ArtilleryBarrage, &L::_war_type10, nullptr, W::Attacks, O::Always},
    {A::SeekAndDestroy, &L::_war_type11, nullptr, W::Attacks, O::Always},
    {A::NavalAttack, &L::_war_type4, nullptr, W::Attacks, O::Always},
    {A::DeepSea, &L::_war_type6, nullptr, W::Attacks, O::Always},
    {A::Blackjack, &L::_war_type7, nullptr, W::Attacks, O::Always},
    {A::StealthAttack, &L::_GAMEDETX507, nullptr, W::Attacks, O::Always},
    {A::SeaPowerBattle, &L::_GAMEDETX513, nullptr, W::Attacks, O::Always},
    {A::CommandoAttack, &L::_GAMEDETX519, nullptr, W::Attacks, O::Always},
    {A::CyberAttack, &L::_new_update3, nullptr, W::Attacks, O::Always},
    {A::RebelsAttack, &L::_GAMEDETX500, nullptr, W::Attacks, O::Always},
    {A::WeatherControl, &L::_GAMEDETX586, nullptr, W::Attacks, O::TopEnergy},
    {A::SeaInvasion, &L::_GAMEDETX730, nullptr, W::Attacks, O::SeaInvasionNone},
    {A::StopSeaInvasion, &L::_GAMEDETX723, nullptr, W::Attacks, O::SeaInvasionUnderway},
    {A::BombMilitary, &L::_GAMEDETX262, nullptr, W::Attacks, O::Always},
    {A::BombIndustry, &L::_GAMEDETX258, nullptr, W::Attacks, O::Always},
    {A::BombCivilians, &L::_GAMEDETX251, nullptr, W::Attacks, O::Always},
    {A::BombWarheads, &L::_GAMEDETX267, nullptr, W::Attacks, O::Always},
    {A::MissileConventional, &L::_warhead_type1, &L::_new_update13, W::BallisticMissiles, O::Always},
    {A::MissileOnTroops, &L::_warhead_type1, &L::_new_update1, W::BallisticMissiles, O::Always},
    {A::MissileChemical, &L::_chemical, &L::_GAMEDETX2, W::BallisticMissiles, O::ChemicalWarheads},
    {A::MissileBiological, &L::_biological, &L::_GAMEDETX2, W::BallisticMissiles, O::BiologicalWarheads},
    {A::MissileNuclear, &L::_warhead_type2, &L::_GAMEDETX2, W::BallisticMissiles, O::NuclearWarheads},
    {A::AllForcesToBorder, &L::_GAMEDETX291, nullptr, W::BorderForces, O::Always},
    {A::TroopsToBorder, &L::_GAMEDETX287, nullptr, W::BorderForces, O::Always},
    {A::ForcesToBorder10, &L::_GAMEDETX678, nullptr, W::BorderForces, O::Always},
    {A::ForcesToBorder25, &L::_GAMEDETX679, nullptr, W::BorderForces, O::Always},
    {A::ForcesToBorder50, &L::_GAMEDETX680, nullptr, W::BorderForces, O::Always},
    {A::ForcesToBorder75, &L::_GAMEDETX681, nullptr, W::BorderForces, O::Always},
    {A::ForcesToBorder90, &L::_GAMEDETX682, nullptr, W::BorderForces, O::Always},
    {A::ForcesBackFromBorder, &L::_GAMEDETX299, nullptr, W::BorderForces, O::Always},
    {A::ForcesBack10, &L::_bring_forces2, nullptr, W::BorderForces, O::Always},
    {A::ForcesBack25, &L::_bring_forces3, nullptr, W::BorderForces, O::Always},
    {A::ForcesBack50, &L::_bring_forces4, nullptr, W::BorderForces, O::Always},
    {A::ForcesBack75, &L::_bring_forces5, nullptr, W::BorderForces, O::Always},
    {A::AllForcesBackFromEveryBorder, &L::_bring_forces1, nullptr, W::BorderForces, O::Always},
    {A::SwarmOfAttackDrones, &L::_GAMEUPDATE1027, nullptr, W::Attacks, O::Always},
}};

// Just the value 2 removes these weapons; any other setting, including the reading's default of 0,
// keeps them.
bool massDestructionKept(const WarActionMenuReading& r) { return r.custom8 != kMassDestructionRemoved; }

// Resolves the row's keys against the language data passed in, so a change of language needs no
// change to the table. The nuclear missile row gives its warhead text, " - " and the joined text;
// the artillery row, with a null joined key, gives its single text.
std::string plainLabel(const WarActionMenuRow& row, const LanguageData& texts) {
    std::string label = (texts.*row.label).InnerText();
    if (row.joined != nullptr) label += " - " + (texts.*row.joined).InnerText();
    return label;
}

}  // namespace

const std::array<WarActionMenuRow, kWarActionMenuRows>& warActionMenuRows() { return kRows; }

bool warActionOffered(const WarActionMenuRow& row, const WarActionMenuReading& r) {
    // The window is tested first, so even a row marked Always is left out of the other windows.
    if (row.window != r.windowType) return false;
    namespace C = Constants;
    // Without a default case, compilers that check switches over enums can point out an offer
    // added to WarActionOffer but not handled here.
    switch (row.offer) {
        case O::Always: return true;
        case O::TopEnergy: return r.TechEnergyX == C::MaxLevelsEnergy;
        // This and the next case exclude each other. With the technology at 1 and no country
        // invaded, starting an invasion is offered; with one invaded, stopping it takes its place.
        // With the technology at 0 neither appears.
        case O::SeaInvasionNone: return r.TechSeaInvasionOptionX >= 1 && r.seaInvadedAtWar == 0;
        case O::SeaInvasionUnderway: return r.TechSeaInvasionOptionX >= 1 && r.seaInvadedAtWar >= 1;
        // Warheads need both conditions: a fully researched type still stays hidden in a custom
        // game that removed mass destruction.
        case O::ChemicalWarheads: return massDestructionKept(r) && r.TechChemicalWarHeadX >= C::MaxLevelsChemical;
        case O::BiologicalWarheads: return massDestructionKept(r) && r.TechBiologicalWarHeadX >= C::MaxLevelsBiological;
        case O::NuclearWarheads: return massDestructionKept(r) && r.TechNuclearWarHeadX >= C::MaxLevelsAtom;
    }
    // Reached just for a value outside the enum, which is treated as not offered.
    return false;
}

std::string warActionLabel(const WarActionMenuRow& row, const LanguageData& texts) {
    std::string label = plainLabel(row, texts);
    // The one action with a price of its own names it.
    if (row.code == A::WeatherControl) label += " - $" + Functions::getFormatedAmount(Constants::WeatherControlCost);
    return label;
}

// Starts from plainLabel rather than warActionLabel, which keeps the price out of the spoken text;
// the hint follows after a space.
std::string warActionSpokenLabel(const WarActionMenuRow& row, const LanguageData& texts) {
    return plainLabel(row, texts) + " " + texts._GAMEDETX51.InnerText();
}
