// The sentence and picture of a general news: random events, rebel attacks and the end of a
// world mission.
#include "news/news.h"

#include <array>
#include <utility>

#include "rules/code_texts.h"
#include "state/codes/general_news.h"
#include "state/codes/world_mission.h"
#include "text/key_text.h"

namespace {

using L = LanguageData;
using keytext::amount;
using keytext::compose;
using keytext::finish;
using keytext::Key;

// Sizes both mission tables below, which list twelve entries each. If the count drops below twelve
// the build fails on too many initialisers. If it grows, the new slots are silently filled with
// null, so a new mission needs a row in both tables and a case in completedMission.
constexpr std::int32_t kMissions = WorldMission::kCount;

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

// Shared start of both picture names built by generalNewsImageName; the closing slash belongs to
// it, since the names are simply appended.
constexpr const char* kSpritePrefix = "Sprites/drawable-xxxhdpi/";

// Each mission has its own number of lines, so the texts are composed case by case instead of from
// a table like the failed ones. Only OceanTreasures reads newsData; a value outside the listed
// missions gives an empty text.
std::string completedMission(std::int32_t mission, std::int32_t newsData) {
    switch (mission) {
        case WorldMission::Quantum: return compose({&L::_GAMEUPDATE1451, "\r\n", &L::_GAMEUPDATE1452});
        case WorldMission::Moon:
            return compose({&L::_GAMEUPDATE1453, "\r\n", &L::_GAMEUPDATE1454, "\r\n", &L::_GAMEUPDATE1455});
        case WorldMission::DetectLife:
            // DetectLife, Ark and HolyArtifacts close with the same key, _GAMEUPDATE1459, so
            // changing that wording changes all three texts.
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
        // newsData is the sum in millions: 250 puts " $", the amount 250 and the _million word
        // after the second key, all on one line.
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

// The row chooses the wording and its shape decides where the number and unit go. For example,
// UnitsLost with 30 gives the _multiplayer500 text, 30 and the unit word, and never reads row.key.
std::string eventSentence(const GeneralNewsRow& row, std::int32_t newsData) {
    // Looked up before the switch for every row, although the Millions and Amount shapes do not
    // print a unit.
    const Key unit = code_texts::keyNamed(row.unit);
    switch (row.shape) {
        case GeneralNewsShape::Millions:
            return compose({code_texts::keyNamed(row.key), " ", amount(newsData), " ", &L::_million});
        case GeneralNewsShape::Amount: return compose({code_texts::keyNamed(row.key), " ", amount(newsData)});
        case GeneralNewsShape::UnitsAdded: return compose({&L::_multiplayer491, " ", amount(newsData), " ", unit});
        case GeneralNewsShape::UnitsLost: return compose({&L::_multiplayer500, " ", amount(newsData), " ", unit});
        case GeneralNewsShape::RebelsDestroyed:
            return compose({&L::_multiplayer539, "\r\n", amount(newsData), " ", unit, " ", &L::_multiplayer540});
    }
    // Reached only if shape holds a value with no case above. As the switch has no default,
    // compilers that check enum switches can point out a newly added shape.
    return {};
}

// The event table is asked first, so a code with a row there is never read as a mission. A code
// that is neither an event nor a failed or completed mission gives an empty sentence.
std::string generalSentence(std::int32_t code, std::int32_t newsData) {
    if (const GeneralNewsRow* row = generalNewsRow(code)) return eventSentence(*row, newsData);
    const std::int32_t mission = GeneralNewsCode::missionOf(code);
    if (GeneralNewsCode::isMissionFailed(code)) {
        // The index is not range checked: a failed code must yield a mission from 1 to kMissions,
        // because 0 would wrap to a huge index.
        const auto& [first, second] = kFailedMissions[static_cast<std::size_t>(mission - 1)];
        return compose({first, "\r\n", second});
    }
    if (GeneralNewsCode::isMissionCompleted(code)) return completedMission(mission, newsData);
    return {};
}

}  // namespace

std::string News::generalNewsText(std::int32_t newsType, std::int32_t newsData) {
    return finish(generalSentence(newsType, newsData));
}

std::string News::generalNewsImageName(std::int32_t missionImage) {
    // The result of the mission plays no part here, so two codes that yield the same mission
    // number get the same picture.
    std::int32_t mission = GeneralNewsCode::missionOf(missionImage);
    if (mission == 0) return std::string(kSpritePrefix) + "news_general";
    // Mission 4 reads index 3, "ark", and gives "Sprites/drawable-xxxhdpi/icon_mission_ark". Only
    // 0 is caught above; a mission beyond the table would read past its end.
    return std::string(kSpritePrefix) + "icon_mission_" + kMissionPictures[static_cast<std::size_t>(mission - 1)];
}

std::shared_ptr<const engine::Texture> News::generalNewsImage(std::int32_t missionImage, engine::Resources& resources) {
    return resources.sprite(generalNewsImageName(missionImage));
}
