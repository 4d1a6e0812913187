// The sentence of an economy news, pinned piece by piece with a table whose texts are their keys'
// names, with the verb's draw (a presentation draw) scripted, and read once in English.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "news/news.h"
#include "support/fakes/scripted_random.h"
#include "support/key_name_tables.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScopedPresentationRandom;
using engine::testing::ScriptedRandom;
using Ranges = std::vector<ScriptedRandom::Range>;

// What a sentence that draws its verb once must have asked for: a single number from 1 to 100.
const Ranges kOneVerbDraw{{1, 100}};

// With each text equal to its key's name, an expected sentence shows which keys were used and in
// which order. The random sources are members, so every test starts with fresh ones.
class EconomyNewsKeys : public texttables::KeyNames {
protected:
    ScriptedRandom& dice() { return scripted_.source(); }

private:
    ScopedGameRandom game_;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted_;
};

// The arguments are the kind, the item, the quantity, the supplier and the buyer: here kind 2 for
// units, type 3, 250 of them, from 56 to 5. The two calls differ only in the number drawn, and
// only the verb changes with it.
TEST_F(EconomyNewsKeys, UnitsFromAForeignSupplierNameItsModelAndTheSupplier) {
    dice().queue({51, 50});
    EXPECT_EQ(News::EconomyNewsText(2, 3, 250, 56, 5), "GAMEDETX406 250 GAMEDETX129 GAMEDETX695 GAMEDETX100");
    EXPECT_EQ(News::EconomyNewsText(2, 3, 250, 56, 5), "GAMEDETX407 250 GAMEDETX129 GAMEDETX695 GAMEDETX100");
    EXPECT_EQ(dice().asked, (Ranges{{1, 100}, {1, 100}}));
}

// 1 to 50 gives GAMEDETX407 and 51 to 100 gives GAMEDETX406; both ends of each half are tried.
TEST_F(EconomyNewsKeys, TheVerbByTheDrawsHalves) {
    const std::vector<std::pair<int, std::string>> draws = {
        {1, "GAMEDETX407"}, {50, "GAMEDETX407"}, {51, "GAMEDETX406"}, {100, "GAMEDETX406"}};
    for (const auto& [n, verb] : draws) {
        dice().queue(n);
        // Supplier 1 has a key of a different pattern from the other countries here, so its name
        // cannot be worked out from its number.
        EXPECT_EQ(News::EconomyNewsText(2, 2, 7, 1, 8), verb + " 7 GAMEDETX998 GAMEDETX695 COUNTYID1") << n;
    }
}

// A supplier equal to the buyer means home production. The verb is then fixed, the unit has its
// general name instead of a foreign model, and a closing phrase replaces the supplier. Type 5
// shows as GAMEDETX657 here but as GAMEDETX109 when bought abroad.
TEST_F(EconomyNewsKeys, OwnProductionUsesItsOwnVerbAndDrawsNothing) {
    EXPECT_EQ(News::EconomyNewsText(2, 5, 1200, 6, 6), "GAMEDETX694 1,200 GAMEDETX657 GAMDEETX693");
    EXPECT_EQ(News::EconomyNewsText(2, 14, 1, 9, 9), "GAMEDETX694 1 GAMEDETX582 GAMDEETX693");
    EXPECT_TRUE(dice().asked.empty());
}

// Supplier 10001 marks the black market. It counts as foreign, so the verb is drawn, yet the unit
// keeps its general name GAMEDETX659 because there is no country whose model could be named.
TEST_F(EconomyNewsKeys, TheBlackMarketNamesNoCountry) {
    dice().queue(80);
    EXPECT_EQ(News::EconomyNewsText(2, 3, 40, 10001, 2), "GAMEDETX406 40 GAMEDETX659 - GAMEDETX591");
    EXPECT_EQ(dice().asked, kOneVerbDraw);
}

TEST_F(EconomyNewsKeys, EveryToldUnitTypeAndTheEmptyOnes) {
    // Types 1 and 8 are absent because they tell nothing; they are tried below. Type 14 takes its
    // model from two keys joined by a space.
    const std::vector<std::pair<int, std::string>> types = {
        {2, "GAMEDETX595"},  {3, "GAMEDETX108"},  {4, "GAMEDETX578"},  {5, "GAMEDETX109"},
        {6, "GAMEDETX110"},  {7, "GAMEDETX112"},  {9, "GAMEDETX113"},  {10, "GAMEDETX114"},
        {11, "GAMEDETX115"}, {12, "GAMEDETX116"}, {13, "GAMEDETX597"}, {14, "GAMEDETX117 GAMEDETX118"}};
    for (const auto& [type, model] : types) {
        dice().queue(60);
        EXPECT_EQ(News::EconomyNewsText(2, type, 3, 55, 4), "GAMEDETX406 3 " + model + " GAMEDETX695 GAMEDETX88")
            << type;
    }
    // UAVs, mercenaries and codes outside the types tell nothing, but a foreign supplier still draws.
    dice().asked.clear();
    for (int type : {8, 1, 0, 15, -2}) {
        dice().queue(60);
        EXPECT_EQ(News::EconomyNewsText(2, type, 3, 55, 4), "") << type;
    }
    EXPECT_EQ(dice().asked.size(), 5u);
    // Type 8 again, but from the buyer itself: the text is still empty, and the count stays at 5
    // because home production makes no draw.
    EXPECT_EQ(News::EconomyNewsText(2, 8, 3, 4, 4), "");
    EXPECT_EQ(dice().asked.size(), 5u);
}

TEST_F(EconomyNewsKeys, AQuantityShowsWithGroupSeparators) {
    EXPECT_EQ(News::EconomyNewsText(2, 2, 1234567, 3, 3), "GAMEDETX694 1,234,567 GAMEDETX630 GAMDEETX693");
}

// Code 6 lies inside the range but has no sentence. Codes 4 and 9 share one key, and 10 to 14 are
// put together from two keys and the plain word "technology".
TEST_F(EconomyNewsKeys, BudgetTechnologies) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "GAMEDETX353"},
                                                            {2, "GAMEDETX354"},
                                                            {3, "GAMEDETX355"},
                                                            {4, "GAMEDETX356"},
                                                            {5, "GAMEDETX357"},
                                                            {6, ""},
                                                            {7, "GAMEDETX358"},
                                                            {8, "GAMEDETX688"},
                                                            {9, "GAMEDETX356"},
                                                            {10, "GAMEUPDATE1158 GAMEUPDATE1012 technology"},
                                                            {11, "GAMEUPDATE1158 GAMEUPDATE1014 technology"},
                                                            {12, "GAMEUPDATE1158 GAMEUPDATE1019 technology"},
                                                            {13, "GAMEUPDATE1158 GAMEUPDATE1021 technology"},
                                                            {14, "GAMEUPDATE1158 GAMEUPDATE1023 technology"},
                                                            {0, ""},
                                                            {15, ""}};
    for (const auto& [data, sentence] : cases) {
        // The rows carry supplier 0, which isn't the buyer: one draw each.
        dice().queue(1);
        EXPECT_EQ(News::EconomyNewsText(1, data, 1, 0, 7), sentence) << data;
    }
    // The verb is drawn before it is known whether it will be used: all sixteen rows draw,
    // including the three with empty text. Skipping the draw would change how many presentation
    // numbers a news item uses.
    EXPECT_EQ(dice().asked.size(), cases.size());
}

// Nine codes have a sentence. The other fourteen between 1 and 23 are empty, as are 0 and 24 just
// outside.
TEST_F(EconomyNewsKeys, MilitaryTechnologies) {
    const std::vector<std::pair<int, std::string>> told = {
        {9, "GAMEDETX367"},  {10, "GAMEDETX368"}, {13, "GAMEDETX361"}, {14, "GAMEDETX362"}, {15, "GAMEDETX363"},
        {18, "GAMEDETX689"}, {19, "GAMDEETX690"}, {20, "GAMDEETX691"}, {21, "GAMDEETX692"}};
    for (const auto& [data, sentence] : told) {
        dice().queue(99);
        EXPECT_EQ(News::EconomyNewsText(3, data, 1, 0, 12), sentence) << data;
    }
    for (int data : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 16, 17, 22, 23, 0, 24}) {
        dice().queue(99);
        EXPECT_EQ(News::EconomyNewsText(3, data, 1, 0, 12), "") << data;
    }
    // A row whose supplier is the buyer draws nothing.
    dice().asked.clear();
    // Buyer and supplier are both 12, so the sentence is the same as before but nothing is drawn.
    EXPECT_EQ(News::EconomyNewsText(3, 9, 1, 12, 12), "GAMEDETX367");
    EXPECT_TRUE(dice().asked.empty());
}

// The draw depends on supplier and buyer alone, so even a kind without any text takes one number
// when the two differ.
TEST_F(EconomyNewsKeys, OtherKindsAreEmptyButStillDraw) {
    for (int kind : {0, 4, -1}) {
        dice().queue(10);
        EXPECT_EQ(News::EconomyNewsText(kind, 3, 5, 55, 1), "") << kind;
    }
    EXPECT_EQ(dice().asked, (Ranges{{1, 100}, {1, 100}, {1, 100}}));
}

// A backslash + "n" in a key's text becomes a line feed.
class EconomyNewsLineBreaks : public texttables::TableFixture {
protected:
    EconomyNewsLineBreaks()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              // The doubled backslash puts two characters into the text, a backslash and an n, not
              // a line feed. Only the verb of home production is changed, and the other keys keep
              // their names.
              return key == "GAMEDETX694" ? std::string("made\\nhere") : std::string(key);
          })) {}
};

// Home production is used because its verb is the altered key and needs no draw.
TEST_F(EconomyNewsLineBreaks, AreTurnedIntoLineFeeds) {
    EXPECT_EQ(News::EconomyNewsText(2, 3, 2, 5, 5), "made\nhere 2 GAMEDETX659 GAMDEETX693");
}

// Uses the shipped English texts in place of key names, so it also depends on their wording.
class EconomyNewsEnglish : public texttables::ShippedEnglish {
protected:
    ScriptedRandom& dice() { return scripted_.source(); }

private:
    ScopedGameRandom game_;  // nothing queued: a draw of the game's would throw
    ScopedPresentationRandom scripted_;
};

TEST_F(EconomyNewsEnglish, ReadsAsEnglishSentences) {
    // Four numbers serve five sentences, as home production draws none. 51 gives "Bought" and 20
    // gives "Purchased"; the two fives belong to the technologies, whose wording is fixed, so
    // "Bought Safe Bank Technology" appears although 5 lies in the other half.
    dice().queue({51, 20, 5, 5});
    EXPECT_EQ(News::EconomyNewsText(2, 3, 250, 56, 5), "Bought 250 T-90 from Russia");
    EXPECT_EQ(News::EconomyNewsText(2, 3, 10, 10001, 5), "Purchased 10 Tanks - Black Market");
    EXPECT_EQ(News::EconomyNewsText(2, 5, 1200, 5, 5), "Produced 1,200 Artillery in its own military factories");
    EXPECT_EQ(News::EconomyNewsText(1, 14, 1, 0, 5), "Bought Safe Bank Technology");
    EXPECT_EQ(News::EconomyNewsText(3, 13, 1, 0, 5), "Researched nuclear weapons");
}

}  // namespace
