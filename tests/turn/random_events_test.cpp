// What strong rebels destroy and the random event of a country without rebels, each branch
// pinned by scripted draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/fakes/scripted_random.h"
#include "turn/turn_news_rules.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;
using Range = ScriptedRandom::Range;
using R = RebelsActionResult;
using E = RandomEventResult;

// --- rebel action ------------------------------------------------------------------------------

struct RebelCase {
    std::string name;
    // Sets the size draw through q: troops are drawn from 1 to 3q, vehicles, anti-air, artillery
    // and missiles from 1 to 2q, aircraft and vessels from 1 to q. With 100,000 rebels that is
    // 3000, 2000 and 1000.
    std::int64_t rebels;
    std::size_t stock;  // position of the stock in the result
    std::int64_t before;
    // In order: the kind of stock (1 to 11), the size of the strike and, when that size is too
    // large, a second draw that replaces it. A stock below its minimum uses the first draw only.
    std::vector<std::int32_t> draws;
    // The ranges the code must ask for, one for each entry of draws. They prove which branch ran
    // even where two branches would give the same amount.
    std::vector<Range> asked;
    // 0 when nothing is destroyed; amount is then 0 and after equals before.
    std::int64_t code;
    std::int64_t amount;
    std::int64_t after;
};

// The draws come from gameRandom(), so the caller must have a ScopedGameRandom in place with its
// draws queued before this call.
TurnNewsRules::RebelsAction rebelsWith(std::int64_t rebels, std::size_t stock, std::int64_t before) {
    // Every other stock holds a marker value so a wrong write shows.
    std::array<std::int64_t, R::count> in{};
    // The marker differs by position (7000 plus the index), so two stocks swapped with each other
    // show up as well.
    for (std::size_t i = R::Troops; i <= R::AntiBallisticMissiles; ++i) in[i] = 7000 + static_cast<std::int64_t>(i);
    in[stock] = before;
    // The arguments run anti-air, then artillery, while the kind draw counts artillery as 4 and
    // anti-air as 5. The two orders must not be brought into line with each other. Troops are
    // passed in 64 bits, the other stocks as int.
    return TurnNewsRules::getRandomRebelsAction(
        gameRandom(), rebels, in[R::Troops], static_cast<int>(in[R::APCs]), static_cast<int>(in[R::Tanks]),
        static_cast<int>(in[R::AntiAir]), static_cast<int>(in[R::Artillery]), static_cast<int>(in[R::Jets]),
        static_cast<int>(in[R::Helicopters]), static_cast<int>(in[R::Ships]), static_cast<int>(in[R::Submarines]),
        static_cast<int>(in[R::BallisticMissiles]), static_cast<int>(in[R::AntiBallisticMissiles]));
}

// The cases pin how a size that is too large is handled. Take 5000 troops: a size of 20000 reaches
// the fixed limit, so a new draw from 1 to 1000 replaces it, and 700 leaves 4300. A size of 19999
// stays under that limit but exceeds the army, so the new draw runs from 1 to 5000. With 500
// troops a second draw of 900 is still more than there is, and the loss is cut to 500.
class RebelActionTest : public ::testing::TestWithParam<RebelCase> {};

TEST_P(RebelActionTest, StrikesOneStock) {
    const RebelCase& c = GetParam();
    ScopedGameRandom scripted;
    for (std::int32_t d : c.draws) scripted.source().queue(d);
    const auto out = rebelsWith(c.rebels, c.stock, c.before);
    // Comparing the ranges matters as much as the result: a scripted draw comes back as queued, so
    // a wrong limit would otherwise go unnoticed.
    EXPECT_EQ(scripted.source().asked, c.asked);
    // A draw left over means that a branch stopped earlier than the case expects.
    EXPECT_TRUE(scripted.source().queued.empty());
    EXPECT_EQ(out[R::newsCode], c.code);
    EXPECT_EQ(out[R::amount], c.amount);
    EXPECT_EQ(out[c.stock], c.after);
    // The strike costs the rebels nothing; their number comes back as it went in.
    EXPECT_EQ(out[R::Rebels], c.rebels);
    EXPECT_EQ(out[R::unused], 0);
    for (std::size_t i = R::Troops; i <= R::AntiBallisticMissiles; ++i) {
        // The struck stock is checked above; the others must still hold their markers.
        if (i != c.stock) {
            EXPECT_EQ(out[i], 7000 + static_cast<std::int64_t>(i)) << i;
        }
    }
}

// q = rebels / 100: 1,000,000 rebels give q = 10,000; 100,000 give q = 1,000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RebelActionTest,
    ::testing::Values(
        RebelCase{"TroopsLargeArmyLargeDrawRedrawsTo20000",
                  1000000,
                  R::Troops,
                  25000,
                  {1, 25000, 15000},
                  {{1, 11}, {1, 30000}, {1, 20000}},
                  1063,
                  15000,
                  10000},
        RebelCase{"TroopsSmallArmyLargeDrawRedrawsTo1000",
                  1000000,
                  R::Troops,
                  5000,
                  {1, 20000, 700},
                  {{1, 11}, {1, 30000}, {1, 1000}},
                  1063,
                  700,
                  4300},
        RebelCase{"TroopsDrawAboveArmyRedrawsWithinIt",
                  1000000,
                  R::Troops,
                  5000,
                  {1, 19999, 5000},
                  {{1, 11}, {1, 30000}, {1, 5000}},
                  1063,
                  5000,
                  0},
        RebelCase{"TroopsRedrawBeyondArmyTakesItAll",
                  1000000,
                  R::Troops,
                  500,
                  {1, 20000, 900},
                  {{1, 11}, {1, 30000}, {1, 1000}},
                  1063,
                  500,
                  0},
        RebelCase{"TroopsSmallDrawStands", 100000, R::Troops, 5000, {1, 42}, {{1, 11}, {1, 3000}}, 1063, 42, 4958},
        RebelCase{"TroopsBelowMinimumNothing", 100000, R::Troops, 100, {1}, {{1, 11}}, 0, 0, 100},
        RebelCase{"APCsLargeStockLargeDraw",
                  100000,
                  R::APCs,
                  400,
                  {2, 300, 250},
                  {{1, 11}, {1, 2000}, {1, 300}},
                  1064,
                  250,
                  150},
        RebelCase{"APCsSmallStockLargeDraw",
                  100000,
                  R::APCs,
                  200,
                  {2, 500, 60},
                  {{1, 11}, {1, 2000}, {1, 100}},
                  1064,
                  60,
                  140},
        RebelCase{
            "APCsDrawAboveStock", 100000, R::APCs, 200, {2, 250, 200}, {{1, 11}, {1, 2000}, {1, 200}}, 1064, 200, 0},
        RebelCase{"TanksLimit250", 100000, R::Tanks, 300, {3, 250, 249}, {{1, 11}, {1, 2000}, {1, 250}}, 1065, 249, 51},
        RebelCase{"ArtillerySmallRedraw100",
                  100000,
                  R::Artillery,
                  120,
                  {4, 1999, 100},
                  {{1, 11}, {1, 2000}, {1, 100}},
                  1066,
                  100,
                  20},
        RebelCase{
            "AntiAirLimit200", 100000, R::AntiAir, 500, {5, 200, 10}, {{1, 11}, {1, 2000}, {1, 200}}, 1067, 10, 490},
        RebelCase{
            "AntiAirSmallRedraw75", 100000, R::AntiAir, 150, {5, 200, 75}, {{1, 11}, {1, 2000}, {1, 75}}, 1067, 75, 75},
        RebelCase{"JetsBelowMinimumNothing", 100000, R::Jets, 40, {6}, {{1, 11}}, 0, 0, 40},
        RebelCase{"JetsCappedAt12", 100000, R::Jets, 60, {6, 500, 12}, {{1, 11}, {1, 1000}, {1, 12}}, 1068, 12, 48},
        RebelCase{"JetsSmallDrawStands", 100000, R::Jets, 60, {6, 11}, {{1, 11}, {1, 1000}}, 1068, 11, 49},
        RebelCase{"HelicoptersCappedAt12",
                  100000,
                  R::Helicopters,
                  51,
                  {7, 12, 3},
                  {{1, 11}, {1, 1000}, {1, 12}},
                  1069,
                  3,
                  48},
        RebelCase{"ShipsCappedAt6", 100000, R::Ships, 11, {8, 6, 6}, {{1, 11}, {1, 1000}, {1, 6}}, 1070, 6, 5},
        RebelCase{"ShipsBelowMinimumNothing", 100000, R::Ships, 10, {8}, {{1, 11}}, 0, 0, 10},
        RebelCase{
            "SubmarinesCappedAt4", 100000, R::Submarines, 20, {9, 4, 4}, {{1, 11}, {1, 1000}, {1, 4}}, 1071, 4, 16},
        RebelCase{"BallisticCappedAt100",
                  100000,
                  R::BallisticMissiles,
                  150,
                  {10, 100, 100},
                  {{1, 11}, {1, 2000}, {1, 100}},
                  1072,
                  100,
                  50},
        RebelCase{"AntiBallisticSmallDrawStands",
                  100000,
                  R::AntiBallisticMissiles,
                  101,
                  {11, 50},
                  {{1, 11}, {1, 2000}},
                  1073,
                  50,
                  51}),
    [](const auto& info) { return info.param.name; });

// --- random event -------------------------------------------------------------------------------

struct Country {
    int money = 5000;
    std::int64_t civilians = 1000000;
    std::int64_t troops = 50000;
    // One number stands for all ten unit stocks, so a test tells them apart only by the position
    // that changes in the result.
    int stock = 500;  // every unit stock
};

TurnNewsRules::RandomEvent eventFor(const Country& c) {
    return TurnNewsRules::getRandomEventAction(gameRandom(), c.money, c.civilians, c.troops, c.stock, c.stock, c.stock,
                                               c.stock, c.stock, c.stock, c.stock, c.stock, c.stock, c.stock);
}

// One event of a country without rebels. The first draw decides whether anything happens: 49 ends
// it at once, 50 goes on to a second draw from 1 to 100 that picks the row. The rows for money and
// troops then draw an amount, provided that the country meets the row's condition.
struct EventCase {
    std::string name;
    Country country;
    std::vector<std::int32_t> draws;
    // Two ranges only, with code 0, mean that a row was picked but its condition failed before an
    // amount was drawn.
    std::vector<Range> asked;
    std::int64_t code;
    std::int64_t amount;
    // The values that change (position, new value); every other value stays as given.
    std::vector<std::pair<std::size_t, std::int64_t>> changes;
};

// The result of a turn without an event. The news code and amount stay 0 from the initialisation,
// and the loop relies on the unit stocks lying next to each other from APCs to
// AntiBallisticMissiles.
std::array<std::int64_t, E::count> unchanged(const Country& c) {
    std::array<std::int64_t, E::count> v{};
    v[E::Money] = c.money;
    v[E::Civilians] = c.civilians;
    v[E::Troops] = c.troops;
    for (std::size_t i = E::APCs; i <= E::AntiBallisticMissiles; ++i) v[i] = c.stock;
    return v;
}

class RandomEventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(RandomEventTest, AppliesItsRow) {
    const EventCase& c = GetParam();
    ScopedGameRandom scripted;
    for (std::int32_t d : c.draws) scripted.source().queue(d);
    const auto out = eventFor(c.country);
    EXPECT_EQ(scripted.source().asked, c.asked);
    EXPECT_TRUE(scripted.source().queued.empty());

    // Starts from the untouched country and overwrites only what the case lists, so the comparison
    // of the whole array also catches a change at a position nobody thought of.
    auto expected = unchanged(c.country);
    expected[E::newsCode] = c.code;
    expected[E::amount] = c.amount;
    for (const auto& [at, value] : c.changes) expected[at] = value;
    EXPECT_EQ(out, expected);
}

// These helpers fill Country by position (money, civilians, troops, stock), so they must be
// changed together with the order of its fields.
Country withMoney(int money) { return Country{money, 1000000, 50000, 500}; }
Country withTroops(std::int64_t troops) { return Country{5000, 1000000, troops, 500}; }
Country withStocks(int stock) { return Country{5000, 1000000, 50000, stock}; }

// The ranges of a case that reaches its row and finds the condition unmet: no amount is drawn.
const std::vector<Range> kTwo{{1, 100}, {1, 100}};

// The cases sit on the edges of the rows and of their conditions. A gift comes from 3 for each
// full hundred of money: 9999 gives 99 hundreds and a range up to 297, while 10000 gets none. The
// larger gift uses 5 for each hundred, so 5000 allows 250. Small treasuries have fixed ranges: 50
// money can lose up to 3, 6 money up to 5. When an army of 100001 sends soldiers home, the first
// draw, 400, becomes the limit of the second, and the 300 drawn leave the troops and join the
// civilians.
INSTANTIATE_TEST_SUITE_P(
    Rows, RandomEventTest,
    ::testing::Values(
        EventCase{"FirstDrawBelow50NoEventNoBand", withMoney(5000), {49}, {{1, 100}}, 0, 0, {}},
        EventCase{"GiftAtTheMoneyLimit",
                  withMoney(9999),
                  {50, 1, 297},
                  {{1, 100}, {1, 100}, {1, 297}},
                  1001,
                  297,
                  {{E::Money, 10296}}},
        EventCase{"NoGiftForTheRich", withMoney(10000), {100, 15}, kTwo, 0, 0, {}},
        EventCase{"GiftOfANearlyEmptyTreasury",
                  withMoney(100),
                  {77, 3, 3},
                  {{1, 100}, {1, 100}, {1, 3}},
                  1001,
                  3,
                  {{E::Money, 103}}},
        EventCase{"SmallLossOfFiftyMoney",
                  withMoney(50),
                  {60, 16, 2},
                  {{1, 100}, {1, 100}, {1, 3}},
                  1002,
                  2,
                  {{E::Money, 48}}},
        EventCase{"NoLossWithThreeMoney", withMoney(3), {60, 30}, kTwo, 0, 0, {}},
        EventCase{"LossOfAShareOfTheMoney",
                  withMoney(1000000),
                  {60, 20, 30000},
                  {{1, 100}, {1, 100}, {1, 30000}},
                  1002,
                  30000,
                  {{E::Money, 970000}}},
        EventCase{"LargerGift",
                  withMoney(5000),
                  {60, 45, 250},
                  {{1, 100}, {1, 100}, {1, 250}},
                  1003,
                  250,
                  {{E::Money, 5250}}},
        EventCase{"LargerLoss", withMoney(6), {60, 46, 5}, {{1, 100}, {1, 100}, {1, 5}}, 1004, 5, {{E::Money, 1}}},
        EventCase{"NoLargerLossWithFiveMoney", withMoney(5), {60, 55}, kTwo, 0, 0, {}},
        EventCase{"VolunteersJoin",
                  withTroops(500000),
                  {60, 56, 10000},
                  {{1, 100}, {1, 100}, {1, 10000}},
                  1008,
                  10000,
                  {{E::Troops, 510000}}},
        EventCase{"NoVolunteersForALargeArmy", withTroops(500001), {60, 70}, kTwo, 0, 0, {}},
        EventCase{"LargeArmySendsSoldiersHome",
                  withTroops(100001),
                  {60, 71, 400, 300},
                  {{1, 100}, {1, 100}, {1, 1000}, {1, 400}},
                  1009,
                  300,
                  {{E::Troops, 99701}, {E::Civilians, 1000300}}},
        EventCase{"SmallArmySendsFewHome",
                  withTroops(10001),
                  {60, 80, 100},
                  {{1, 100}, {1, 100}, {1, 100}},
                  1009,
                  100,
                  {{E::Troops, 9901}, {E::Civilians, 1000100}}},
        EventCase{"NoneSentHomeFromATinyArmy", withTroops(10000), {60, 75}, kTwo, 0, 0, {}},
        EventCase{"DesertersFromALargeArmy",
                  withTroops(100001),
                  {60, 81, 1000, 999},
                  {{1, 100}, {1, 100}, {1, 1000}, {1, 1000}},
                  1010,
                  999,
                  {{E::Troops, 99002}}},
        EventCase{"DesertersFromASmallArmy",
                  withTroops(51),
                  {60, 90, 50, 50},
                  {{1, 100}, {1, 100}, {1, 50}, {1, 50}},
                  1010,
                  50,
                  {{E::Troops, 1}}},
        EventCase{"NoDesertersBelow51", withTroops(50), {60, 85}, kTwo, 0, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Units gained (e 91-95) and lost (e 96-100): the pick draw's band of ten chooses the stock.
struct UnitBandCase {
    // Band b covers the pick draws from 10b + 1 to 10b + 10: 31 to 40 are band 3.
    int band;  // 0 to 9
    std::size_t stock;
    int gainCode;
    int lossCode;
    // Names the amount draw this stock uses. The ranges are drawn whichever stock is picked later,
    // and the letter says which of them counts.
    char gainBy;  // 'p' 1..100, 's' 1..10, 'r' 1..3
    char lossBy;  // 'p', 'q' 1..25, 's', 'r'
    // One more than the top of the loss range (101 for 'p', 26 for 'q', 11 for 's', 4 for 'r'), so
    // a loss leaves at least one unit.
    int lossMinimum;
};

// Artillery comes before anti-air here as well. Anti-air and both kinds of missile gain by 's' but
// lose by the wider 'q', so the two letters can't be merged into one.
const UnitBandCase kBands[] = {
    {0, E::APCs, 1041, 1051, 'p', 'p', 101},
    {1, E::Tanks, 1042, 1052, 'p', 'p', 101},
    {2, E::Artillery, 1043, 1053, 'p', 'p', 101},
    {3, E::AntiAir, 1044, 1054, 's', 'q', 26},
    {4, E::Jets, 1045, 1055, 's', 's', 11},
    {5, E::Helicopters, 1046, 1056, 's', 's', 11},
    {6, E::Ships, 1047, 1057, 'r', 'r', 4},
    {7, E::Submarines, 1048, 1058, 'r', 'r', 4},
    {8, E::BallisticMissiles, 1049, 1059, 's', 'q', 26},
    {9, E::AntiBallisticMissiles, 1050, 1060, 's', 'q', 26},
};

// Scripted unit draws: p = 90, q = 20, s = 9, r = 2.
std::int64_t drawn(char by) { return by == 'p' ? 90 : by == 'q' ? 20 : by == 's' ? 9 : 2; }

TEST(RandomEventUnits, GainsGoToThePickedStockWithItsDraw) {
    for (const UnitBandCase& b : kBands) {
        // The first and the last draw of the band, to catch a limit that is off by one.
        for (int c : {b.band * 10 + 1, b.band * 10 + 10}) {
            ScopedGameRandom scripted;
            // The order is the event, the row, the three amounts (p, s, r) and the pick last. The
            // amounts are drawn before the stock is known. With pick 31 anti-air takes the 's'
            // amount, and its stock goes from 1 to 10.
            scripted.source().queue({60, 93, 90, 9, 2, c});
            // One unit is the smallest stock that can grow; the next test shows that an empty one
            // stays empty.
            const auto out = eventFor(withStocks(1));
            EXPECT_EQ(scripted.source().asked,
                      (std::vector<Range>{{1, 100}, {1, 100}, {1, 100}, {1, 10}, {1, 3}, {1, 100}}));
            EXPECT_EQ(out[E::newsCode], b.gainCode) << c;
            EXPECT_EQ(out[E::amount], drawn(b.gainBy)) << c;
            EXPECT_EQ(out[b.stock], 1 + drawn(b.gainBy)) << c;
        }
    }
}

TEST(RandomEventUnits, AnEmptyStockGainsNothing) {
    ScopedGameRandom scripted;
    // Pick 45 falls in band 4, the jets, of which this country has none. The draws are scripted as
    // for a gain, but neither a code nor an amount is reported.
    scripted.source().queue({60, 91, 90, 9, 2, 45});
    const auto out = eventFor(withStocks(0));
    EXPECT_EQ(out[E::newsCode], 0);
    EXPECT_EQ(out[E::amount], 0);
    EXPECT_EQ(out, unchanged(withStocks(0)));
}

TEST(RandomEventUnits, LossesNeedTheirMinimumStock) {
    for (const UnitBandCase& b : kBands) {
        const int c = b.band * 10 + 5;
        {
            ScopedGameRandom scripted;
            // A loss draws one amount more than a gain: 'q' comes second, between 'p' and 's'.
            // Leaving it out would shift the later draws, the pick included.
            scripted.source().queue({60, 100, 90, 20, 9, 2, c});
            // Exactly the minimum: 26 anti-air lose 20 and keep 6.
            const auto out = eventFor(withStocks(b.lossMinimum));
            EXPECT_EQ(scripted.source().asked,
                      (std::vector<Range>{{1, 100}, {1, 100}, {1, 100}, {1, 25}, {1, 10}, {1, 3}, {1, 100}}));
            EXPECT_EQ(out[E::newsCode], b.lossCode) << c;
            EXPECT_EQ(out[E::amount], drawn(b.lossBy)) << c;
            EXPECT_EQ(out[b.stock], b.lossMinimum - drawn(b.lossBy)) << c;
        }
        {
            ScopedGameRandom scripted;
            scripted.source().queue({60, 96, 90, 20, 9, 2, c});
            // One unit short of the minimum, with the first draw of the loss row (96) where the
            // block above used its last (100). Together they pin both ends of that row.
            const auto out = eventFor(withStocks(b.lossMinimum - 1));
            EXPECT_EQ(out[E::newsCode], 0) << c;
            EXPECT_EQ(out[b.stock], b.lossMinimum - 1) << c;
        }
    }
}

TEST(RandomEventUnits, AGainNearTheTopIsExactIn64Bits) {
    ScopedGameRandom scripted;
    // Pick 1 is the APCs and their amount is 100. 2147483600 + 100 passes the largest 32-bit int,
    // 2147483647, so the sum must be made in 64 bits although the stock comes in as an int.
    scripted.source().queue({60, 91, 100, 9, 2, 1});
    Country c = withStocks(2147483600);
    const auto out = eventFor(c);
    EXPECT_EQ(out[E::APCs], 2147483700LL);
}

}  // namespace
