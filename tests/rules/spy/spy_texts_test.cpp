// Names and pictures of the missions and of the spy news results.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "rules/spy/spy.h"
#include "support/fakes/recording_log.h"
#include "support/key_name_tables.h"

namespace {

// Every picture path is this folder plus a bare icon name, so the tables below list only the
// names. A result without a picture gives an empty string and not the bare folder.
const std::string kPrefix = "Sprites/drawable-xxxhdpi/";

// The expected values are text keys, not sentences, so these checks pin down which key a mission
// uses and do not change when the wording does.
class SpyTextKeys : public texttables::KeyNames {};

// The list position is the mission number. Entries 0 and 19 lie just outside the missions and,
// like -5, fall back to the prompt to choose one. The keys follow no pattern, so a new mission
// needs its own entry.
TEST_F(SpyTextKeys, EveryMissionHasItsName) {
    const std::vector<std::string> names = {"choose_mission", "spy_mission1", "spy_mission2",     "spy_mission3",
                                            "spy_mission4",   "spy_mission5", "spy_mission6",     "spy_mission7",
                                            "spy_mission8",   "GAMEDETX528",  "spy_mission10",    "spy_mission11",
                                            "GAMEUPDATE1029", "GAMEDETX194",  "launch_satellite", "GAMEDETX674",
                                            "GAMEDETX881",    "GAMEDETX889",  "new_update11",     "choose_mission"};
    for (int mission = 0; mission < static_cast<int>(names.size()); ++mission)
        EXPECT_EQ(Spy::CheckSpyMissionText(mission), names[static_cast<std::size_t>(mission)]) << mission;
    EXPECT_EQ(Spy::CheckSpyMissionText(-5), "choose_mission");
}

class SpyTextEscapes : public texttables::TableFixture {
protected:
    // Replaces the text of a single key and lets every other key stand for itself. The doubled
    // backslash puts two characters into the table, a backslash and an n, not a real line break.
    SpyTextEscapes()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              return key == "GAMEDETX528" ? std::string("Frame\\nanother country") : std::string(key);
          })) {}
};

TEST_F(SpyTextEscapes, BackslashNBecomesALineBreak) {
    // Mission 9 uses the key replaced above. The two characters must come back as one newline.
    EXPECT_EQ(Spy::CheckSpyMissionText(9), "Frame\nanother country");
}

class SpyTextEnglish : public texttables::ShippedEnglish {};

// Checks only that each name has some text, for the real missions 1 to 18, so translations and
// rewording do not break it.
TEST_F(SpyTextEnglish, NamesReadAsEnglish) {
    for (int mission = 1; mission <= 18; ++mission) EXPECT_FALSE(Spy::CheckSpyMissionText(mission).empty()) << mission;
}

// Numbers outside the missions, here 0 and 19, get the general icon and not an empty path. This
// differs from the result pictures, where an unknown code has none.
TEST(SpyPictures, MissionIcons) {
    const std::vector<std::string> icons = {"spyicon",
                                            "spy1",
                                            "spy2",
                                            "spy3",
                                            "spy4",
                                            "spy5",
                                            "spy6",
                                            "spy_steal_money",
                                            "spy_cause_dissension",
                                            "spy_frame_other_country",
                                            "spy10",
                                            "spy11",
                                            "icon_encourage_revolution",
                                            "spy13",
                                            "spy_satellite",
                                            "spy_uav",
                                            "spy_rig_elections",
                                            "spy_infiltrate_rebels",
                                            "spy_cyber_attack",
                                            "spyicon"};
    for (int mission = 0; mission < static_cast<int>(icons.size()); ++mission)
        EXPECT_EQ(Spy::CheckSpyMissionImage(mission), kPrefix + icons[static_cast<std::size_t>(mission)]) << mission;
}

// Success and failure of a mission share one icon. For missions 1 to 11 the codes are 2 x mission
// - 1 and 2 x mission, so mission 7 has 13 and 14. After that the pattern ends: 23 stands alone,
// support for rebels has 26 and 27, and revolution, mission 12, comes last with 40 and 41. Codes
// on either side of the range, such as 0, 42 and -1, have no picture.
TEST(SpyPictures, ResultCodesShowTheirMissionsIcon) {
    struct Case {
        int code;
        std::string icon;  // "" for none
    };
    const std::vector<Case> cases = {{1, "spy1"},
                                     {2, "spy1"},
                                     {7, "spy4"},
                                     {13, "spy_steal_money"},
                                     {14, "spy_steal_money"},
                                     {17, "spy_frame_other_country"},
                                     {21, "spy11"},
                                     {22, "spy11"},
                                     {23, "spy_satellite"},
                                     {24, ""},
                                     {25, ""},
                                     {26, "spy13"},
                                     {27, "spy13"},
                                     {28, ""},
                                     {29, ""},
                                     {30, "spy_uav"},
                                     {31, "spy_uav"},
                                     {32, "spy_rig_elections"},
                                     {33, "spy_rig_elections"},
                                     {34, "spy_infiltrate_rebels"},
                                     {35, "spy_infiltrate_rebels"},
                                     {36, "spy_cyber_attack"},
                                     {37, "spy_cyber_attack"},
                                     {38, ""},
                                     {39, ""},
                                     {40, "icon_encourage_revolution"},
                                     {41, "icon_encourage_revolution"},
                                     {0, ""},
                                     {42, ""},
                                     {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Spy::CheckSpyImage(c.code), c.icon.empty() ? std::string() : kPrefix + c.icon) << c.code;
}

// The tables above compare only strings, so a misspelt or missing file would pass them. This test
// loads the pictures from the source assets.
TEST(SpyPictures, TheShippedAssetsHoldEveryIcon) {
    // Declared before the resources that receive it, so it is destroyed after them.
    engine::testing::RecordingLog log;
    engine::Resources resources(std::filesystem::path(KESTRION_SOURCE_ASSETS), log);
    for (int mission = 0; mission <= 18; ++mission)
        EXPECT_NE(resources.sprite(Spy::CheckSpyMissionImage(mission)), nullptr) << mission;
    // Code 40 leads to the same picture as mission 12, this time reached through the result
    // lookup.
    EXPECT_NE(resources.sprite(Spy::CheckSpyImage(40)), nullptr);
    EXPECT_EQ(Spy::CheckSpyImage(24), "");
}

}  // namespace
