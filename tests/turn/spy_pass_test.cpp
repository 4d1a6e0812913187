// A computer country's espionage of the turn: which countries act, the attempts and the bands of
// the mission draw, the targets (a United Nations call for more spies included), protected
// targets, and what a framing, rigged elections, an assassination and a theft leave behind. Each
// case pins its draws in order with the scripted generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/spy/spy.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/computer_spy_missions.h"
#include "turn/pass_turn_spy_start.h"
#include "turn/turn_fixture.h"
#include "world/losing.h"

namespace {

constexpr int kX = 5;      // the computer country whose pass runs
constexpr int kHuman = 1;  // the single player's country
// The target pick draws from 1 to this number. The code under test must ask for exactly this
// range, as the tests compare it.
constexpr int kWindow = 900;
constexpr int kMissionDraw = 1000;
// The success draw runs from 1 to this number. The tests use 1 for a mission that succeeds and the
// top value for one that fails.
constexpr int kSuccessDraw = 100;

// The pick's draw that lands on country k (each country owns five draws).
constexpr int windowOf(int k) { return 5 * k; }

// Draws of each kind of mission band, as the computer country looks them up.
constexpr int kDrawMilitary = 10, kDrawEconomic = 30, kDrawRevolution = 100, kDrawRigElections = 170, kDrawTheft = 400,
              kDrawFraming = 550, kDrawAssassination = 990;

// A stored spy news row cut down to what the tests compare. The code is the outcome, read from
// SpyOPData, and data is the text in SpyArray.
struct SpyNewsRow {
    int attacker, target, mission, code;
    std::string data;
    friend bool operator==(const SpyNewsRow&, const SpyNewsRow&) = default;
};

// Lets a failed comparison print the rows in the same form as the expected lists are written.
std::ostream& operator<<(std::ostream& os, const SpyNewsRow& n) {
    return os << "{" << n.attacker << ", " << n.target << ", " << n.mission << ", " << n.code << ", \"" << n.data
              << "\"}";
}

// Each test sets relations and money, queues the draws, runs one pass for kX and then compares the
// ranges asked for, the news, the markers and the money. The constructor adds no relation rows: a
// test must add them itself, since a missing row is one of the cases.
class SpyPassTest : public TurnFixture {
protected:
    SpyPassTest() {
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        // The turn that news() expects on each row it reads.
        handler.actualTurnNumber = 4;
        handler.CheckActivePlayer = byCountry(1);
        // Countries start alike, with 1,000,000 civilians and 5000 money, and only kHuman is
        // marked as a player. Tests that count money set that of kX themselves.
        for (int c = 1; c <= 17; ++c) addCountry(c, 1'000'000, {{S::Money, 5'000}}, c == kHuman ? 1 : 0);
        // The marker rows have 18 positions, so that a country's number is its position; position
        // 0 belongs to no country.
        for (int c = 0; c <= 17; ++c) db.addSpyOP(std::make_shared<TblSpyOP>(c, IntArray::zeros(18)));
        // The pick among resolutions is scripted apart from the mission draws.
        db.uniformDraw = [] { return 0.5; };
    }

    void setStat(int id, S s, std::int64_t value) { stored(id)->PlayerData[slot(s)] = value; }

    // The defaults describe a call for more spies that is in force: type 6 and status 1.
    void addResolution(int id, int target, int type = 6, int status = 1) {
        db.addUNResolutionData(
            std::make_shared<TblUnitedNationsResolutions>(id, 2, target, type, status, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    // Reads by rising id, so the rows come in the order they were written, including those a test
    // added by hand before the pass.
    std::vector<SpyNewsRow> news() {
        std::vector<SpyNewsRow> rows;
        for (int id = 1; id <= db.countSpyNews(); ++id) {
            for (const auto& r : db.getSpyNewsID(id)) {
                EXPECT_EQ(r->SpyTurnNumber, 4);
                rows.push_back({r->PrimarySPlayerID, r->TargetSPlayerID, r->SpyOP, r->SpyOPData, r->SpyArray});
            }
        }
        return rows;
    }
    // Position k of kX's row turns to 1 once a mission against country k has been carried out,
    // whether it succeeded or failed.
    IntArray markers() { return db.getSpyOPID(kX).at(0)->SpyCIDData; }

    void run(std::initializer_list<int> queued) {
        // Queued before the pass starts. Draws are handed out strictly in order, so a branch that
        // draws once more or once less shifts all that follow.
        draws().queue(queued);
        PassTurnSpyStart::run(context(), kX);
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
    }

    // Draws of an attempt that stops after its target pick, and of one that stops after the
    // mission draw.
    static std::vector<Range> pickOnly() { return {{1, kWindow}}; }
    // An attempt ends here when the mission drawn is too dear or the target is protected against
    // it.
    static std::vector<Range> pickAndMission() { return {{1, kWindow}, {1, kMissionDraw}}; }
    static std::vector<Range> join(std::initializer_list<std::vector<Range>> parts) {
        std::vector<Range> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

// --- the band table ------------------------------------------------------------------------------

struct BandCase {
    // leastMoney is 0 for a band with no limit of its own; where it is set, it equals the price.
    int first, last, mission, price, leastMoney;
};

TEST(ComputerSpyBands, EachBandOwnsItsDrawsAndNeedsItsMoney) {
    // The bands join without a gap from 1 to 1000, so a band's width is its chance: 61 to 120 is
    // 60 draws in 1000, or 6 percent. Moving one limit means moving its neighbour too.
    const std::vector<BandCase> table{
        {1, 20, 1, 25, 0},       {21, 40, 2, 10, 0},       {41, 60, 3, 35, 0},        {61, 120, 12, 500, 500},
        {121, 160, 18, 50, 0},   {161, 180, 16, 950, 950}, {181, 350, 13, 50, 0},     {351, 450, 7, 100, 100},
        {451, 520, 8, 300, 300}, {521, 600, 9, 700, 700},  {601, 680, 4, 75, 75},     {681, 750, 5, 100, 100},
        {751, 880, 6, 250, 250}, {881, 980, 10, 175, 175}, {981, 1000, 11, 500, 500},
    };
    for (const BandCase& c : table) {
        for (int n : {c.first, c.last}) {
            // Bands without a limit of their own are tried with the least money an attempt can
            // start with, so the lookup isn't asked about a sum that the pass would have refused.
            const int enough = std::max(c.leastMoney, computer_spy::kLeastMoneyPerAttempt);
            const auto band = computer_spy::missionForDraw(n, enough);
            ASSERT_TRUE(band) << n;
            EXPECT_EQ(band->mission, c.mission) << n;
            EXPECT_EQ(band->price, c.price) << n;
            if (c.leastMoney > 0) {
                EXPECT_FALSE(computer_spy::missionForDraw(n, c.leastMoney - 1)) << n;
            }
        }
    }
}

TEST(ComputerSpyBands, AnUnaffordableBandHasNoFallback) {
    // The draw isn't turned into a cheaper mission when money is short; the attempt is simply
    // lost.
    EXPECT_FALSE(computer_spy::missionForDraw(161, 900));  // rigged elections need 950
    EXPECT_FALSE(computer_spy::missionForDraw(100, 499));  // a revolution needs 500
    const auto economic = computer_spy::missionForDraw(30, 60);
    ASSERT_TRUE(economic);
    EXPECT_EQ(economic->mission, 2);
    EXPECT_EQ(economic->price, 10);
    // Draws just outside the table find no band, however much money there is.
    EXPECT_FALSE(computer_spy::missionForDraw(0, 100'000));
    EXPECT_FALSE(computer_spy::missionForDraw(1001, 100'000));
}

// --- who acts ------------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    std::function<void(Zimo_Handler&, Database&)> setup;
};

// The setups in the table below are plain lambdas without access to the fixture. The returned
// reference points into the stored row, so assigning to it changes the database.
std::int64_t& statIn(Database& db, int id, PlayerDataSlot s) {
    return db.getPlayerDataID(id).at(0)->PlayerData[static_cast<std::size_t>(s)];
}

class SpyPassStops : public SpyPassTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SpyPassStops, SendsNothingAndDrawsNothing) {
    // Relations of 5 would let kX spy on the others, so only the setup that follows can be what
    // stops the pass.
    addRelationRows(5);
    GetParam().setup(handler, db);
    PassTurnSpyStart::run(context(), kX);
    // The country is recorded even when the pass goes no further.
    EXPECT_EQ(PassTurnSpyStart::ptssCountryID, kX);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(markers(), IntArray::zeros(18));
}

// Each case breaks one condition. A pass needs 100 money to start, which is more than a single
// attempt needs: once the pass is under way, 50 is enough for another one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpyPassStops,
    ::testing::Values(
        StopCase{"Human", [](Zimo_Handler& h, Database&) { h.vPlayerID = kX; }},
        StopCase{"NotActive", [](Zimo_Handler& h, Database&) { h.CheckActivePlayer[kX] = 0; }},
        StopCase{"NoCivilians", [](Zimo_Handler&, Database& db) { statIn(db, kX, PlayerDataSlot::Civilians) = 0; }},
        StopCase{"Zombie", [](Zimo_Handler&, Database& db) { db.getPlayerDataID(kX).at(0)->IsPlayer = 999; }},
        StopCase{"MoneyBelow100", [](Zimo_Handler&, Database& db) { statIn(db, kX, PlayerDataSlot::Money) = 99; }},
        StopCase{"NoOneToSpyOn",
                 [](Zimo_Handler&, Database& db) {
                     // The array shares its storage with the stored row, so the writes below reach
                     // the database. 7 is the first relation too good to be spied on.
                     IntArray row = db.getRelationsDataID(kX).at(0)->RelationsCountryData;
                     for (int k = 1; k <= 17; ++k) {
                         if (k != kX) row[static_cast<std::size_t>(k)] = 7;
                     }
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpyPassTest, ACountryWithoutARelationRowSendsNothing) {
    // Rows are added for the other countries but not for kX, so the pass has nothing to pick a
    // target from.
    for (int c = 0; c <= 17; ++c)
        if (c != kX) db.addRelationsData(std::make_shared<TblRelations>(c, byCountry(5)));
    PassTurnSpyStart::run(context(), kX);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(news().empty());
}

// --- attempts and bands --------------------------------------------------------------------------

TEST_F(SpyPassTest, FiveCountriesToSpyOnStillGiveThreeAttempts) {
    addRelationRows(8);
    for (int k : {1, 2, 3, 4, 6}) setRelation(kX, k, 4);
    // Below the 950 that draw 161 needs. Each attempt thus reaches its mission draw, spends
    // nothing and leaves no news, and what remains to be seen is the number of attempts: three,
    // although five countries qualify.
    setStat(kX, S::Money, 900);
    run({windowOf(2), 161, windowOf(3), 161, windowOf(4), 161});
    EXPECT_EQ(draws().asked, join({pickAndMission(), pickAndMission(), pickAndMission()}));
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(statOf(kX, S::Money), 900);
}

TEST_F(SpyPassTest, MoneyLeftAfterEarlierMissionsDecidesTheLaterBands) {
    // 160: a theft (100) leaves 60, enough for an economic intelligence (10); 50 is still an attempt.
    addRelationRows(5);
    // Failed missions are paid for too: 160 less 100 for the theft is 60, less 10 is 50.
    setStat(kX, S::Money, 160);
    run({windowOf(2), kDrawTheft, kSuccessDraw,  // fails: 14
         windowOf(3), kDrawEconomic, 1,          // succeeds: 3
         windowOf(4), 161});                     // 50 left: rigged elections unaffordable
    EXPECT_EQ(draws().asked,
              join({pickAndMission(), {{1, kSuccessDraw}}, pickAndMission(), {{1, kSuccessDraw}}, pickAndMission()}));
    // The 60 in the second row isn't the money left: the same text appears in tests that start
    // with 1000.
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 7, 14, "0"}, {kX, 3, 2, 3, "60,0,0,1,0,0,0"}}));
    EXPECT_EQ(statOf(kX, S::Money), 50);
    EXPECT_EQ(markers(), row17({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SpyPassTest, AnAssassinationAttemptAndARevolutionSpendEverythingAndTheThirdAttemptDrawsNothing) {
    addRelationRows(5);
    // Two missions at 500 each use up the money exactly, so the third attempt stops before its
    // target pick.
    setStat(kX, S::Money, 1000);
    setStat(3, S::Rebels, 500);
    // The last draw, 200, is the number of rebels who go home after the failed revolution. It ends
    // up in the news data and takes country 3 from 500 rebels to 300.
    run({windowOf(2), kDrawAssassination, kSuccessDraw,  // fails: 22
         windowOf(3), kDrawRevolution, kSuccessDraw,     // fails: 41, rebels go home
         200});
    EXPECT_EQ(draws().asked,
              join({pickAndMission(), {{1, kSuccessDraw}}, pickAndMission(), {{1, kSuccessDraw}}, {{1, 2'500'001}}}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 11, 22, "0"}, {kX, 3, 12, 41, "0,0,0,0,200"}}));
    EXPECT_EQ(statOf(kX, S::Money), 0);
    EXPECT_EQ(statOf(3, S::Rebels), 300);
}

TEST_F(SpyPassTest, AnAttemptBelowFiftyDrawsNothing) {
    addRelationRows(5);
    setStat(kX, S::Money, 120);
    // The theft costs 100 of the 120. The remaining 20 is below the 50 an attempt needs, so not
    // even a target is picked.
    run({windowOf(2), kDrawTheft, kSuccessDraw});  // 20 left: two silent attempts
    EXPECT_EQ(draws().asked, join({pickAndMission(), {{1, kSuccessDraw}}}));
    EXPECT_EQ(statOf(kX, S::Money), 20);
}

// --- targets -------------------------------------------------------------------------------------

TEST_F(SpyPassTest, NoSecondMissionToACountryWithASpyNewsEitherWay) {
    addRelationRows(5);
    handler.addSpyNews(2, kX, 1, 2, "0");  // country 2 spied on kX earlier this turn
    setStat(kX, S::Money, 1000);
    // Country 2 is ruled out by the news added above, although kX wasn't the one spying. Country 3
    // is free at the second attempt and ruled out at the third by the mission just sent.
    run({windowOf(2), windowOf(3), kDrawMilitary, 1, windowOf(3)});
    EXPECT_EQ(draws().asked, join({pickOnly(), pickAndMission(), {{1, kSuccessDraw}}, pickOnly()}));
    // The first row is the one added by hand, so the mission of this pass is the second.
    const auto rows = news();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].target, 3);
    EXPECT_EQ(rows[1].code, 1);
    EXPECT_EQ(statOf(kX, S::Money), 975);
}

TEST_F(SpyPassTest, NoTargetInTheBandSendsNothing) {
    addRelationRows(5);
    for (int k = 1; k <= 16; ++k)
        if (k != kX) setRelation(kX, k, 8);
    // Only Cyprus is below 7 (one attempt), and it isn't picked before it made enough relations news.
    run({windowOf(17)});
    EXPECT_EQ(draws().asked, pickOnly());
    EXPECT_TRUE(news().empty());
}

TEST_F(SpyPassTest, ACallForMoreSpiesDirectsEveryMissionAtItsTarget) {
    addRelationRows(5);
    addResolution(1, 9);
    addResolution(2, 11, 6, 2);  // rejected: not in force
    addResolution(3, 12, 1);     // another type
    setStat(kX, S::Money, 1000);
    db.uniformDraw = [] { return 0.5; };
    // The pick lands on country 2, but the mission goes to country 9. After that the news about 9
    // ends the other two attempts at their pick, whatever country they land on.
    run({windowOf(2), kDrawEconomic, 1, windowOf(3), windowOf(4)});
    EXPECT_EQ(draws().asked, join({pickAndMission(), {{1, kSuccessDraw}}, pickOnly(), pickOnly()}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 9, 2, 3, "60,0,0,1,0,0,0"}}));
    EXPECT_EQ(statOf(kX, S::Money), 990);
}

TEST_F(SpyPassTest, AmongSeveralCallsForMoreSpiesOneIsChosen) {
    addRelationRows(5);
    addResolution(1, 9);
    addResolution(2, 12);
    std::vector<double> uniform{0.7, 0.2};
    // The two numbers repeat in turn, with the counter kept inside the lambda. The vector is held
    // by reference, so this source may be used only while the test body runs.
    db.uniformDraw = [&uniform, k = std::size_t{0}]() mutable { return uniform[k++ % uniform.size()]; };
    setStat(kX, S::Money, 1000);
    run({windowOf(2), kDrawEconomic, 1, windowOf(3), windowOf(4)});
    const auto rows = news();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].target, 12);
}

TEST_F(SpyPassTest, TheTargetOfACallForMoreSpiesDoesNotSpyOnItself) {
    addRelationRows(5);
    // The call names kX itself. The picks are still drawn, but no attempt goes on to a mission.
    addResolution(1, kX);
    setStat(kX, S::Money, 1000);
    run({windowOf(2), windowOf(3), windowOf(4)});
    EXPECT_EQ(draws().asked, join({pickOnly(), pickOnly(), pickOnly()}));
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(markers(), IntArray::zeros(18));
    EXPECT_EQ(statOf(kX, S::Money), 1000);
}

class SpyPassStoredTarget : public SpyPassTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpyPassStoredTarget, AResolutionNamingNoCountryOfTheMapSendsNothing) {
    addRelationRows(5);
    // The target is stored as given, so the pass has to check its range before using it as a
    // position in the 18-entry rows.
    addResolution(1, GetParam());
    setStat(kX, S::Money, 1000);
    run({windowOf(2), windowOf(3), windowOf(4)});
    EXPECT_EQ(draws().asked, join({pickOnly(), pickOnly(), pickOnly()}));
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(markers(), IntArray::zeros(18));
}

// 0 and 18 lie just outside the countries 1 to 17: 0 is a real position in the rows but no
// country, and 18 is the first one past their end.
INSTANTIATE_TEST_SUITE_P(Targets, SpyPassStoredTarget, ::testing::Values(0, -4, 18, 55, 100, 1017));

// --- protected targets ---------------------------------------------------------------------------

struct ProtectedCase {
    const char* name;
    int missionDraw;
    PlayerDataSlot stat;
    std::int64_t value;
};

class SpyPassProtected : public SpyPassTest, public ::testing::WithParamInterface<ProtectedCase> {};

// Protection is checked after the mission draw, since it depends on the mission, but before the
// success draw and the payment. The ranges asked for show this: a pick and a mission, then nothing
// more for that attempt.
TEST_P(SpyPassProtected, CostsNothingAndWritesNoNews) {
    const ProtectedCase& c = GetParam();
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    setStat(2, c.stat, c.value);
    const std::int64_t targetMoney = statOf(2, S::Money);
    // The later picks land on kX's own draws and find no one.
    run({windowOf(2), c.missionDraw, windowOf(kX), windowOf(kX)});
    EXPECT_EQ(draws().asked, join({pickAndMission(), pickOnly(), pickOnly()}));
    EXPECT_TRUE(news().empty());
    EXPECT_EQ(statOf(kX, S::Money), 1000);
    EXPECT_EQ(statOf(2, S::Money), targetMoney);
    EXPECT_EQ(markers(), IntArray::zeros(18));
}

// Each protection is paired with the mission it stops. The last case has no technology at all: a
// country without civilians can't be spied on, even by the cheap military mission.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpyPassProtected,
    ::testing::Values(ProtectedCase{"GuardsStopAnAssassination", kDrawAssassination, PlayerDataSlot::TechUzbekGuards,
                                    1},
                      ProtectedCase{"ASafeBankStopsATheft", kDrawTheft, PlayerDataSlot::TechSafeBank, 1},
                      ProtectedCase{"NoCiviliansToSpyOn", kDrawMilitary, PlayerDataSlot::Civilians, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- consequences --------------------------------------------------------------------------------

TEST_F(SpyPassTest, AFramingBlamesAThirdCountryAndLowersTheirRelations) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    // Country 2's relations: only country 4 lies between 4 and 8.
    for (int k = 1; k <= 17; ++k)
        if (k != 2) setRelation(2, k, k == 4 ? 6 : 9);
    // Each side keeps its own view in its own row, so both have to be set, and both must drop from
    // 6 to 4.
    setRelation(4, 2, 6);
    // A framing that succeeds draws twice more: the size of the drop (1 to 3) and then the country
    // to blame, from the same range as a target pick.
    run({windowOf(2), kDrawFraming, 1, 2, windowOf(4),  // drop of 2, blame on 4
         windowOf(3), 161, windowOf(kX)});
    EXPECT_EQ(draws().asked,
              join({pickAndMission(), {{1, kSuccessDraw}, {1, 3}, {1, kWindow}}, pickAndMission(), pickOnly()}));
    // On success the data names the blamed country. When no one can be blamed it holds the size of
    // the drop instead, as the next two tests show.
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 9, 17, "4"}}));
    EXPECT_EQ(relationRow(2)[4], 4);
    EXPECT_EQ(relationRow(4)[2], 4);
    EXPECT_EQ(relationRow(kX)[2], 5);
    // The framing costs 700. The second attempt then can't pay the 950 for rigged elections, so it
    // changes nothing.
    EXPECT_EQ(statOf(kX, S::Money), 300);
}

TEST_F(SpyPassTest, AFramingWithNoOneToBlameIsRecordedAsFailed) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    // The relations are 9 or 3, so none lies between 4 and 8 and the pick on country 4 finds no
    // one to blame. The mission is paid for all the same.
    for (int k = 1; k <= 17; ++k)
        if (k != 2) setRelation(2, k, k % 2 == 0 ? 9 : 3);
    // A real copy is needed: a plain assignment would share the storage and follow any change, and
    // the comparison below could never fail.
    const IntArray before = relationRow(2).copy();
    run({windowOf(2), kDrawFraming, 1, 3, windowOf(4), windowOf(kX), windowOf(kX)});
    EXPECT_EQ(draws().asked,
              join({pickAndMission(), {{1, kSuccessDraw}, {1, 3}, {1, kWindow}}, pickOnly(), pickOnly()}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 9, 18, "3"}}));
    EXPECT_EQ(relationRow(2), before);
    EXPECT_EQ(statOf(kX, S::Money), 300);
}

TEST_F(SpyPassTest, AFramingOfATargetWithoutARelationRowBlamesNoOne) {
    // Built by hand so that country 2 has no row. The drop is still drawn, but the draw for a
    // country to blame is left out.
    for (int c = 0; c <= 17; ++c) {
        if (c == 2) continue;
        IntArray row = byCountry(5);
        row[static_cast<std::size_t>(c)] = 100;
        db.addRelationsData(std::make_shared<TblRelations>(c, row));
    }
    setStat(kX, S::Money, 1000);
    run({windowOf(2), kDrawFraming, 1, 1, windowOf(kX), windowOf(kX)});  // no pick of a third country
    EXPECT_EQ(draws().asked, join({pickAndMission(), {{1, kSuccessDraw}, {1, 3}}, pickOnly(), pickOnly()}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 9, 18, "1"}}));
}

TEST_F(SpyPassTest, AFramingLeavesAStatusCodeOfTheBlamedCountryAlone) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    for (int k = 1; k <= 17; ++k)
        if (k != 2) setRelation(2, k, k == 4 ? 5 : 9);
    // From 1000 upwards an entry is a status and not a relation, so a drop of 3 mustn't be taken
    // from it. Country 2's own row holds a plain 5 and does fall to 2.
    setRelation(4, 2, 1006);  // in country 4's row, country 2 is held by country 6
    run({windowOf(2), kDrawFraming, 1, 3, windowOf(4), windowOf(kX), windowOf(kX)});
    EXPECT_EQ(relationRow(2)[4], 2);
    EXPECT_EQ(relationRow(4)[2], 1006);
}

TEST_F(SpyPassTest, RiggedElectionsMakeTheTwoAllies) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    // Afterwards country 2 is an ally and no longer in the band; the pick falls back to Cyprus,
    // which is never picked this early.
    run({windowOf(2), kDrawRigElections, 1, windowOf(2), windowOf(2)});
    EXPECT_EQ(draws().asked, join({pickAndMission(), {{1, kSuccessDraw}}, pickOnly(), pickOnly()}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 16, 32, "0"}}));
    EXPECT_EQ(relationRow(2)[kX], 10);
    EXPECT_EQ(relationRow(kX)[2], 10);
    // The row held by the handler has to show the alliance as well as the stored ones, or code
    // reading it would still see the old relation of 5.
    EXPECT_EQ(handler.relationsIDX[2], 10);
    EXPECT_EQ(statOf(kX, S::Money), 50);
}

TEST_F(SpyPassTest, AFailedRiggingChangesNoRelations) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    // Relations stay at 5, so country 2 would still qualify as a target. The news of the failed
    // attempt is what ends the two later picks.
    run({windowOf(2), kDrawRigElections, kSuccessDraw, windowOf(2), windowOf(2)});
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 16, 33, "0"}}));
    EXPECT_EQ(relationRow(2)[kX], 5);
    EXPECT_EQ(relationRow(kX)[2], 5);
}

TEST_F(SpyPassTest, AnAssassinationLosesTheTargetAndLaterAttemptsGoOn) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    run({windowOf(2), kDrawAssassination, 1,  // succeeds: 21
         windowOf(3), kDrawEconomic, 1, windowOf(kX)});
    EXPECT_EQ(draws().asked,
              join({pickAndMission(), {{1, kSuccessDraw}}, pickAndMission(), {{1, kSuccessDraw}}, pickOnly()}));
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 11, 21, "0"}, {kX, 3, 2, 3, "60,0,0,1,0,0,0"}}));
    EXPECT_EQ(statOf(2, S::Civilians), 0);
    // The loss code goes into position 2 of all 17 rows, country 2's own included.
    for (int c = 1; c <= 17; ++c) EXPECT_EQ(relationRow(c)[2], 10001) << c;
    EXPECT_EQ(handler.CheckActivePlayer[2], 0);
    // The loss leaves its country and its code in these shared values, which keep their last
    // contents after the pass.
    EXPECT_EQ(Losing::ulTargetCountryID, 2);
    EXPECT_EQ(Losing::ulLostType, 10001);
    // 500 for the assassination and 10 for the economic mission: losing a country in the middle of
    // the pass doesn't end it.
    EXPECT_EQ(statOf(kX, S::Money), 490);
}

TEST_F(SpyPassTest, ATheftTakesTheTargetsMoneyButTheThiefOnlyPays) {
    addRelationRows(5);
    setStat(kX, S::Money, 1000);
    setStat(2, S::Money, 1000);
    // The later attempts draw rigged elections, which the 900 left can't pay for, so only the
    // theft affects the balances.
    run({windowOf(2), kDrawTheft, 1, windowOf(3), 161, windowOf(4), 161});
    EXPECT_EQ(news(), (std::vector<SpyNewsRow>{{kX, 2, 7, 13, "100"}}));
    EXPECT_EQ(statOf(2, S::Money), 900);
    // 1000 less the price of 100. The 100 taken from the target isn't credited to kX; if it were,
    // this would read 1000.
    EXPECT_EQ(statOf(kX, S::Money), 900);
}

}  // namespace
