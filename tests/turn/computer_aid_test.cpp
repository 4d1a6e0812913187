// The ladder acts that move forces, money or land: military aid to a weaker ally, military
// assistance to a friend at war, a request for help, and independence for an annexed country.
#include "turn/computer_aid.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "diplomacy_fixture.h"
#include "world/map.h"

namespace {

using Range = engine::testing::ScriptedRandom::Range;
using S = PlayerDataSlot;

// The tests compare the ranges asked for as well as the results, so changed bounds fail a test
// even when the scripted value would still fit them.
constexpr Range kPercent{1, 100};
// This draw picks a country by its window. In the tests below 10 hits country 2, 15 hits 3, 35
// hits 7 and 38 hits 8, and a draw that hits no candidate leaves the act undone.
constexpr Range kPicker{1, 900};

class AidTest : public DiplomacyFixture {
protected:
    // Call this after the setup and before each act: the acts receive only the handler and a
    // country number, so the handler must already have that country's data and both of its
    // relation rows.
    void loadX() {
        handler.getPlayingCountryDataX(kX);
        handler.getPlayerRelationDataX(kX);
        handler.getPlayerRelationsOPX(kX);
    }
    // The tests also write through the returned array, as in aidCounters(kX)[3] = 2, and rely on
    // that reaching the stored row. An IntArray that copied its elements would silently turn those
    // setups into no-ops.
    IntArray aidCounters(int c) { return db.getRelationsOPID(c).at(0)->RelationsCIDData; }
    IntArray helpMarks(int c) { return db.getRelationsActionsID(c).at(0)->RelationsAIDData; }
    // Every stock is larger than what one aid package takes, so a remainder is left with the
    // sender and the tests can tell a fixed package from a handover of everything.
    void givePackage(int c) {
        setStat(c, S::Troops, 100'000);
        setStat(c, S::APCs, 1'000);
        setStat(c, S::Tanks, 600);
        setStat(c, S::Artillery, 700);
        setStat(c, S::Helicopters, 50);
        setStat(c, S::Jets, 30);
    }
};

// --- military aid -----------------------------------------------------------------------------

TEST_F(AidTest, AidPackageGoesToTheWeakerAllyForFiveTurns) {
    relate(kX, 3, 10);
    givePackage(kX);
    setStat(3, S::APCs, 10);
    loadX();
    ComputerAid::sendMilitaryAid(handler, kX, false);

    // The package is 20,000 troops, 750 APCs, 500 tanks, 500 artillery, 48 helicopters and 24
    // jets. The sender's 1,000 APCs therefore drop to 250, and the ally's 10 rise to 760.
    EXPECT_EQ(statOf(kX, S::Troops), 80'000);
    EXPECT_EQ(statOf(kX, S::APCs), 250);
    EXPECT_EQ(statOf(kX, S::Tanks), 100);
    EXPECT_EQ(statOf(kX, S::Artillery), 200);
    EXPECT_EQ(statOf(kX, S::Helicopters), 2);
    EXPECT_EQ(statOf(kX, S::Jets), 6);
    EXPECT_EQ(statOf(3, S::Troops), 21'000);
    EXPECT_EQ(statOf(3, S::APCs), 760);
    EXPECT_EQ(statOf(3, S::Tanks), 500);
    EXPECT_EQ(statOf(3, S::Artillery), 500);
    EXPECT_EQ(statOf(3, S::Helicopters), 48);
    EXPECT_EQ(statOf(3, S::Jets), 24);
    // The counter sits in the sender's row at the receiver's index. Any value left in it blocks
    // further aid to that ally, as the next test shows with 2.
    EXPECT_EQ(aidCounters(kX)[3], 5);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 14, {0, 0, 0, 0}}}));
    // Military aid is fully determined by the state, so it must not use up a scripted draw.
    EXPECT_TRUE(draws().asked.empty());
}

// Three obstacles are tried in turn, and each is removed before the next is set, so every empty
// news list has exactly one cause.
TEST_F(AidTest, NoAidToAStrongerAllyOrWhereAnAidStaysOrAtWar) {
    relate(kX, 3, 10);
    givePackage(kX);
    setStat(3, S::Troops, 200'000);
    loadX();
    ComputerAid::sendMilitaryAid(handler, kX, false);
    EXPECT_TRUE(news().empty());

    setStat(3, S::Troops, 1'000);
    aidCounters(kX)[3] = 2;
    loadX();
    ComputerAid::sendMilitaryAid(handler, kX, false);
    EXPECT_TRUE(news().empty());

    aidCounters(kX)[3] = 0;
    loadX();
    // The last argument is the at-war flag. It alone stops the aid here, because the ally is weak
    // again and its counter is back at 0.
    ComputerAid::sendMilitaryAid(handler, kX, true);
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(statOf(kX, S::Troops), 100'000);
}

// The candidate is fixed before strength is compared. Country 8 would qualify with its 1,000
// troops, but 3 has the lower number and ends the search although it is too strong.
TEST_F(AidTest, AidGoesOnlyToTheLowestAlly) {
    relate(kX, 8, 10);
    relate(kX, 3, 10);
    givePackage(kX);
    setStat(3, S::Troops, 200'000);  // stronger: no aid, and 8 is not tried
    loadX();
    ComputerAid::sendMilitaryAid(handler, kX, false);
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(statOf(8, S::Troops), 1'000);
}

TEST_F(AidTest, ReceiverCountsSaturateInsteadOfWrapping) {
    relate(kX, 3, 10);
    givePackage(kX);
    // So many APCs that their 32-bit power wraps below x's: the ally counts as weaker.
    setStat(3, S::APCs, std::numeric_limits<int>::max() - 10);
    setStat(3, S::Troops, 0);
    loadX();
    ComputerAid::sendMilitaryAid(handler, kX, false);
    ASSERT_EQ(news().size(), 1u);
    // The sum of max - 10 and 750 does not fit in an int, so the count must stop at the maximum
    // instead of turning negative.
    EXPECT_EQ(statOf(3, S::APCs), std::numeric_limits<int>::max());
}

// --- military assistance --------------------------------------------------------------------------

class AssistanceTest : public AidTest {
protected:
    // This is the smallest setup in which assistance can go out: 3 is a friend of kX at level 9
    // and has a war of its own, while kX is at peace.
    AssistanceTest() {
        relate(kX, 3, 9);
        relate(3, 9, 1);
    }
};

TEST_F(AssistanceTest, EveryStockAboveItsThresholdGivesUpToTPercent) {
    setStat(kX, S::APCs, 1'001);
    setStat(kX, S::Tanks, 751);
    setStat(kX, S::Artillery, 800);
    setStat(kX, S::AntiAir, 501);
    setStat(kX, S::Helicopters, 401);
    // 450 shows the rounding: whole hundreds are taken first, so with t = 3 the limit is 450 / 100
    // * 3 = 12. Multiplying first would give 13.
    setStat(kX, S::Jets, 450);
    setStat(kX, S::Ships, 251);
    setStat(kX, S::Submarines, 300);
    relate(3, 10, 1);  // two wars: t is drawn
    // The first value is t and the other eight are the amounts, in the order in which the stocks
    // are set above. Each must lie within the range that t = 3 produces.
    queue({3, 30, 21, 1, 15, 12, 4, 6, 5});
    loadX();
    ComputerAid::giveMilitaryAssistance(handler, gameRandom(), kX);

    // After t, each upper limit is the stock's whole hundreds times t: 1,001 APCs give 10 * 3 = 30
    // and 751 tanks give 7 * 3 = 21. Reordering the stocks in the code would shift every later
    // draw.
    EXPECT_EQ(draws().asked,
              (std::vector<Range>{{1, 5}, {1, 30}, {1, 21}, {1, 24}, {1, 15}, {1, 12}, {1, 12}, {1, 6}, {1, 9}}));
    // The news carries the giver's number first and then the eight amounts in draw order. A stock
    // that gives nothing would keep its place with a 0.
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 34, {kX, 30, 21, 1, 15, 12, 4, 6, 5}}}));
    EXPECT_EQ(statOf(kX, S::APCs), 971);
    EXPECT_EQ(statOf(3, S::APCs), 30);
    EXPECT_EQ(statOf(kX, S::Submarines), 295);
    EXPECT_EQ(statOf(3, S::Submarines), 5);
}

// The wars added here come on top of the one with 9 from the constructor. With that many, t is 5
// without a draw, so 2,000 APCs allow 20 * 5 = 100 and the only range asked for is that of the
// APCs.
TEST_F(AssistanceTest, FriendWithFiveWarsOrMoreGetsTheLargestShareUndrawn) {
    for (int enemy : {10, 11, 12, 13, 14, 16}) relate(3, enemy, 1);  // six wars with 9
    setStat(kX, S::APCs, 2'000);
    queue({100});
    loadX();
    ComputerAid::giveMilitaryAssistance(handler, gameRandom(), kX);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}}));
    EXPECT_EQ(statOf(3, S::APCs), 100);
}

// The thresholds are exclusive: 1,000 APCs give nothing while 1,001 do. The draw for t still
// happens, because it comes before the stocks are looked at, but without any gift no news is
// written.
TEST_F(AssistanceTest, StocksAtTheirThresholdGiveNothing) {
    setStat(kX, S::APCs, 1'000);
    setStat(kX, S::Tanks, 750);
    setStat(kX, S::Submarines, 250);
    queue({5});
    loadX();
    ComputerAid::giveMilitaryAssistance(handler, gameRandom(), kX);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 5}}));
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(statOf(kX, S::APCs), 1'000);
}

// Both refusals must come before t is drawn, hence the empty list of draws. The second half first
// ends kX's own war, so that only the friend's peace can be the reason.
TEST_F(AssistanceTest, NoAssistanceWhileAtWarOrToAFriendAtPeace) {
    setStat(kX, S::APCs, 2'000);
    relate(kX, 12, 1);
    loadX();
    ComputerAid::giveMilitaryAssistance(handler, gameRandom(), kX);
    relate(kX, 12, 5);
    relate(3, 9, 5);
    loadX();
    ComputerAid::giveMilitaryAssistance(handler, gameRandom(), kX);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(news().empty());
}

// --- asking for help -------------------------------------------------------------------------------

class HelpTest : public AidTest {
protected:
    // x at war with 9; 3 a friend as strong as x, picked by the window draw 15.
    HelpTest() {
        relate(kX, 9, 1);
        relate(kX, 3, 9);
        setStat(3, S::Troops, 100'000);
    }
    // Reloading on every call lets a test change the state between two requests and ask again.
    void ask() {
        loadX();
        ComputerAid::askForHelp(handler, gameRandom(), kX);
    }
};

// One row covers a supporter who has agreed to help: the draws that choose the kind and perhaps
// the amount, the stock concerned, and the kind and amount expected in the news.
struct HelpCase {
    std::string name;
    std::vector<int> draws;  // after the picker's and the refusal's draws
    S stock;
    std::int64_t supporterHas;
    // Kind 1 is money, 2 APCs, 3 tanks and 4 artillery; 5 is joining a war. Both fields are 0 when
    // the chosen stock is too small.
    int kind, amount;
    std::vector<Range> asked;  // after the picker's and the refusal's
};

class HelpKindTest : public HelpTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpKindTest, KindAndAmountFollowTheSupportersStock) {
    const HelpCase& c = GetParam();
    setStat(3, c.stock, c.supporterHas);
    // 15 picks country 3, and 55 is the highest draw with which it still agrees; 56 is a refusal.
    queue({15, 55});
    queue(c.draws);
    const std::int64_t before = statOf(kX, c.stock);
    ask();
    std::vector<Range> asked{kPicker, kPercent};
    asked.insert(asked.end(), c.asked.begin(), c.asked.end());
    EXPECT_EQ(draws().asked, asked);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 16, {0, 0, c.kind, c.amount}}}));
    EXPECT_EQ(statOf(kX, c.stock), before + c.amount);
    EXPECT_EQ(statOf(3, c.stock), c.supporterHas - c.amount);
    // The mark is set even when kind and amount are 0, so an empty-handed answer uses up the
    // request too.
    EXPECT_EQ(helpMarks(kX)[3], 1);
}

// The first draw selects the kind: up to 44 money, 45 to 59 APCs, 60 to 74 tanks, 75 to 89
// artillery. A second draw for the amount follows only for a large stock. With 5,000 money it is
// drawn from 100 to 5,000, while 4,999 gives a flat 250 with no further draw.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HelpKindTest,
    ::testing::ValuesIn(std::vector<HelpCase>{
        {"RichSupporterDrawsTheMoney", {1, 4'321}, S::Money, 5'000, 1, 4'321, {kPercent, {100, 5'000}}},
        {"MoneyOf4999Gives250", {44}, S::Money, 4'999, 1, 250, {kPercent}},
        {"MoneyOf1499Gives100", {20}, S::Money, 1'499, 1, 100, {kPercent}},
        {"MoneyOf500Gives50", {20}, S::Money, 500, 1, 50, {kPercent}},
        {"MoneyOf400GivesNothing", {20}, S::Money, 400, 0, 0, {kPercent}},
        {"ManyAPCsAreDrawn", {45, 700}, S::APCs, 3'500, 2, 700, {kPercent, {100, 750}}},
        {"SomeAPCsGive75", {59}, S::APCs, 1'500, 2, 75, {kPercent}},
        {"FewAPCsGiveNothing", {59}, S::APCs, 1'499, 0, 0, {kPercent}},
        {"ManyTanksAreDrawn", {60, 50}, S::Tanks, 2'500, 3, 50, {kPercent, {50, 500}}},
        {"SomeTanksGive50", {74}, S::Tanks, 1'000, 3, 50, {kPercent}},
        {"FewTanksGiveNothing", {74}, S::Tanks, 999, 0, 0, {kPercent}},
        {"MuchArtilleryIsDrawn", {75, 600}, S::Artillery, 2'000, 4, 600, {kPercent, {50, 600}}},
        {"SomeArtilleryGives50", {89}, S::Artillery, 1'999, 4, 50, {kPercent}},
        {"LittleArtilleryGivesNothing", {89}, S::Artillery, 999, 0, 0, {kPercent}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(HelpTest, SupporterJoinsTheWarOnBothRows) {
    relate(3, 9, 4);   // below 5: the supporter may fight 9
    relate(3, 12, 6);  // 12 is at war with x too, but friendly with the supporter
    relate(kX, 12, 1);
    // A kind draw of 90 or more asks the supporter to join a war. Of kX's enemies only 9
    // qualifies, since the supporter stands at 4 with it but at 6 with 12.
    queue({15, 1, 100});
    ask();
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 16, {0, 9, 5, 0}}}));
    EXPECT_EQ(relationOf(3, 9), 1);
    EXPECT_EQ(relationOf(9, 3), 1);
    EXPECT_EQ(relationOf(3, 12), 6);
    EXPECT_EQ(helpMarks(kX)[3], 1);
}

TEST_F(HelpTest, NoEnemyToJoinGivesNothing) {
    relate(3, 9, 5);  // the supporter is not hostile enough to x's only enemy
    queue({15, 1, 90});
    ask();
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 16, {0, 0, 0, 0}}}));
    EXPECT_EQ(relationOf(3, 9), 5);
    EXPECT_EQ(helpMarks(kX)[3], 1);
}

TEST_F(HelpTest, RefusalByDrawOrByBeingFarStrongerStillRecordsTheRequest) {
    queue({15, 56});
    ask();
    // The draw of 1 below would be an acceptance, so only the strength ratio can cause this second
    // refusal. Two to one is already enough.
    setStat(3, S::Troops, 50'000);  // x exactly twice as strong
    // Without clearing the mark, the second request would end after the picker's draw.
    helpMarks(kX)[3] = 0;
    queue({15, 1});
    ask();
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 16, {0, 0, 0, 0}}, {kX, 3, 16, {0, 0, 0, 0}}}));
    EXPECT_EQ(draws().asked, (std::vector<Range>{kPicker, kPercent, kPicker, kPercent}));
}

TEST_F(HelpTest, AFriendIsAskedAtMostOncePerTurn) {
    setStat(3, S::Money, 4'999);
    queue({15, 1, 1});
    ask();
    // Only the picker's draw is queued, because the mark left by the first request must stop the
    // second before the refusal draw. The supporter's money shows a single payment of 250.
    queue({15});
    ask();
    EXPECT_EQ(news().size(), 1u);
    EXPECT_TRUE(draws().queued.empty());
    EXPECT_EQ(statOf(3, S::Money), 4'749);
}

// The picker still draws and hits 3, but the request ends there: no refusal draw, no news.
TEST_F(HelpTest, TheSeatToPlayIsNeverAsked) {
    handler.vPlayerID = 3;
    queue({15});
    ask();
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(draws().asked, (std::vector<Range>{kPicker}));
}

TEST_F(HelpTest, MoneyReceivedSaturates) {
    setStat(kX, S::Money, std::numeric_limits<int>::max() - 100);
    setStat(3, S::Money, 4'999);
    queue({15, 1, 1});
    ask();
    EXPECT_EQ(statOf(kX, S::Money), std::numeric_limits<int>::max());
}

// --- independence ----------------------------------------------------------------------------------

class IndependenceTest : public AidTest {
protected:
    IndependenceTest() {
        setStat(kX, S::APCs, 300);
        setStat(kX, S::Rebels, 200'000);
        annex(2);
    }
    // An annexed country is stored as 1000 plus the owner's number, both in the owner's row and in
    // the country's own cell. For kX = 5 that is 1005.
    void annex(int c) {
        setRelation(kX, c, 1000 + kX);
        setRelation(c, c, 1000 + kX);
    }
    // The act with the price at hand: troops and APCs topped up first.
    void free(int windowDraw, bool busy = false) {
        setStat(kX, S::Troops, 100'000);
        setStat(kX, S::APCs, 300);
        queue({windowDraw});
        loadX();
        ComputerAid::giveIndependence(handler, gameRandom(), kX, busy);
    }
};

TEST_F(IndependenceTest, ALargeLiberatorLetsSeventyPercentOfTheStartPopulationGo) {
    setStat(kX, S::Civilians, 10'000'000);
    setStat(kX, S::RelationsWithUSA, 9);
    setStat(kX, S::RelationsWithRussia, 10);
    setStat(2, S::TechBanks, 7);
    setStat(2, S::TechInternationalRelations, 4);
    setStat(2, S::Jets, 90);
    // Another country's row also carries the annexed level for 2, so the freed country starts with
    // such an entry outside the owner's row.
    setRelation(9, 2, 1000 + kX);
    free(10);

    // 45,500 is one percent of the 4,550,000 people that country 2 starts with, so 70 percent is
    // 3,185,000. They are taken from the liberator, which keeps 6,815,000.
    const std::int64_t people = 45'500 * 70;
    EXPECT_EQ(statOf(kX, S::Civilians), 10'000'000 - people);
    // Freeing a country clears the liberator's rebels and hands over 750 money, 20,000 troops and
    // 250 APCs. Relations with the USA and Russia rise by one but stop at 10.
    EXPECT_EQ(statOf(kX, S::Rebels), 0);
    EXPECT_EQ(statOf(kX, S::Money), 50'000 - 750);
    EXPECT_EQ(statOf(kX, S::Troops), 80'000);
    EXPECT_EQ(statOf(kX, S::APCs), 50);
    EXPECT_EQ(statOf(kX, S::RelationsWithUSA), 10);
    EXPECT_EQ(statOf(kX, S::RelationsWithRussia), 10);

    EXPECT_EQ(statOf(2, S::Civilians), people);
    EXPECT_EQ(statOf(2, S::Money), 750);
    EXPECT_EQ(statOf(2, S::Troops), 20'000);
    EXPECT_EQ(statOf(2, S::APCs), 250);
    // The freed country does not keep its old forces or technology: jets and banks fall to 0 and
    // education is set to 1, while the international relations technology stays at 4.
    EXPECT_EQ(statOf(2, S::Jets), 0);
    EXPECT_EQ(statOf(2, S::TechBanks), 0);
    EXPECT_EQ(statOf(2, S::TechEducation), 1);
    EXPECT_EQ(statOf(2, S::TechInternationalRelations), 4);
    EXPECT_EQ(statOf(2, S::RelationsWithChina), 8);

    EXPECT_EQ(relationOf(kX, 2), 10);
    EXPECT_EQ(relationOf(2, kX), 10);
    // The country's own cell changes from 1005 to 100, which ends the annexed state on its side.
    EXPECT_EQ(relationOf(2, 2), 100);
    EXPECT_EQ(relationOf(4, 2), 7);  // an independent country sees the freed one at 7
    EXPECT_EQ(relationOf(2, 4), 7);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 2, 17, {0, 0, 0, 0}}}));
    EXPECT_TRUE(handler.updateMapUI);
}

TEST_F(IndependenceTest, ASmallerLiberatorLetsGoByItsOwnSize) {
    struct Size {
        std::int64_t civilians, leaving;
    };
    // 4,550,000 equals the start population of country 2 and still yields only 100,000, so the 70
    // percent share needs a liberator larger than that.
    for (const Size s : {Size{3'000'000, 100'000}, Size{4'550'000, 100'000}, Size{1'000'000, 100'000}}) {
        setStat(kX, S::Civilians, s.civilians);
        // The previous pass freed the country, so it has to be annexed again before each run.
        annex(2);
        free(8);
        EXPECT_EQ(statOf(2, S::Civilians), s.leaving) << s.civilians;
        EXPECT_EQ(statOf(kX, S::Civilians), s.civilians - s.leaving) << s.civilians;
    }
    // Against a larger start population the liberator's size sets the share.
    setStat(kX, S::Civilians, 6'000'000);
    annex(7);  // Jordan, 10,248,069 people at the start
    free(35);
    EXPECT_EQ(statOf(7, S::Civilians), 500'000);
    setStat(kX, S::Civilians, 10'000'000);
    annex(7);
    free(35);
    EXPECT_EQ(statOf(7, S::Civilians), 1'000'000);
}

// The draw of 38 falls into the window of 8, so 2 and 12 stay annexed. Since free() restores
// troops and APCs, the second call can fail only through its draw.
TEST_F(IndependenceTest, WithThreeAnnexedCountriesOnlyTheHitWindowIsFreed) {
    annex(8);
    annex(12);
    free(38);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 8, 17, {0, 0, 0, 0}}}));
    EXPECT_EQ(relationOf(kX, 2), 1000 + kX);
    EXPECT_EQ(relationOf(kX, 12), 1000 + kX);
    free(86);  // beyond every window
    EXPECT_EQ(news().size(), 1u);
}

// Each block repairs the previous obstacle before setting its own. The limits are 250 APCs and
// 1,000,000 civilians, each missed by one, and every check comes before the picker's draw.
TEST_F(IndependenceTest, NeverInTheZombiesModeAtWarOrWithoutThePrice) {
    stored(kX)->Difficulty = 8;
    loadX();
    ComputerAid::giveIndependence(handler, gameRandom(), kX, false);
    stored(kX)->Difficulty = 2;
    loadX();
    ComputerAid::giveIndependence(handler, gameRandom(), kX, true);
    setStat(kX, S::APCs, 249);
    loadX();
    ComputerAid::giveIndependence(handler, gameRandom(), kX, false);
    setStat(kX, S::APCs, 300);
    setStat(kX, S::Civilians, 999'999);
    loadX();
    ComputerAid::giveIndependence(handler, gameRandom(), kX, false);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(news().empty());
}

}  // namespace
