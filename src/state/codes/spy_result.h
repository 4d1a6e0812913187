#pragma once
// The spy missions, their result codes (as the spy news stores them) and, per result code, what
// the spy page, the sounds and the sheets look up. Names are plain strings here because their
// lookups (texts, clips, sheets) live in higher layers; a test checks that each one exists.
#include <array>
#include <string_view>

namespace SpyMission {
enum : int {
    MilitaryIntelligence = 1,
    EconomicIntelligence = 2,
    TechIntelligence = 3,
    BombAirbase = 4,
    SabotageTechnology = 5,
    DamageEconomy = 6,
    StealMoney = 7,
    CauseDissension = 8,
    FrameOtherCountry = 9,
    SabotageMissiles = 10,
    AssassinateLeader = 11,
    EncourageRevolution = 12,
    SupportRebels = 13,
    LaunchSatellite = 14,      // settled by the spy centre itself
    DroneReconnaissance = 15,  // settled by the spy centre itself
    RigElections = 16,
    InfiltrateRebels = 17,  // in the country's own land
    CyberAttack = 18,
};
}  // namespace SpyMission

// Result codes: success and failure of each mission.
namespace SpyCode {
enum : int {
    None = 0,  // missions the rule doesn't settle
    MilitaryIntelligence = 1,
    MilitaryIntelligenceFailed = 2,
    EconomicIntelligence = 3,
    EconomicIntelligenceFailed = 4,
    TechIntelligence = 5,
    TechIntelligenceFailed = 6,
    BombAirbase = 7,
    BombAirbaseFailed = 8,
    SabotageTechnology = 9,
    SabotageTechnologyFailed = 10,
    DamageEconomy = 11,
    DamageEconomyFailed = 12,
    StealMoney = 13,
    StealMoneyFailed = 14,
    CauseDissension = 15,
    CauseDissensionFailed = 16,
    FrameOtherCountry = 17,
    FrameOtherCountryFailed = 18,
    SabotageMissiles = 19,
    SabotageMissilesFailed = 20,
    AssassinateLeader = 21,
    AssassinateLeaderFailed = 22,
    Satellite = 23,
    SatelliteFailed = 24,
    SupportRebels = 26,
    SupportRebelsFailed = 27,
    DroneReconnaissance = 30,
    DroneReconnaissanceFailed = 31,
    RigElections = 32,
    RigElectionsFailed = 33,
    InfiltrateRebels = 34,
    InfiltrateRebelsFailed = 35,
    CyberAttack = 36,
    CyberAttackFailed = 37,
    Investigation = 38,
    InvestigationFailed = 39,
    EncourageRevolution = 40,
    EncourageRevolutionFailed = 41,
};
}  // namespace SpyCode

// Codes 25, 28 and 29 and every other value have no row: no texts, no sound and no sheet.
struct SpyResultRow {
    int code;
    int mission;  // the mission whose icon the news shows; 0 for none
    bool success;
    std::string_view missionKey;  // the spy page's mission name; empty: the page names nothing
    std::string_view sound;       // empty: one of the two shared failure clips
    std::string_view sheet;       // empty: one of the two shared failure sheets
};

inline constexpr auto kSpyResultRows = [] {
    namespace C = SpyCode;
    namespace M = SpyMission;
    return std::array<SpyResultRow, 38>{{
        {C::MilitaryIntelligence, M::MilitaryIntelligence, true, "spy_mission1", "nsmilitaryintell.ogg",
         "nsmilitaryintelligence_l"},
        {C::MilitaryIntelligenceFailed, M::MilitaryIntelligence, false, "spy_mission1", "", ""},
        {C::EconomicIntelligence, M::EconomicIntelligence, true, "spy_mission2", "nseconomicintell.ogg",
         "nseconomicintelligence_l"},
        {C::EconomicIntelligenceFailed, M::EconomicIntelligence, false, "spy_mission2", "", ""},
        {C::TechIntelligence, M::TechIntelligence, true, "spy_mission3", "nstechintelligence.ogg",
         "nstechintelligence_l"},
        {C::TechIntelligenceFailed, M::TechIntelligence, false, "spy_mission3", "", ""},
        {C::BombAirbase, M::BombAirbase, true, "spy_mission4", "nsbombairbase.ogg", "nsbombairbase_l"},
        {C::BombAirbaseFailed, M::BombAirbase, false, "spy_mission4", "", ""},
        {C::SabotageTechnology, M::SabotageTechnology, true, "spy_mission5", "nssabotagetechnology.ogg",
         "nssabotagetechnology_l"},
        {C::SabotageTechnologyFailed, M::SabotageTechnology, false, "spy_mission5", "", ""},
        {C::DamageEconomy, M::DamageEconomy, true, "spy_mission6", "nsdamageeconomy.ogg", "nsdamageeconomy_l"},
        {C::DamageEconomyFailed, M::DamageEconomy, false, "spy_mission6", "", ""},
        {C::StealMoney, M::StealMoney, true, "spy_mission7", "nsstealmoney.ogg", "nsstealmoney_l"},
        {C::StealMoneyFailed, M::StealMoney, false, "spy_mission7", "nsstealmoneyfail.ogg", "nsstealmoneyfail_l"},
        {C::CauseDissension, M::CauseDissension, true, "spy_mission8", "nscausedissension.ogg", "nscausedissension_l"},
        {C::CauseDissensionFailed, M::CauseDissension, false, "spy_mission8", "", ""},
        {C::FrameOtherCountry, M::FrameOtherCountry, true, "GAMEDETX528", "nsframecountry.ogg", "nsframecountry_l"},
        {C::FrameOtherCountryFailed, M::FrameOtherCountry, false, "GAMEDETX528", "", ""},
        {C::SabotageMissiles, M::SabotageMissiles, true, "spy_mission10", "nssabotagemissiles.ogg",
         "nssabotagemissiles_l"},
        {C::SabotageMissilesFailed, M::SabotageMissiles, false, "spy_mission10", "", ""},
        {C::AssassinateLeader, M::AssassinateLeader, true, "spy_mission11", "nsassassinateleader.ogg",
         "nsassassinateleader_l"},
        {C::AssassinateLeaderFailed, M::AssassinateLeader, false, "spy_mission11", "", ""},
        {C::Satellite, M::LaunchSatellite, true, "launch_satellite", "nssatellite.ogg", "nssatellite_l"},
        {C::SatelliteFailed, 0, false, "launch_satellite", "nonews.ogg", "nonews_l"},
        {C::SupportRebels, M::SupportRebels, true, "GAMEDETX194", "nsrebels.ogg", "nsrebels_l"},
        {C::SupportRebelsFailed, M::SupportRebels, false, "GAMEDETX194", "", ""},
        {C::DroneReconnaissance, M::DroneReconnaissance, true, "", "nsuavsuccess.ogg", "nsuavsuccess_l"},
        {C::DroneReconnaissanceFailed, M::DroneReconnaissance, false, "", "nsuavfail.ogg", "nsuavfail_l"},
        {C::RigElections, M::RigElections, true, "GAMEDETX881", "nsrigelections.ogg", "nsrigelections_l"},
        {C::RigElectionsFailed, M::RigElections, false, "GAMEDETX881", "", ""},
        {C::InfiltrateRebels, M::InfiltrateRebels, true, "GAMEDETX889", "nsinfiltraterebels.ogg",
         "nsinfiltraterebels_l"},
        {C::InfiltrateRebelsFailed, M::InfiltrateRebels, false, "GAMEDETX889", "", ""},
        {C::CyberAttack, M::CyberAttack, true, "new_update11", "nscyberattackindustry.ogg", "nscyberattackindustry_l"},
        {C::CyberAttackFailed, M::CyberAttack, false, "new_update11", "nscyberattackindustry.ogg",
         "nscyberattackindustry_l"},
        {C::Investigation, 0, true, "new_update5", "nsinvestigate.ogg", "nsinvestigate_l"},
        {C::InvestigationFailed, 0, false, "new_update5", "nsinvestigate.ogg", "nsinvestigate_l"},
        {C::EncourageRevolution, M::EncourageRevolution, true, "GAMEUPDATE1029", "nssencouragerevolution.ogg",
         "nssencouragerevolution"},
        {C::EncourageRevolutionFailed, M::EncourageRevolution, false, "GAMEUPDATE1029", "", ""},
    }};
}();

// The row of a result code; null for any other value.
constexpr const SpyResultRow* spyResultRow(int code) {
    for (const SpyResultRow& row : kSpyResultRows)
        if (row.code == code) return &row;
    return nullptr;
}
