/*
 * Decides which parts of a battle report an action's code brings up, and which fields hold the
 * losses of each unit kind. The unit panels are driven by one table, whose rows carry their keys,
 * two loss fields and the codes that show them; the remaining parts have a small test each. The
 * tests only read the handler; clampAtZero is the one method here that writes to it.
 */
#include "screens/news/war_results_panels.h"

#include <algorithm>
#include <initializer_list>

#include "state/codes/war_action.h"
#include "state/zimo_handler.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using H = Zimo_Handler;

bool among(std::initializer_list<int> codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// The field's type chose the constructor, and so which of the two pointers is set. A narrow value
// is widened on return, so callers handle one type.
std::int64_t WarLossField::of(const Zimo_Handler& h) const { return wide != nullptr ? h.*wide : h.*narrow; }

// A loss of -3 becomes 0 and 12 stays 12. The handler's own field changes, so later readers get
// the clamped figure too.
void WarLossField::clampAtZero(Zimo_Handler& h) const {
    if (wide != nullptr)
        h.*wide = std::max<std::int64_t>(h.*wide, 0);
    else
        h.*narrow = std::max(h.*narrow, 0);
}

bool WarBattlePanel::shownFor(int code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// The row order is also the order of the report's rows on the screen. The number of rows must
// match kWarBattlePanels: a missing row does not compile either, because WarLossField has no
// default constructor.
const std::array<WarBattlePanel, kWarBattlePanels>& warBattlePanels() {
    static const std::array<WarBattlePanel, kWarBattlePanels> panels{{
        {"warBattleTroops",
         "troops",
         &L::_troops,
         &H::TroopsLostX,
         &H::TroopsLostY,
         {A::MissileOnTroops, A::TotalWar, A::BombMilitary, A::ArtilleryBarrage, A::NavalAttack, A::DeepSea,
          A::RebelsAttack, A::CommandoAttack, A::SeaInvasion, A::SwarmOfAttackDrones}},
        {"warBattleAPCs",
         "apcs",
         &L::_apcs,
         &H::APCsLostX,
         &H::APCsLostY,
         {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion, A::SwarmOfAttackDrones}},
        {"warBattleTanks",
         "tanks",
         &L::_tanks,
         &H::TanksLostX,
         &H::TanksLostY,
         {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleRobots",
         "robots",
         &L::_GAMEDETX578,
         &H::RobotsLostX,
         &H::RobotsLostY,
         {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleArtillery",
         "artillery",
         &L::_artillery,
         &H::ArtilleryLostX,
         &H::ArtilleryLostY,
         {A::TotalWar, A::ArtilleryBarrage, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleAntiAir",
         "antiair",
         &L::_antiair,
         &H::AntiAirLostX,
         &H::AntiAirLostY,
         {A::TotalWar, A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::SeaInvasion}},
        {"warBattleHelicopters",
         "helicopters",
         &L::_helicopter,
         &H::HelicoptersLostX,
         &H::HelicoptersLostY,
         {A::TotalWar, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleUAVs", "uavs", &L::_uavs, &H::UAVsLostX, &H::UAVsLostY, {A::SwarmOfAttackDrones}},
        {"warBattleJets",
         "jets",
         &L::_jets,
         &H::JetsLostX,
         &H::JetsLostY,
         {A::TotalWar, A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::Blackjack,
          A::SeaInvasion}},
        {"warBattleShips",
         "ships",
         &L::_ships,
         &H::ShipsLostX,
         &H::ShipsLostY,
         {A::TotalWar, A::NavalAttack, A::DeepSea, A::SeaPowerBattle, A::SeaInvasion}},
        {"warBattleSubmarines",
         "submarines",
         &L::_submarine,
         &H::SubmarinesLostX,
         &H::SubmarinesLostY,
         {A::TotalWar, A::StealthAttack, A::SeaPowerBattle, A::SeaInvasion}},
        {"warBattleAircraftCarriers",
         "aircraft_carriers",
         &L::_GAMEDETX582,
         &H::AircraftCarriersLostX,
         &H::AircraftCarriersLostY,
         {A::TotalWar, A::SeaPowerBattle, A::SeaInvasion}},
    }};
    return panels;
}

// Tested by exclusion: a code that no row lists still shows the table, with its unit rows off.
bool warBattleTableShown(int code) { return code != A::CyberAttack; }

bool warBallisticPanelShown(int code) { return code == A::Blackjack || code == A::StealthAttack; }

bool warCiviliansPanelShown(int code) {
    return among({A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear, A::BombCivilians,
                  A::RebelsAttack, A::WeatherControl},
                 code);
}

// MissileOnTroops is here but not among the civilians' codes; the troops panel lists it instead.
bool warMissileSummaryShown(int code) {
    return among(
        {A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear, A::MissileOnTroops},
        code);
}

bool warIndustryLineShown(const Zimo_Handler& h, int code) {
    // Money alone decides for weather control: returning here keeps the industry fields out of it.
    if (code == A::WeatherControl) return h.MoneyLostY >= 1;
    // One kind of loss is enough: 0 industry, 0 military industry and 2 banks show the line, three
    // zeros hide it.
    return code == A::BombIndustry && (h.IndustryLostY >= 1 || h.MilitaryIndustryLostY >= 1 || h.BanksLostY >= 1);
}

bool warOutsidePowersShown(int code) { return code != A::WeatherControl; }
