// The spy rule between the handler's working slots: packing the arguments, writing the result
// back, and the spy news data text.
#include <gtest/gtest.h>

#include <cstdint>

#include "rules/spy/spy.h"
#include "spy_fixture.h"
#include "state/zimo_handler.h"

namespace {

// Adds a handler with known values to the scripted dice of the base fixture. The tests pack their
// arguments from this handler, so the argument array prepared by the base class plays no part in
// them.
class SpySlotsTest : public SpyTest {
protected:
    SpySlotsTest() {
        h.MoneyX = 900;
        // Too large for 32 bits, so a narrowing anywhere on the way into the arguments or back
        // would change it.
        h.CiviliansX = 7'000'000'000;
        h.RebelsX = 12;
        h.APCsX = 33;
        h.TechEspionageX = 6;
        h.ScoreX = 40;
        h.MoneyY = 1234;
        h.TroopsY = 80'000;
        h.APCsY = 44;
        h.TanksY = 55;
        h.TechCounterEspionageY = 2;
        h.TechAntiBallisticY = 9;
        h.ScoreY = 70;
        // A field outside the exchange. It must keep its 5 through a whole mission, which shows
        // that writing back touches only the fields it knows.
        h.RobotsX = 5;  // not exchanged
    }
    Zimo_Handler h;
};

// The ids, the mission and the price come from the call; everything else is copied from the
// handler. The values differ from one another, so two mixed-up fields cannot cancel out.
TEST_F(SpySlotsTest, PacksBothSlotsByName) {
    const SpyArguments a = Spy::packSpyArguments(h, 4, 9, 7, 100);
    EXPECT_EQ(a[SpyArg::attackerID], 4);
    EXPECT_EQ(a[SpyArg::defenderID], 9);
    EXPECT_EQ(a[SpyArg::missionType], 7);
    EXPECT_EQ(a[SpyArg::totalPrice], 100);
    EXPECT_EQ(a[SpyArg::MoneyX], 900);
    EXPECT_EQ(a[SpyArg::CiviliansX], 7'000'000'000);
    EXPECT_EQ(a[SpyArg::RebelsX], 12);
    EXPECT_EQ(a[SpyArg::APCsX], 33);
    EXPECT_EQ(a[SpyArg::TechEspionageX], 6);
    EXPECT_EQ(a[SpyArg::ScoreX], 40);
    EXPECT_EQ(a[SpyArg::MoneyY], 1234);
    EXPECT_EQ(a[SpyArg::TroopsY], 80'000);
    EXPECT_EQ(a[SpyArg::APCsY], 44);
    EXPECT_EQ(a[SpyArg::TanksY], 55);
    EXPECT_EQ(a[SpyArg::TechCounterEspionageY], 2);
    EXPECT_EQ(a[SpyArg::TechAntiBallisticY], 9);
    EXPECT_EQ(a[SpyArg::ScoreY], 70);
}

// Follows one mission through all three steps: pack, decide, write back. The draw of 25 equals the
// chance, so it also shows that the limit itself counts as a success.
TEST_F(SpySlotsTest, AStealWrittenBackThroughTheSlots) {
    // Espionage 6 against 2: chance 13 + 3 x 4 = 25.
    dice.source().queue({25});
    Spy::applySpyResult(h, Spy::SpyOP(gameRandom(), Spy::packSpyArguments(h, 4, 9, 7, 100)));
    EXPECT_EQ(h.attackerID, 4);
    EXPECT_EQ(h.defenderID, 9);
    // The part of the chance that comes from the level difference of 4, at 3 points each; the full
    // chance of 25 is in DataHolder1.
    EXPECT_EQ(h.TechEspionageXSuccessRate, 12);
    EXPECT_EQ(h.CompareSpyTech, 4);
    EXPECT_EQ(h.DataHolder1, 25);
    EXPECT_EQ(h.DataHolder2, 120);
    EXPECT_EQ(h.SpyIndex, SpyCode::StealMoney);
    // The attacker pays the price of 100 and gains the stolen 120, which gives 920. The same 120
    // leaves the defender: 1234 - 120 = 1114.
    EXPECT_EQ(h.MoneyX, 900 - 100 + 120);
    EXPECT_EQ(h.MoneyY, 1114);
    EXPECT_EQ(h.ScoreX, 55);
    // From here to RobotsX the theft changes nothing, so the values must come back just as they
    // were packed.
    EXPECT_EQ(h.CiviliansX, 7'000'000'000);
    EXPECT_EQ(h.APCsX, 33);
    EXPECT_EQ(h.APCsY, 44);
    EXPECT_EQ(h.TanksY, 55);
    EXPECT_EQ(h.TechAntiBallisticY, 9);
    EXPECT_EQ(h.RobotsX, 5);
    EXPECT_EQ(Spy::spyNewsData(h), "120");
}

// Each element holds 500 plus its index, so an expected number names the place it came from:
// TanksX at 514 is element 14. A field wired to a neighbouring element is off by one.
TEST_F(SpySlotsTest, EveryResultElementReachesItsField) {
    SpyResult r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::int64_t>(500 + i);
    // Replaces the pattern value of this element with one that needs more than 32 bits, to show
    // that the loss count is written back at full width.
    r[SpyOut::TroopsLostY] = 6'000'000'000;
    h.targetCountryFrame = 6;
    Spy::applySpyResult(h, r);
    EXPECT_EQ(h.attackerID, 500);
    EXPECT_EQ(h.defenderID, 501);
    EXPECT_EQ(h.TechEspionageXSuccessRate, 502);
    EXPECT_EQ(h.CompareSpyTech, 503);
    EXPECT_EQ(h.DataHolder1, 504);
    EXPECT_EQ(h.DataHolder2, 505);
    EXPECT_EQ(h.SpyIndex, 506);
    EXPECT_EQ(h.spyHitTechType, 507);
    EXPECT_EQ(h.LostType, 508);
    EXPECT_EQ(h.MoneyX, 509);
    EXPECT_EQ(h.CiviliansX, 510);
    EXPECT_EQ(h.TanksX, 514);
    EXPECT_EQ(h.AntiBallisticMissilesX, 522);
    EXPECT_EQ(h.TechEducationX, 523);
    EXPECT_EQ(h.TechCounterEspionageX, 544);
    EXPECT_EQ(h.ScoreX, 545);
    EXPECT_EQ(h.MoneyY, 546);
    EXPECT_EQ(h.TroopsY, 550);
    EXPECT_EQ(h.TanksY, 551);
    EXPECT_EQ(h.TechEducationY, 560);
    EXPECT_EQ(h.TechCounterEspionageY, 581);
    EXPECT_EQ(h.ScoreY, 582);
    // The APC counts come after both countries' other values, at elements 83 and 84, and not
    // beside the tanks at 14 and 51.
    EXPECT_EQ(h.APCsX, 583);
    EXPECT_EQ(h.APCsY, 584);
    EXPECT_EQ(h.TroopsLostY, 6'000'000'000);
    EXPECT_EQ(h.APCsLostY, 586);
    EXPECT_EQ(h.TanksLostY, 587);
    EXPECT_EQ(h.RebelsJoin, 588);
    EXPECT_EQ(h.RebelsLeaving, 589);
    // No result element feeds this field: writing back resets it, and the 6 set above makes the
    // reset visible.
    EXPECT_EQ(h.targetCountryFrame, 0);
}

// 2^32 - 3 has the low 32 bits of -3, and that is what the field receives. Large values wrap
// around here; they are not held at the int limit.
TEST_F(SpySlotsTest, ThirtyTwoBitFieldsKeepTheLowBits) {
    SpyResult r{};
    r[SpyOut::MoneyY] = (std::int64_t{1} << 32) - 3;
    Spy::applySpyResult(h, r);
    EXPECT_EQ(h.MoneyY, -3);
}

// Pairs a result code with the news text expected for it.
struct NewsCase {
    int code;
    const char* text;
};

class SpyNewsDataTest : public SpySlotsTest, public ::testing::WithParamInterface<NewsCase> {};

// One set of handler values serves all codes, so only the code decides which fields are written.
// The values in each layout differ from one another, so a changed order shows up.
TEST_P(SpyNewsDataTest, LaidOutByTheResultCode) {
    h.DataHolder1 = -6;
    h.DataHolder2 = 2;
    h.TechEspionageXSuccessRate = 15;
    h.CompareSpyTech = 5;
    h.spyHitTechType = 3;
    h.TechEspionageX = 1;
    h.TechCounterEspionageY = 6;
    h.TroopsLostY = 5000;
    h.APCsLostY = 250;
    h.TanksLostY = 200;
    h.RebelsJoin = 40'000;
    h.RebelsLeaving = 0;
    h.SpyIndex = GetParam().code;
    EXPECT_EQ(Spy::spyNewsData(h), GetParam().text);
}

// There are three layouts: seven values for codes 1, 3, 5 and 9, five losses and rebel counts for
// 40 and 41, and DataHolder2 alone for the other codes listed, 0 among them.
INSTANTIATE_TEST_SUITE_P(Codes, SpyNewsDataTest,
                         ::testing::Values(NewsCase{1, "-6,2,15,5,3,1,6"}, NewsCase{3, "-6,2,15,5,3,1,6"},
                                           NewsCase{5, "-6,2,15,5,3,1,6"}, NewsCase{9, "-6,2,15,5,3,1,6"},
                                           NewsCase{40, "5000,250,200,40000,0"}, NewsCase{41, "5000,250,200,40000,0"},
                                           NewsCase{2, "2"}, NewsCase{17, "2"}, NewsCase{18, "2"}, NewsCase{36, "2"},
                                           NewsCase{0, "2"}));

// Zeros are written out and not dropped, so each value keeps its position and the 7000 leaving
// rebels stay in fifth place.
TEST_F(SpySlotsTest, AFailedRevolutionWritesFiveValues) {
    h.TroopsLostY = 0;
    h.SpyIndex = SpyCode::EncourageRevolutionFailed;
    h.RebelsLeaving = 7000;
    EXPECT_EQ(Spy::spyNewsData(h), "0,0,0,0,7000");
}

}  // namespace
