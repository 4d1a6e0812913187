// A computer country's diplomacy: the cease-fire offer of a losing country, and every band of
// the diplomacy ladder pinned by scripted draws, with the act it tries first and what happens
// when the act cannot go out (a fallback target, or nothing at all).
#include "turn/computer_diplomacy.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "diplomacy_fixture.h"
#include "turn/diplomacy_ladder.h"

namespace {

using Range = engine::testing::ScriptedRandom::Range;
using S = PlayerDataSlot;

// One draw from this range selects the band of the month. The cases script it at band edges, so
// moving a threshold by one makes a case fail.
constexpr Range kLadder{1, 1000};
constexpr Range kPicker{1, 900};
constexpr Range kPercent{1, 100};
// Although nothing in the expected news depends on it, this draw has to be queued for every case
// that sends money, after the ladder's own.
constexpr Range kMoneyAnswer{1, 1001};  // the diplomacy rules' own draw on money sent

struct Stat {
    int country;
    S slot;
    std::int64_t value;
};

// A row is a complete scripted month: the state before, the draws in the order they are used, and
// the ranges, news and remaining R expected afterwards.
struct LadderCase {
    std::string name;
    std::vector<int> draws;
    int R;
    // This count is passed in separately and is not derived from the relations, so a case at war
    // has to set both consistently.
    int warsAtSplit;
    std::vector<std::array<int, 3>> relations;  // both entries of a pair
    std::vector<Stat> stats;
    // When the target is this country, an offer is not settled at once. The second news value then
    // holds 3 for better relations, 4 for a peace treaty or 5 for an alliance, and the price is
    // paid all the same.
    int human;
    // An act refused for lack of R stops before its picker, so such a case lists only the ladder's
    // range. One that finds no target has already used the picker.
    std::vector<Range> asked;
    std::vector<NewsRow> news;
    // A threat costs 500, better relations 3,000, a peace treaty 5,000 and an alliance 7,000, each
    // also the minimum needed. Sent money is deducted too: 4,500 sends 3,000 and leaves 1,500.
    int RAfter;
};

// The aid package a country needs before it sends military aid.
const std::vector<Stat> kPackage{
    {5, S::Tanks, 500}, {5, S::APCs, 750}, {5, S::Artillery, 500}, {5, S::Helicopters, 48}, {5, S::Jets, 24}};

// The list is taken by value, so kPackage itself stays unchanged. The added entry wins over an
// earlier one for the same slot because the test applies them in order: 24 jets, then 23.
std::vector<Stat> withStat(std::vector<Stat> stats, Stat more) {
    stats.push_back(more);
    return stats;
}

// A country that is at war and has an ally makes seventeen percent draws before the ladder's. Ones
// are scripted for them, which leave no news in these cases, and the ladder's value follows.
std::vector<int> allyDrawsThen(std::vector<int> rest) {
    std::vector<int> d(17, 1);
    d.insert(d.end(), rest.begin(), rest.end());
    return d;
}

// The counterpart of allyDrawsThen for the ranges. Both must use the same count, or the ladder
// would be given a value meant for an ally.
std::vector<Range> allyAskedThen(std::vector<Range> rest) {
    std::vector<Range> a(17, kPercent);
    a.insert(a.end(), rest.begin(), rest.end());
    return a;
}

// This and kPackage must stay above the case table: objects of one source file are initialised in
// order, and the table copies both.
const std::vector<int> kZeros{0, 0, 0, 0};

// The draws cover both ends of nearly every band: war to 15, threats 16 to 165, better relations
// to 345, peace to 435, alliance to 475, cancelling one to 482, breaking peace to 532, souring to
// 757, money to 817, aid to 877, assistance to 957, help to 997, independence to 1000. War,
// threats and souring fall back on the highest fitting country when the picker misses; help and
// independence do nothing.
const std::vector<LadderCase> kLadderCases{
    // --- war band (at peace) ---
    {"WarOnTheWindowsCountry",
     {15, 15},
     10'000,
     0,
     {{5, 3, 3}, {5, 8, 2}},
     {},
     1,
     {kLadder, kPicker},
     {{5, 3, 2, kZeros}},
     10'000},
    {"WarFallsBackOnTheHighestCountry",
     {1, 900},
     10'000,
     0,
     {{5, 3, 3}, {5, 8, 2}},
     {},
     1,
     {kLadder, kPicker},
     {{5, 8, 2, kZeros}},
     10'000},
    {"WarWithoutACountryAtTwoOrThree", {15, 15}, 10'000, 0, {{5, 3, 4}}, {}, 1, {kLadder, kPicker}, {}, 10'000},
    {"AtWarTheWarBandGivesNothing", {15}, 10'000, 1, {{5, 9, 1}, {5, 3, 3}}, {}, 1, {kLadder}, {}, 10'000},
    // --- threaten ---
    {"ThreatBackedByTheDraw",
     {16, 15, 51},
     10'000,
     0,
     {{5, 3, 4}, {5, 8, 3}},
     {},
     1,
     {kLadder, kPicker, kPercent},
     {{5, 3, 3, {0, 0, 1, 0}}},
     9'500},
    {"ThreatFallsBackAndIsBackedByPower",
     {165, 900, 50},
     10'000,
     0,
     {{5, 3, 4}, {5, 8, 3}},
     {},
     1,
     {kLadder, kPicker, kPercent},
     {{5, 8, 3, {0, 0, 1, 0}}},
     9'500},
    {"ThreatOfAnEqualIsNotBacked",
     {100, 15, 50},
     10'000,
     0,
     {{5, 3, 4}},
     {{3, S::Troops, 100'000}},
     1,
     {kLadder, kPicker, kPercent},
     {{5, 3, 3, kZeros}},
     9'500},
    {"ThreatNeeds500", {100}, 499, 0, {{5, 3, 4}}, {}, 1, {kLadder}, {}, 499},
    // --- improve relations ---
    {"Improve", {166, 15}, 10'000, 0, {{5, 3, 6}}, {}, 1, {kLadder, kPicker}, {{5, 3, 4, kZeros}}, 7'000},
    {"ImproveTowardsAPersonAwaitsTheAnswer",
     {345, 15},
     10'000,
     0,
     {{5, 3, 6}},
     {},
     3,
     {kLadder, kPicker},
     {{5, 3, 4, {0, 3, 0, 0}}},
     7'000},
    {"ImproveNeeds3000", {345}, 2'999, 0, {{5, 3, 6}}, {}, 1, {kLadder}, {}, 2'999},
    // --- sign a peace treaty ---
    {"SignPeace", {346, 15}, 10'000, 0, {{5, 3, 7}}, {}, 1, {kLadder, kPicker}, {{5, 3, 5, kZeros}}, 5'000},
    {"SignPeaceWithAPerson",
     {435, 15},
     10'000,
     0,
     {{5, 3, 7}},
     {},
     3,
     {kLadder, kPicker},
     {{5, 3, 5, {0, 4, 0, 0}}},
     5'000},
    {"SignPeaceNeeds5000", {435}, 4'999, 0, {{5, 3, 7}}, {}, 1, {kLadder}, {}, 4'999},
    // --- sign an alliance ---
    {"SignAlliance", {475, 15}, 10'000, 0, {{5, 3, 9}}, {}, 1, {kLadder, kPicker}, {{5, 3, 6, kZeros}}, 3'000},
    {"SignAllianceWithAPerson",
     {436, 15},
     10'000,
     0,
     {{5, 3, 9}},
     {},
     3,
     {kLadder, kPicker},
     {{5, 3, 6, {0, 5, 0, 0}}},
     3'000},
    {"SignAllianceNeeds7000", {436}, 6'999, 0, {{5, 3, 9}}, {}, 1, {kLadder}, {}, 6'999},
    // --- cancel an alliance ---
    {"CancelTheLowestAlliance",
     {476},
     10'000,
     0,
     {{5, 3, 10}, {5, 8, 10}},
     {},
     1,
     {kLadder},
     {{5, 3, 7, kZeros}},
     10'000},
    {"NoAllianceCancelledAtWar",
     allyDrawsThen({482}),
     10'000,
     1,
     {{5, 3, 10}, {5, 9, 1}},
     {},
     1,
     allyAskedThen({kLadder}),
     {},
     10'000},
    // --- break a peace treaty ---
    {"BreakTheLowestPeace", {483}, 10'000, 0, {{5, 3, 8}, {5, 8, 8}}, {}, 1, {kLadder}, {{5, 3, 8, kZeros}}, 10'000},
    {"NoPeaceBrokenAtWar", {532}, 10'000, 1, {{5, 3, 8}, {5, 9, 1}}, {}, 1, {kLadder}, {}, 10'000},
    // --- sour relations ---
    {"Sour", {533, 15}, 10'000, 0, {{5, 3, 5}, {5, 8, 7}}, {}, 1, {kLadder, kPicker}, {{5, 3, 9, kZeros}}, 10'000},
    {"SourFallsBackOnTheHighestCountry",
     {757, 900},
     10'000,
     0,
     {{5, 3, 5}, {5, 8, 7}},
     {},
     1,
     {kLadder, kPicker},
     {{5, 8, 9, kZeros}},
     10'000},
    {"SourAlsoAtWar",
     {600, 15},
     10'000,
     1,
     {{5, 3, 5}, {5, 9, 1}},
     {},
     1,
     {kLadder, kPicker},
     {{5, 3, 9, kZeros}},
     10'000},
    // --- send money ---
    {"MoneyOf4500Sends3000",
     {758, 1},
     4'500,
     0,
     {{5, 3, 10}},
     {},
     1,
     {kLadder, kMoneyAnswer},
     {{5, 3, 10, {0, 0, 0, 3'000}}},
     1'500},
    {"MoneyOf2000SendsAll",
     {817, 1},
     2'000,
     0,
     {{5, 3, 10}},
     {},
     1,
     {kLadder, kMoneyAnswer},
     {{5, 3, 10, {0, 0, 0, 2'000}}},
     0},
    {"MoneyOf7000Sends4000",
     {817, 1},
     7'000,
     0,
     {{5, 3, 10}},
     {},
     1,
     {kLadder, kMoneyAnswer},
     {{5, 3, 10, {0, 0, 0, 4'000}}},
     3'000},
    {"MoneyOf7001Sends5000",
     {817, 1},
     7'001,
     0,
     {{5, 3, 10}},
     {},
     1,
     {kLadder, kMoneyAnswer},
     {{5, 3, 10, {0, 0, 0, 5'000}}},
     2'001},
    {"NoMoneyForAStrongerAlly", {817}, 4'500, 0, {{5, 3, 10}}, {{3, S::Troops, 200'000}}, 1, {kLadder}, {}, 4'500},
    {"NoMoneyForAMorePopulousAlly",
     {817},
     4'500,
     0,
     {{5, 3, 10}},
     {{3, S::Civilians, 5'000'000}},
     1,
     {kLadder},
     {},
     4'500},
    {"NoMoneyAtWar",
     allyDrawsThen({817}),
     4'500,
     1,
     {{5, 3, 10}, {5, 9, 1}},
     {},
     1,
     allyAskedThen({kLadder}),
     {},
     4'500},
    {"NoMoneyFromAnEmptyBudget", {817}, 0, 0, {{5, 3, 10}}, {}, 1, {kLadder}, {}, 0},
    // --- the acts that move forces, money or land ---
    {"MilitaryAid", {818}, 10'000, 0, {{5, 3, 10}}, kPackage, 1, {kLadder}, {{5, 3, 14, kZeros}}, 10'000},
    {"MilitaryAidNeedsTheWholePackage",
     {877},
     10'000,
     0,
     {{5, 3, 10}},
     withStat(kPackage, {5, S::Jets, 23}),
     1,
     {kLadder},
     {},
     10'000},
    {"MilitaryAssistance",
     {878, 2, 7},
     10'000,
     0,
     {{5, 3, 9}, {3, 9, 1}},
     {{5, S::APCs, 2'000}},
     1,
     {kLadder, {1, 5}, {1, 40}},
     {{5, 3, 34, {5, 7, 0, 0, 0, 0, 0, 0, 0}}},
     10'000},
    {"MilitaryAssistanceOnlyForAFriendAtWar",
     {957},
     10'000,
     0,
     {{5, 3, 9}},
     {{5, S::APCs, 2'000}},
     1,
     {kLadder},
     {},
     10'000},
    {"AskForHelp",
     {958, 15, 55, 44},
     10'000,
     1,
     {{5, 3, 9}, {5, 9, 1}},
     {{3, S::Troops, 100'000}, {3, S::Money, 4'999}},
     1,
     {kLadder, kPicker, kPercent, kPercent},
     {{5, 3, 16, {0, 0, 1, 250}}},
     10'000},
    {"AskForHelpRefusedByTheDraw",
     {997, 15, 56},
     10'000,
     1,
     {{5, 3, 9}, {5, 9, 1}},
     {{3, S::Troops, 100'000}},
     1,
     {kLadder, kPicker, kPercent},
     {{5, 3, 16, kZeros}},
     10'000},
    {"NoHelpAskedAtPeace", {997, 15}, 10'000, 0, {{5, 3, 9}}, {}, 1, {kLadder, kPicker}, {}, 10'000},
    {"GiveIndependence",
     {998, 35},
     10'000,
     0,
     {{5, 7, 1005}},
     {{5, S::APCs, 250}},
     1,
     {kLadder, kPicker},
     {{5, 7, 17, kZeros}},
     10'000},
    {"IndependenceOnlyWhenTheWindowIsHit",
     {1000, 36},
     10'000,
     0,
     {{5, 7, 1005}},
     {{5, S::APCs, 250}},
     1,
     {kLadder, kPicker},
     {},
     10'000},
};

class LadderTest : public DiplomacyFixture, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderTest, DrawPicksTheBandsAct) {
    const LadderCase& c = GetParam();
    for (const auto& [a, b, level] : c.relations) relate(a, b, level);
    for (const Stat& s : c.stats) setStat(s.country, s.slot, s.value);
    // Set this before the run, because it decides whether the target answers at once or later.
    handler.vPlayerID = c.human;
    queue(c.draws);

    EXPECT_EQ(runDiplomacy(c.R, c.warsAtSplit), c.RAfter);
    EXPECT_EQ(draws().asked, c.asked);
    // Leftover values mean that the code stopped drawing earlier than the case describes, which
    // the result alone might not reveal.
    EXPECT_TRUE(draws().queued.empty());
    EXPECT_EQ(news(), c.news);
}

// GoogleTest appends the returned name to the test's name, so every case needs a unique one made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bands, LadderTest, ::testing::ValuesIn(kLadderCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(DiplomacyFixture, EveryBandEndsAtItsThresholdAndTheNextStartsAboveIt) {
    // War has no entry of its own here: the band up to 15 maps to None, although the cases above
    // declare war with such draws.
    EXPECT_EQ(ladderActFor(handler, 15), LadderAct::None);
    EXPECT_EQ(ladderActFor(handler, 16), LadderAct::Threaten);
    EXPECT_EQ(ladderActFor(handler, 165), LadderAct::Threaten);
    EXPECT_EQ(ladderActFor(handler, 166), LadderAct::ImproveRelations);
    EXPECT_EQ(ladderActFor(handler, 957), LadderAct::MilitaryAssistance);
    EXPECT_EQ(ladderActFor(handler, 997), LadderAct::AskForHelp);
    EXPECT_EQ(ladderActFor(handler, 998), LadderAct::GiveIndependence);
    EXPECT_EQ(ladderActFor(handler, 1000), LadderAct::GiveIndependence);
}

// R stays at 10,000 and both queued draws are used for the war, so nothing else was bought or
// drawn for the ally. The new level 1 must appear in the rows of both countries.
TEST_F(DiplomacyFixture, DeclaringWarIsTheMonthsOnlyAct) {
    relate(kX, 3, 3);
    relate(kX, 8, 10);  // an ally that money or aid could go to
    queue({15, 15});
    EXPECT_EQ(runDiplomacy(10'000), 10'000);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 3, 2, {0, 0, 0, 0}}}));
    EXPECT_EQ(relationOf(kX, 3), 1);
    EXPECT_EQ(relationOf(3, kX), 1);
}

// --- cease-fire offers ------------------------------------------------------------------------------

class CeaseFireTest : public DiplomacyFixture {
protected:
    // Two enemies (8 and 9) and one ally (3): more wars than allies.
    CeaseFireTest() {
        // With 8 and 9 both at war, the tests can show that the offer goes to the lower number
        // only.
        relate(kX, 8, 1);
        relate(kX, 9, 1);
        relate(kX, 3, 10);
    }
};

TEST_F(CeaseFireTest, LosingCountryOffersTheLowestEnemyACeaseFire) {
    // 67 is the lowest draw with which the offer goes out; the next test misses with 66.
    queue({67});
    // The ladder's 1 lands in the war band, which does nothing for a country at war, so all
    // changes in these tests come from the offer.
    queue(allyDrawsThen({1}));
    // The offer costs 1,000, and what is left goes on to the ladder.
    EXPECT_EQ(runDiplomacy(5'000, 2), 4'000);
    EXPECT_EQ(draws().asked.front(), kPercent);
    EXPECT_EQ(draws().asked.size(), 19u);  // offer, the allies, the ladder
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 8, 1, {0, 1, 0, 0}}}));
    // An accepted cease-fire raises the relation from 1 to 2, while the war with 9 goes on.
    EXPECT_EQ(relationOf(kX, 8), 2);
    EXPECT_EQ(relationOf(kX, 9), 1);
}

// The price is taken before the outcome is known, so a failed attempt also empties a budget of
// exactly 1,000.
TEST_F(CeaseFireTest, AMissedDrawStillCostsTheOffer) {
    queue({66});
    queue(allyDrawsThen({1}));
    EXPECT_EQ(runDiplomacy(1'000, 2), 0);
    EXPECT_TRUE(news().empty());
    EXPECT_TRUE(draws().queued.empty());
}

// At 999 the percent draw for the offer must not happen at all, since it would shift every later
// scripted value by one.
TEST_F(CeaseFireTest, BelowTheOffersPriceNothingIsDrawnForIt) {
    queue(allyDrawsThen({1}));
    EXPECT_EQ(runDiplomacy(999, 2), 999);
    EXPECT_EQ(draws().asked, allyAskedThen({kLadder}));
}

// For a person the second news value is 2 instead of 1, and the relation remains at war until
// there is an answer.
TEST_F(CeaseFireTest, APersonAnswersTheOfferLater) {
    handler.vPlayerID = 8;
    queue({100});
    queue(allyDrawsThen({1}));
    runDiplomacy(1'000, 2);
    EXPECT_EQ(news(), (std::vector<NewsRow>{{kX, 8, 1, {0, 2, 0, 0}}}));
    EXPECT_EQ(relationOf(kX, 8), 1);
}

TEST_F(CeaseFireTest, NoOfferToACountryTheZombiesHold) {
    // The zombies data is set up together with difficulty 8, the zombies mode.
    stored(kX)->Difficulty = 8;
    IntArray zombies = byCountry(0);
    zombies[8] = 1;
    db.addZombiesData(std::make_shared<TblZombies>(1, zombies));
    // 100 would normally let the offer go out, so the missing news can only come from the zombies'
    // hold on 8. The price is lost and the search does not move on to 9.
    queue({100});
    queue(allyDrawsThen({1}));
    EXPECT_EQ(runDiplomacy(1'000, 2), 0);
    EXPECT_TRUE(news().empty());
}

struct ReasonCase {
    std::string name;
    std::vector<Stat> stats;
    // This also decides how many draws are queued, because only a country seeking peace makes the
    // offer's percent draw.
    bool seeksPeace;
};

class PeaceReasonTest : public DiplomacyFixture, public ::testing::WithParamInterface<ReasonCase> {};

// One enemy, no ally: only the state of the country can make it seek peace.
TEST_P(PeaceReasonTest, OnlyALosingCountryPaysForAnOffer) {
    relate(kX, 9, 1);
    for (const Stat& s : GetParam().stats) setStat(s.country, s.slot, s.value);
    // 66 is a miss on purpose: the offer fails and leaves no news, but its price still shows that
    // the country sought peace.
    if (GetParam().seeksPeace) queue({66});
    // Without an ally there are no ally draws, so the ladder's value follows directly.
    queue({1});
    const int R = runDiplomacy(3'000, 1);
    EXPECT_EQ(R, GetParam().seeksPeace ? 2'000 : 3'000);
    EXPECT_TRUE(draws().queued.empty());
}

// 25,000 troops count as weak against this enemy and 25,001 do not, and a single tank or reserve
// is enough to tip it. 1,000,000 civilians or 250,000 rebels are each a reason on their own.
INSTANTIATE_TEST_SUITE_P(Reasons, PeaceReasonTest,
                         ::testing::ValuesIn(std::vector<ReasonCase>{
                             {"StrongCountry", {}, false},
                             {"WeakArmy", {{5, S::Troops, 25'000}}, true},
                             {"WeakArmyWithTanks", {{5, S::Troops, 25'000}, {5, S::Tanks, 1}}, false},
                             {"WeakArmyWithReserves", {{5, S::Troops, 25'000}, {5, S::Reserves, 1}}, false},
                             {"ArmyJustStrongEnough", {{5, S::Troops, 25'001}}, false},
                             {"FewPeople", {{5, S::Civilians, 1'000'000}}, true},
                             {"StrongRebels", {{5, S::Rebels, 250'000}}, true},
                             {"RebelsJustWeakEnough", {{5, S::Rebels, 249'999}}, false},
                         }),
                         [](const auto& info) { return info.param.name; });

// Ten civilians would be reason enough in a war, yet with no war the offer is skipped before its
// draw. The ladder's 500 falls into the band for breaking a peace treaty, which has no price.
TEST_F(DiplomacyFixture, AtPeaceNoOfferIsMadeWhateverTheState) {
    setStat(kX, S::Civilians, 10);
    queue({500});
    EXPECT_EQ(runDiplomacy(3'000, 0), 3'000);
    EXPECT_EQ(draws().asked, (std::vector<Range>{kLadder}));
}

}  // namespace
