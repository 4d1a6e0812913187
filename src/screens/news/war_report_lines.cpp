// The war report's losses: the unit lines, the defender's lost missiles and the civilians line.
#include <algorithm>
#include <cstdint>

#include "screens/news/war_report_content.h"
#include "state/codes/difficulty.h"
#include "state/codes/war_action.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"
#include "text/language.h"
#include "world/map.h"

namespace {

namespace A = WarAction;
using L = LanguageData;
using H = Zimo_Handler;
using keytext::text;

// Each unit kind's losses on both sides; troops are the 64-bit pair.
struct LossFields {
    int H::*x;
    int H::*y;
};
constexpr std::array<LossFields, kWarReportUnitKinds> kLossFields{{
    {nullptr, nullptr},
    {&H::APCsLostX, &H::APCsLostY},
    {&H::TanksLostX, &H::TanksLostY},
    {&H::RobotsLostX, &H::RobotsLostY},
    {&H::ArtilleryLostX, &H::ArtilleryLostY},
    {&H::AntiAirLostX, &H::AntiAirLostY},
    {&H::HelicoptersLostX, &H::HelicoptersLostY},
    {&H::UAVsLostX, &H::UAVsLostY},
    {&H::JetsLostX, &H::JetsLostY},
    {&H::ShipsLostX, &H::ShipsLostY},
    {&H::SubmarinesLostX, &H::SubmarinesLostY},
    {&H::AircraftCarriersLostX, &H::AircraftCarriersLostY},
}};

const engine::Color kGained = engine::Color::rgb8(0, 255, 0, 255);
const engine::Color kLost = engine::Color::rgb8(255, 0, 0, 255);

std::string shown(const std::string& raw) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, raw);
}

bool among(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// "<label> <side word> <country> <amount>", as the screen reader reads a value.
std::string spokenValue(const std::string& label, int country, std::int64_t amount) {
    return shown(label + " " + text(&L::_attack_results23) + " " + Map::CountryText(country) + " " +
                 keytext::amountLong(amount));
}

void composeUnits(const H& h, bool screenReader, WarReport& report) {
    const auto& kinds = warReportUnitKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        WarReportLine& line = report.units[i];
        line.shown = among(kinds[i].actions, h.WarType);
        if (!line.shown) continue;
        const bool troops = kLossFields[i].x == nullptr;
        const std::int64_t x = troops ? h.TroopsLostX : h.*kLossFields[i].x;
        const std::int64_t y = troops ? h.TroopsLostY : h.*kLossFields[i].y;
        const std::string label = text(kinds[i].label);
        line.label = shown(label);
        if (screenReader) {
            line.attacker = spokenValue(label, h.PrimaryWPlayerID, x);
            line.defender = spokenValue(label, h.TargetWPlayerID, y);
        } else if (troops) {
            line.attacker = keytext::amountLong(x);
            line.defender = keytext::amountLong(y);
        } else {
            line.attacker = keytext::amount(static_cast<int>(x));
            line.defender = keytext::amount(static_cast<int>(y));
        }
    }
}

void composeMissilesLost(const H& h, bool screenReader, WarReport& report) {
    report.missilesLostShown = h.WarType == A::Blackjack || h.WarType == A::StealthAttack;
    if (!report.missilesLostShown) return;
    const bool stealth = h.WarType == A::StealthAttack;
    const std::string label = text(stealth ? &L::_GAMEDETX63 : &L::_GAMEDETX62);
    const int lost = stealth ? h.AntiBallisticMissilesLostY : h.BallisticMissilesLostY;
    report.missilesLostLabel = shown(label);
    if (screenReader) {
        report.missilesLostText = spokenValue(label, h.TargetWPlayerID, lost);
        // The sentence tells the amount; none is left from an earlier report.
        report.missilesLostAmount.clear();
    } else {
        report.missilesLostText.clear();
        report.missilesLostAmount = keytext::amount(lost);
    }
}

void composeCivilians(const H& h, bool screenReader, WarReport& report) {
    report.civiliansShown = among({A::MissileConventional, A::MissileChemical, A::MissileBiological, A::MissileNuclear,
                                   A::BombCivilians, A::RebelsAttack, A::WeatherControl},
                                  h.WarType);
    if (!report.civiliansShown) return;
    const bool zombieDefender = h.DifficultyX == Difficulty::Zombies && Map::checkZombie(h.TargetWPlayerID) == 1;
    const std::string label = text(zombieDefender ? &L::_new_update38 : &L::_GAMEDETX2);
    const bool rebelsAttack = h.WarType == A::RebelsAttack;
    const bool rebelsLeft = rebelsAttack && h.RebelsLeaving >= 1 && h.RebelsJoin == 0;
    const bool rebelsJoined = rebelsAttack && h.RebelsLeaving == 0 && h.RebelsJoin >= 1;
    const std::string x = Map::CountryText(h.PrimaryWPlayerID), y = Map::CountryText(h.TargetWPlayerID);
    WarReportLine& line = report.civilians;
    line.shown = true;
    line.label = shown(label);
    if (rebelsLeft || rebelsJoined) {
        const int moved = rebelsLeft ? h.RebelsLeaving : h.RebelsJoin;
        // The side the rebels went over to gains them.
        const char* attackerSign = rebelsLeft ? "+" : "-";
        const char* defenderSign = rebelsLeft ? "-" : "+";
        report.civiliansAttackerColor = rebelsLeft ? kGained : kLost;
        report.civiliansDefenderColor = rebelsLeft ? kLost : kGained;
        if (screenReader) {
            const std::string p =
                text(rebelsLeft ? &L::_GAMEDETX2 : &L::_GAMEDETX3) + " " + text(&L::_attack_results23) + " ";
            const std::string amount = keytext::amountLong(moved);
            line.attacker = shown(p + x + " " + attackerSign + " " + amount);
            line.defender = shown(p + y + " " + defenderSign + " " + amount);
        } else {
            if (rebelsJoined) line.label = shown(text(&L::_GAMEDETX3));
            line.attacker = attackerSign + keytext::amount(moved);
            line.defender = defenderSign + keytext::amount(moved);
        }
        return;
    }
    if (screenReader) {
        const std::string p = text(&L::_GAMEDETX2) + " " + text(&L::_attack_results23) + " ";
        line.attacker = shown(p + x + " 0");
        line.defender = shown(p + y + " " + keytext::amountLong(h.CiviliansLostY));
    } else {
        // The attacker loses no civilians to its own operation.
        line.attacker = "0";
        line.defender = keytext::amount(h.CiviliansLostY);
    }
}

}  // namespace

const std::array<WarReportUnitKind, kWarReportUnitKinds>& warReportUnitKinds() {
    static const std::array<WarReportUnitKind, kWarReportUnitKinds> kinds{{
        {"warBattleTroops",
         "troops",
         &L::_troops,
         {A::MissileOnTroops, A::TotalWar, A::BombMilitary, A::ArtilleryBarrage, A::NavalAttack, A::DeepSea,
          A::RebelsAttack, A::CommandoAttack, A::SeaInvasion, A::SwarmOfAttackDrones}},
        {"warBattleAPCs",
         "apcs",
         &L::_apcs,
         {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion, A::SwarmOfAttackDrones}},
        {"warBattleTanks", "tanks", &L::_tanks, {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleRobots",
         "robots",
         &L::_GAMEDETX578,
         {A::TotalWar, A::BombMilitary, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleArtillery",
         "artillery",
         &L::_artillery,
         {A::TotalWar, A::ArtilleryBarrage, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleAntiAir",
         "antiair",
         &L::_antiair,
         {A::TotalWar, A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::SeaInvasion}},
        {"warBattleHelicopters", "helicopters", &L::_helicopter, {A::TotalWar, A::SeekAndDestroy, A::SeaInvasion}},
        {"warBattleUAVs", "uavs", &L::_uavs, {A::SwarmOfAttackDrones}},
        {"warBattleJets",
         "jets",
         &L::_jets,
         {A::TotalWar, A::BombMilitary, A::BombIndustry, A::BombCivilians, A::BombWarheads, A::Blackjack,
          A::SeaInvasion}},
        {"warBattleShips",
         "ships",
         &L::_ships,
         {A::TotalWar, A::NavalAttack, A::DeepSea, A::SeaPowerBattle, A::SeaInvasion}},
        {"warBattleSubmarines",
         "submarines",
         &L::_submarine,
         {A::TotalWar, A::StealthAttack, A::SeaPowerBattle, A::SeaInvasion}},
        {"warBattleAircraftCarriers",
         "aircraft_carriers",
         &L::_GAMEDETX582,
         {A::TotalWar, A::SeaPowerBattle, A::SeaInvasion}},
    }};
    return kinds;
}

void composeWarReportLosses(const Zimo_Handler& h, bool screenReader, WarReport& report) {
    composeUnits(h, screenReader, report);
    composeMissilesLost(h, screenReader, report);
    composeCivilians(h, screenReader, report);
}
