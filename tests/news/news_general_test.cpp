// The sentence and picture of a general news, pinned with a table whose texts are their keys'
// names, and read once in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "news/news.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/key_name_tables.h"

namespace {

// Pins how a news code and its number turn into a sentence, and which picture goes with the code.
// The text tests run on the key-name table, so an expected string shows which keys were picked and
// how they were joined, with the wording left out. One later fixture swaps in the shipped English
// and checks a few of the same codes as a reader sees them. The picture tests use no text table:
// one checks the chosen name and the other loads from a folder.
class GeneralNewsKeys : public texttables::KeyNames {};

// The number follows the key, grouped by thousands with commas, and a negative amount keeps its
// sign: 1004 with -2500 gives "-2,500". Codes 1001 to 1004 add " million" after it, while the
// other rows end with the bare number.
TEST_F(GeneralNewsKeys, EventsWithAnAmount) {
    struct Case {
        int code;
        int data;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1001, 1500, "multiplayer486 1,500 million"},
        {1002, 20, "multiplayer493 20 million"},
        {1003, 7, "multiplayer487 7 million"},
        {1004, -2500, "multiplayer494 -2,500 million"},
        {1005, 3000, "multiplayer488 3,000"},
        {1006, 1, "multiplayer495 1"},
        {1007, 2, "multiplayer496 2"},
        {1008, 45000, "multiplayer489 45,000"},
        {1009, 10, "multiplayer497 10"},
        {1010, 999, "multiplayer498 999"},
        {1061, 1234567, "multiplayer492 1,234,567"},
    };
    for (const auto& c : cases) EXPECT_EQ(News::generalNewsText(c.code, c.data), c.expected) << c.code;
}

TEST_F(GeneralNewsKeys, UnitsGainedLostAndDestroyedByRebelsNameTheirKind) {
    // The order is the rule here: position k is the offset from each of the three base codes 1041,
    // 1051 and 1064. For example k = 2 is GAMEDETX57, reached by 1043, 1053 and 1066. The key
    // numbers themselves are not ascending, so sorting the list would break the match.
    const std::vector<std::string> kinds = {"GAMEDETX576", "GAMEDETX55", "GAMEDETX57", "GAMEDETX56", "GAMEDETX58",
                                            "GAMEDETX59",  "GAMEDETX60", "GAMEDETX61", "GAMEDETX62", "GAMEDETX63"};
    for (int k = 0; k < 10; ++k) {
        const std::string& kind = kinds[static_cast<std::size_t>(k)];
        EXPECT_EQ(News::generalNewsText(1041 + k, 25), "multiplayer491 25 " + kind);
        EXPECT_EQ(News::generalNewsText(1051 + k, 1200), "multiplayer500 1,200 " + kind);
        EXPECT_EQ(News::generalNewsText(1064 + k, 12000), "multiplayer539\r\n12,000 " + kind + " multiplayer540");
    }
    // The code just before the 1064 block uses the same sentence with a kind that is not in the
    // list.
    EXPECT_EQ(News::generalNewsText(1063, 12000), "multiplayer539\r\n12,000 GAMEDETX54 multiplayer540");
}

TEST_F(GeneralNewsKeys, FailedMissionsAreTwoConsecutiveKeys) {
    // Mission 1 gives keys 1485 and 1486, mission 12 gives 1507 and 1508. The amount 55 is passed
    // in but must not show up in the text.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(News::generalNewsText(100000 + k, 55),
                  "GAMEUPDATE" + std::to_string(1483 + 2 * k) + "\r\nGAMEUPDATE" + std::to_string(1484 + 2 * k));
}

// The number of lines varies from two to four, so no formula covers these as it does the failures.
// Missions 3, 4 and 10 share the closing key 1459, and mission 3 has three dots after its first
// key.
TEST_F(GeneralNewsKeys, CompletedMissions) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "GAMEUPDATE1451\r\nGAMEUPDATE1452"},
        {2, "GAMEUPDATE1453\r\nGAMEUPDATE1454\r\nGAMEUPDATE1455"},
        {3, "GAMEUPDATE1456...\r\nGAMEUPDATE1457\r\nGAMEUPDATE1458\r\nGAMEUPDATE1459"},
        {4, "GAMEUPDATE1460\r\nGAMEUPDATE1461\r\nGAMEUPDATE1462\r\nGAMEUPDATE1459"},
        {5, "GAMEUPDATE1463\r\nGAMEUPDATE1464\r\nGAMEUPDATE1465"},
        {6, "GAMEUPDATE1466\r\nGAMEUPDATE1467\r\nGAMEUPDATE1468"},
        {7, "GAMEUPDATE1469\r\nGAMEUPDATE1470\r\nGAMEUPDATE1471"},
        {8, "GAMEUPDATE1472\r\nGAMEUPDATE1473"},
        {9, "GAMEUPDATE1474\r\nGAMEUPDATE1475 $500 million"},
        {10, "GAMEUPDATE1476\r\nGAMEUPDATE1477\r\nGAMEUPDATE1478\r\nGAMEUPDATE1459"},
        {11, "GAMEUPDATE1479\r\nGAMEUPDATE1480\r\nGAMEUPDATE1481"},
        {12, "GAMEUPDATE1482\r\nGAMEUPDATE1483\r\nGAMEUPDATE1484"},
    };
    for (const auto& [mission, expected] : cases) EXPECT_EQ(News::generalNewsText(200000 + mission, 500), expected);
    // Only the ocean treasures show the amount.
    EXPECT_EQ(News::generalNewsText(200001, 99999), "GAMEUPDATE1451\r\nGAMEUPDATE1452");
}

TEST_F(GeneralNewsKeys, CodesOutsideTheTableGiveTheEmptyText) {
    // These values sit mostly on the edges of the ranges that have text, such as 1000 and 1011
    // around 1001 to 1010, or 1062 in the gap between 1061 and 1063. The result is an empty string
    // and not a blank.
    for (int code : {0, 1000, 1011, 1040, 1062, 1074, 100000, 100013, 200000, 200013, -1001})
        EXPECT_EQ(News::generalNewsText(code, 5), "") << code;
}

// A failed and a completed mission with the same number share one picture, as 100001 and 200001
// do. Code 1062 has no text but still gets the general picture.
TEST(GeneralNewsImage, MissionCodesShowTheirMissionsPictureAndAllOthersTheGeneralOne) {
    EXPECT_EQ(News::generalNewsImageName(100001), "Sprites/drawable-xxxhdpi/icon_mission_quantum");
    EXPECT_EQ(News::generalNewsImageName(200001), "Sprites/drawable-xxxhdpi/icon_mission_quantum");
    EXPECT_EQ(News::generalNewsImageName(100005), "Sprites/drawable-xxxhdpi/icon_mission_alien_technology");
    EXPECT_EQ(News::generalNewsImageName(200012), "Sprites/drawable-xxxhdpi/icon_mission_machines");
    for (int code : {1062, 1001, 100000, 100013, 200000, 200013, 0})
        EXPECT_EQ(News::generalNewsImageName(code), "Sprites/drawable-xxxhdpi/news_general") << code;
}

TEST(GeneralNewsImage, LoadsTheShippedPicturesAndNoneWhenMissing) {
    engine::testing::RecordingLog log;
    engine::Resources shipped(KESTRION_SOURCE_ASSETS, log);
    // Labels for failure messages, in mission order, so mission k is found at k - 1.
    const char* names[] = {"quantum",          "moon",           "detect_life",   "ark",
                           "alien_technology", "space_station",  "human_genome",  "artificial_intelligence",
                           "ocean_treasures",  "holy_artifacts", "teleportation", "machines"};
    for (int k = 1; k <= 12; ++k) EXPECT_NE(News::generalNewsImage(200000 + k, shipped), nullptr) << names[k - 1];
    EXPECT_NE(News::generalNewsImage(1001, shipped), nullptr);

    engine::testing::TempFolder empty;
    // With nothing to load, the result is null even for a mission code; the general picture does
    // not step in.
    engine::Resources none(empty.path(), log);
    EXPECT_EQ(News::generalNewsImage(100003, none), nullptr);
}

class GeneralNewsEnglish : public texttables::ShippedEnglish {};

// Code 1043 is offset 2 from 1041, which reads as Artillery.
TEST_F(GeneralNewsEnglish, ReadsAsEnglishSentences) {
    EXPECT_EQ(News::generalNewsText(1001, 1500), "Money gained from economic growth: 1,500 million");
    EXPECT_EQ(News::generalNewsText(1043, 25), "New units added to the army: 25 Artillery");
    EXPECT_EQ(News::generalNewsText(1063, 12000),
              "The rebels attacked the army!\r\n12,000 Troops were destroyed by the rebels.");
    EXPECT_EQ(News::generalNewsText(200009, 500),
              "World mission completed: ocean treasures were found!\r\nThe treasure is worth $500 million");
}

}  // namespace
