// The sentence and picture of a general news: random events, rebel attacks and the end of a
// world mission.
#include "news/news.h"

#include <array>
#include <utility>

#include "state/codes/world_mission.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::compose;
using keytext::finish;
using keytext::Key;

constexpr std::int32_t kMissionFailed = 100000;
constexpr std::int32_t kMissionCompleted = 200000;
constexpr std::int32_t kMissions = WorldMission::kCount;

// The unit words of 1041-1050 and 1051-1060, in code order; 1063-1073 put troops before them.
const std::array<Key, 10> kUnitWords{&L::_GAMEDETX576, &L::_GAMEDETX55, &L::_GAMEDETX57, &L::_GAMEDETX56,
                                     &L::_GAMEDETX58,  &L::_GAMEDETX59, &L::_GAMEDETX60, &L::_GAMEDETX61,
                                     &L::_GAMEDETX62,  &L::_GAMEDETX63};

// The two lines of a failed mission k, at index k - 1.
const std::array<std::pair<Key, Key>, kMissions> kFailedMissions{{
    {&L::_GAMEUPDATE1485, &L::_GAMEUPDATE1486},
    {&L::_GAMEUPDATE1487, &L::_GAMEUPDATE1488},
    {&L::_GAMEUPDATE1489, &L::_GAMEUPDATE1490},
    {&L::_GAMEUPDATE1491, &L::_GAMEUPDATE1492},
    {&L::_GAMEUPDATE1493, &L::_GAMEUPDATE1494},
    {&L::_GAMEUPDATE1495, &L::_GAMEUPDATE1496},
    {&L::_GAMEUPDATE1497, &L::_GAMEUPDATE1498},
    {&L::_GAMEUPDATE1499, &L::_GAMEUPDATE1500},
    {&L::_GAMEUPDATE1501, &L::_GAMEUPDATE1502},
    {&L::_GAMEUPDATE1503, &L::_GAMEUPDATE1504},
    {&L::_GAMEUPDATE1505, &L::_GAMEUPDATE1506},
    {&L::_GAMEUPDATE1507, &L::_GAMEUPDATE1508},
}};

// The picture names of the missions 1 to 12, at index k - 1.
const std::array<const char*, kMissions> kMissionPictures{
    "quantum",          "moon",           "detect_life",   "ark",
    "alien_technology", "space_station",  "human_genome",  "artificial_intelligence",
    "ocean_treasures",  "holy_artifacts", "teleportation", "machines"};

constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

std::string completedMission(std::int32_t mission, std::int32_t newsData) {
    switch (mission) {
        case WorldMission::Quantum: return compose({&L::_GAMEUPDATE1451, "\r\n", &L::_GAMEUPDATE1452});
        case WorldMission::Moon:
            return compose({&L::_GAMEUPDATE1453, "\r\n", &L::_GAMEUPDATE1454, "\r\n", &L::_GAMEUPDATE1455});
        case WorldMission::DetectLife:
            return compose({&L::_GAMEUPDATE1456, "...\r\n", &L::_GAMEUPDATE1457, "\r\n", &L::_GAMEUPDATE1458, "\r\n",
                            &L::_GAMEUPDATE1459});
        case WorldMission::Ark:
            return compose({&L::_GAMEUPDATE1460, "\r\n", &L::_GAMEUPDATE1461, "\r\n", &L::_GAMEUPDATE1462, "\r\n",
                            &L::_GAMEUPDATE1459});
        case WorldMission::AlienTechnology:
            return compose({&L::_GAMEUPDATE1463, "\r\n", &L::_GAMEUPDATE1464, "\r\n", &L::_GAMEUPDATE1465});
        case WorldMission::SpaceStation:
            return compose({&L::_GAMEUPDATE1466, "\r\n", &L::_GAMEUPDATE1467, "\r\n", &L::_GAMEUPDATE1468});
        case WorldMission::HumanGenome:
            return compose({&L::_GAMEUPDATE1469, "\r\n", &L::_GAMEUPDATE1470, "\r\n", &L::_GAMEUPDATE1471});
        case WorldMission::ArtificialIntelligence: return compose({&L::_GAMEUPDATE1472, "\r\n", &L::_GAMEUPDATE1473});
        case WorldMission::OceanTreasures:
            return compose(
                {&L::_GAMEUPDATE1474, "\r\n", &L::_GAMEUPDATE1475, " $", amount(newsData), " ", &L::_million});
        case WorldMission::HolyArtifacts:
            return compose({&L::_GAMEUPDATE1476, "\r\n", &L::_GAMEUPDATE1477, "\r\n", &L::_GAMEUPDATE1478, "\r\n",
                            &L::_GAMEUPDATE1459});
        case WorldMission::Teleportation:
            return compose({&L::_GAMEUPDATE1479, "\r\n", &L::_GAMEUPDATE1480, "\r\n", &L::_GAMEUPDATE1481});
        case WorldMission::Machines:
            return compose({&L::_GAMEUPDATE1482, "\r\n", &L::_GAMEUPDATE1483, "\r\n", &L::_GAMEUPDATE1484});
        default: return {};
    }
}

// The key of the events that show one amount.
Key eventKey(std::int32_t code) {
    switch (code) {
        case 1001: return &L::_multiplayer486;
        case 1002: return &L::_multiplayer493;
        case 1003: return &L::_multiplayer487;
        case 1004: return &L::_multiplayer494;
        case 1005: return &L::_multiplayer488;
        case 1006: return &L::_multiplayer495;
        case 1007: return &L::_multiplayer496;
        case 1008: return &L::_multiplayer489;
        case 1009: return &L::_multiplayer497;
        case 1010: return &L::_multiplayer498;
        case 1061: return &L::_multiplayer492;
        default: return nullptr;
    }
}

// The mission 1 to 12 of a mission code, else 0.
std::int32_t missionOf(std::int32_t code) {
    for (std::int32_t base : {kMissionFailed, kMissionCompleted})
        if (code > base && code <= base + kMissions) return code - base;
    return 0;
}

std::string generalSentence(std::int32_t code, std::int32_t newsData) {
    if (code >= 1001 && code <= 1004) return compose({eventKey(code), " ", amount(newsData), " ", &L::_million});
    if (Key key = eventKey(code)) return compose({key, " ", amount(newsData)});
    if (code >= 1041 && code <= 1050)
        return compose(
            {&L::_multiplayer491, " ", amount(newsData), " ", kUnitWords[static_cast<std::size_t>(code - 1041)]});
    if (code >= 1051 && code <= 1060)
        return compose(
            {&L::_multiplayer500, " ", amount(newsData), " ", kUnitWords[static_cast<std::size_t>(code - 1051)]});
    if (code >= 1063 && code <= 1073) {
        Key unit = code == 1063 ? Key{&L::_GAMEDETX54} : kUnitWords[static_cast<std::size_t>(code - 1064)];
        return compose({&L::_multiplayer539, "\r\n", amount(newsData), " ", unit, " ", &L::_multiplayer540});
    }
    if (code > kMissionFailed && code <= kMissionFailed + kMissions) {
        const auto& [first, second] = kFailedMissions[static_cast<std::size_t>(code - kMissionFailed - 1)];
        return compose({first, "\r\n", second});
    }
    if (code > kMissionCompleted && code <= kMissionCompleted + kMissions)
        return completedMission(code - kMissionCompleted, newsData);
    return {};
}

}  // namespace

std::string News::generalNewsText(std::int32_t newsType, std::int32_t newsData) {
    return finish(generalSentence(newsType, newsData));
}

std::string News::generalNewsImageName(std::int32_t missionImage) {
    std::int32_t mission = missionOf(missionImage);
    if (mission == 0) return std::string(kSpritePrefix) + "news_general";
    return std::string(kSpritePrefix) + "icon_mission_" + kMissionPictures[static_cast<std::size_t>(mission - 1)];
}

std::shared_ptr<const engine::Texture> News::generalNewsImage(std::int32_t missionImage, engine::Resources& resources) {
    return resources.sprite(generalNewsImageName(missionImage));
}
