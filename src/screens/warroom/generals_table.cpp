/*
 * Keeps the fixed table of generals and turns one of its entries into the bonus text. A general's
 * number is its position counted from 1, and generalNumbered does the range check and the shift to
 * the array index. The text borrows the action's wording from the war action menu rows, so both
 * places name an action alike.
 */
#include "screens/warroom/generals_table.h"

#include "screens/warroom/war_action_rows.h"
#include "state/codes/war_action.h"
#include "text/language_data.h"

namespace {

using L = LanguageData;
namespace A = WarAction;

// The units named by the bonuses.
constexpr ScreenKit::Key kTroops = &L::_GAMEDETX54, kTanks = &L::_GAMEDETX55, kAntiAir = &L::_GAMEDETX56,
                         kArtillery = &L::_GAMEDETX57, kJets = &L::_GAMEDETX58, kHelicopters = &L::_GAMEDETX59,
                         kShips = &L::_GAMEDETX60, kSubmarines = &L::_GAMEDETX61, kAPCs = &L::_GAMEDETX576,
                         kRobots = &L::_GAMEDETX578, kUAVs = &L::_GAMEDETX580;

// The order is part of the data: moving a row changes which general a number kept in GeneralsX
// stands for. A row too few would still compile and leave null keys at the end, which
// generalBonusText would then follow.
constexpr std::array<GeneralRow, kGenerals> kTable{{
    {&L::_GAMEUPDATE1159, A::SeekAndDestroy, kShips, kHelicopters},
    {&L::_GAMEUPDATE1160, A::ArtilleryBarrage, kArtillery, kTanks},
    {&L::_GAMEUPDATE1161, A::BombMilitary, kTanks, kAntiAir},
    {&L::_GAMEUPDATE1162, A::RebelsAttack, kTroops, kArtillery},
    {&L::_GAMEUPDATE1163, A::NavalAttack, kShips, kAPCs},
    {&L::_GAMEUPDATE1164, A::SeekAndDestroy, kTanks, kAPCs},
    {&L::_GAMEUPDATE1165, A::ArtilleryBarrage, kAntiAir, kTroops},
    {&L::_GAMEUPDATE1166, A::RebelsAttack, kArtillery, kTroops},
    {&L::_GAMEUPDATE1167, A::RebelsAttack, kTroops, kRobots},
    {&L::_GAMEUPDATE1168, A::CyberAttack, kAPCs, kArtillery},
    {&L::_GAMEUPDATE1169, A::DeepSea, kTroops, kRobots},
    {&L::_GAMEUPDATE1170, A::SeaPowerBattle, kShips, kSubmarines},
    {&L::_GAMEUPDATE1171, A::CyberAttack, kAntiAir, kHelicopters},
    {&L::_GAMEUPDATE1172, A::BombMilitary, kJets, kAntiAir},
    {&L::_GAMEUPDATE1173, A::NavalAttack, kSubmarines, kShips},
    {&L::_GAMEUPDATE1174, A::BombIndustry, kAPCs, kArtillery},
    {&L::_GAMEUPDATE1175, A::Blackjack, kRobots, kJets},
    {&L::_GAMEUPDATE1176, A::DeepSea, kSubmarines, kTroops},
    {&L::_GAMEUPDATE1177, A::BombWarheads, kAPCs, kRobots},
    {&L::_GAMEUPDATE1178, A::SeekAndDestroy, kRobots, kTroops},
    {&L::_GAMEUPDATE1179, A::CommandoAttack, kTroops, kUAVs},
    {&L::_GAMEUPDATE1180, A::SwarmOfAttackDrones, kUAVs, kArtillery},
    {&L::_GAMEUPDATE1181, A::BombWarheads, kJets, kTanks},
    {&L::_GAMEUPDATE1182, A::CommandoAttack, kTroops, kRobots},
}};

// The name of the action a general leads, as the war action menu labels it.
std::string actionName(std::int32_t code, const LanguageData& texts) {
    // The menu rows are searched by code, so every action used in the table needs a row in that
    // menu.
    for (const WarActionMenuRow& row : warActionMenuRows())
        if (row.code == code) return (texts.*row.label).InnerText();
    // An action without a menu row gives an empty name, and the bonus text then reads "+10% , +5%
    // ...".
    return {};
}

}  // namespace

const std::array<GeneralRow, kGenerals>& generalsTable() { return kTable; }

const GeneralRow* generalNumbered(int k) {
    // Checked before the subtraction: 0 would become a huge index once cast to size_t. Number 1
    // gives element 0 and number 24 element 23.
    if (k < 1 || k > kGenerals) return nullptr;
    return &kTable[static_cast<std::size_t>(k - 1)];
}

std::string generalBonusText(const GeneralRow& general, const LanguageData& texts) {
    // The leading space is stored with the word because it follows both unit names.
    const std::string units = " " + texts._GAMEUPDATE1185.InnerText();
    return texts._GAMEUPDATE1183.InnerText() + "\r\n +10% " + actionName(general.action, texts) + ", +5% " +
           (texts.*general.fivePercent).InnerText() + units + ", +3% " + (texts.*general.threePercent).InnerText() +
           units;
}
