// The weapons market: price bases, unit prices and affordable counts (single-precision products,
// halves to even), what each supplier produces, the computer's choice of a weapon type with
// scripted draws, and the suppliers' texts and pictures.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/resources.h"
#include "rules/economy/weapons.h"
#include "state/constants.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_random.h"
#include "support/fakes/temp_folder.h"
#include "support/key_name_tables.h"

namespace {

namespace I = SupplierCostIndex;
namespace W = WeaponTypes;
using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;

// --- price bases and unit prices ---------------------------------------------------------------------

TEST(SupplierDiscount, ListedSuppliersAndEveryOtherId) {
    // The value is a base in percent from which GetSupplierCosts subtracts the buyer's industry
    // level, so a lower base means cheaper goods. Ids without a price base of their own get 101,
    // as 0, 2, 17, 99 and the negative id show; 99 sits next to 100, whose base is 300, to catch a
    // range test that reaches too far.
    const std::vector<std::pair<int, int>> cases = {
        {1, 107},   {3, 106},     {6, 110},     {10, 111}, {15, 112}, {55, 113}, {56, 111}, {57, 109}, {58, 112},
        {100, 300}, {10000, 101}, {10001, 101}, {0, 101},  {2, 101},  {17, 101}, {-5, 101}, {99, 101}};
    for (const auto& [id, base] : cases) EXPECT_EQ(Weapons::SupplierDiscount(id), base) << id;
}

// A price is the unit cost times d / 100, rounded to a whole number, where d is the supplier's
// base less the industry level: 113 - 1 = 112. A unit cost of 1000 gives 1120 for a ship, and 135
// gives 151.2, so 151, for a jet.
TEST(SupplierCosts, UsaForIndustryOneAndTenThousand) {
    const SupplierCosts c = Weapons::GetSupplierCosts(55, 1, 10'000);  // d = 112
    // Each pair holds a slot index and its expected price. One array carries prices and affordable
    // counts together, so the pairs tie each value to a named index and not to its position in
    // this list.
    const std::vector<std::pair<std::size_t, int>> prices = {{I::TankCost, 9},
                                                             {I::AntiAirCost, 20},
                                                             {I::ArtilleryCost, 6},
                                                             {I::JetCost, 151},
                                                             {I::HelicopterCost, 39},
                                                             {I::ShipCost, 1120},
                                                             {I::SubmarineCost, 2240},
                                                             {I::SpecialCost, 280},
                                                             {I::APCCost, 3},
                                                             {I::RobotCost, 13},
                                                             {I::UAVCost, 22},
                                                             {I::BallisticCost, 56},
                                                             {I::AntiBallisticCost, 84},
                                                             {I::AircraftCarriersCost, 3920}};
    for (const auto& [at, price] : prices) EXPECT_EQ(c[at], price) << at;
    // Counts are whole units with the rest dropped: 10,000 / 9 = 1111.1 gives 1111, 10,000 / 3
    // gives 3333, and 10,000 / 3920 gives 2.
    EXPECT_EQ(c[I::TankCanBuy], 1111);
    EXPECT_EQ(c[I::APCCanBuy], 3333);
    EXPECT_EQ(c[I::AircraftCarriersCanBuy], 2);
    // The special is a one-off purchase, so its slot says whether it can be afforded and not how
    // many times. 10,000 / 280 would be 35, yet the slot holds 1, which is why it is left out of
    // the pairs below.
    EXPECT_EQ(c[I::SpecialCanBuy], 1);
    // Every other count is the money divided by its price.
    const std::vector<std::pair<std::size_t, std::size_t>> pairs = {{I::AntiAirCost, I::AntiAirCanBuy},
                                                                    {I::ArtilleryCost, I::ArtilleryCanBuy},
                                                                    {I::JetCost, I::JetCanBuy},
                                                                    {I::HelicopterCost, I::HelicopterCanBuy},
                                                                    {I::ShipCost, I::ShipCanBuy},
                                                                    {I::SubmarineCost, I::SubmarineCanBuy},
                                                                    {I::RobotCost, I::RobotCanBuy},
                                                                    {I::UAVCost, I::UAVCanBuy},
                                                                    {I::BallisticCost, I::BallisticCanBuy},
                                                                    {I::AntiBallisticCost, I::AntiBallisticCanBuy}};
    // The expected count is worked out from the price the rule returned, so this checks that the
    // two slots agree with each other; the prices themselves are pinned above.
    for (const auto& [cost, canBuy] : pairs) EXPECT_EQ(c[canBuy], 10'000 / c[cost]) << canBuy;
}

// Base 109 less industry 9 gives d = 100, the one value at which the factor is exactly 1 and no
// rounding takes place. The prices must then equal the constants, which shows that each slot is
// fed from the right constant.
TEST(SupplierCosts, EuropeAtIndustryNineChargesTheListedUnitCosts) {
    const SupplierCosts c = Weapons::GetSupplierCosts(57, 9, 3000);  // d = 100
    const std::vector<std::pair<std::size_t, int>> prices = {{I::APCCost, Constants::APCCost},
                                                             {I::TankCost, Constants::TankCost},
                                                             {I::RobotCost, Constants::RobotCost},
                                                             {I::ArtilleryCost, Constants::ArtilleryCost},
                                                             {I::AntiAirCost, Constants::AntiAirCost},
                                                             {I::HelicopterCost, Constants::HelicopterCost},
                                                             {I::UAVCost, Constants::UAVCost},
                                                             {I::JetCost, Constants::JetCost},
                                                             {I::ShipCost, Constants::ShipCost},
                                                             {I::SubmarineCost, Constants::SubmarineCost},
                                                             {I::AircraftCarriersCost, Constants::AircraftCarrierCost},
                                                             {I::BallisticCost, Constants::BallisticCost},
                                                             {I::AntiBallisticCost, Constants::AntiBallisticCost},
                                                             {I::SpecialCost, Constants::SpecialCost}};
    for (const auto& [at, price] : prices) EXPECT_EQ(c[at], price) << at;
    // Money below a price buys none of it.
    EXPECT_EQ(c[I::AircraftCarriersCanBuy], 0);
    // With 3000 to spend, a submarine at 2000 fits once and a ship at 1000 three times. The
    // special at 250 would fit twelve times but is held at 1.
    EXPECT_EQ(c[I::SubmarineCanBuy], 1);
    EXPECT_EQ(c[I::ShipCanBuy], 3);
    EXPECT_EQ(c[I::SpecialCanBuy], 1);
}

// Halves round to the even neighbour, so 1.5 and 2.5 both become 2. Rounding halves up would turn
// 2.5 into 3, and cutting the fraction off would turn 1.5 into 1; the two values together rule out
// both.
TEST(SupplierCosts, HalvesOfTheSinglePrecisionProductGoToEven) {
    // USA at Industry 63: d = 50.
    const SupplierCosts fifty = Weapons::GetSupplierCosts(55, 63, 1000);
    EXPECT_EQ(fifty[I::APCCost], 2);          // 1.5
    EXPECT_EQ(fifty[I::ArtilleryCost], 2);    // 2.5
    // A unit cost of 35 at d = 50 depends on the width of the arithmetic. Single precision lands
    // on the exact half, which goes to the even 18, while a double product falls just short of it
    // and would give 17. Widening the type in the rule would therefore change prices that players
    // see.
    EXPECT_EQ(fifty[I::HelicopterCost], 18);  // 17.5 as a single-precision product; in double it would be 17.4999997
    EXPECT_EQ(fifty[I::JetCost], 68);         // 67.5
    // 50 at half price is exactly 25, with no half to settle, as a control among the rounded
    // values.
    EXPECT_EQ(fifty[I::BallisticCost], 25);
    // d = 51.
    const SupplierCosts fiftyOne = Weapons::GetSupplierCosts(55, 62, 1000);
    // The odd d = 51 moves the halves to other unit costs: 50 x 0.51 = 25.5 goes to the even 26,
    // and 250 x 0.51 = 127.5 to the even 128.
    EXPECT_EQ(fiftyOne[I::BallisticCost], 26);  // 25.5
    EXPECT_EQ(fiftyOne[I::SpecialCost], 128);   // 127.5
}

// Here d is zero or negative, so the bare product would be a free or negative price. The lower
// limit of 1 keeps the later division of money by price from dividing by zero.
TEST(SupplierCosts, IndustryAtOrAboveThePriceBaseMakesEveryUnitCostOne) {
    // 113 equals the supplier's base and gives d = 0, 114 is the first negative d, and INT_MAX is
    // the far end of the range.
    for (int industry : {113, 114, 500, INT_MAX}) {
        const SupplierCosts c = Weapons::GetSupplierCosts(55, industry, 777);
        for (std::size_t at : {I::TankCost, I::AntiAirCost, I::ArtilleryCost, I::JetCost, I::HelicopterCost,
                               I::ShipCost, I::SubmarineCost, I::SpecialCost, I::APCCost, I::RobotCost, I::UAVCost,
                               I::BallisticCost, I::AntiBallisticCost, I::AircraftCarriersCost})
            EXPECT_EQ(c[at], 1) << industry << " " << at;
        // At a price of 1 each count equals the money, 777. The special is checked apart because
        // its count stays at 1 however much money there is.
        for (std::size_t at : {I::TankCanBuy, I::AntiAirCanBuy, I::ArtilleryCanBuy, I::JetCanBuy, I::HelicopterCanBuy,
                               I::ShipCanBuy, I::SubmarineCanBuy, I::APCCanBuy, I::RobotCanBuy, I::UAVCanBuy,
                               I::BallisticCanBuy, I::AntiBallisticCanBuy, I::AircraftCarriersCanBuy})
            EXPECT_EQ(c[at], 777) << industry << " " << at;
        EXPECT_EQ(c[I::SpecialCanBuy], 1);
    }
}

// With every price at 1, a plain division would hand back the money itself, so -1 would become a
// count of -1. The expected zeros show that negative money is treated like none at all.
TEST(SupplierCosts, NoMoneyBuysNothing) {
    for (int money : {0, -1, INT_MIN}) {
        const SupplierCosts c = Weapons::GetSupplierCosts(55, 500, money);  // prices all 1
        // The special is part of this list: its count of 1 depends on being able to pay, so
        // without money it drops to 0 like the others.
        for (std::size_t at : {I::TankCanBuy, I::AntiAirCanBuy, I::ArtilleryCanBuy, I::JetCanBuy, I::HelicopterCanBuy,
                               I::ShipCanBuy, I::SubmarineCanBuy, I::SpecialCanBuy, I::APCCanBuy, I::RobotCanBuy,
                               I::UAVCanBuy, I::BallisticCanBuy, I::AntiBallisticCanBuy, I::AircraftCarriersCanBuy})
            EXPECT_EQ(c[at], 0) << money << " " << at;
    }
}

// 113 - INT_MIN does not fit in an int, so the gap has to be formed in a wider type, and the price
// has to be limited before it is stored as an int.
TEST(SupplierCosts, AHugePriceBaseGapSaturatesInsteadOfOverflowing) {
    const SupplierCosts c = Weapons::GetSupplierCosts(55, INT_MIN, INT_MAX);
    // A carrier costs 35 times the gap, far beyond the int range, and stops at INT_MAX. Money of
    // INT_MAX then buys exactly one.
    EXPECT_EQ(c[I::AircraftCarriersCost], INT_MAX);
    EXPECT_EQ(c[I::AircraftCarriersCanBuy], 1);
    // The cheapest unit is about 3% of the gap, some 64 million. That fits in an int, so the limit
    // is not reached and only the sign is checked.
    EXPECT_GT(c[I::APCCost], 0);
}

// The lookup links a weapon type to its two places in the cost array, so callers need not know the
// layout. The array's order differs from the order of the type numbers, which means an index
// cannot be computed from a type.
TEST(SupplierCosts, CostSlotsNameEachPricedTypesPlaces) {
    const std::vector<std::pair<int, Weapons::CostSlots>> cases = {
        {W::APCs, {I::APCCost, I::APCCanBuy}},
        {W::Tanks, {I::TankCost, I::TankCanBuy}},
        {W::Robots, {I::RobotCost, I::RobotCanBuy}},
        {W::Artillery, {I::ArtilleryCost, I::ArtilleryCanBuy}},
        {W::AntiAir, {I::AntiAirCost, I::AntiAirCanBuy}},
        {W::Helicopters, {I::HelicopterCost, I::HelicopterCanBuy}},
        {W::UAVs, {I::UAVCost, I::UAVCanBuy}},
        {W::Jets, {I::JetCost, I::JetCanBuy}},
        {W::Ships, {I::ShipCost, I::ShipCanBuy}},
        {W::Submarines, {I::SubmarineCost, I::SubmarineCanBuy}},
        {W::BallisticMissiles, {I::BallisticCost, I::BallisticCanBuy}},
        {W::AntiBallisticMissiles, {I::AntiBallisticCost, I::AntiBallisticCanBuy}},
        {W::AircraftCarriers, {I::AircraftCarriersCost, I::AircraftCarriersCanBuy}}};
    for (const auto& [type, slots] : cases) {
        const auto found = Weapons::costSlotsOf(type);
        // The assertion has to stop the test here: the lines after it read through the optional,
        // which must not be done when it is empty.
        ASSERT_TRUE(found.has_value()) << type;
        EXPECT_EQ(found->cost, slots.cost) << type;
        EXPECT_EQ(found->canBuy, slots.canBuy) << type;
    }
    // Mercenaries are a weapon type without a place in the cost array, so they give an empty
    // result just like numbers outside the range. The special is the reverse case: it has price
    // slots but no type that leads to them.
    for (int type : {0, W::Mercenaries, 15, -1}) EXPECT_FALSE(Weapons::costSlotsOf(type).has_value()) << type;
}

// --- what each supplier produces ---------------------------------------------------------------------

TEST(CountryProduceUnits, EachSuppliersTypesAndNothingElse) {
    // The numbers are weapon types, with 2 for APCs up to 14 for aircraft carriers. Suppliers 3
    // and 6 share this list, which lacks robots (4), both missile types (12 and 13) and carriers.
    const std::set<int> iranTurkey = {2, 3, 5, 6, 7, 8, 9, 10, 11};
    // The same list with ballistic missiles (12) and carriers (14) added. Anti-ballistic missiles
    // (13) stay out of it; in the table below only suppliers 15 and 55 make them.
    const std::set<int> russiaChina = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14};
    // An empty set means that the supplier produces nothing. That holds for the ids 10000 and
    // 10001 too, so what those markets offer cannot be read from this function.
    const std::vector<std::pair<int, std::set<int>>> suppliers = {{1, {2}},
                                                                  {3, iranTurkey},
                                                                  {6, iranTurkey},
                                                                  {10, {2, 8}},
                                                                  {15, {2, 3, 5, 6, 8, 13}},
                                                                  {55, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                                                                  {56, russiaChina},
                                                                  {58, russiaChina},
                                                                  {57, {2, 3, 5, 6, 7, 8, 9, 10, 11, 14}},
                                                                  {0, {}},
                                                                  {2, {}},
                                                                  {5, {}},
                                                                  {17, {}},
                                                                  {100, {}},
                                                                  {10000, {}},
                                                                  {10001, {}}};
    // The loop runs one step past both ends of the types, from -1 to 15, and compares with 0 or 1
    // because the function returns an int. Any type missing from a supplier's set must give 0, so
    // an extra product fails as surely as a lost one.
    for (const auto& [supplier, types] : suppliers)
        for (int type = -1; type <= 15; ++type)
            EXPECT_EQ(Weapons::countryProduceUnits(supplier, type), types.count(type) ? 1 : 0)
                << supplier << " " << type;
}

// --- the computer's choice ---------------------------------------------------------------------------

// A buyer's holdings and technology levels, in the rule's argument order.
struct Buyer {
    // A count above zero selects the wartime rules; zero or less selects the peacetime ones.
    int wars = 0;
    // The zero defaults matter: a plain Buyer owns nothing, which puts every stock below its
    // peacetime floor.
    int apcs = 0, tanks = 0, robots = 0, antiAir = 0, artillery = 0, jets = 0, helicopters = 0, ships = 0,
        submarines = 0, carriers = 0, ballistic = 0, antiBallistic = 0;
    // Zero means the technology is missing. For most of these 1 is enough, but techRobotics has to
    // reach 25 before robots can be chosen, and tanks and jets gain a wartime preference at level
    // 3.
    int techEnergy = 0, techRobotics = 0, techAPCs = 0, techTanks = 0, techRobots = 0, techAntiAir = 0,
        techArtillery = 0, techJets = 0, techHelicopters = 0, techShips = 0, techSubmarines = 0, techCarriers = 0;
    // Set for a buyer without a coast, which rules out ships, submarines and carriers.
    bool noSea = false;
};

// Every technology and stocks between the "buy anyway" floors and the caps, so only the draw's
// band decides.
Buyer wellStocked() {
    Buyer b;
    // Each value leaves room on both sides: 5000 APCs lie between the floor of 2000 and the cap of
    // 30,000, and 200 ballistic missiles between 100 and 500. If a limit in the rule moves past
    // one of these numbers, the band tests start to fail for a reason that has nothing to do with
    // bands.
    b.apcs = 5000, b.tanks = 5000, b.robots = 1000, b.antiAir = 1000, b.artillery = 5000, b.jets = 100,
    b.helicopters = 100, b.ships = 10, b.submarines = 10, b.carriers = 1, b.ballistic = 200, b.antiBallistic = 500;
    // Levels are the lowest that unlock each type: 25 for robotics and 1 elsewhere. Tanks and jets
    // thus stay below the level that gives them priority at war, while robots already qualify for
    // theirs.
    b.techEnergy = 1, b.techRobotics = 25, b.techAPCs = 1, b.techTanks = 1, b.techRobots = 1, b.techAntiAir = 1,
    b.techArtillery = 1, b.techJets = 1, b.techHelicopters = 1, b.techShips = 1, b.techSubmarines = 1,
    b.techCarriers = 1;
    return b;
}

// Runs the rule on one buyer with a draw chosen by the test, so that each expected type follows
// from the buyer's state and a known number. It also checks on each call how the rule used the
// dice.
class WeaponChoice : public ::testing::Test {
protected:
    // The choice for draw n; the rule asks exactly one draw from 1 to 1000.
    int choose(const Buyer& b, int n) {
        ScriptedRandom& dice = scripted_.source();
        // The list of requested ranges grows with every draw, and tests call this helper many
        // times. Without the reset the check below would see the ranges of earlier calls as well.
        dice.asked.clear();
        dice.queue(n);
        // The long run of ints is matched by position alone, so two swapped arguments would still
        // compile. Note that anti-air comes before artillery here, although artillery has the
        // lower type number (5 against 6).
        const int type = Weapons::selectWeaponTypeToBuy(
            gameRandom(), b.wars, b.apcs, b.tanks, b.robots, b.antiAir, b.artillery, b.jets, b.helicopters, b.ships,
            b.submarines, b.carriers, b.ballistic, b.antiBallistic, b.techEnergy, b.techRobotics, b.techAPCs,
            b.techTanks, b.techRobots, b.techAntiAir, b.techArtillery, b.techJets, b.techHelicopters, b.techShips,
            b.techSubmarines, b.techCarriers, b.noSea);
        // Exactly one request is expected even when the outcome does not depend on the draw, as
        // when a low stock is refilled. A rule that skipped the draw or drew twice would shift the
        // random sequence for everything that follows.
        EXPECT_EQ(dice.asked, (std::vector<ScriptedRandom::Range>{{1, 1000}})) << "draw " << n;
        return type;
    }

private:
    // A member, so each test gets a new source and no draw left in the queue can leak into the
    // next test.
    ScopedGameRandom scripted_;
};

// Both edges of every band are listed, so a limit that is off by one shows up: 125 still means
// APCs and 126 already means tanks. No band leads to type 8, since 650 gives helicopters (7) and
// 651 gives jets (9).
TEST_F(WeaponChoice, AtPeaceTheDrawsBandPicksTheType) {
    const std::vector<std::pair<int, int>> bands = {{1, 2},    {125, 2},  {126, 3},  {250, 3},  {251, 4},  {300, 4},
                                                    {301, 5},  {475, 5},  {476, 6},  {600, 6},  {601, 7},  {650, 7},
                                                    {651, 9},  {700, 9},  {701, 10}, {750, 10}, {751, 11}, {800, 11},
                                                    {801, 12}, {850, 12}, {851, 13}, {950, 13}, {951, 14}, {1000, 14}};
    const Buyer b = wellStocked();
    for (const auto& [n, type] : bands) EXPECT_EQ(choose(b, n), type) << n;
}

// In peacetime the floors are checked before the bands. The draw of 1000 would give carriers (14),
// a type without a floor in this table, so any other answer must come from the refill.
TEST_F(WeaponChoice, AtPeaceLowStocksAreRefilledWhateverTheDraw) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop change a different stock for each row of the table.
        int Buyer::*stock;
        // The highest stock that still counts as low. One more reaches the floor, so 1999 APCs
        // trigger a refill and 2000 do not.
        int low;
        int type;
    };
    const std::vector<Case> cases = {{"APCs", &Buyer::apcs, 1999, 2},
                                     {"tanks", &Buyer::tanks, 999, 3},
                                     {"robots", &Buyer::robots, 499, 4},
                                     {"artillery", &Buyer::artillery, 1499, 5},
                                     {"anti-air", &Buyer::antiAir, 499, 6},
                                     {"helicopters", &Buyer::helicopters, 47, 7},
                                     {"jets", &Buyer::jets, 23, 9},
                                     {"ships", &Buyer::ships, 2, 10},
                                     {"submarines", &Buyer::submarines, 0, 11},
                                     {"ballistic", &Buyer::ballistic, 99, 12},
                                     {"anti-ballistic", &Buyer::antiBallistic, 199, 13}};
    for (const Case& c : cases) {
        // A new copy for each row keeps the other stocks above their floors. If a low stock were
        // carried over, an earlier rule could answer for the type under test.
        Buyer b = wellStocked();
        b.*c.stock = c.low;
        EXPECT_EQ(choose(b, 1000), c.type) << c.what;
        // One more held and the draw decides again.
        b.*c.stock = c.low + 1;
        EXPECT_EQ(choose(b, 1000), 14) << c.what;
    }
    Buyer b = wellStocked();
    // The cap on ballistic missiles is tested here and not in the table of the next test: at 499
    // the draw 801 still buys them, at 500 it buys nothing.
    b.ballistic = 499;
    EXPECT_EQ(choose(b, 801), 12);
    b.ballistic = 500;
    EXPECT_EQ(choose(b, 801), 0);
}

// A blocked type gives 0 and the draw is not passed on to the next type. Each row differs from the
// well-stocked buyer in one field, so that field alone explains the change.
TEST_F(WeaponChoice, AtPeaceFullStocksAndMissingTechnologySkipAType) {
    struct Case {
        const char* what;
        int Buyer::*field;
        // The first value that stops the purchase: the cap itself for a stock, or one level too
        // few for a technology. The allowed value lies one step on the other side.
        int blocking;
        int allowed;
        // The first draw of the band that belongs to the type, for example 126 for tanks, so the
        // row reaches the condition it names.
        int n;
    };
    // Robots and carriers depend on two technologies each and have a row for both. Missiles have
    // no technology row because the rule buys them without any.
    const std::vector<Case> cases = {{"APC cap", &Buyer::apcs, 30'000, 29'999, 1},
                                     {"tank cap", &Buyer::tanks, 25'000, 24'999, 126},
                                     {"robot cap", &Buyer::robots, 10'000, 9'999, 251},
                                     {"artillery cap", &Buyer::artillery, 35'000, 34'999, 301},
                                     {"anti-air cap", &Buyer::antiAir, 15'000, 14'999, 476},
                                     {"helicopter cap", &Buyer::helicopters, 3500, 3499, 601},
                                     {"jet cap", &Buyer::jets, 2500, 2499, 651},
                                     {"ship cap", &Buyer::ships, 250, 249, 701},
                                     {"submarine cap", &Buyer::submarines, 150, 149, 751},
                                     {"anti-ballistic cap", &Buyer::antiBallistic, 1000, 999, 851},
                                     {"APC tech", &Buyer::techAPCs, 0, 1, 1},
                                     {"tank tech", &Buyer::techTanks, 0, 1, 126},
                                     {"robot tech", &Buyer::techRobots, 0, 1, 251},
                                     {"robotics", &Buyer::techRobotics, 24, 25, 251},
                                     {"artillery tech", &Buyer::techArtillery, 0, 1, 301},
                                     {"anti-air tech", &Buyer::techAntiAir, 0, 1, 476},
                                     {"helicopter tech", &Buyer::techHelicopters, 0, 1, 601},
                                     {"jet tech", &Buyer::techJets, 0, 1, 651},
                                     {"ship tech", &Buyer::techShips, 0, 1, 701},
                                     {"submarine tech", &Buyer::techSubmarines, 0, 1, 751},
                                     {"energy", &Buyer::techEnergy, 0, 1, 951},
                                     {"carrier tech", &Buyer::techCarriers, 0, 1, 951}};
    const Buyer base = wellStocked();
    for (const Case& c : cases) {
        Buyer b = base;
        b.*c.field = c.allowed;
        const int picked = choose(b, c.n);
        // Only a purchase of some kind is required here; which type belongs to which draw is
        // settled by the band test.
        EXPECT_NE(picked, 0) << c.what;
        b.*c.field = c.blocking;
        EXPECT_EQ(choose(b, c.n), 0) << c.what;
    }
}

// The sea bands give 0 and are not shared out among the land and air types.
TEST_F(WeaponChoice, AtPeaceWithoutACoastNothingGoesToSea) {
    Buyer b = wellStocked();
    b.noSea = true;
    for (int n : {701, 750, 751, 800, 951, 1000}) EXPECT_EQ(choose(b, n), 0) << n;
    // Both stocks are now below their floors, which would force a refill if there were a coast.
    // The draw of 1 must still reach the APC band, so the floors respect the missing coast too.
    b.ships = 0;
    b.submarines = 0;
    EXPECT_EQ(choose(b, 1), 2);
    // A later rule still holds.
    b.ballistic = 50;
    // The draw of 701 lies in the ship band, so the 12 can come only from the floor of 100
    // ballistic missiles. Skipping the sea types must not end the search through the floors.
    EXPECT_EQ(choose(b, 701), 12);
}

// Every stock starts at zero, yet the floors of types that need a technology are passed over.
// Ballistic missiles come first until 100 are held, then anti-ballistic ones until 200 are held.
TEST_F(WeaponChoice, AtPeaceWithNoTechnologyOnlyMissilesAreBought) {
    Buyer b;
    for (int n : {1, 500, 1000}) EXPECT_EQ(choose(b, n), 12) << n;
    b.ballistic = 100;
    EXPECT_EQ(choose(b, 1), 13);
    b.antiBallistic = 200;
    // With both missile floors met the draw counts again. 1 falls in the APC band and buys nothing
    // without the technology, while 851 still reaches the anti-ballistic band.
    EXPECT_EQ(choose(b, 1), 0);
    EXPECT_EQ(choose(b, 851), 13);
    EXPECT_EQ(choose(b, 951), 0);
}

// Robots, tanks at level 3 and jets at level 3 have wartime bands of their own, tried before the
// general ones: up to 400, up to 850 and up to 1000.
TEST_F(WeaponChoice, AtWarTheStrongTechnologiesComeFirst) {
    Buyer b = wellStocked();
    b.wars = 1;
    b.techTanks = 3;
    b.techJets = 3;
    const std::vector<std::pair<int, int>> bands = {{1, 4}, {400, 4}, {401, 3}, {850, 3}, {851, 9}, {1000, 9}};
    for (const auto& [n, type] : bands) EXPECT_EQ(choose(b, n), type) << n;
    // Full stocks hand the draw on to the general bands.
    b.robots = 10'000;
    b.tanks = 25'000;
    b.jets = 2500;
    // The draw of 850 still yields jets although 2500 are held, because the general band does not
    // look at the stock. Only the preferred band does.
    const std::vector<std::pair<int, int>> general = {{1, 2}, {400, 5}, {500, 5}, {850, 9}, {901, 10}};
    for (const auto& [n, type] : general) EXPECT_EQ(choose(b, n), type) << n;
}

// The general bands cover the whole range from 1 to 1000 with seven types. Robots, submarines,
// missiles and carriers are not among them.
TEST_F(WeaponChoice, AtWarTheGeneralBands) {
    Buyer b = wellStocked();
    b.wars = 3;
    // Without this the well-stocked buyer would qualify for the robot band, and the draws from 1
    // to 400 would not get as far as the general bands.
    b.techRobots = 0;  // no robots, tank and jet levels below 3
    const std::vector<std::pair<int, int>> bands = {{1, 2},   {175, 2}, {176, 3},  {350, 3},  {351, 5},
                                                    {500, 5}, {501, 6}, {625, 6},  {626, 7},  {750, 7},
                                                    {751, 9}, {900, 9}, {901, 10}, {1000, 10}};
    for (const auto& [n, type] : bands) EXPECT_EQ(choose(b, n), type) << n;
    // Stocks are not asked here.
    b.apcs = 1'000'000;
    b.artillery = 1'000'000;
    // A million APCs lie far above the peacetime cap of 30,000, and the purchase goes ahead all
    // the same.
    EXPECT_EQ(choose(b, 1), 2);
    EXPECT_EQ(choose(b, 400), 5);
}

// The draw of 950 belongs to the ship band. Without a coast that band fails and the draw falls
// through to the last rule, where the top third stands for artillery.
TEST_F(WeaponChoice, AtWarWithoutACoastShipsTurnIntoArtilleryOrNothing) {
    Buyer b = wellStocked();
    b.wars = 1;
    b.techRobots = 0;
    b.noSea = true;
    EXPECT_EQ(choose(b, 950), 5);
    // Once artillery is gone too, nothing in the top third is left. APCs and tanks are still
    // available but belong to lower draws, so the answer is 0.
    b.techArtillery = 0;
    EXPECT_EQ(choose(b, 950), 0);
}

// When the general band of a draw lacks its technology, a last rule looks only at the third the
// draw is in: APCs, then tanks, then artillery. A tank draw of 400 shows this, because the general
// tank band ends at 350.
TEST_F(WeaponChoice, AtWarWhatIsLeftGoesByThirdsOfTheDraw) {
    struct Case {
        int Buyer::*tech;
        int n;
        int type;
    };
    // 666 and 667 mark the border between the second and the last third: tanks are still bought at
    // the first and no longer at the second, where artillery takes over. Ships get no third; 950
    // finds them through their general band.
    const std::vector<Case> cases = {
        {&Buyer::techAPCs, 300, 2},      {&Buyer::techAPCs, 500, 0},      {&Buyer::techAPCs, 950, 0},
        {&Buyer::techTanks, 400, 3},     {&Buyer::techTanks, 100, 0},     {&Buyer::techTanks, 666, 3},
        {&Buyer::techTanks, 667, 0},     {&Buyer::techArtillery, 950, 5}, {&Buyer::techArtillery, 667, 5},
        {&Buyer::techArtillery, 200, 0}, {&Buyer::techShips, 500, 0},     {&Buyer::techShips, 950, 10}};
    for (const Case& c : cases) {
        // Each row starts from a buyer with nothing, so the one technology set here is the only
        // possible source of a purchase.
        Buyer b;
        b.wars = 1;
        b.*c.tech = 1;
        EXPECT_EQ(choose(b, c.n), c.type) << c.n;
    }
}

// Wartime has no missile fallback: a buyer who would get ballistic missiles in peacetime gets
// nothing here. The draws lie at the edges of the thirds and of some general bands.
TEST_F(WeaponChoice, AtWarWithNoTechnologyNothingIsBought) {
    Buyer b;
    b.wars = 2;
    for (int n : {1, 175, 333, 334, 666, 667, 900, 901, 1000}) EXPECT_EQ(choose(b, n), 0) << n;
}

// The empty buyer tells the two rule sets apart with a single draw: peacetime gives 12, war gives
// 0. A test for "not zero" in place of "above zero" would fail here.
TEST_F(WeaponChoice, NegativeWarCountsArePeace) {
    Buyer b;
    b.wars = -1;
    EXPECT_EQ(choose(b, 1), 12);
}

// --- texts and pictures ------------------------------------------------------------------------------

class WeaponsTextsKeys : public texttables::KeyNames {};

// The fixture makes a text read as its key, so the test pins which keys are used and how they are
// joined, whatever the language. Levels 1 to 5 add a second key after a space, and levels 4 and 5
// share the same text.
TEST_F(WeaponsTextsKeys, SupplierTextOfEachRelationLevel) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "GAMEDETX89 GAMEDETX105"},
                                                            {2, "GAMEDETX90 GAMEDETX105"},
                                                            {3, "GAMEDETX91 GAMEDETX105"},
                                                            {4, "GAMEDETX92 GAMEDETX105"},
                                                            {5, "GAMEDETX92 GAMEDETX105"},
                                                            {6, "GAMEDETX94"},
                                                            {7, "GAMEDETX95"},
                                                            {8, "GAMEDETX96"},
                                                            {9, "GAMEDETX97"},
                                                            {10, "GAMEDETX98"},
                                                            {100, "GAMEDETX671"},
                                                            {0, ""},
                                                            {11, ""},
                                                            {55, ""},
                                                            {-1, ""}};
    for (const auto& [level, text] : cases) EXPECT_EQ(Weapons::SupplierText(level), text) << level;
}

// Only ids 55 to 58 have a text here. 54 and 59 are the direct neighbours on either side, and the
// others must give an empty string.
TEST_F(WeaponsTextsKeys, CountryTextOfTheOutsidePowers) {
    EXPECT_EQ(Weapons::CountryText(55), "GAMEDETX88");
    EXPECT_EQ(Weapons::CountryText(56), "GAMEDETX100");
    EXPECT_EQ(Weapons::CountryText(57), "GAMEDETX99");
    EXPECT_EQ(Weapons::CountryText(58), "GAMEDETX101");
    for (int id : {54, 59, 1, 100, 10001}) EXPECT_EQ(Weapons::CountryText(id), "") << id;
}

TEST_F(WeaponsTextsKeys, ModelNamesOfEverySupplierForTypesTwoToFourteen) {
    // The names used when a supplier has none of its own. Position 0 belongs to type 2, so the
    // place of a name in the list is its type less 2.
    const std::vector<std::string> general = {"GAMEDETX576", "GAMEDETX659", "GAMEDETX578", "GAMEDETX57",  "GAMEDETX660",
                                              "GAMEDETX661", "GAMEDETX580", "GAMEDETX662", "GAMEDETX663", "GAMEDETX664",
                                              "GAMEDETX62",  "GAMEDETX63",  "GAMEDETX582"};
    std::vector<std::string> egypt = general;
    // This supplier has its own name for APCs only. The next one differs at positions 0 and 6,
    // which are types 2 and 8, the two types it produces.
    egypt[0] = "GAMEDETX998";
    std::vector<std::string> saudi = general;
    saudi[0] = "GAMEDETX665";
    saudi[6] = "GAMEDETX666";
    // A name does not depend on whether the supplier makes the type: supplier 1 produces APCs
    // alone but has a name for each type from 2 to 14, and so does the unknown id 0.
    const std::vector<std::pair<int, std::vector<std::string>>> rows = {
        {55,
         {"GAMEDETX595", "GAMEDETX108", "GAMEDETX578", "GAMEDETX109", "GAMEDETX110", "GAMEDETX112", "GAMEDETX596",
          "GAMEDETX113", "GAMEDETX114", "GAMEDETX115", "GAMEDETX116", "GAMEDETX597", "GAMEDETX117 GAMEDETX118"}},
        {56,
         {"GAMEDETX624", "GAMEDETX129", "GAMEDETX578", "GAMEDETX130", "GAMEDETX131", "GAMEDETX132", "new_weapons_w24",
          "GAMEDETX133", "GAMEDETX134", "GAMEDETX135", "GAMEDETX136", "GAMEDETX63", "GAMEDETX137 GAMEDETX138"}},
        {57,
         {"GAMEDETX611", "GAMEDETX603", "GAMEDETX578", "GAMEDETX618", "GAMEDETX599", "GAMEDETX123", "GAMEDETX600",
          "GAMEDETX607", "GAMEDETX601", "GAMEDETX602", "GAMEDETX62", "GAMEDETX63", "GAMEDETX127 GAMEDETX128"}},
        {58,
         {"GAMEDETX622", "GAMEDETX139", "GAMEDETX578", "GAMEDETX140", "GAMEDETX141", "GAMEDETX142", "GAMEDETX623",
          "GAMEDETX143", "GAMEDETX144", "GAMEDETX145", "GAMEDETX146", "GAMEDETX63", "GAMEDETX147 GAMEDETX148"}},
        {3,
         {"GAMEDETX630", "GAMEDETX631", "GAMEDETX578", "GAMEDETX632", "new_weapons_w6", "new_weapons_w26",
          "new_weapons_w16", "new_weapons_w17", "new_weapons_w18", "new_weapons_w19", "GAMEDETX62", "GAMEDETX63",
          "GAMEDETX582"}},
        {6,
         {"GAMEDETX656", "GAMEDETX655", "GAMEDETX578", "GAMEDETX657", "GAMEDETX874", "GAMEDETX875", "GAMEDETX658",
          "new_weapons_w14", "GAMEDETX876", "new_weapons_w23", "GAMEDETX62", "GAMEDETX63", "GAMEDETX582"}},
        {15,
         {"GAMEDETX634", "GAMEDETX633", "GAMEDETX578", "GAMEDETX635", "GAMEDETX636", "GAMEDETX661", "GAMEDETX638",
          "GAMEDETX662", "GAMEDETX663", "GAMEDETX664", "GAMEDETX62", "GAMEDETX637", "GAMEDETX582"}},
        {1, egypt},
        {10, saudi},
        {10000, general},
        {10001, general},
        {100, general},
        {5, general},
        {0, general}};
    for (const auto& [supplier, names] : rows)
        for (int type = 2; type <= 14; ++type)
            EXPECT_EQ(Weapons::SuperPowersUnitsText(supplier, type), names[static_cast<std::size_t>(type - 2)])
                << supplier << " " << type;
}

// Type 1 has a name for supplier 10001 only; even 10000 gives an empty string. Types outside 1 to
// 14 are empty for every supplier tried, with no fallback to the general names.
TEST_F(WeaponsTextsKeys, MercenariesOnlyOnTheBlackMarketAndNothingOutsideTheTypes) {
    EXPECT_EQ(Weapons::SuperPowersUnitsText(10001, 1), "GAMEDETX593");
    for (int supplier : {10000, 55, 1, 100, 0}) EXPECT_EQ(Weapons::SuperPowersUnitsText(supplier, 1), "") << supplier;
    for (int type : {0, -1, 15, 100})
        for (int supplier : {55, 10001, 3}) EXPECT_EQ(Weapons::SuperPowersUnitsText(supplier, type), "") << type;
}

class WeaponsTextsEnglish : public texttables::ShippedEnglish {};

// The tests above prove only that the right keys are used. This one reads the shipped texts, so it
// also notices a missing key or a badly joined pair, such as the two parts of the carrier name.
TEST_F(WeaponsTextsEnglish, ReadsAsEnglish) {
    EXPECT_EQ(Weapons::SuperPowersUnitsText(55, 14), "Nimitz aircraft carriers");
    EXPECT_EQ(Weapons::SuperPowersUnitsText(55, 3), "M1 Abrams");
    EXPECT_EQ(Weapons::SuperPowersUnitsText(10001, 1), "Mercenaries");
    EXPECT_EQ(Weapons::SupplierText(1), "Hostile Relations");
    EXPECT_EQ(Weapons::SupplierText(10), "Allied");
    EXPECT_EQ(Weapons::CountryText(56), "Russia");
}

TEST(WeaponsSpecialImage, NamesAndShippedPicturesOfThePowers) {
    const std::vector<std::pair<int, std::string>> names = {
        {55, "Sprites/drawable-xxxhdpi/special_awacs"},
        {56, "Sprites/drawable-xxxhdpi/special_satellite"},
        {57, "Sprites/drawable-xxxhdpi/special_militaryintelligence"},
        {58, "Sprites/drawable-xxxhdpi/special_spy"}};
    // Declared before both resource objects, so it is destroyed after them.
    engine::testing::RecordingLog log;
    // Reads the real asset folder, so a picture that is renamed or removed there fails this test
    // even though the name in the rule is unchanged.
    engine::Resources shipped(KESTRION_SOURCE_ASSETS, log);
    for (const auto& [id, name] : names) {
        EXPECT_EQ(Weapons::SuperPowersSpecialImage(id), name);
        EXPECT_NE(shipped.sprite(Weapons::SuperPowersSpecialImage(id)), nullptr) << id;
    }
    for (int id : {54, 59, 1, 100}) {
        EXPECT_EQ(Weapons::SuperPowersSpecialImage(id), "") << id;
    }
    // The same name must find nothing in an empty folder, which shows that the pictures above came
    // from the asset folder. The folder is declared before the resources that use it and so
    // outlives them.
    engine::testing::TempFolder empty;
    engine::Resources none(empty.path(), log);
    EXPECT_EQ(none.sprite(Weapons::SuperPowersSpecialImage(55)), nullptr);
}

}  // namespace
