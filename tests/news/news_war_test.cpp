// The sentences and pieces of a war action, pinned with a table whose texts are their keys'
// names (country and capital names are passed in as "X", "Y" and "C"), and read once in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news.h"
#include "support/key_name_tables.h"

namespace {

// Covers the two sentences written about a war action, one for the attacker and one for the
// digest, and the small pieces that name what was destroyed. Both sentence functions choose by
// action code and then by result, and some codes add a line about a blockade or a framed country.
// Two structs with defaults carry the arguments, so a test states just what matters for its code.
// The digest further knows who won a total war and at what level, which the attacker's sentence is
// not given.
class WarNewsKeys : public texttables::KeyNames {};

// The tests fill this by position, so the order of the fields matters: attacker({105, 0}) means
// code 105 with win 0. The defaults describe a success without a blockade or a framed country.
struct Attack {
    int code;
    // From 1 up is a success and 0 is a failure; -1 means no outcome, which empties the actions
    // that have two sentences.
    int win = 1;
    // Ready-made text that is pasted into the sentence for code 106. For code 113 the text "0"
    // means that nothing was destroyed.
    std::string technology = "0";
    int blockadeX = 0;
    int blockadeY = 0;
    int framed = 0;
};
// Technology goes before win in the call, the reverse of the struct, so the two must not be lined
// up by position.
std::string attacker(const Attack& a) {
    return News::TitleTextAttacker(a.code, "X", "Y", "C", a.technology, a.win, a.blockadeX, a.blockadeY, a.framed);
}

// The digest takes technology as a number to look up, where the attacker's sentence takes finished
// text.
struct Shown {
    int code;
    int win = 1;
    int technology = 0;
    int blockadeX = 0;
    int blockadeY = 0;
    // Decides who is named first in a total war: above zero the attacker, zero the target, below
    // zero undecided. It is separate from win.
    int outcome = 1;
    // The size of the victory for codes 100 and 129, and the technology level for code 113.
    int level = 0;
    int framed = 0;
};
std::string digest(const Shown& s) {
    return News::TitleTextWarShow(s.code, "X", "Y", "C", s.technology, s.win, s.blockadeX, s.blockadeY, s.outcome,
                                  s.level, s.framed);
}

// Holds finished strings, so a mismatch in the tables below shows both texts but not the code that
// produced them.
struct Case {
    std::string got;
    std::string expected;
};

TEST_F(WarNewsKeys, AttackersSentence) {
    // Neighbouring codes share a sentence, and where there is just one sentence the result does
    // not change it, as 10 with win 0 shows. The actions with two sentences do not keep the same
    // parts in both: 105 names the attacker on success but not on failure, and 121 does the
    // opposite. Code 113 chooses by its technology text, so "0" gives the plain failure word and
    // "PIECE" is written behind a lead-in key.
    const std::vector<Case> cases = {
        {attacker({5}), "attack_results5 Y"},
        {attacker({10, 0}), "attack_results5 Y"},
        {attacker({100}), "attack_results4 Y"},
        {attacker({129, -1}), "attack_results4 Y"},
        {attacker({101}), "GAMEDETX298 Y"},
        {attacker({102}), "GAMEDETX298 Y"},
        {attacker({103, 1}), "GAMEDETX243 X GAMEDETX262 GAMEDETX684 C"},
        {attacker({103, 0}), "GAMEDETX307 X GAMEDETX311 C\r\nGAMEDETX309"},
        {attacker({104, 1}), "GAMEDETX243 X GAMEDETX303 C"},
        {attacker({104, 0}), "GAMEDETX307 X GAMEDETX308 C\r\nGAMEDETX309"},
        {attacker({105, 1}), "GAMEDETX243 X GAMEDETX244 C"},
        {attacker({105, 0}), "GAMEDETX250\r\n GAMEDETX301 C GAMEDETX302"},
        {attacker({106, 1, "PIECE"}), "GAMEDETX243 X GAMEDETX315 PIECE GAMEDETX316 C\r\nGAMEDETX320"},
        {attacker({106, 0, "PIECE"}), "GAMEDETX307 X GAMEDETX317 C\r\nGAMEDETX318"},
        {attacker({107}), "withdraw_forces Y"},
        {attacker({132}), "withdraw_forces Y"},
        {attacker({135}), "withdraw_forces Y"},
        {attacker({108}), "attack_results1 Y ( C )"},
        {attacker({109}), "attack_results1 Y ( C )"},
        {attacker({110, 0}), "attack_results1 Y ( C )"},
        {attacker({112}), "attack_results1 Y ( C )"},
        {attacker({111}), "attack_results15 Y ( C )"},
        {attacker({113, 1, "0"}), "new_update21 Y. \r\nwar_text1"},
        {attacker({113, 1, "PIECE"}), "new_update21 Y. \r\nspy_multi_actiontext2_11 PIECE"},
        {attacker({120, 1}), "GAMEDETX546 X. war_text2"},
        {attacker({120, 0}), "GAMEDETX546 X. war_text1"},
        {attacker({121, 1}), "GAMEDETX547 GAMEDETX549 GAMEDETX548 C\r\nGAMEDETX550"},
        {attacker({121, 0}), "GAMEDETX547 X GAMEDETX548 C\r\nGAMEDETX309"},
        {attacker({130}), "GAMEDETX685 Y. GAMEDETX704"},
        {attacker({136}), "bring_forces1"},
        {attacker({140, 1}), "GAMEUPDATE1198 X GAMEUPDATE1199 Y\r\nGAMEUPDATE1201"},
        {attacker({140, 0}), "GAMEUPDATE1198 X GAMEUPDATE1199 Y\r\nGAMEUPDATE1200"},
        // A success is any value from 1 up.
        {attacker({104, 2}), "GAMEDETX243 X GAMEDETX303 C"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(WarNewsKeys, DigestSentence) {
    // The same codes as for the attacker often name other parties: 111 drops the capital here, and
    // 108 names the attacker as well as the target. Codes 124, 128 and 131 have a sentence in this
    // view and none in the attacker's. The success of 106 is missing from the table because it
    // depends on a selector and has its own test.
    const std::vector<Case> cases = {
        {digest({5}), "X GAMEDETX430 Y"},
        {digest({9, 0}), "X GAMEDETX430 Y"},
        {digest({101}), "GAMEDETX419\r\nX GAMEDETX418 Y"},
        {digest({124}), "GAMEDETX419\r\nX GAMEDETX418 Y"},
        {digest({128}), "GAMEDETX419\r\nX GAMEDETX418 Y"},
        {digest({103, 1}), "GAMEDETX243 X GAMEDETX310 C"},
        {digest({103, 0}), "GAMEDETX243 X GAMEDETX311 C GAMEDETX309"},
        {digest({104, 1}), "GAMEDETX243 X GAMEDETX423 C"},
        {digest({104, 0}), "GAMEDETX243 X GAMEDETX424 C GAMEDETX425"},
        {digest({105, 1}), "GAMEDETX243 X GAMEDETX244 C"},
        {digest({105, 0}), "GAMEDETX243 X GAMEDETX421 C GAMEDETX422"},
        {digest({106, 0}), "GAMEDETX243 X GAMEDETX317 C GAMEDETX318"},
        {digest({107}), "X GAMEDETX417 Y"},
        {digest({133}), "X GAMEDETX417 Y"},
        {digest({108}), "thecountry X attack_results13 Y"},
        {digest({112, 0}), "thecountry X attack_results13 Y"},
        {digest({111}), "attack_results15 Y"},
        {digest({120, 1}), "GAMEDETX546 X. war_text2"},
        {digest({120, 0}), "GAMEDETX546 X. war_text1"},
        {digest({121, 1}), "GAMEDETX547 GAMEDETX549 GAMEDETX548 C\r\nGAMEDETX550"},
        {digest({121, 0}), "GAMEDETX547 X GAMEDETX548 C\r\nGAMEDETX309"},
        {digest({130}), "GAMEDETX685 Y. GAMEDETX704"},
        {digest({131}), "X GAMEDETX724 Y"},
        {digest({136}), "X bring_forces1"},
        {digest({140, 1}), "GAMEUPDATE1198 X GAMEUPDATE1199 Y\r\nGAMEUPDATE1201"},
        {digest({140, 0}), "GAMEUPDATE1198 X GAMEUPDATE1199 Y\r\nGAMEUPDATE1200"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// For these seven codes -1 matches neither the success nor the failure sentence, and the result is
// empty. Code 108 has a single sentence and does not look at the result.
TEST_F(WarNewsKeys, NoOutcomeSilencesOnlyTheActionsWithTwoSentences) {
    for (int code : {103, 104, 105, 106, 120, 121, 140}) {
        EXPECT_EQ(attacker({code, -1}), "") << code;
        EXPECT_EQ(digest({code, -1}), "") << code;
    }
    EXPECT_EQ(attacker({108, -1}), "attack_results1 Y ( C )");
    EXPECT_EQ(digest({108, -1}), "thecountry X attack_results13 Y");
}

TEST_F(WarNewsKeys, CodesWithoutASentence) {
    // This list is longer than the digest's by 124, 125, 128 and 131, which the attacker's view
    // leaves empty.
    for (int code : {0, 8, 99, 124, 125, 128, 131, 137, 139, 141, -5}) EXPECT_EQ(attacker({code}), "") << code;
    for (int code : {0, 8, 99, 137, 139, 141, -5}) EXPECT_EQ(digest({code}), "") << code;
}

TEST_F(WarNewsKeys, BlockadeLineNamesTheOneSideCaught) {
    // The sentence of code 122 ends with a line break of its own and the blockade line starts with
    // another, which makes the empty line between them.
    EXPECT_EQ(attacker({122, 1, "0", 1, 0}), "GAMEDETX551 Y\r\n\r\nGAMEDETX431 X\r\nGAMEDETX432");
    EXPECT_EQ(attacker({122, 1, "0", 0, 2}), "GAMEDETX551 Y\r\n\r\nGAMEDETX431 Y\r\nGAMEDETX432");
    EXPECT_EQ(digest({.code = 122, .blockadeX = 0, .blockadeY = 1}),
              "GAMEDETX551 Y\r\n\r\nGAMEDETX431 Y\r\nGAMEDETX432");
    // The line needs one side above zero and the other exactly zero. Two caught sides cancel it,
    // and so does a negative value beside a positive one, as the pair 1 and -1 shows.
    for (auto [bx, by] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, -1}}) {
        EXPECT_EQ(attacker({122, 1, "0", bx, by}), "GAMEDETX551 Y\r\n") << bx << "," << by;
        EXPECT_EQ(digest({.code = 122, .blockadeX = bx, .blockadeY = by}), "GAMEDETX551 Y\r\n") << bx << "," << by;
    }
    // The total wars end with it in the digest only.
    EXPECT_EQ(digest({.code = 100, .blockadeX = 1, .outcome = 1, .level = 3}),
              "X GAMEDETX434 Y\r\nGAMEDETX431 X\r\nGAMEDETX432");
    EXPECT_EQ(attacker({100, 1, "0", 1, 0}), "attack_results4 Y");
}

// The extra line needs both a win above zero and a country number other than zero. Without either,
// the plain sentence remains, and a win of -1 does not silence this code.
TEST_F(WarNewsKeys, CommandoFramingLineOnlyAfterASuccessWithAFramedCountry) {
    EXPECT_EQ(attacker({123, 1, "0", 0, 0, 5}), "attack_results15 Y ( C )\r\nGAMEDETX553 COUNTYID5");
    EXPECT_EQ(digest({.code = 123, .win = 1, .framed = 5}), "attack_results15 Y\r\nGAMEDETX553 COUNTYID5");
    EXPECT_EQ(attacker({123, 1, "0", 0, 0, 0}), "attack_results15 Y ( C )");
    EXPECT_EQ(attacker({123, 0, "0", 0, 0, 5}), "attack_results15 Y ( C )");
    EXPECT_EQ(digest({.code = 123, .win = -1, .framed = 5}), "attack_results15 Y");
}

TEST_F(WarNewsKeys, TotalWarPutsTheWinnerFirstWithTheKeyOfItsLevel) {
    // One row per level, with a key for each mix of war and winner: code 100 uses the land columns
    // and code 129 the sea ones. The winner also decides the word order, so each key is written to
    // be read from the winner's side.
    struct Level {
        int level;
        const char* landAttacker;
        const char* landTarget;
        const char* seaAttacker;
        const char* seaTarget;
    };
    // The steps fall at different levels in each column. On land the key changes from level 1 to 2
    // if the target won, but from 2 to 3 if the attacker did. Levels below 1 read like level 1,
    // which the row for -3 pins. As an example, code 129 with outcome 0 and level 4 gives "Y
    // GAMEDETX720 X".
    const std::vector<Level> levels = {
        {-3, "GAMEDETX437", "GAMEDETX437", "GAMEDETX717", "GAMEDETX437"},
        {1, "GAMEDETX437", "GAMEDETX437", "GAMEDETX717", "GAMEDETX437"},
        {2, "GAMEDETX437", "GAMEDETX434", "GAMEDETX717", "GAMEDETX719"},
        {3, "GAMEDETX434", "GAMEDETX434", "GAMEDETX718", "GAMEDETX719"},
        {4, "GAMEDETX434", "GAMEDETX435", "GAMEDETX718", "GAMEDETX720"},
        {5, "GAMEDETX436", "GAMEDETX436", "GAMEDETX436", "GAMEDETX721"},
        {6, "GAMEDETX436", "GAMEDETX436", "GAMEDETX436", "GAMEDETX721"},
        {7, "GAMEDETX433", "GAMEDETX433", "GAMEDETX433", "GAMEDETX721"},
        {8, "GAMEDETX440", "GAMEDETX440", "GAMEDETX440", "GAMEDETX722"},
        {9, "GAMEDETX441", "GAMEDETX441", "GAMEDETX441", "GAMEDETX722"},
        {10, "GAMEDETX429", "GAMEDETX429", "GAMEDETX429", "GAMEDETX722"},
    };
    for (const auto& l : levels) {
        // The first piece has to be a std::string, because two plain character pointers cannot be
        // added.
        EXPECT_EQ(digest({.code = 100, .outcome = 1, .level = l.level}), std::string("X ") + l.landAttacker + " Y")
            << l.level;
        EXPECT_EQ(digest({.code = 100, .outcome = 0, .level = l.level}), std::string("Y ") + l.landTarget + " X")
            << l.level;
        // Outcome 2 is used on purpose: any value above zero tried here counts as the attacker's
        // win.
        EXPECT_EQ(digest({.code = 129, .outcome = 2, .level = l.level}), std::string("X ") + l.seaAttacker + " Y")
            << l.level;
        EXPECT_EQ(digest({.code = 129, .outcome = 0, .level = l.level}), std::string("Y ") + l.seaTarget + " X")
            << l.level;
    }
}

TEST_F(WarNewsKeys, TotalWarBeyondTheLevelsOrUndecidedPutsTheAttackerFirst) {
    for (int outcome : {1, 0, -1}) {
        // From level 11 on, the winner no longer matters: even with outcome 0, where the target
        // would come first at level 10, the attacker leads and a general key is used.
        EXPECT_EQ(digest({.code = 100, .outcome = outcome, .level = 11}), "X GAMEDETX428 Y") << outcome;
        EXPECT_EQ(digest({.code = 129, .outcome = outcome, .level = 25}), "X GAMEDETX717 Y") << outcome;
    }
    // A negative outcome has the same effect at a level that is inside the table.
    EXPECT_EQ(digest({.code = 100, .outcome = -1, .level = 3}), "X GAMEDETX428 Y");
    EXPECT_EQ(digest({.code = 129, .outcome = -2, .level = 8}), "X GAMEDETX717 Y");
}

TEST_F(WarNewsKeys, DestroyedItemOfTheWeaponsTechnologyBombing) {
    // Selectors 1 to 6 name an item. Outside them the item is empty but the sentence still stands,
    // with two blanks where the name would be. Unlike the attacker's text, the digest puts a blank
    // and not a line break before GAMEDETX320.
    const std::vector<std::pair<int, std::string>> items = {
        {1, "GAMEDETX226"}, {2, "GAMEDETX20"}, {3, "GAMEDETX22"}, {4, "GAMEDETX8"}, {5, "GAMEDETX16"},
        {6, "GAMEDETX14"},  {0, ""},           {7, ""},           {-1, ""}};
    for (const auto& [selector, item] : items)
        EXPECT_EQ(digest({106, 1, selector}), "GAMEDETX243 X GAMEDETX315 " + item + " GAMEDETX316 C GAMEDETX320")
            << selector;
}

TEST_F(WarNewsKeys, CyberAttackLineInTheDigest) {
    // With a level above zero the selector is a technology type: 3 gives GAMEDETX55, the third
    // entry in the technology test below.
    EXPECT_EQ(digest({.code = 113, .technology = 3, .level = 2}),
              "new_update21 Y. \r\nspy_multi_actiontext2_11 GAMEDETX55 technology: 2");
    // Selector 0 adds nothing, not even the lead-in key.
    EXPECT_EQ(digest({.code = 113, .technology = 0, .level = 2}), "new_update21 Y. \r\n");
    // Without levels the selector falls back to the bombing's destroyed items.
    EXPECT_EQ(digest({.code = 113, .technology = 2, .level = 0}), "new_update21 Y. \r\nGAMEDETX20");
    EXPECT_EQ(digest({.code = 113, .technology = 7, .level = 0}), "new_update21 Y. \r\n");
    // Type 14 is past the last known one, so its piece is empty, but the lead-in key and its blank
    // are still written.
    EXPECT_EQ(digest({.code = 113, .technology = 14, .level = 3}), "new_update21 Y. \r\nspy_multi_actiontext2_11 ");
}

TEST_F(WarNewsKeys, ResultWordAndSuperpowersReaction) {
    // Here the success must be exactly 1, and 2 reads as a failure, whereas the sentences above
    // accept any value from 1 up.
    EXPECT_EQ(News::AttackTextStatus(1), "war_text2");
    for (int win : {0, 2, -1, 5}) EXPECT_EQ(News::AttackTextStatus(win), "war_text1") << win;
    EXPECT_EQ(News::SuperPowersNewsText(1), "GAMEDETX246");
    // The reaction depends on the sign alone, and the argument can be larger than a 32-bit number
    // holds.
    EXPECT_EQ(News::SuperPowersNewsText(5000000000LL), "GAMEDETX246");
    EXPECT_EQ(News::SuperPowersNewsText(0), "GAMEDETX306");
    EXPECT_EQ(News::SuperPowersNewsText(-4), "GAMEDETX306");
}

TEST_F(WarNewsKeys, TechnologyPiece) {
    const std::vector<std::string> keys = {"GAMEDETX22",  "GAMEDETX576", "GAMEDETX55", "GAMEDETX578", "GAMEDETX56",
                                           "GAMEDETX57",  "GAMEDETX58",  "GAMEDETX59", "GAMEDETX60",  "GAMEDETX61",
                                           "GAMEDETX582", "GAMEDETX62",  "GAMEDETX63"};
    // Types count from 1 while the list counts from 0, so type 3 is the entry at index 2. The
    // level is written without a separator, and types 0 and 14 on either side of the range give an
    // empty text.
    for (int type = 1; type <= 13; ++type)
        EXPECT_EQ(News::technologyDestroyedText(type, 1500),
                  keys[static_cast<std::size_t>(type - 1)] + " technology: 1500");
    EXPECT_EQ(News::technologyDestroyedText(14, 3), "");
    EXPECT_EQ(News::technologyDestroyedText(0, 3), "");
}

// The three numbers are tested in turn and each one above zero replaces the earlier choice. So 1,
// 1, 0 names the second item and 1, 1, 1 the third, and with none above zero the text is empty.
// Together the two functions yield the same six names as the selectors of code 106.
TEST_F(WarNewsKeys, FacilityAndIndustryPiecesLetTheLastTestWin) {
    EXPECT_EQ(News::facilityTypeDestroyedText(1, 0, 0), "GAMEDETX226");
    EXPECT_EQ(News::facilityTypeDestroyedText(1, 1, 0), "GAMEDETX20");
    EXPECT_EQ(News::facilityTypeDestroyedText(1, 1, 1), "GAMEDETX22");
    EXPECT_EQ(News::facilityTypeDestroyedText(0, 0, 0), "");
    EXPECT_EQ(News::facilityTypeDestroyedText(-1, -1, -1), "");
    EXPECT_EQ(News::industryTypeDestroyedText(3, 0, 0), "GAMEDETX8");
    EXPECT_EQ(News::industryTypeDestroyedText(1, 1, 0), "GAMEDETX16");
    EXPECT_EQ(News::industryTypeDestroyedText(1, 1, 1), "GAMEDETX14");
    EXPECT_EQ(News::industryTypeDestroyedText(0, 0, 0), "");
}

TEST_F(WarNewsKeys, WarheadAndMoneyPieces) {
    // Types 2 and 3 are chemical and biological, the reverse of the weapon selectors in the spy
    // texts, so the two numberings must not be mixed.
    const std::vector<std::pair<int, std::string>> warheads = {
        {1, "warhead_type1"}, {2, "chemical"}, {3, "biological"}, {4, "emp"}, {5, "warhead_type2"}, {0, ""}, {6, ""}};
    for (const auto& [type, word] : warheads) EXPECT_EQ(News::WarHeadText(type), word) << type;
    // This amount has no thousands separator, unlike the amounts in the general and relations
    // news.
    EXPECT_EQ(News::MoneyDestroyedText(2500), "GAMEDETX686: 2500 million");
    EXPECT_EQ(News::MoneyDestroyedText(-5), "GAMEDETX686: -5 million");
}

TEST_F(WarNewsKeys, BackslashNInACallersNameBecomesALineFeed) {
    // Calls the function directly because the helper fixes the attacker's name as "X". The
    // conversion reaches names handed in by the caller as well as texts from the table.
    EXPECT_EQ(News::TitleTextWarShow(5, "North\\nLand", "Y", "C", 0, 1, 0, 0, 1, 0, 0), "North\nLand GAMEDETX430 Y");
}

class WarNewsEnglish : public texttables::ShippedEnglish {};

TEST_F(WarNewsEnglish, ReadsAsEnglishSentences) {
    EXPECT_EQ(News::TitleTextAttacker(5, "Egypt", "Jordan", "Amman", "0", 1, 0, 0, 0),
              "Ballistic missiles were launched at Jordan");
    EXPECT_EQ(News::TitleTextWarShow(5, "Egypt", "Jordan", "Amman", 0, 1, 0, 0, 1, 0, 0),
              "Egypt launched ballistic missiles at Jordan");
    EXPECT_EQ(News::TitleTextWarShow(104, "Egypt", "Jordan", "Amman", 0, 1, 0, 0, 1, 0, 0),
              "The jets of Egypt bombed the industry and banks of Amman");
    // The attacker wins at level 3 and the target's side is blockaded, so the winner comes first
    // and the blockade line names the other country.
    EXPECT_EQ(News::TitleTextWarShow(100, "Egypt", "Jordan", "Amman", 0, 1, 0, 1, 1, 3, 0),
              "Egypt won a small victory over Jordan\r\nNaval blockade imposed on Jordan\r\n"
              "Its ports are closed to trade and weapons shipments.");
    // The framed country is given as number 7 and looked up, while the target's name is passed in
    // as text; both happen to read Jordan.
    EXPECT_EQ(News::TitleTextAttacker(123, "Egypt", "Jordan", "Amman", "0", 1, 0, 0, 7),
              "A secret operation was carried out against Jordan ( Amman )\r\nDragged into the war by the commando "
              "attack: Jordan");
    EXPECT_EQ(News::AttackTextStatus(1), "The attack succeeded!");
    EXPECT_EQ(News::technologyDestroyedText(7, 2), "Jets Technology: 2");
    EXPECT_EQ(News::MoneyDestroyedText(1500), "Money lost: 1500 million");
}

}  // namespace
