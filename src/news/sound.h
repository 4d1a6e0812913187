#pragma once
// The sound of every operation, result and screen: fixed tables from a code to the file name of
// a clip the game ships (assets/sounds/NAME.ogg). The screens hand the name to SoundManager.
#include <cstdint>
#include <string>

// The sound of a diplomatic event: what GetDiplomacySound gives and GetRelationsSoundByOP plays.
namespace RelationsSound {
enum : std::int32_t {
    StateOfWar = 1,
    ImproveRelations = 2,
    SignPeace = 3,
    BreakPeace = 4,
    SignAlliance = 5,
    BreakAlliance = 6,
    SendMoney = 7,
    SourRelations = 8,
    CeaseFire = 9,
    CeaseFireRefused = 10,
    Threat = 11,
    ThreatRefused = 12,
    International = 13,
    MoveForces = 14,
    BringForces = 15,
    AgreeToHelp = 16,
    Independence = 17,
    RebuildCountry = 18,
};
}  // namespace RelationsSound

// The sound of a screen or an event (GetOthersSoundByOP). The waiting sounds 1 to 17 take two runs
// of codes; every code without a row plays the news room.
namespace OtherSound {
enum : std::int32_t {
    GameStart = 1,
    GameWin = 2,
    GameLost = 3,
    GameEnter = 4,
    UnitedNations = 5,
    Click = 6,
    BuySell = 7,
    BuySellMany = 8,
    NewsRoom = 9,
    WarRoom = 10,
    GotGifts = 11,
    Search = 13,
    SpyRoom = 14,
    Waiting1 = 15,
    Waiting2 = 16,
    Waiting3 = 17,
    Waiting4 = 18,
    Achievements = 19,
    Diplomacy = 20,
    RankPower = 21,
    Technology = 22,
    ViewPlayer = 23,
    WeaponsMarket = 24,
    Resources = 25,
    Factories = 26,
    ResourcesFound = 27,
    Waiting5 = 28,
    Waiting6 = 29,
    Waiting7 = 30,
    Waiting8 = 31,
    Waiting9 = 32,
    Waiting10 = 33,
    Waiting11 = 34,
    Waiting12 = 35,
    Waiting13 = 36,
    Waiting14 = 37,
    Waiting15 = 38,
    Waiting16 = 39,
    Waiting17 = 40,
};
}  // namespace OtherSound

class Sound {
public:
    // The name returned last; empty before the first call.
    static std::string getSoundFile;

    // A United Nations action or result.
    static std::string getUNSoundByOP(std::int32_t unOPID);
    // A spy result code (1 to 41). Failures without a sound of their own draw one of two.
    static std::string getSpySoundByOP(std::int32_t SpyOPID);
    // A war operation code and its outcome (above 0 success, 0 failure, below 0 no outcome).
    static std::string GetWarSoundByOP(std::int32_t WarOPID, std::int32_t WarWin);
    // A screen or event.
    static std::string GetOthersSoundByOP(std::int32_t OtherOPID);
    // A diplomatic event by the index GetDiplomacySound gives.
    static std::string GetRelationsSoundByOP(std::int32_t RelationsOPID);
    // The sound index of a diplomatic action and its answers.
    static std::int32_t GetDiplomacySound(std::int32_t relationsSelected, std::int32_t opCeaseFireData,
                                          std::int32_t opThreatenData);

private:
    static const std::string& remember(std::string name);
};
