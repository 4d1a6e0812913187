/*
 * Fixes the spy missions as a table of code, label and need, and turns a row into its mark and its
 * label text. Both functions ask Spy::missionPrice for the price instead of storing it in the row,
 * so the amount shown and the amount tested against the player's money agree.
 */
#include "screens/spy_un/spy_mission_entries.h"

#include "rules/spy/spy.h"
#include "state/codes/spy_result.h"
#include "state/zimo_handler.h"
#include "text/key_text.h"

namespace {
using L = LanguageData;
using N = SpyMissionNeeds;
namespace M = SpyMission;
}  // namespace

const std::array<SpyMissionEntry, 18> kSpyMissionEntries{{
    {M::MilitaryIntelligence, &L::_spy_mission1, N::Nothing},
    {M::EconomicIntelligence, &L::_spy_mission2, N::Nothing},
    {M::TechIntelligence, &L::_spy_mission3, N::Nothing},
    {M::BombAirbase, &L::_spy_mission4, N::Nothing},
    {M::SabotageTechnology, &L::_spy_mission5, N::Nothing},
    {M::DamageEconomy, &L::_spy_mission6, N::Nothing},
    {M::StealMoney, &L::_spy_mission7, N::Nothing},
    {M::CauseDissension, &L::_spy_mission8, N::Nothing},
    {M::FrameOtherCountry, &L::_GAMEDETX528, N::Nothing},
    {M::SabotageMissiles, &L::_spy_mission10, N::Nothing},
    {M::AssassinateLeader, &L::_spy_mission11, N::Nothing},
    {M::EncourageRevolution, &L::_GAMEUPDATE1029, N::Nothing},
    {M::SupportRebels, &L::_GAMEDETX194, N::Nothing},
    {M::LaunchSatellite, &L::_GAMEDETX673, N::SpaceAndMoney},
    {M::DroneReconnaissance, &L::_GAMEDETX674, N::UAVsAndMoney},
    {M::RigElections, &L::_GAMEDETX881, N::Nothing},
    {M::InfiltrateRebels, &L::_GAMEDETX889, N::Nothing},
    {M::CyberAttack, &L::_new_update11, N::Nothing},
}};

// A mission that needs Nothing is marked even when MoneyX is below its price, as money is compared
// only for the two other needs. With TechSpaceX at 15 and MoneyX equal to the price the satellite
// is marked; at 14 no sum is enough.
bool spyMissionMarked(const SpyMissionEntry& entry, const Zimo_Handler& h) {
    const int price = Spy::missionPrice(entry.mission);
    switch (entry.needs) {
        case N::Nothing: return true;
        case N::SpaceAndMoney: return h.TechSpaceX >= kSatelliteSpaceLevel && h.MoneyX >= price;
        case N::UAVsAndMoney: return h.UAVsX >= 1 && h.MoneyX >= price;
    }
    return false;
}

std::string spyMissionLabel(const SpyMissionEntry& entry) {
    return keytext::compose(
        {entry.label, " - $", keytext::amount(Spy::missionPrice(entry.mission)), " ", &L::_million});
}
