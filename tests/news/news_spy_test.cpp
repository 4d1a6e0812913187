// The texts of a spy result in both views, pinned with a table whose texts are their keys'
// names, and read once in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news.h"
#include "support/key_name_tables.h"

namespace {

// Follows one spy result code through the functions that describe it: a headline and a detail for
// the actor, the same pair for the digest, the name of the mission and a word for success or
// failure. The details also take seven numbers, whose use depends on the code, so the tests pass
// them in a small struct by name. Both views are mostly checked side by side with equal input,
// which brings out where they share a text and where they part. A last fixture reads some results
// in English.
class SpyNewsKeys : public texttables::KeyNames {};

// The defaults are zero, so a test names just the fields its code reads. Named initialisers must
// keep this declaration order, which matches the argument order of both detail functions.
struct Numbers {
    // Depending on the code this is an amount (7, 11), a selector for a word (9, 36) or a country
    // number (17).
    int shown = 0;
    // The number written before the selected word for codes 9 and 36, and the framed country for
    // code 17.
    int frame = 0;
    // Wider than the other counts, since the test for code 40 uses a value that does not fit in 32
    // bits.
    std::int64_t troops = 0;
    int apcs = 0;
    int tanks = 0;
    int rebelsJoin = 0;
    int rebelsLeft = 0;
};

// Calls the actor's detail; the digest helper below passes the same fields in the same order, so
// one set of numbers can be compared in both views.
std::string actor(int code, Numbers n = {}) {
    return News::GetSpyText2ByOP(code, n.shown, n.frame, n.troops, n.apcs, n.tanks, n.rebelsJoin, n.rebelsLeft);
}
std::string digest(int code, Numbers n = {}) {
    return News::GetSpyText4ByOP(code, n.shown, n.frame, n.troops, n.apcs, n.tanks, n.rebelsJoin, n.rebelsLeft);
}

TEST_F(SpyNewsKeys, HeadlinesOfBothViews) {
    struct Case {
        int code;
        std::string actor;
        std::string digest;
    };
    // A code may speak in one view and stay silent in the other: 26, 27, 30 and 31 have no digest
    // headline. Codes 23 and 24 share one in the digest but not for the actor. Codes 40 and 41
    // join two keys; the views of 40 share the second key, while those of 41 differ in both.
    // Missing headlines are empty strings.
    const std::vector<Case> cases = {
        {1, "spy_multi_actiontext1_1", "spy_actiontext1_1"},
        {12, "spy_multi_actiontext1_12", "spy_actiontext1_12"},
        {20, "spy_multi_actiontext1_20", "spy_actiontext1_20"},
        {21, "GAMEDETX227", "new_window5"},
        {22, "spy_multi_actiontext1_22", "new_window6"},
        {23, "spy_multi_actiontext1_23", "new_window7"},
        {24, "spy_multi_actiontext1_24", "new_window7"},
        {26, "GAMEDETX230", ""},
        {27, "GAMEDETX229", ""},
        {30, "GAMEDETX677", ""},
        {31, "GAMEDETX675", ""},
        {32, "GAMEDETX884", "GAMEDETX886"},
        {33, "GAMEDETX885", "GAMEDETX887"},
        {34, "GAMEDETX892", "GAMEDETX894"},
        {35, "GAMEDETX893", "GAMEDETX895"},
        {36, "new_update14", "new_update19"},
        {37, "new_update15", "new_update20"},
        {40, "GAMEUPDATE1187\r\nGAMEUPDATE1189", "GAMEUPDATE1193\r\nGAMEUPDATE1189"},
        {41, "GAMEUPDATE1188\r\nGAMEUPDATE1190", "GAMEUPDATE1194\r\nGAMEUPDATE1195"},
        {25, "", ""},
        {28, "", ""},
        {29, "", ""},
        {38, "", ""},
        {39, "", ""},
        {0, "", ""},
        {-1, "", ""},
        {42, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(News::GetSpyText1ByOP(c.code), c.actor) << c.code;
        EXPECT_EQ(News::GetSpyText3ByOP(c.code), c.digest) << c.code;
    }
}

TEST_F(SpyNewsKeys, OneKeyDetailsFollowTheCode) {
    // The odd codes from 7 to 19 are left out because their details carry numbers or names and are
    // tested separately. The 77 is there to show that these codes ignore it.
    for (int code : {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 21, 22, 23, 24}) {
        EXPECT_EQ(actor(code, {.shown = 77}), "spy_multi_actiontext2_" + std::to_string(code));
        EXPECT_EQ(digest(code, {.shown = 77}), "spy_actionnews2_" + std::to_string(code));
    }
}

TEST_F(SpyNewsKeys, DetailsWithNumbers) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // The place and dress of the number belong to the code: 7 puts it before the key, 11 and 13
    // put it after with a currency sign, and 15 and 19 put it after without one. For 26 and 34 the
    // digest adds GAMEDETX3 behind the number. Code 41 reads rebelsLeft instead of shown.
    const std::vector<Case> cases = {
        // The actor's view writes the jets plain, the digest with a group separator.
        {actor(7, {.shown = 1500}), "1500 spy_multi_actiontext2_7"},
        {digest(7, {.shown = 1500}), "1,500 spy_actionnews2_7"},
        {actor(11, {.shown = 25000}), "spy_multi_actiontext2_11 $25,000"},
        {digest(11, {.shown = 25000}), "spy_actionnews2_11 $25,000"},
        {actor(13, {.shown = 1200}), "spy_multi_actiontext2_13 $1,200"},
        {digest(13, {.shown = 1200}), "spy_actionnews2_13 $1,200"},
        {actor(15, {.shown = 30000}), "spy_multi_actiontext2_15 30,000"},
        {digest(15, {.shown = 30000}), "spy_actionnews2_15 30,000"},
        {actor(19, {.shown = 4}), "spy_multi_actiontext2_19 4"},
        {digest(19, {.shown = 4000}), "spy_actionnews2_19 4,000"},
        {actor(26, {.shown = 5000}), "GAMEDETX231 5,000"},
        {digest(26, {.shown = 5000}), "GAMEDETX236 5,000 GAMEDETX3"},
        {actor(27), ""},
        {digest(27), "GAMEDETX398"},
        {actor(30), ""},
        {digest(30), ""},
        {actor(31), "GAMEDETX676"},
        {digest(31), ""},
        {actor(32), ""},
        {digest(32), ""},
        {actor(33), ""},
        {digest(33), "GAMEDETX888"},
        {actor(34, {.shown = 2000}), "GAMEDETX896 2,000"},
        {digest(34, {.shown = 2000}), "GAMEDETX896 2,000 GAMEDETX3"},
        {actor(35), ""},
        {digest(35), "GAMEDETX897"},
        {actor(37), ""},
        {digest(37), ""},
        {actor(41, {.rebelsLeft = 12000}), "GAMEDETX896: 12,000\r\nGAMEDETX897"},
        {digest(41, {.rebelsLeft = 12000}), "GAMEDETX896: 12,000\r\nspy_actionnews2_22"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(SpyNewsKeys, SabotageNamesTheSelectedWordAfterTwoBlanks) {
    const std::vector<std::pair<int, std::string>> weapons = {{1, "GAMEDETX226"}, {2, "biological"}, {3, "chemical"}};
    for (const auto& [selector, word] : weapons) {
        // With selector 2 and number 2 this becomes "spy_actionnews2_9 2  biological
        // spy_multi_actiontext2_9", the same in both views. The double blank is part of the
        // expected text.
        std::string expected = "spy_actionnews2_9 2  " + word + " spy_multi_actiontext2_9";
        EXPECT_EQ(actor(9, {.shown = selector, .frame = 2}), expected);
        EXPECT_EQ(digest(9, {.shown = selector, .frame = 2}), expected);
    }
    const std::vector<std::pair<int, std::string>> technologies = {
        {1, "GAMEDETX4"}, {2, "GAMEDETX6"}, {3, "GAMEDETX8"}, {4, "GAMEDETX16"}, {5, "GAMEDETX44"}, {6, "GAMEDETX46"}};
    for (const auto& [selector, word] : technologies) {
        // Code 36 has no detail keys of its own here and borrows those of 11 and 9. Its number is
        // written without a separator, as 1250.
        std::string expected = "spy_multi_actiontext2_11 1250  " + word + " spy_multi_actiontext2_9";
        EXPECT_EQ(actor(36, {.shown = selector, .frame = 1250}), expected);
        EXPECT_EQ(digest(36, {.shown = selector, .frame = 1250}), expected);
    }
    // A selector that names nothing leaves the two blanks at the end.
    EXPECT_EQ(actor(9, {.shown = 4, .frame = 2}), "spy_actionnews2_9 2  ");
    // An unknown selector also drops the closing key, and a negative number is written as it is.
    EXPECT_EQ(digest(36, {.shown = 7, .frame = -3}), "spy_multi_actiontext2_11 -3  ");
}

TEST_F(SpyNewsKeys, FramingNamesBothCountriesOnlyInTheActorsView) {
    EXPECT_EQ(actor(17, {.shown = 3, .frame = 9}), "target_country COUNTYID3 - GAMEDETX543: COUNTYID9\r\nGAMEDETX544");
    // The digest keeps the frame of the sentence and leaves both names empty, which is why two
    // blanks meet before the dash.
    EXPECT_EQ(digest(17, {.shown = 3, .frame = 9}), "target_country  - GAMEDETX543: \r\nGAMEDETX544");
    // Country numbers 100 and 0 lead to keys of their own instead of COUNTYID100 and COUNTYID0.
    EXPECT_EQ(actor(17, {.shown = 100, .frame = 0}),
              "target_country GAMEDETX594 - GAMEDETX543: GAMEDETX3\r\nGAMEDETX544");
}

TEST_F(SpyNewsKeys, RevolutionListsTheLossesWithTheFullTroopCount) {
    const std::string expected =
        "GAMEUPDATE1191: 3,000,000,000\r\nspy_actionnews2_9 GAMEDETX576: 1,500\r\nspy_actionnews2_9 GAMEDETX55: 700"
        "\r\nGAMEUPDATE1192: 45,000";
    // Three billion is above 2,147,483,647, the largest 32-bit signed value, so narrowing the
    // troop count on the way would change the text.
    Numbers n{.troops = 3000000000LL, .apcs = 1500, .tanks = 700, .rebelsJoin = 45000};
    EXPECT_EQ(actor(40, n), expected);
    EXPECT_EQ(digest(40, n), expected);
}

TEST_F(SpyNewsKeys, CodesWithoutTextsGiveEmptyDetails) {
    // Codes 38 and 39 are silent here and in the headlines, although they do have a mission name
    // and a success word.
    for (int code : {0, 25, 28, 29, 38, 39, 42, -7}) {
        EXPECT_EQ(actor(code, {.shown = 5, .frame = 5}), "") << code;
        EXPECT_EQ(digest(code, {.shown = 5, .frame = 5}), "") << code;
    }
}

TEST_F(SpyNewsKeys, MissionNameAndSuccessWord) {
    struct Case {
        int code;
        std::string name;
        std::string word;
    };
    // Up to 24 the codes come in pairs with the odd one as the success: 7 and 8 are both the
    // fourth mission, since (7 + 1) / 2 is 4. From 26 on the even code is the success instead, so
    // parity alone cannot tell the outcome. Codes 30 and 31 have an actor headline but neither a
    // name nor a word.
    const std::vector<Case> cases = {
        {1, "spy_mission1", "new_window2"},
        {2, "spy_mission1", "new_window3"},
        {4, "spy_mission2", "new_window3"},
        {5, "spy_mission3", "new_window2"},
        {8, "spy_mission4", "new_window3"},
        {9, "spy_mission5", "new_window2"},
        {12, "spy_mission6", "new_window3"},
        {13, "spy_mission7", "new_window2"},
        {16, "spy_mission8", "new_window3"},
        {17, "GAMEDETX528", "new_window2"},
        {18, "GAMEDETX528", "new_window3"},
        {19, "spy_mission10", "new_window2"},
        {22, "spy_mission11", "new_window3"},
        {23, "launch_satellite", "new_window2"},
        {24, "launch_satellite", "new_window3"},
        {26, "GAMEDETX194", "new_window2"},
        {27, "GAMEDETX194", "new_window3"},
        {32, "GAMEDETX881", "new_window2"},
        {33, "GAMEDETX881", "new_window3"},
        {34, "GAMEDETX889", "new_window2"},
        {35, "GAMEDETX889", "new_window3"},
        {36, "new_update11", "new_window2"},
        {37, "new_update11", "new_window3"},
        {38, "new_update5", "new_window2"},
        {39, "new_update5", "new_window3"},
        {40, "GAMEUPDATE1029", "new_window2"},
        {41, "GAMEUPDATE1029", "new_window3"},
        {25, "", ""},
        {28, "", ""},
        {29, "", ""},
        {30, "", ""},
        {31, "", ""},
        {0, "", ""},
        {42, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(News::CheckSpyType(c.code), c.name) << c.code;
        EXPECT_EQ(News::CheckSpyNewsStatus(c.code), c.word) << c.code;
    }
}

class SpyNewsEnglish : public texttables::ShippedEnglish {};

// Country numbers 3 and 9 are resolved to names here, and the last check joins mission name and
// success word into one line.
TEST_F(SpyNewsEnglish, ReadsAsEnglishSentences) {
    EXPECT_EQ(News::GetSpyText1ByOP(7), "Mission accomplished! Our agents bombed an air base.");
    EXPECT_EQ(actor(7, {.shown = 12}), "12 jets were destroyed at the air base.");
    EXPECT_EQ(actor(13, {.shown = 2500}), "Money stolen: $2,500");
    EXPECT_EQ(
        actor(17, {.shown = 3, .frame = 9}),
        "Target Country Iran - Framed Country: Kuwait\r\nThe target now blames the framed country for the attack.");
    EXPECT_EQ(" " + News::CheckSpyType(7) + " - " + News::CheckSpyNewsStatus(7), " Bomb an Air Base - Success");
}

}  // namespace
