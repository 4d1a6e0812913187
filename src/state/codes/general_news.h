#pragma once
// The general news codes (a TblGeneralNews row's NewsType): the month's random events and rebel
// strikes, which the turn stores, and the end of a world mission; and, per event code, what the
// general news sentence looks up. Names are plain strings here because the texts live in a higher
// layer; a test checks that each one exists.
#include <array>
#include <cstdint>
#include <string_view>

#include "state/codes/world_mission.h"

namespace GeneralNewsCode {
enum : std::int32_t {
    EconomicGrowth = 1001,
    FinancialCrisis = 1002,
    OilDiscoveries = 1003,
    Corruption = 1004,
    ForeignInvestors = 1005,
    NaturalDisaster = 1006,
    TerroristAttack = 1007,
    Volunteers = 1008,
    SoldiersDischarged = 1009,
    TrainingAccidents = 1010,
    APCsAdded = 1041,
    TanksAdded = 1042,
    ArtilleryAdded = 1043,
    AntiAirAdded = 1044,
    JetsAdded = 1045,
    HelicoptersAdded = 1046,
    ShipsAdded = 1047,
    SubmarinesAdded = 1048,
    BallisticMissilesAdded = 1049,
    AntiBallisticMissilesAdded = 1050,
    APCsLost = 1051,
    TanksLost = 1052,
    ArtilleryLost = 1053,
    AntiAirLost = 1054,
    JetsLost = 1055,
    HelicoptersLost = 1056,
    ShipsLost = 1057,
    SubmarinesLost = 1058,
    BallisticMissilesLost = 1059,
    AntiBallisticMissilesLost = 1060,
    Refugees = 1061,
    RebelsDestroyedTroops = 1063,
    RebelsDestroyedAPCs = 1064,
    RebelsDestroyedTanks = 1065,
    RebelsDestroyedArtillery = 1066,
    RebelsDestroyedAntiAir = 1067,
    RebelsDestroyedJets = 1068,
    RebelsDestroyedHelicopters = 1069,
    RebelsDestroyedShips = 1070,
    RebelsDestroyedSubmarines = 1071,
    RebelsDestroyedBallisticMissiles = 1072,
    RebelsDestroyedAntiBallisticMissiles = 1073,
    // + the world mission
    MissionFailedBase = 100000,
    MissionCompletedBase = 200000,
};

// A mission's code may pass 32 bits only for a mission number no rule gives; the caller clamps.
constexpr std::int64_t missionFailed(std::int64_t mission) { return MissionFailedBase + mission; }
constexpr std::int32_t missionCompleted(std::int32_t mission) { return MissionCompletedBase + mission; }

// The world mission a failed or completed mission's code tells; 0 for any other code.
constexpr std::int32_t missionOf(std::int32_t code) {
    for (std::int32_t base : {MissionFailedBase, MissionCompletedBase})
        if (WorldMission::isMission(code - base)) return code - base;
    return 0;
}
constexpr bool isMissionFailed(std::int32_t code) { return WorldMission::isMission(code - MissionFailedBase); }
constexpr bool isMissionCompleted(std::int32_t code) { return WorldMission::isMission(code - MissionCompletedBase); }
}  // namespace GeneralNewsCode

// The sentence of an event code.
enum class GeneralNewsShape {
    Millions,         // key, the amount, "million"
    Amount,           // key, the amount
    UnitsAdded,       // the units-added key, the amount, the unit
    UnitsLost,        // the units-lost key, the amount, the unit
    RebelsDestroyed,  // the rebels' attack, the amount, the unit, "were destroyed"
};

struct GeneralNewsRow {
    std::int32_t code;
    GeneralNewsShape shape;
    std::string_view key;   // the event's own text key; empty for the unit shapes
    std::string_view unit;  // the unit word's key; empty for the other shapes
};

namespace general_news_detail {
// The unit words in the order of the unit codes.
inline constexpr std::array<std::string_view, 10> kUnitWords{"GAMEDETX576", "GAMEDETX55", "GAMEDETX57", "GAMEDETX56",
                                                             "GAMEDETX58",  "GAMEDETX59", "GAMEDETX60", "GAMEDETX61",
                                                             "GAMEDETX62",  "GAMEDETX63"};
inline constexpr std::string_view kTroopsWord = "GAMEDETX54";
}  // namespace general_news_detail

// Every event code, by code; the mission codes are told by their mission.
inline constexpr auto kGeneralNewsRows = [] {
    namespace C = GeneralNewsCode;
    using S = GeneralNewsShape;
    using general_news_detail::kUnitWords;
    std::array<GeneralNewsRow, 11 + 3 * kUnitWords.size() + 1> rows{{
        {C::EconomicGrowth, S::Millions, "multiplayer486", ""},
        {C::FinancialCrisis, S::Millions, "multiplayer493", ""},
        {C::OilDiscoveries, S::Millions, "multiplayer487", ""},
        {C::Corruption, S::Millions, "multiplayer494", ""},
        {C::ForeignInvestors, S::Amount, "multiplayer488", ""},
        {C::NaturalDisaster, S::Amount, "multiplayer495", ""},
        {C::TerroristAttack, S::Amount, "multiplayer496", ""},
        {C::Volunteers, S::Amount, "multiplayer489", ""},
        {C::SoldiersDischarged, S::Amount, "multiplayer497", ""},
        {C::TrainingAccidents, S::Amount, "multiplayer498", ""},
        {C::Refugees, S::Amount, "multiplayer492", ""},
        {C::RebelsDestroyedTroops, S::RebelsDestroyed, "", general_news_detail::kTroopsWord},
    }};
    // The three unit runs share their order of unit kinds.
    std::size_t next = 12;
    for (std::size_t unit = 0; unit < kUnitWords.size(); ++unit) {
        const auto offset = static_cast<std::int32_t>(unit);
        rows[next++] = {C::APCsAdded + offset, S::UnitsAdded, "", kUnitWords[unit]};
        rows[next++] = {C::APCsLost + offset, S::UnitsLost, "", kUnitWords[unit]};
        rows[next++] = {C::RebelsDestroyedAPCs + offset, S::RebelsDestroyed, "", kUnitWords[unit]};
    }
    return rows;
}();

// The row of an event code; null for any other value.
constexpr const GeneralNewsRow* generalNewsRow(std::int32_t code) {
    for (const GeneralNewsRow& row : kGeneralNewsRows)
        if (row.code == code) return &row;
    return nullptr;
}
