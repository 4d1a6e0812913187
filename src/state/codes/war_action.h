#pragma once
// The war action codes (selectedMission) and, per code, what the places that tell or show an
// action look up: its name key, the shape of its news sentences, and its sounds and sheets by
// outcome. Names are plain strings here because their lookups (texts, clips, sheets) live in
// higher layers; a test checks that each one exists.
#include <array>
#include <cstdint>
#include <string_view>

// The border moves and the sea invasion are carried out by the callers of the war operation; the
// operation leaves them unresolved.
namespace WarAction {
enum : std::int32_t {
    MissileConventional = 5,
    MissileChemical = 6,
    MissileBiological = 7,
    MissileNuclear = 9,
    MissileOnTroops = 10,
    TotalWar = 100,
    AllForcesToBorder = 101,
    TroopsToBorder = 102,
    BombMilitary = 103,
    BombIndustry = 104,
    BombCivilians = 105,
    BombWarheads = 106,
    ForcesBackFromBorder = 107,
    ArtilleryBarrage = 108,
    SeekAndDestroy = 109,
    NavalAttack = 110,
    DeepSea = 111,
    Blackjack = 112,
    CyberAttack = 113,
    RebelsAttack = 120,
    StealthAttack = 121,
    SeaPowerBattle = 122,
    CommandoAttack = 123,
    ForcesToBorder10 = 124,
    ForcesToBorder25 = 125,
    ForcesToBorder50 = 126,
    ForcesToBorder75 = 127,
    ForcesToBorder90 = 128,
    SeaInvasion = 129,
    WeatherControl = 130,
    StopSeaInvasion = 131,
    ForcesBack10 = 132,
    ForcesBack25 = 133,
    ForcesBack50 = 134,
    ForcesBack75 = 135,
    AllForcesBackFromEveryBorder = 136,
    SwarmOfAttackDrones = 140,
};
// Codes of no action, which the war sounds and sheets answer with the no-news clip and sheet:
// what a screen with nothing to tell plays.
inline constexpr std::int32_t kNoNewsSound = 1000;
inline constexpr std::int32_t kNoNewsSheet = 200;
// The movement type the data repair brings every border's forces home with, as action 136 does.
inline constexpr std::int32_t kAllForcesHomeForRepair = 131131;
}  // namespace WarAction

// The sentence several actions share in the war news; Own for an action with sentences of its own.
enum class WarNewsShape {
    Own,
    BallisticLaunch,  // "launched missiles at"
    ForcesBack,       // "withdrew forces from"
    Strike,           // a unit strike on the target's capital
    ForcesToBorder,   // the digest's "moved forces to the border of"
};

// One name per outcome of an action: the war operation's success (> 0), failure (0), no outcome (< 0).
struct WarOutcomeNames {
    std::string_view success;
    std::string_view failure;
    std::string_view noOutcome;
};

struct WarActionRow {
    std::int32_t code;
    std::string_view nameKey;  // text key of the action's name; empty for none of its own
    WarNewsShape news;
    bool silentWithoutOutcome;  // the news tells only a success or a failure
    WarOutcomeNames sounds;     // clips in the news sound folder
    WarOutcomeNames sheets;     // sprite-sheet animations
};

namespace war_action_detail {
inline constexpr std::string_view kNoSound = "nonews.ogg";
inline constexpr std::string_view kNoSheet = "nonews_l";
inline constexpr WarOutcomeNames kMoveSounds{"moveforces.ogg", "moveforces.ogg", "moveforces.ogg"};
inline constexpr WarOutcomeNames kBackSounds{"bringforces.ogg", "bringforces.ogg", "bringforces.ogg"};
inline constexpr WarOutcomeNames kMoveSheets{"moveforces_l", "moveforces_l", "moveforces_l"};
inline constexpr WarOutcomeNames kBackSheets{"bringforces_l", "bringforces_l", "bringforces_l"};
inline constexpr WarOutcomeNames kFullAttackSounds{"nwsfullattack.ogg", "nwffullattack.ogg", kNoSound};
inline constexpr WarOutcomeNames kFullAttackSheets{"nwsfullattack_l", "nwffullattack_l", kNoSheet};
inline constexpr WarOutcomeNames kBombSounds{"nwsbombingrun.ogg", "nwfbombingrun.ogg", kNoSound};
inline constexpr WarOutcomeNames kBombSheets{"nwsbombingrun_l", "nwfbombingrun_l", kNoSheet};
inline constexpr std::string_view kMissileFailSound = "nwfballisticmissiles.ogg";
inline constexpr std::string_view kMissileFailSheet = "nwfballisticmissiles_l";
}  // namespace war_action_detail

// Every war action, by code.
inline constexpr auto kWarActionRows = [] {
    using namespace war_action_detail;
    namespace A = WarAction;
    using S = WarNewsShape;
    return std::array<WarActionRow, 37>{{
        {A::MissileConventional,
         "warhead_type1",
         S::BallisticLaunch,
         false,
         {"nwsballisticmissiles.ogg", kMissileFailSound, kNoSound},
         {"nwsballisticmissiles_l", kMissileFailSheet, kNoSheet}},
        {A::MissileChemical,
         "chemical",
         S::BallisticLaunch,
         false,
         {"nwsballisticmissilesche.ogg", kMissileFailSound, kNoSound},
         {"nwsballisticmissileschemical_l", kMissileFailSheet, kNoSheet}},
        {A::MissileBiological,
         "biological",
         S::BallisticLaunch,
         false,
         {"nwsballisticmissilesbio.ogg", kMissileFailSound, kNoSound},
         {"nwsballisticmissilesbiological_l", kMissileFailSheet, kNoSheet}},
        {A::MissileNuclear,
         "warhead_type2",
         S::BallisticLaunch,
         false,
         {"nwatombomb.ogg", kMissileFailSound, kNoSound},
         {"nwatombomb_l", kMissileFailSheet, kNoSheet}},
        {A::MissileOnTroops,
         "new_update1",
         S::BallisticLaunch,
         false,
         {"nwsballisticmissilesw.ogg", kMissileFailSound, kNoSound},
         {"nwsballisticmissilesw_l", kMissileFailSheet, kNoSheet}},
        {A::TotalWar, "", S::Own, false, kFullAttackSounds, kFullAttackSheets},
        {A::AllForcesToBorder, "GAMEDETX291", S::ForcesToBorder, false, kMoveSounds, kMoveSheets},
        {A::TroopsToBorder, "GAMEDETX287", S::ForcesToBorder, false, kMoveSounds, kMoveSheets},
        {A::BombMilitary, "GAMEDETX262", S::Own, true, kBombSounds, kBombSheets},
        {A::BombIndustry, "GAMEDETX258", S::Own, true, kBombSounds, kBombSheets},
        {A::BombCivilians, "GAMEDETX251", S::Own, true, kBombSounds, kBombSheets},
        {A::BombWarheads, "GAMEDETX267", S::Own, true, kBombSounds, kBombSheets},
        {A::ForcesBackFromBorder, "GAMEDETX299", S::ForcesBack, false, kBackSounds, kBackSheets},
        {A::ArtilleryBarrage,
         "war_type10",
         S::Strike,
         false,
         {"nwsartillerybarrage.ogg", "nwfartillerybarrage.ogg", kNoSound},
         {"nwsartillerybarrage_l", "nwfartillerybarrage_l", kNoSheet}},
        {A::SeekAndDestroy,
         "war_type11",
         S::Strike,
         false,
         {"nwsseekanddestroy.ogg", "nwfseekanddestroy.ogg", kNoSound},
         {"nwsseekanddestroy_l", "nwfseekanddestroy_l", kNoSheet}},
        {A::NavalAttack,
         "war_type4",
         S::Strike,
         false,
         {"nwsshipsattack.ogg", "nwfshipsattack.ogg", kNoSound},
         {"nwsshipsattack_l", "nwfshipsattack_l", kNoSheet}},
        {A::DeepSea,
         "war_type6",
         S::Own,
         false,
         {"nwsdeepsea.ogg", "nwfdeepsea.ogg", kNoSound},
         {"nwsdeepsea_l", "nwfdeepsea_l", kNoSheet}},
        {A::Blackjack,
         "war_type7",
         S::Strike,
         false,
         {"nwsblackjack.ogg", "nwfblackjack.ogg", kNoSound},
         {"nwsblackjack_l", "nwfblackjack_l", kNoSheet}},
        {A::CyberAttack,
         "new_update3",
         S::Own,
         false,
         {"nwscyberattackmilitary.ogg", "nwscyberattackmilitary.ogg", "nwscyberattackmilitary.ogg"},
         {"nwscyberattackmilitary_l", "nwscyberattackmilitary_l", "nwscyberattackmilitary_l"}},
        {A::RebelsAttack,
         "GAMEDETX500",
         S::Own,
         true,
         {"nwsrebelsattack.ogg", "nwfrebelsattack.ogg", kNoSound},
         {"nwsrebelsattack_l", "nwfrebelsattack_l", kNoSheet}},
        {A::StealthAttack,
         "GAMEDETX507",
         S::Own,
         true,
         {"nwsstealthattack.ogg", "nwfstealthattack.ogg", kNoSound},
         {"nwsstealthattack_l", "nwfstealthattack_l", kNoSheet}},
        {A::SeaPowerBattle,
         "GAMEDETX513",
         S::Own,
         false,
         {"nwsstormatsea.ogg", "nwfstormatsea.ogg", kNoSound},
         {"nwsstormatsea_l", "nwfstormatsea_l", kNoSheet}},
        {A::CommandoAttack,
         "GAMEDETX519",
         S::Own,
         false,
         {"nwscommandoattack.ogg", "nwfcommandoattack.ogg", kNoSound},
         {"nwscommandoattack_l", "nwfcommandoattack_l", kNoSheet}},
        {A::ForcesToBorder10, "GAMEDETX678", S::ForcesToBorder, false, kMoveSounds, {kNoSheet, kNoSheet, kNoSheet}},
        {A::ForcesToBorder25, "GAMEDETX679", S::ForcesToBorder, false, kMoveSounds, {kNoSheet, kNoSheet, kNoSheet}},
        {A::ForcesToBorder50, "GAMEDETX680", S::ForcesToBorder, false, kMoveSounds, {kNoSheet, kNoSheet, kNoSheet}},
        {A::ForcesToBorder75, "GAMEDETX681", S::ForcesToBorder, false, kMoveSounds, {kNoSheet, kNoSheet, kNoSheet}},
        {A::ForcesToBorder90, "GAMEDETX682", S::ForcesToBorder, false, kMoveSounds, {kNoSheet, kNoSheet, kNoSheet}},
        {A::SeaInvasion, "GAMEDETX730", S::Own, false, kFullAttackSounds, kFullAttackSheets},
        {A::WeatherControl,
         "GAMEDETX586",
         S::Own,
         false,
         {"hurricane.ogg", "hurricane.ogg", "hurricane.ogg"},
         {"hurricane_l", "hurricane_l", "hurricane_l"}},
        {A::StopSeaInvasion, "GAMEDETX723", S::Own, false, kBackSounds, kBackSheets},
        {A::ForcesBack10, "bring_forces2", S::ForcesBack, false, kBackSounds, kBackSheets},
        {A::ForcesBack25, "bring_forces3", S::ForcesBack, false, kBackSounds, kBackSheets},
        {A::ForcesBack50, "bring_forces4", S::ForcesBack, false, kBackSounds, kBackSheets},
        {A::ForcesBack75, "bring_forces5", S::ForcesBack, false, kBackSounds, kBackSheets},
        {A::AllForcesBackFromEveryBorder, "bring_forces1", S::Own, false, kBackSounds, kBackSheets},
        {A::SwarmOfAttackDrones,
         "GAMEUPDATE1027",
         S::Own,
         true,
         {"nwsattackdrones.ogg", "nwfattackdrones.ogg", kNoSound},
         {"nwsattackdrones", "nwfattackdrones", kNoSheet}},
    }};
}();

// The row of an action code; null for any other value.
constexpr const WarActionRow* warActionRow(std::int32_t code) {
    for (const WarActionRow& row : kWarActionRows)
        if (row.code == code) return &row;
    return nullptr;
}
