// The text and picture tables of online play, with their fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "multiplayer/multiplayer.h"
#include "support/fakes/recording_log.h"
#include "text/key_text.h"
#include "world/map.h"

namespace {

using keytext::Key;

// Lookups from a numeric code to a text or a picture name are checked at the edges of their ranges
// and at their fallbacks. Expected texts are put together from the same language entries the
// program uses, so the tests pin which entry a code picks and not its wording. Picture names are
// compared literally, and a last test loads the pictures to show that the names lead to real
// assets.
std::string t(Key key) { return keytext::finish(keytext::text(key)); }

const std::string kSprites = "Sprites/drawable-xxxhdpi/";

struct TextCase {
    int code;
    std::string expected;
};

// Takes a plain function pointer, which works because the lookups are static and map one int to a
// string. The trace adds the code to a failure, since the texts alone wouldn't tell which row
// failed.
void expectTexts(std::string (*lookup)(int), const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(lookup(c.code), c.expected);
    }
}

// Three ranges of codes each have their own unit text: 1 to 7, 8 to 11 and 12 to 17. Both ends of
// each range are listed, so a shifted limit shows up as a wrong number or unit.
TEST(MultiplayerTexts, TurnTimes) {
    const std::string none = t(&LanguageData::_select) + " " + t(&LanguageData::_MULTIPL11);
    expectTexts(&Multiplayer::selectedTurnTime, {{1, "5 " + t(&LanguageData::_MULTIPL29)},
                                                 {7, "60 " + t(&LanguageData::_MULTIPL29)},
                                                 {8, "3 " + t(&LanguageData::_MULTIPL31)},
                                                 {11, "24 " + t(&LanguageData::_MULTIPL31)},
                                                 {12, "2 " + t(&LanguageData::_MULTIPL33)},
                                                 {17, "7 " + t(&LanguageData::_MULTIPL33)},
                                                 {18, none},
                                                 {0, none}});
    // Map has a lookup of the same name that must give the same text, so a change to one table has
    // to be made in the other. The loop runs one code past each end to compare the fallbacks as
    // well.
    for (int code = -1; code <= 18; ++code) EXPECT_EQ(Multiplayer::selectedTurnTime(code), Map::selectedTurnTime(code));
}

// The long and short forms differ only for the turn-based codes, where the long one appends a
// second part after a dash. Code 7 reads "24" and the turns text in both, and only the long form
// goes on.
TEST(MultiplayerTexts, WinConditionsLongAndShort) {
    const std::string owned = t(&LanguageData::_GAMEUPDATE1285);
    const std::string turns = t(&LanguageData::_GAMEUPDATE1287);
    const std::string none = t(&LanguageData::_select) + " " + t(&LanguageData::_GAMEUPDATE1284);
    // These rows are run against both lookups, so a code belongs here only if its long and short
    // texts are equal.
    const std::vector<TextCase> same{{1, "3 " + owned},
                                     {5, "15 " + owned},
                                     {6, t(&LanguageData::_MULTIPL199) + " " + owned},
                                     {12, t(&LanguageData::_GAMEUPDATE1289)},
                                     {13, none},
                                     {0, none}};
    expectTexts(&Multiplayer::selectedWinConditions, same);
    expectTexts(&Multiplayer::selectedWinConditionsMin, same);
    const std::string second = " - " + t(&LanguageData::_GAMEUPDATE1288);
    expectTexts(&Multiplayer::selectedWinConditions, {{7, "24 " + turns + second}, {11, "72 " + turns + second}});
    expectTexts(&Multiplayer::selectedWinConditionsMin, {{7, "24 " + turns}, {9, "48 " + turns}, {11, "72 " + turns}});
    for (int code = -1; code <= 13; ++code) {
        EXPECT_EQ(Multiplayer::selectedWinConditions(code), Map::selectedWinConditions(code));
        EXPECT_EQ(Multiplayer::selectedWinConditionsMin(code), Map::selectedWinConditionsMin(code));
    }
}

// A band includes its upper limit: 100 still has the second title and 101 the third, 50000 the
// twelfth and 50001 the thirteenth. Zero and negative scores share the first title.
TEST(MultiplayerTexts, SkillBands) {
    expectTexts(&Multiplayer::getSkills, {{-5, t(&LanguageData::_worldscore1)},
                                          {0, t(&LanguageData::_worldscore1)},
                                          {1, t(&LanguageData::_worldscore2)},
                                          {100, t(&LanguageData::_worldscore2)},
                                          {101, t(&LanguageData::_worldscore3)},
                                          {1000, t(&LanguageData::_worldscore6)},
                                          {1001, t(&LanguageData::_worldscore7)},
                                          {10000, t(&LanguageData::_worldscore10)},
                                          {50000, t(&LanguageData::_worldscore12)},
                                          {50001, t(&LanguageData::_worldscore13)}});
}

// The entry numbers don't rise with the reputation. From -749 up to -1 they run down from 1338 to
// 1335, while the positive side climbs from 1341. Entry 1340 serves both 0 and the band holding
// -1000 and -800, so sorting the entries by number would give wrong titles.
TEST(MultiplayerTexts, ReputationBandsWithZeroSharingATitle) {
    expectTexts(&Multiplayer::getReputation, {{-1001, t(&LanguageData::_GAMEUPDATE1339)},
                                              {-1000, t(&LanguageData::_GAMEUPDATE1340)},
                                              {-800, t(&LanguageData::_GAMEUPDATE1340)},
                                              {-749, t(&LanguageData::_GAMEUPDATE1338)},
                                              {-250, t(&LanguageData::_GAMEUPDATE1337)},
                                              {-100, t(&LanguageData::_GAMEUPDATE1336)},
                                              {-1, t(&LanguageData::_GAMEUPDATE1335)},
                                              {0, t(&LanguageData::_GAMEUPDATE1340)},
                                              {1, t(&LanguageData::_GAMEUPDATE1341)},
                                              {751, t(&LanguageData::_GAMEUPDATE1345)},
                                              {1000, t(&LanguageData::_GAMEUPDATE1345)},
                                              {1001, t(&LanguageData::_GAMEUPDATE1346)}});
}

// Names stop at 180. Codes 181, 208 and 777 have flags of their own in the picture table but get
// the unknown text here.
TEST(MultiplayerTexts, HomeCountryNames) {
    const std::string unknown = t(&LanguageData::_GAMEDETX3);
    expectTexts(&Multiplayer::CountryTextOnline, {{1, t(&LanguageData::_COUNTYIDONLINE1)},
                                                  {118, t(&LanguageData::_COUNTYIDONLINE118)},
                                                  {180, t(&LanguageData::_COUNTYIDONLINE180)},
                                                  {181, unknown},
                                                  {208, unknown},
                                                  {777, unknown},
                                                  {0, unknown}});
}

// Status 2 is the losing text with a star added, which is all that separates it from status 1.
// Codes outside 1 to 4 read as a game still open.
TEST(MultiplayerTexts, FinalStatuses) {
    const std::string lost = t(&LanguageData::_GAMEUPDATE1396);
    const std::string open = t(&LanguageData::_GAMEUPDATE1217);
    expectTexts(&Multiplayer::getFinalGameStatusText, {{1, lost},
                                                       {2, lost + "*"},
                                                       {3, t(&LanguageData::_GAMEUPDATE1395)},
                                                       {4, t(&LanguageData::_GAMEUPDATE1397)},
                                                       {0, open},
                                                       {5, open}});
}

// Codes 181 to 208 map to numbered pictures by subtracting 180, so 208 gives number 28. The leader
// names have an underscore before that number and the flag names don't. Code 777 has a white flag
// but only the unknown leader. Codes 27 and 28 show that the flags are not in alphabetical order,
// so the table can't be sorted by name.
TEST(MultiplayerPictures, HomeCountryFlagsAndLeaders) {
    expectTexts(&Multiplayer::CountryFlagImageOnline, {{1, kSprites + "flag_afghanistan"},
                                                       {27, kSprites + "flag_cape_verde"},
                                                       {28, kSprites + "flag_cambodia"},
                                                       {118, kSprites + "flag_northkorea"},
                                                       {119, kSprites + "flag_macedonia"},
                                                       {180, kSprites + "flag_zimbabwe"},
                                                       {181, kSprites + "multi_flag1"},
                                                       {208, kSprites + "multi_flag28"},
                                                       {209, kSprites + "flag_unknown"},
                                                       {777, kSprites + "flag_white"},
                                                       {0, kSprites + "flag_unknown"}});
    expectTexts(&Multiplayer::CountryLeaderImageOnline, {{172, kSprites + "leader_usa"},
                                                         {181, kSprites + "multi_leader_1"},
                                                         {208, kSprites + "multi_leader_28"},
                                                         {777, kSprites + "leader_unknown"},
                                                         {-3, kSprites + "leader_unknown"}});
}

// Statuses 1 and 2 share the red dot, so only the star in the text tells them apart. A draw and an
// open game share the orange one.
TEST(MultiplayerPictures, StatusDots) {
    expectTexts(&Multiplayer::getFinalGameStatusImage, {{1, kSprites + "icon_reddot"},
                                                        {2, kSprites + "icon_reddot"},
                                                        {3, kSprites + "icon_greendot"},
                                                        {4, kSprites + "icon_orangedot"},
                                                        {0, kSprites + "icon_orangedot"}});
}

// Every picture the tables name is shipped.
TEST(MultiplayerPictures, EveryPictureOfTheTablesLoads) {
    engine::testing::RecordingLog log;
    engine::Resources resources(KESTRION_SOURCE_ASSETS, log);
    // Missing names are gathered first and checked once at the end, so a single run lists every
    // absent picture instead of stopping at the first.
    std::vector<std::string> missing;
    auto check = [&](const std::string& name) {
        if (!resources.sprite(name)) missing.push_back(name);
    };
    // Starts at 0 and ends at 209 to take in codes on both sides of the numbered tables, whose
    // fallback pictures must load too.
    for (int code = 0; code <= 209; ++code) {
        check(Multiplayer::CountryFlagImageOnline(code));
        check(Multiplayer::CountryLeaderImageOnline(code));
    }
    // Lies far outside the loop and names a flag of its own, so it needs a separate check.
    check(Multiplayer::CountryFlagImageOnline(777));
    for (int status = 0; status <= 4; ++status) check(Multiplayer::getFinalGameStatusImage(status));
    std::string listed;
    for (const std::string& name : missing) listed += name + " ";
    EXPECT_TRUE(missing.empty()) << listed;
}

}  // namespace
