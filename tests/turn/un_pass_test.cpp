// The United Nations in the world turn: the once-a-turn ageing of the resolutions, which computer
// countries file one, the category, target and type of what they file, and the filing price and
// the two bribe pools. Each case pins its draws in order with the scripted generator.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/un/un.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_un.h"
#include "turn/turn_fixture.h"
#include "turn/un_proposal_bands.h"

namespace {

// The fixture makes country 5 a computer country, since the human sits in country 1. Loops that
// fill its relation row skip index 5, its own entry.
constexpr int kX = 5;       // the computer country whose pass runs
constexpr int kHuman = 1;   // the single player's country
constexpr int kTarget = 3;  // the country the cases make the only one of its band
constexpr int kDraw = 100;
// Upper end of the fourth draw, the one that picks the target; the three draws before it run to
// kDraw.
constexpr int kWindow = 900;

// The pick's draw that lands on country k (each country owns five draws).
constexpr int windowOf(int k) { return 5 * k; }

// Draws that make a country go on, and pick each category.
constexpr int kGoOn = 2, kStayOut = 3;
// The first three are the last draw of their bands (1 to 33, 34 to 65, 66 to 90), while
// kLiberation is the first draw of its band, 91 to 100. They count only at peace: one war makes
// the category War whatever this draw shows.
constexpr int kFriendly = 33, kNeutral = 65, kHostile = 90, kLiberation = 91;

// A plain copy of a stored resolution, so a test can compare whole rows at once. Expected values
// are written as positional lists, so the order of the fields must match those lists and
// resolutions().
struct Filed {
    int id, sender, target, type, status, yes, no, abstain, senderBribe, senderBribeCiv, targetBribe, targetBribeCiv,
        turnsLeft;
    // Compares every field, so a filing with one unexpected bribe or vote fails the test even when
    // its target and type are right.
    friend bool operator==(const Filed&, const Filed&) = default;
};

// GoogleTest finds this by argument lookup and prints readable rows when a comparison fails. It
// must stay in the same namespace as Filed for that.
std::ostream& operator<<(std::ostream& os, const Filed& f) {
    return os << "{id " << f.id << ", " << f.sender << " -> " << f.target << ", type " << f.type << ", status "
              << f.status << ", votes " << f.yes << "/" << f.no << "/" << f.abstain << ", sender bribe "
              << f.senderBribe << "/" << f.senderBribeCiv << ", target bribe " << f.targetBribe << "/"
              << f.targetBribeCiv << ", turns " << f.turnsLeft << "}";
}

// The starting world has each country at 500 money, enough for the price of 100 but under the
// 1,000 at which bribe draws begin. A plain filing therefore asks for exactly four draws. The
// helpers are public because the case lambdas call them from outside the class.
class UNPassTest : public TurnFixture {
public:
    // Single-player game with country 1 as the human. Every relation starts at 5, which lies in
    // the neutral band, so a test must set a level itself before a war, friendly or hostile target
    // exists.
    UNPassTest() {
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kHuman;
        handler.CheckActivePlayer = byCountry(1);
        for (int c = 1; c <= 17; ++c) addCountry(c, 1'000'000, {{S::Money, 500}}, c == kHuman ? 1 : 0);
        addRelationRows(5);
    }

    // Writes through the row pointer the store hands back and makes no update call, so it relies
    // on the store returning its own row rather than a copy.
    void setStat(int id, S s, std::int64_t value) { stored(id)->PlayerData[slot(s)] = value; }
    std::int64_t money(int id) { return statOf(id, S::Money); }

    // Votes 4/3/2 and bribes 700/11 and 600/12 are fixed and all different from zero, so a test
    // can see that ageing changes nothing but the turns left.
    void addResolution(int id, int sender, int target, int type, int status, int turnsLeft) {
        db.addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(id, sender, target, type, status, 4, 3, 2,
                                                                             700, 11, 600, 12, turnsLeft));
    }
    void addVote(int voteID, int resolutionID, int country) {
        db.addUNVoteData(std::make_shared<TblUnitedNationsVotes>(voteID, resolutionID, country, 1, 0, 0));
    }

    // Copies the values out of the rows, so a list taken before a run keeps its old contents when
    // the pass changes or deletes rows.
    std::vector<Filed> resolutions() {
        std::vector<Filed> rows;
        for (const auto& r : db.getAllUNResolutionsData())
            rows.push_back({r->resolutionID, r->senderID, r->targetID, r->resolutionType, r->resolutionStatus,
                            r->resolutionYes, r->resolutionNo, r->resolutionAbstain, r->resolutionSenderBribe,
                            r->resolutionSenderBribeCiv, r->resolutionTargetBribe, r->resolutionTargetBribeCiv,
                            r->resolutionTurnsLeft});
        return rows;
    }
    // A filing of kX against target, as the pass adds it (no bribes unless given).
    static Filed filed(int id, int target, int type, int turnsLeft, int sb = 0, int sbc = 0, int tb = 0, int tbc = 0) {
        // Status 0 is a resolution still waiting for its vote, and a fresh filing starts with no
        // votes counted.
        return {id, kX, target, type, 0, 0, 0, 0, sb, sbc, tb, tbc, turnsLeft};
    }

    // The queue must hold exactly the draws the pass uses, since leftovers fail the test. The list
    // of asked ranges is not cleared here, so a test that checks it after a second run clears it
    // first. unCountryID must equal x on every path, also when the pass stops early.
    void run(int x, std::initializer_list<int> queued) {
        draws().queue(queued);
        PassTurnUN::run(context(), x);
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
        EXPECT_EQ(PassTurnUN::unCountryID, x);
    }

    // d0, a, b and the pick: the draws of a call that reaches the choice of target.
    static std::vector<Range> upToPick() { return {{1, kDraw}, {1, kDraw}, {1, kDraw}, {1, kWindow}}; }
    static std::vector<Range> join(std::initializer_list<std::vector<Range>> parts) {
        std::vector<Range> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    static const std::vector<Range> kSenderBribe;
    static const std::vector<Range> kTargetBribe;
};

// The first draw is a percentage of the sender's money, the second is stored as drawn. The money
// is divided by 100 before multiplying: 1,099 with a draw of 30 gives 10 * 30 = 300, not 329.
const std::vector<UNPassTest::Range> UNPassTest::kSenderBribe{{15, 30}, {10, 50}};
// Same reckoning as for the sender, but the share can reach 50 percent. These draws come after the
// sender's two.
const std::vector<UNPassTest::Range> UNPassTest::kTargetBribe{{15, 50}, {10, 50}};

// --- ageing --------------------------------------------------------------------------------------

TEST_F(UNPassTest, TheCallForCountryOneAgesEveryResolutionOnceAndRemovesTheExpiredWithTheirVotes) {
    // Country 1 is the human's here: the ageing runs whatever its state.
    addResolution(1, 4, 6, 2, 1, 1);   // passed, last turn
    // Loses one turn and stays with 5, which shows that a decided resolution ages like a waiting
    // one.
    addResolution(2, 7, 8, 1, 2, 6);   // rejected
    addResolution(3, 9, 10, 6, 0, 3);  // waiting
    // Zero turns left must also lead to removal, so the check cannot be for a count that lands
    // exactly on zero.
    addResolution(4, 2, 11, 3, 1, 0);  // already out of time
    addVote(1, 1, 2);
    addVote(2, 1, 3);
    addVote(3, 2, 2);
    addVote(4, 4, 5);

    // Country 1 is the human, so after the ageing the call ends without a draw and the empty queue
    // is enough.
    run(1, {});
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_EQ(resolutions(), (std::vector<Filed>{{2, 7, 8, 1, 2, 4, 3, 2, 700, 11, 600, 12, 5},
                                                 {3, 9, 10, 6, 0, 4, 3, 2, 700, 11, 600, 12, 2}}));
    EXPECT_TRUE(db.getUNVotingData(1).empty());
    EXPECT_TRUE(db.getUNVotingData(4).empty());
    EXPECT_EQ(db.getUNVotingData(2).size(), 1u);

    // The other countries' calls don't age.
    handler.vPlayerID = kX;
    // Country 2 is a computer country now, yet no draw is needed: resolution number 2 is still
    // stored, and that stops a filing before the chance is drawn.
    run(2, {});
    EXPECT_EQ(resolutions().at(0).turnsLeft, 5);
}

// Two turns become one on the first call, and the row goes on the second. Being inactive keeps
// country 1 from filing, so neither call draws.
TEST_F(UNPassTest, TheAgeingRunsAlsoForAnInactiveCountryOneAndAResolutionOfOneTurnLastsOneAgeing) {
    handler.CheckActivePlayer[1] = 0;
    handler.vPlayerID = kX;
    addResolution(1, 4, 6, 2, 1, 2);
    run(1, {});
    ASSERT_EQ(resolutions().size(), 1u);
    EXPECT_EQ(resolutions().at(0).turnsLeft, 1);
    run(1, {});
    EXPECT_TRUE(resolutions().empty());
}

// Subtracting one from INT_MIN overflows a signed int. If the pass subtracted first and the value
// wrapped to a large positive count, the resolution would stay stored instead of expiring.
TEST_F(UNPassTest, AStoredCountAtTheBottomOfItsRangeIsRemovedWithoutWrapping) {
    addResolution(1, 4, 6, 2, 1, INT_MIN);
    run(1, {});
    EXPECT_TRUE(resolutions().empty());
}

TEST_F(UNPassTest, AnEmptyTableAgesNothingAndCountryOneMayFileAfterwards) {
    handler.vPlayerID = kX;
    setRelation(1, kTarget, 3);
    setStat(1, S::Money, 500);
    // The draws read: go on, hostile category, 30 for type 2, and 15 for country 3. The new row
    // still has its one turn afterwards, so ageing must come before filing within the call; the
    // other way round it would be removed at once.
    run(1, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    // The pick from country 1's row; 1 is its own entry's holder, so the target is 3.
    EXPECT_EQ(resolutions(), (std::vector<Filed>{{1, 1, kTarget, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1}}));
}

// --- who files -----------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    // The country whose call is made; the cases outside 1 to 17 use it to show that such a number
    // ends the call quietly.
    int x;
    std::function<void(Zimo_Handler&, Database&)> setup;
};

// Conditions tested before the chance is drawn. Moving one of them behind the draw would shift
// every later number of the generator, which is why the cases check the draws as well as the
// filing.
class UNPassStops : public UNPassTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(UNPassStops, FilesNothingAndDrawsNothing) {
    GetParam().setup(handler, db);
    const auto before = resolutions();
    run(GetParam().x, {});
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_EQ(resolutions().size(), before.size());
    EXPECT_EQ(money(kX), 500);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UNPassStops,
    ::testing::Values(StopCase{"Human", kX, [](Zimo_Handler& h, Database&) { h.vPlayerID = kX; }},
                      StopCase{"HotSeatCountry", kX,
                               [](Zimo_Handler& h, Database&) {
                                   // The seat to play belongs to country 2, while kX holds the
                                   // other seat. Any seated country is kept from filing, not just
                                   // the one whose turn it is.
                                   h.typeOfGamePlaying = 2;
                                   h.playersPlaying = 2;
                                   h.countrySelect(1) = 2;
                                   h.countrySelect(2) = kX;
                                   h.playerTurn = 1;
                               }},
                      StopCase{"NotActive", kX, [](Zimo_Handler& h, Database&) { h.CheckActivePlayer[kX] = 0; }},
                      StopCase{"ShortActiveArray", kX,
                               [](Zimo_Handler& h, Database&) {
                                   // Only indexes 0 to 2 exist, so entry 5 lies past the end. A
                                   // missing entry counts as not active.
                                   h.CheckActivePlayer = IntArray({1, 1, 1});
                               }},
                      StopCase{"NoCountryZero", 0, [](Zimo_Handler&, Database&) {}},
                      StopCase{"NoCountryEighteen", 18, [](Zimo_Handler&, Database&) {}},
                      StopCase{"ResolutionNumberTwoStored", kX,
                               [](Zimo_Handler&, Database& db) {
                                   // Neither its sender nor its target is kX and it is already
                                   // voted on, so the number 2 alone is what stops the call.
                                   db.addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
                                       2, 9, 10, 1, 1, 0, 0, 0, 0, 0, 0, 0, 4));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the chance table: up to two wars still need a draw of 1 or 2, while three or more let
// the country go on with any draw.
struct ChanceCase {
    int wars;
    int d0;
    bool goesOn;
};

// The draw is made even when three wars already decide the outcome, so the sequence of the
// generator doesn't depend on the number of wars.
TEST_F(UNPassTest, APeacefulCountryFilesOnlyWithADrawOfOneOrTwoAndOneAtWarWithThreeAlways) {
    const std::vector<ChanceCase> table{{0, 1, true}, {0, 2, true},  {0, 3, false},  {0, 100, false},
                                        {2, 2, true}, {2, 3, false}, {3, 100, true}, {4, 3, true}};
    for (const ChanceCase& c : table) {
        SCOPED_TRACE(::testing::Message() << c.wars << " wars, d0 " << c.d0);
        draws().asked.clear();
        // Money 99 ends the call right after the chance: only d0 is drawn either way, so going on
        // shows as the cleared working fields.
        setStat(kX, S::Money, 99);
        // Puts the row back to 5 so that the enemies of the previous case don't add to the wars of
        // this one.
        for (int k = 1; k <= 17; ++k)
            if (k != kX) setRelation(kX, k, 5);
        // Sets the first countries from 2 upwards to war and steps over kX. Four wars give k = 2,
        // 3, 4, 5, which become countries 2, 3, 4 and 6.
        for (int k = 2; k < 2 + c.wars; ++k) setRelation(kX, k + (k >= kX ? 1 : 0), 1);
        // A marker value: the pass clears this field once the chance succeeds, so 77 survives only
        // when the country stayed out.
        handler.resolutionSenderBribe = 77;
        run(kX, {c.d0});
        EXPECT_EQ(draws().asked, (std::vector<Range>{{1, kDraw}}));
        EXPECT_EQ(handler.resolutionSenderBribe, c.goesOn ? 0 : 77);
    }
}

// With every relation at 5 all other countries are candidates, and the pick of 15 alone settles on
// country 3. A type draw of 30 falls in the neutral band 26 to 50, which is type 2.
TEST_F(UNPassTest, AComputerCountryFilingAtPeaceDrawsOnAndFiles) {
    run(kX, {kGoOn, kNeutral, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, kTarget, ResolutionType::LowerRelations, 1)}));
}

TEST_F(UNPassTest, AStoredResolutionNumberOneStillLetsCountriesFile) {
    addResolution(1, 9, 10, 1, 1, 4);
    run(kX, {kGoOn, kNeutral, 30, windowOf(kTarget)});
    // The new row takes the next number, 2. After that a further call would stop early, because
    // number 2 is stored.
    EXPECT_EQ(resolutions().back(), filed(2, kTarget, ResolutionType::LowerRelations, 1));
}

// Declared ahead because the case struct names the class in its setup function, while the class
// takes the struct as its parameter.
class UNPassStopsAfterTheChance;

struct AfterChanceStop {
    const char* name;
    std::function<void(UNPassStopsAfterTheChance&, Database&)> setup;
};

// Conditions tested after the chance but before the category draw, so one draw is spent. The setup
// receives the test object because the cases need its helpers.
class UNPassStopsAfterTheChance : public UNPassTest, public ::testing::WithParamInterface<AfterChanceStop> {};

TEST_P(UNPassStopsAfterTheChance, DrawsOnlyTheChance) {
    GetParam().setup(*this, db);
    const auto before = resolutions();
    run(kX, {kGoOn});
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, kDraw}}));
    EXPECT_EQ(resolutions(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UNPassStopsAfterTheChance,
    ::testing::Values(AfterChanceStop{"MoneyBelow100", [](UNPassStopsAfterTheChance& t,
                                                          Database&) { t.setStat(kX, PlayerDataSlot::Money, 99); }},
                      AfterChanceStop{"ZombieCountry",
                                      [](UNPassStopsAfterTheChance&, Database& db) {
                                          // 999 in IsPlayer marks the sender as a zombie. A target
                                          // is judged by the separate zombie record instead.
                                          db.getPlayerDataID(kX).at(0)->IsPlayer = 999;
                                      }},
                      AfterChanceStop{"OwnResolutionWaiting", [](UNPassStopsAfterTheChance& t,
                                                                 Database&) { t.addResolution(1, kX, 12, 2, 0, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Status 1 here, against status 0 in the stopping case: only a waiting resolution of its own
// blocks the sender.
TEST_F(UNPassTest, AnOwnResolutionAlreadyVotedOnDoesNotHoldTheNextBack) {
    addResolution(1, kX, 12, 2, 1, 1);
    run(kX, {kGoOn, kNeutral, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions().size(), 2u);
}

// --- category, target and type -------------------------------------------------------------------

TEST(UNProposalBands, TheTypeOfEachCategoryByTheSecondDraw) {
    using un_proposal::Category;
    // first and last are the edges of a band of the second draw. The last column is the type given
    // when type 9 is not allowed.
    struct Case {
        Category category;
        int first, last, type, typeWithoutMassDestruction;
    };
    // The bands of each category cover 1 to 100 without a gap. Without mass destruction only the
    // type 9 bands change: War and Hostile fall back to type 1, Neutral to type 2.
    const std::vector<Case> table{
        {Category::War, 1, 15, 1, 1},      {Category::War, 16, 30, 4, 4},       {Category::War, 31, 45, 6, 6},
        {Category::War, 46, 60, 7, 7},     {Category::War, 61, 80, 8, 8},       {Category::War, 81, 100, 9, 1},
        {Category::Friendly, 1, 45, 3, 3}, {Category::Friendly, 46, 100, 5, 5}, {Category::Neutral, 1, 25, 1, 1},
        {Category::Neutral, 26, 50, 2, 2}, {Category::Neutral, 51, 75, 6, 6},   {Category::Neutral, 76, 100, 9, 2},
        {Category::Hostile, 1, 20, 1, 1},  {Category::Hostile, 21, 40, 2, 2},   {Category::Hostile, 41, 60, 6, 6},
        {Category::Hostile, 61, 80, 7, 7}, {Category::Hostile, 81, 100, 9, 1},  {Category::Liberation, 1, 100, 10, 10},
    };
    for (const Case& c : table) {
        // Testing both edges catches a limit that is off by one on either side.
        for (int b : {c.first, c.last}) {
            EXPECT_EQ(un_proposal::typeFor(c.category, b, true), c.type) << static_cast<int>(c.category) << " " << b;
            EXPECT_EQ(un_proposal::typeFor(c.category, b, false), c.typeWithoutMassDestruction)
                << static_cast<int>(c.category) << " " << b;
        }
    }
}

TEST(UNProposalBands, TheCategoryByWarsAndTheFirstDraw) {
    using un_proposal::Category;
    // One war is enough for this category, although it takes three to skip the chance.
    EXPECT_EQ(un_proposal::categoryFor(1, 100), Category::War);
    EXPECT_EQ(un_proposal::categoryFor(0, 1), Category::Friendly);
    EXPECT_EQ(un_proposal::categoryFor(0, 33), Category::Friendly);
    EXPECT_EQ(un_proposal::categoryFor(0, 34), Category::Neutral);
    EXPECT_EQ(un_proposal::categoryFor(0, 65), Category::Neutral);
    EXPECT_EQ(un_proposal::categoryFor(0, 66), Category::Hostile);
    EXPECT_EQ(un_proposal::categoryFor(0, 90), Category::Hostile);
    EXPECT_EQ(un_proposal::categoryFor(0, 91), Category::Liberation);
    // Type 1 stays for six turns and type 6 for three; the rest get one.
    for (int type = 1; type <= 10; ++type)
        EXPECT_EQ(un_proposal::turnsFor(type), type == 1 ? 6 : type == 6 ? 3 : 1) << type;
}

struct FilingCase {
    const char* name;
    int targetLevel;  // kTarget's entry in kX's row; the others stay 5 (or 6 when the band is 5 to 7)
    int wars;         // further enemies 2, 4, ... besides a war target
    int a, b;
    // The value 2 rules out type 9, and the cases show 0 and 1 leaving it available.
    int custom8;
    // target is a country number, or 1000 plus the number of an annexed country for a liberation.
    int target, type, turns;
};

class UNPassFilings : public UNPassTest, public ::testing::WithParamInterface<FilingCase> {};

// The relation level decides who may be picked, the first category draw which band is used, and
// the second draw the type. The pick always points at kTarget, so a wrong band shows as a missing
// filing.
TEST_P(UNPassFilings, PicksTheTargetFromTheCategorysBandAndTheTypeByTheDraw) {
    const FilingCase& c = GetParam();
    handler.custom8 = c.custom8;
    // Only kTarget qualifies for the band; the neutral case takes the whole neutral row.
    if (c.a > kFriendly && c.a <= kNeutral && c.wars == 0) {
        // Level 3 is hostile, which takes the other countries out of the neutral band and leaves
        // kTarget alone in it.
        for (int k = 1; k <= 17; ++k)
            if (k != kX && k != kTarget) setRelation(kX, k, 3);
    }
    setRelation(kX, kTarget, c.targetLevel);
    run(kX, {kGoOn, c.a, c.b, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, c.target, c.type, c.turns)}));
    // Filing costs 100, except for a liberation, which is free. At 500 money no bribe is taken on
    // top.
    EXPECT_EQ(money(kX), c.type == 10 ? 500 : 400);
    EXPECT_EQ(money(kTarget), 500);
}

// The levels follow the bands: 1 is war, 2 to 4 hostile, 5 to 7 neutral, 8 to 10 friendly. A level
// above 1000 names the holder, so 1004 in the entry of country 3 means country 4 holds it, whereas
// the filed target 1003 names the annexed country itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, UNPassFilings,
    ::testing::Values(
        // At war: always an enemy, whatever a shows.
        FilingCase{"WarRestrictArms", 1, 0, kFriendly, 15, 0, kTarget, 1, 6},
        FilingCase{"WarAttack", 1, 0, kLiberation, 16, 0, kTarget, 4, 1},
        FilingCase{"WarMoreSpies", 1, 0, kHostile, 45, 0, kTarget, 6, 3},
        FilingCase{"WarBan", 1, 0, 1, 46, 0, kTarget, 7, 1}, FilingCase{"WarCourt", 1, 0, 1, 80, 0, kTarget, 8, 1},
        FilingCase{"WarDisarm", 1, 0, 1, 81, 1, kTarget, 9, 1},
        FilingCase{"WarDisarmRemovedGivesRestrictArms", 1, 0, 1, 100, 2, kTarget, 1, 6},
        FilingCase{"FriendlyPeace", 8, 0, kFriendly, 45, 0, kTarget, 3, 1},
        FilingCase{"FriendlyHelp", 10, 0, 1, 46, 0, kTarget, 5, 1},
        FilingCase{"NeutralRestrictArms", 7, 0, 34, 25, 0, kTarget, 1, 6},
        FilingCase{"NeutralLower", 5, 0, kNeutral, 26, 0, kTarget, 2, 1},
        FilingCase{"NeutralMoreSpies", 6, 0, kNeutral, 75, 0, kTarget, 6, 3},
        FilingCase{"NeutralDisarm", 6, 0, kNeutral, 76, 0, kTarget, 9, 1},
        FilingCase{"NeutralDisarmRemovedGivesLower", 6, 0, kNeutral, 100, 2, kTarget, 2, 1},
        FilingCase{"HostileRestrictArms", 2, 0, 66, 20, 0, kTarget, 1, 6},
        FilingCase{"HostileLower", 4, 0, kHostile, 21, 0, kTarget, 2, 1},
        FilingCase{"HostileMoreSpies", 3, 0, kHostile, 60, 0, kTarget, 6, 3},
        FilingCase{"HostileBan", 3, 0, kHostile, 61, 0, kTarget, 7, 1},
        FilingCase{"HostileDisarm", 3, 0, kHostile, 81, 1, kTarget, 9, 1},
        FilingCase{"HostileDisarmRemovedGivesRestrictArms", 3, 0, kHostile, 100, 2, kTarget, 1, 6},
        // Liberation names the annexed country by its code; the holder doesn't matter.
        FilingCase{"LiberationOfACountryHeldByAnother", 1004, 0, kLiberation, 1, 0, 1000 + kTarget, 10, 1},
        FilingCase{"LiberationOfACountryHeldBySender", 1000 + kX, 0, 100, 100, 2, 1000 + kTarget, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UNPassTest, AtWarTheTargetIsAnEnemyAndTheHumansCountryIsNotReplaced) {
    // Three enemies, the human's among them: a pick landing on it files nothing.
    for (int k : {kHuman, 2, 3}) setRelation(kX, k, 1);
    // A chance draw of 3 would normally end the call, but three wars carry it on. The pick lands
    // on the human's country, and the call ends there without trying another enemy or charging the
    // price.
    run(kX, {kStayOut, kFriendly, 50, windowOf(kHuman)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_TRUE(resolutions().empty());
    EXPECT_EQ(money(kX), 500);

    // The same wars with the pick on an enemy (no friend is chosen although a says friendly).
    setRelation(kX, 7, 9);
    // 33 would mean friendly at peace, and country 7 now qualifies as a friend. The war still
    // decides, so enemy 2 is filed against, and 50 falls in the war band 46 to 60, type 7.
    run(kX, {kStayOut, kFriendly, 50, windowOf(2)});
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, 2, ResolutionType::BanEconomicRelations, 1)}));
}

// Country 4 is hostile too and free of resolutions, yet the pass doesn't turn to it. Any stored
// resolution against the target counts here, even a rejected one, unlike the check on the sender's
// own, which looks for a waiting one.
TEST_F(UNPassTest, ATargetThatAlreadyFacesAResolutionIsDroppedNotRedirected) {
    // Rejected, still stored, by another sender.
    addResolution(1, 9, kTarget, 4, 2, 1);
    setRelation(kX, kTarget, 3);
    setRelation(kX, 4, 3);
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_EQ(resolutions().size(), 1u);
    EXPECT_EQ(money(kX), 500);
}

TEST_F(UNPassTest, ACountryFacingALiberationResolutionMayStillBeTheTargetOfOthers) {
    // A stored code 1003 is about the annexed country 3, not about country 3 as a target.
    addResolution(1, 9, 1000 + kTarget, 10, 1, 1);
    setRelation(kX, kTarget, 3);
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions().size(), 2u);
    // And a second liberation of the same country is dropped.
    draws().asked.clear();
    // The filing just made has number 2 and is also kX's own waiting one. Left in place, it would
    // stop the next run before the draws this case is about.
    db.deleteRequestFromUN(2);
    setRelation(kX, kTarget, 1004);
    run(kX, {kGoOn, kLiberation, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_EQ(resolutions().size(), 1u);
}

// All entries are at 5, so none carries an ownership code. The pick is still drawn before the pass
// gives up, which keeps the count of draws the same.
TEST_F(UNPassTest, ALiberationDrawWithNoAnnexedCountryFilesNothing) {
    run(kX, {kGoOn, kLiberation, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_TRUE(resolutions().empty());
}

// Level 5 is below the friendly band, which starts at 8, so the pick finds nobody.
TEST_F(UNPassTest, ABandWithNoCountryFilesNothing) {
    run(kX, {kGoOn, kFriendly, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_TRUE(resolutions().empty());
}

TEST_F(UNPassTest, AZombieTargetIsNotChosen) {
    // Eighteen entries because the flags are indexed by country number, with index 0 unused.
    IntArray flags = IntArray::zeros(18);
    flags[kTarget] = 1;
    db.addZombiesData(std::make_shared<TblZombies>(1, flags));
    setRelation(kX, kTarget, 3);
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_TRUE(resolutions().empty());
}

// The filed target is 1003, and a lookup of that number in the flags would find the 1 set here and
// drop the filing. Country 3's own flag is 0.
TEST_F(UNPassTest, AnOwnershipCodeIsNeverReadAsAZombieFlag) {
    // A corrupt zombie record long enough to hold an entry at the code's number.
    IntArray flags = IntArray::zeros(1100);
    flags[1000 + kTarget] = 1;
    db.addZombiesData(std::make_shared<TblZombies>(1, flags));
    setRelation(kX, kTarget, 1004);
    run(kX, {kGoOn, kLiberation, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, 1000 + kTarget, 10, 1)}));
}

TEST_F(UNPassTest, AShortZombieRecordFlagsNoOne) {
    // Two entries reach only to country 1. Country 3 is past the end and must be taken as not
    // flagged rather than read out of bounds.
    db.addZombiesData(std::make_shared<TblZombies>(1, IntArray({0, 1})));
    setRelation(kX, kTarget, 3);
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions().size(), 1u);
}

// --- price and bribes ----------------------------------------------------------------------------

TEST_F(UNPassTest, ARichSenderSetsAPoolAsideAndARichTargetACounterBribe) {
    setStat(kX, S::Money, 5'000);
    setStat(kTarget, S::Money, 5'000);
    setRelation(kX, kTarget, 3);
    // The last four draws are the sender's share and its second value, then the target's. 20
    // percent of 5,000 is 1,000 and 40 percent is 2,000; 30 and 12 are stored as they are.
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget), 20, 30, 40, 12});
    EXPECT_EQ(draws().asked, join({upToPick(), kSenderBribe, kTargetBribe}));
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, kTarget, 2, 1, 1'000, 30, 2'000, 12)}));
    // 5,000 less the pool of 1,000 and the price of 100. The share is taken from the money before
    // the price, or it would be 980.
    EXPECT_EQ(money(kX), 3'900);
    EXPECT_EQ(money(kTarget), 3'000);
}

// bribeDraws lists the sender's pair first. A side with less than 1,000 has no pair, so the list
// holds zero, two or four numbers.
struct PriceCase {
    std::int64_t senderMoney, targetMoney;
    std::vector<int> bribeDraws;
    std::int64_t senderAfter, targetAfter;
    int senderBribe, targetBribe;
};

TEST_F(UNPassTest, WhatEachSidePaysByItsMoney) {
    // A sender with exactly 100 files but isn't charged, while one with 101 pays and keeps 1. A
    // sender with 1,000 still sets a pool aside, although the price would leave it 900. In the
    // last row dividing first keeps the product within an int: 21,474,836 * 50 = 1,073,741,800.
    const std::vector<PriceCase> table{
        {500, 500, {}, 400, 500, 0, 0},
        {100, 500, {}, 100, 500, 0, 0},
        {101, 500, {}, 1, 500, 0, 0},
        {999, 999, {}, 899, 999, 0, 0},
        {1'000, 1'000, {15, 10, 15, 10}, 750, 850, 150, 150},
        {1'099, 1'099, {30, 50, 50, 50}, 699, 599, 300, 500},
        {999, 1'000, {50, 10}, 899, 500, 0, 500},
        {1'000, 999, {15, 10}, 750, 999, 150, 0},
        // The largest pools of the richest countries stay in range.
        {INT_MAX,
         INT_MAX,
         {30, 10, 50, 10},
         INT_MAX - 644'245'080LL - 100,
         INT_MAX - 1'073'741'800LL,
         644'245'080,
         1'073'741'800},
    };
    int id = 0;
    for (const PriceCase& c : table) {
        SCOPED_TRACE(::testing::Message() << c.senderMoney << " / " << c.targetMoney);
        draws().asked.clear();
        // Without this the waiting resolution of the previous row would stop kX right after the
        // chance.
        if (id > 0) db.deleteRequestFromUN(id);
        setStat(kX, S::Money, c.senderMoney);
        setStat(kTarget, S::Money, c.targetMoney);
        setRelation(kX, kTarget, 3);
        // Queued by hand because run() takes a fixed list, while the bribe draws come from the
        // table.
        draws().queue({kGoOn, kHostile, 30, windowOf(kTarget)});
        for (int d : c.bribeDraws) draws().queue(d);
        PassTurnUN::run(context(), kX);
        EXPECT_TRUE(draws().queued.empty());
        // Asserted rather than expected, since the lines below read the first row.
        ASSERT_EQ(resolutions().size(), 1u);
        id = resolutions().at(0).id;
        EXPECT_EQ(resolutions().at(0).senderBribe, c.senderBribe);
        EXPECT_EQ(resolutions().at(0).targetBribe, c.targetBribe);
        EXPECT_EQ(money(kX), c.senderAfter);
        EXPECT_EQ(money(kTarget), c.targetAfter);
        EXPECT_EQ(draws().asked.size(), 4 + c.bribeDraws.size());
    }
}

TEST_F(UNPassTest, AFriendlyResolutionDrawsNoCounterBribe) {
    // 45 and 46 lie on either side of the limit between types 3 and 5, so both friendly types are
    // covered.
    for (int b : {45, 46}) {
        SCOPED_TRACE(b);
        draws().asked.clear();
        // resolutions() returns a copy, so deleting from the store doesn't disturb the loop.
        for (const auto& r : resolutions()) db.deleteRequestFromUN(r.id);
        setStat(kX, S::Money, 5'000);
        setStat(kTarget, S::Money, 5'000);
        setRelation(kX, kTarget, 9);
        // Only the sender's pair is queued. The target has 5,000, so its money is not the reason
        // no counter bribe is drawn.
        run(kX, {kGoOn, kFriendly, b, windowOf(kTarget), 20, 30});
        EXPECT_EQ(draws().asked, join({upToPick(), kSenderBribe}));
        EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, kTarget, b == 45 ? 3 : 5, 1, 1'000, 30)}));
        EXPECT_EQ(money(kX), 3'900);
        EXPECT_EQ(money(kTarget), 5'000);
    }
}

TEST_F(UNPassTest, ALiberationHasNeitherBribeNorPayment) {
    setStat(kX, S::Money, 5'000);
    setStat(kTarget, S::Money, 5'000);
    // Country 4 is the holder named by 1004. With sender, annexed country and holder all rich
    // enough for a bribe, unchanged money shows that none of them pays.
    setStat(4, S::Money, 5'000);
    setRelation(kX, kTarget, 1004);
    run(kX, {kGoOn, kLiberation, 1, windowOf(kTarget)});
    EXPECT_EQ(draws().asked, upToPick());
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, 1000 + kTarget, 10, 1)}));
    EXPECT_EQ(money(kX), 5'000);
    EXPECT_EQ(money(kTarget), 5'000);
    EXPECT_EQ(money(4), 5'000);
}

TEST_F(UNPassTest, NoWorkingValueOfAnEarlierResolutionLeaksIntoAFiling) {
    // Leftovers as an earlier filing might leave them. At 500 money neither side draws a bribe, so
    // nothing overwrites these fields, and the filing shows zeros only if the pass clears them
    // first.
    handler.resolutionTargetBribe = 900;
    handler.resolutionTargetBribeCiv = 40;
    handler.resolutionSenderBribe = 800;
    setRelation(kX, kTarget, 3);
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, kTarget, 2, 1)}));
}

// As targets, seated countries are treated differently than as senders: just the country of the
// seat to play is spared, and the other seat's country can be filed against.
TEST_F(UNPassTest, InAHotSeatGameOnlyTheSeatToPlayIsSparedAsATarget) {
    handler.typeOfGamePlaying = 2;
    handler.playersPlaying = 2;
    handler.countrySelect(1) = 2;
    handler.countrySelect(2) = kTarget;
    handler.playerTurn = 1;
    setRelation(kX, 2, 3);
    setRelation(kX, kTarget, 3);
    // Country 2 is the seat to play, so the pick is dropped. Nothing is stored, which leaves the
    // second run free to file as number 1.
    run(kX, {kGoOn, kHostile, 30, windowOf(2)});
    EXPECT_TRUE(resolutions().empty());
    run(kX, {kGoOn, kHostile, 30, windowOf(kTarget)});
    EXPECT_EQ(resolutions(), (std::vector<Filed>{filed(1, kTarget, 2, 1)}));
}

}  // namespace
