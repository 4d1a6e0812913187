// The headline and detail of a diplomatic operation, pinned piece by piece with a table whose
// texts are their keys' names, and read once in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "news/news.h"
#include "support/key_name_tables.h"

namespace {

using texttables::KeyNames;
using texttables::ShippedEnglish;

// Checks the two halves of a diplomatic message: a headline chosen by the code alone, and a detail
// built from the code and eight further numbers. Those numbers have no fixed meaning, since each
// code reads the ones it needs in its own way. Many details open with a full stop and a line
// break, so that they can follow on from a sentence already begun. Three fixtures supply the
// texts: key names, key names with one escaped line break, and the shipped English.
class RelationsNewsKeys : public KeyNames {};

// The zero defaults let a test give just the leading numbers its code reads. The parameter names
// fit some codes only: code 16 takes threaten as a selector, code 31 takes it as a count, and code
// 34 takes all eight as counts of units.
std::string detail(int code, int ceaseFire = 0, int threaten = 0, int money = 0, int e1 = 0, int e2 = 0, int e3 = 0,
                   int e4 = 0, int e5 = 0) {
    return News::RelationsNewsText2(code, ceaseFire, threaten, money, e1, e2, e3, e4, e5);
}

// A code without a headline gives one space and not an empty string, so a caller testing for
// emptiness would miss it. The key numbers do not follow the codes, as 7, 8 and 9 show with 390,
// 388 and 391.
TEST_F(RelationsNewsKeys, HeadlineIsOneKeyPerCodeAndABlankForCodesWithoutText) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "GAMEDETX375"},
                                                            {2, "GAMEDETX380"},
                                                            {3, "GAMEDETX382"},
                                                            {4, "GAMEDETX386"},
                                                            {5, "GAMEDETX387"},
                                                            {6, "GAMEDETX389"},
                                                            {7, "GAMEDETX390"},
                                                            {8, "GAMEDETX388"},
                                                            {9, "GAMEDETX391"},
                                                            {10, "sent_aid_news"},
                                                            {14, "GAMEDETX540"},
                                                            {15, "GAMEDETX554"},
                                                            {16, "GAMEDETX757"},
                                                            {17, "GAMEDETX754"},
                                                            {18, "GAMEDETX907"},
                                                            {31, "new_option_10"},
                                                            {32, "new_option_11"},
                                                            {33, "new_option_12"},
                                                            {34, "GAMEUPDATE1268"},
                                                            {11, " "},
                                                            {13, " "},
                                                            {19, " "},
                                                            {30, " "},
                                                            {0, " "},
                                                            {-1, " "},
                                                            {35, " "}};
    for (const auto& [code, headline] : cases) EXPECT_EQ(News::RelationsNewsText1(code), headline) << code;
}

TEST_F(RelationsNewsKeys, DetailJoinsItsPiecesInOrder) {
    // The member called detail does not hide the function of that name in the table below, because
    // the initialisers stand outside the struct. The strings are built while the table is filled,
    // so a mismatch reports both texts but not the code.
    struct Case {
        std::string detail;
        std::string expected;
    };
    // Code 16 shows how one number steers the rest: 1 writes the amount as money, 2 to 4 write it
    // as a count followed by a kind, and 5 drops it but keeps the closing blank. Its other values,
    // 0 and 6 here, fall back to GAMEDETX753. Code 33 starts straight with its key, without the
    // full stop and line break.
    const std::vector<Case> cases = {
        {detail(1, 1), ". \r\nGAMEDETX376 GAMEDETX379"},
        {detail(1, 0), ". \r\nGAMEDETX377 GAMEDETX378"},
        {detail(2), ". \r\nGAMEDETX381"},
        {detail(3, 0, 1), " GAMEDETX383 GAMEDETX385"},
        // No full stop and no line break before a failed threat either.
        {detail(3, 0, 0), " GAMEDETX383 GAMEDETX384"},
        {detail(7), ". \r\nGAMEDETX392"},
        {detail(8), ". \r\nGAMEDETX392"},
        {detail(9), ". \r\nGAMEDETX392"},
        {detail(10, 0, 0, 1234), ". \r\naid $1,234 million"},
        {detail(16, 0, 1, 2500), ". \r\nGAMEDETX752 $2,500 million"},
        {detail(16, 0, 2, 300), ". \r\nGAMEDETX752 300 GAMEDETX576"},
        {detail(16, 0, 3, 1000), ". \r\nGAMEDETX752 1,000 GAMEDETX659"},
        {detail(16, 0, 4, 40), ". \r\nGAMEDETX752 40 GAMEDETX57"},
        {detail(16, 0, 5), ". \r\nGAMEDETX758 "},
        {detail(16, 0, 0), ". \r\nGAMEDETX753"},
        {detail(16, 0, 6), ". \r\nGAMEDETX753"},
        {detail(17), ". \r\nGAMEDETX755"},
        {detail(18), ". \r\nGAMEDETX908"},
        // Counts of allies are written plain, unlike amounts.
        {detail(31, 0, 1234), ". \r\nnew_option_15: 1234\r\nnew_option_14"},
        {detail(32, 0, 3, 1500), ". \r\nnew_option_16: 3\r\nnew_option_17: 1500\r\nnew_option_14"},
        {detail(33, 1), "new_option_13\r\nnew_option_18"},
        {detail(33, 0), "new_option_13\r\nnew_option_19"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.detail, c.expected);
}

// Codes 4, 5, 6 and 15 do have a headline, so a blank detail does not mean that the code is
// unknown. The numbers passed are non-zero to show that they cannot bring up a text.
TEST_F(RelationsNewsKeys, DetailIsABlankForEveryCaseOutsideTheTable) {
    for (int code : {4, 5, 6, 15, 11, 12, 13, 19, 25, 30, 0, -3, 35}) EXPECT_EQ(detail(code, 1, 1, 1), " ") << code;
    // For codes 1, 3 and 33 the flag has to be exactly 0 or 1. Other values give the blank, unlike
    // code 16, which has a fallback sentence.
    EXPECT_EQ(detail(1, 2), " ");
    EXPECT_EQ(detail(1, -1), " ");
    EXPECT_EQ(detail(33, 2), " ");
    EXPECT_EQ(detail(3, 0, 2), " ");
}

// The second call fills all eight numbers with unrelated values and must still produce the same
// text. This detail opens with a bare line break instead of a full stop.
TEST_F(RelationsNewsKeys, MilitaryAidPackageIsFixedWhateverTheData) {
    const std::string package =
        "\r\n20,000 GAMEDETX54, 750 GAMEDETX576, 500 GAMEDETX55, 500 GAMEDETX57\r\n"
        "48 GAMEDETX59, 24 GAMEDETX58\r\nGAMEDETX541";
    EXPECT_EQ(detail(14), package);
    EXPECT_EQ(detail(14, 7, -2, 99999, 1, 2, 3, 4, 5), package);
}

// The eight numbers are counts in a fixed order of kinds, and a kind is written when its count is
// above zero. The opening key and its line break stay even if nothing was sent.
TEST_F(RelationsNewsKeys, MilitaryAssistanceListsOnlyTheKindsSent) {
    EXPECT_EQ(detail(34), ". \r\nGAMEUPDATE1269\r\n");
    // Negative counts are skipped just like zero.
    EXPECT_EQ(detail(34, -4, -1, 0, -9, 0, 0, 0, 0), ". \r\nGAMEUPDATE1269\r\n");
    // Without APCs the list starts with the separator right after the line break.
    EXPECT_EQ(detail(34, 0, 5), ". \r\nGAMEUPDATE1269\r\n, GAMEDETX55: 5");
    // Distinct counts prove which position feeds which kind: the third number, 6, goes to
    // GAMEDETX57 and the fourth, 7, to GAMEDETX56. Swapping two arguments would show at once.
    EXPECT_EQ(detail(34, 1200, 5, 6, 7, 8, 9, 10, 11),
              ". \r\nGAMEUPDATE1269\r\napcs: 1,200, GAMEDETX55: 5, GAMEDETX57: 6, GAMEDETX56: 7, GAMEDETX59: 8, "
              "GAMEDETX58: 9, GAMEDETX60: 10, GAMEDETX61: 11");
    // The separator belongs to the kind that follows it, so a late kind on its own still begins
    // with a comma.
    EXPECT_EQ(detail(34, 0, 0, 0, 0, 0, 0, 3000, 0), ". \r\nGAMEUPDATE1269\r\n, GAMEDETX60: 3,000");
}

// Builds a table in which a single key carries a backslash and an n as two separate characters,
// while the other keys still read as their own names.
class RelationsNewsEscapes : public texttables::TableFixture {
protected:
    RelationsNewsEscapes()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              return key == "GAMEDETX381" ? std::string("Now\\nat war") : std::string(key);
          })) {}
};

// The converted break is a lone line feed, whereas the break the detail adds itself is a carriage
// return with a line feed. The two stay distinct in the result.
TEST_F(RelationsNewsEscapes, BackslashNInAKeyTextBecomesALineFeed) { EXPECT_EQ(detail(2), ". \r\nNow\nat war"); }

class RelationsNewsEnglish : public ShippedEnglish {};

// The same calls as above, now showing that the pieces join into readable text; the currency sign
// and " million" around the aid amount come out as in the key-name test.
TEST_F(RelationsNewsEnglish, ReadsAsEnglishSentences) {
    EXPECT_EQ(News::RelationsNewsText1(1), "proposed a cease-fire to");
    EXPECT_EQ(detail(1, 1), ". \r\nThe cease-fire proposal was accepted.");
    EXPECT_EQ(News::RelationsNewsText1(10), "sent money to");
    EXPECT_EQ(detail(10, 0, 0, 1500), ". \r\nAid $1,500 million");
    EXPECT_EQ(detail(14),
              "\r\n20,000 Troops, 750 APCs, 500 Tanks, 500 Artillery\r\n48 Helicopters, 24 Jets\r\n"
              "The forces will help defend the country.");
}

}  // namespace
