// Technology costs by Science, population, rebels, Welfare and land.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "rules/economy/technology.h"
#include "state/state_fixture.h"

namespace {

namespace T = TechnologyCostIndex;

// Checks the price list that GetTechnologyCosts derives from Science, civilians, rebels, Welfare
// level and land, and its transfer into the handler. A cost starts from a base price, in some
// cases scaled by population or land, and most then lose a whole hundredth per Science level.
// Results are held within the 32-bit range. The costs travel as one array whose positions are
// named by the T constants, so the full lists and the copy test both depend on that order.
std::vector<int> asVector(const TechnologyCosts& costs) { return {costs.begin(), costs.end()}; }

// 50 million civilians, 5000 rebels, Welfare 1, land 100,000.
TechnologyCosts typicalCountry(int science) {
    // 5000 rebels are too few to raise Welfare above its base of 75, and the land of 100,000
    // prices Blackout at 100.
    return Technology::GetTechnologyCosts(science, 50'000'000, 5000, 1, 100'000);
}

TEST(TechnologyCosts, WithoutScience) {
    EXPECT_EQ(asVector(typicalCountry(0)),
              (std::vector<int>{1250, 1750, 625,  2500,  75,    10000, 1000, 7500, 3250, 1750, 3500,  5200, 7500,
                                3250, 8500, 5550, 11500, 13000, 3000,  4000, 750,  1250, 725,  25000, 3500, 2750,
                                5000, 4750, 6750, 1000,  15000, 7000,  100,  4000, 5000, 1000, 500}));
}

TEST(TechnologyCosts, WithScienceOne) {
    // The hundredth is cut to a whole number before it is multiplied by Science: 1750 loses 17 and
    // 725 loses 7. Banks loses 50, not 100, because its reduction follows a 5000 unit, and Welfare
    // stays at 75.
    EXPECT_EQ(asVector(typicalCountry(1)),
              (std::vector<int>{1238, 1733, 619,  2475,  75,    9950, 990,  7425, 3218, 1733, 3465,  5148, 7425,
                                3218, 8415, 5495, 11385, 12870, 2970, 3960, 743,  1238, 718,  24750, 3465, 2723,
                                4950, 4703, 6683, 990,   14850, 6930, 99,   3960, 4950, 990,  495}));
}

TEST(TechnologyCosts, PopulationStepScalesTheBasePriceOnly) {
    // Both counts lie below one billion and share the first step, so their prices must match.
    for (std::int64_t civilians : {std::int64_t{100'000'000}, std::int64_t{999'999'999}}) {
        const TechnologyCosts costs = Technology::GetTechnologyCosts(10, civilians, 0, 1, 0);
        EXPECT_EQ(costs[T::Education], 1250 - 120) << civilians;
        EXPECT_EQ(costs[T::Banks], 10000 - 500) << civilians;
    }
    const TechnologyCosts two = Technology::GetTechnologyCosts(10, 1'000'000'000, 0, 1, 0);
    EXPECT_EQ(two[T::Education], 2500 - 120);
    EXPECT_EQ(two[T::Banks], 15000 - 500);
    EXPECT_EQ(two[T::Industry], 1250 - 60);
    EXPECT_EQ(two[T::Agriculture], 1450 - 70);
    EXPECT_EQ(two[T::Science], 1750 - 170);  // not scaled
    const TechnologyCosts three = Technology::GetTechnologyCosts(10, 2'500'000'000, 0, 1, 0);
    // The third step gives 3 x 1250 = 3750, less the unscaled reduction of 12 x 10 = 120.
    EXPECT_EQ(three[T::Education], 3630);
}

TEST(TechnologyCosts, WelfareGrowsWithLevelAndRebels) {
    struct Case {
        std::int64_t rebels;
        int welfare;
        int expected;
    };
    // The cost is 75 x level x full ten thousands of rebels, the last counted as at least 1. So
    // 35,000 rebels at level 3 cost 75 x 3 x 3 = 675, and a negative count acts like 0.
    const std::vector<Case> cases{
        {0, 1, 75},       {10'000, 1, 75}, {19'999, 1, 75},   {20'000, 1, 150},
        {35'000, 3, 675}, {5000, 0, 0},    {-50'000, 2, 150},
    };
    for (const Case& c : cases) {
        // Science never lowers Welfare.
        EXPECT_EQ(Technology::GetTechnologyCosts(50, 0, c.rebels, c.welfare, 0)[T::Welfare], c.expected) << c.rebels;
    }
}

TEST(TechnologyCosts, ProtectionsArePricedBySize) {
    const TechnologyCosts small = Technology::GetTechnologyCosts(10, 49'999, 0, 1, 9999);
    EXPECT_EQ(small[T::Blackout], 0);
    EXPECT_EQ(small[T::GasMasks], 0);
    EXPECT_EQ(small[T::NuclearShelters], 0);
    EXPECT_EQ(small[T::UzbekGuards], 0);
    EXPECT_EQ(small[T::SafeBank], 0);
    const TechnologyCosts mid = Technology::GetTechnologyCosts(10, 99'999, 0, 1, 0);
    // Civilians count in full groups of 50,000, at 4 each for gas masks and 5 for shelters. 99,999
    // is still one group, and a hundredth of such a small price is 0, so Science takes nothing
    // off.
    EXPECT_EQ(mid[T::GasMasks], 4);
    EXPECT_EQ(mid[T::NuclearShelters], 5);
    EXPECT_EQ(mid[T::UzbekGuards], 0);
    EXPECT_EQ(mid[T::SafeBank], 0);
    // Below 100 there is no Science reduction.
    for (int science : {0, 10, 90}) {
        EXPECT_EQ(Technology::GetTechnologyCosts(science, 0, 0, 1, 50'000)[T::Blackout], 50) << science;
    }
    // Land counts in full groups of 10,000 at 10 each: 99 groups cost 990, and ten levels take off
    // 10 x 9 = 90.
    EXPECT_EQ(Technology::GetTechnologyCosts(10, 0, 0, 1, 995'450)[T::Blackout], 900);
    // The reduction comes from the price itself: 80,000,000 civilians -> P = 6400 for gas masks.
    EXPECT_EQ(Technology::GetTechnologyCosts(10, 80'000'000, 0, 1, 0)[T::GasMasks], 6400 - 640);
}

TEST(TechnologyCosts, ScienceCapKeepsEveryCostPositive) {
    const TechnologyCosts costs = typicalCountry(90);
    EXPECT_EQ(costs[T::Energy], 2500);
    EXPECT_EQ(costs[T::ArmyUpkeep], 250);
    EXPECT_EQ(costs[T::Espionage], 120);
    for (std::size_t k = 0; k < T::Count; ++k) EXPECT_GT(costs[k], 0) << k;
}

TEST(TechnologyCosts, HugeInputsSaturate) {
    constexpr int kMax32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    // With these inputs the Welfare product would pass even the 64-bit range, so widening alone is
    // not enough to reach the 32-bit limit correctly.
    const TechnologyCosts costs = Technology::GetTechnologyCosts(0, kMax64, kMax64, kMax32, kMax32);
    EXPECT_EQ(costs[T::Education], kMax32);
    EXPECT_EQ(costs[T::Banks], kMax32);
    EXPECT_EQ(costs[T::Welfare], kMax32);
    EXPECT_EQ(costs[T::GasMasks], kMax32);
    EXPECT_EQ(costs[T::Science], 1750);
    // A Science level far outside the game drives the costs down to the 32-bit floor, not past it.
    const TechnologyCosts negative = Technology::GetTechnologyCosts(kMax32, kMax64, 0, 1, 0);
    // 25,000 less 250 for each of about 2.1 billion levels is near -537 billion, so the product
    // must not be formed in 32 bits.
    EXPECT_EQ(negative[T::Energy], std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(negative[T::GasMasks], std::numeric_limits<std::int32_t>::min());
}

using TechnologyHandlerCosts = StateFixture;

TEST_F(TechnologyHandlerCosts, CopiedIntoTheFieldsOfTheSameNames) {
    TechnologyCosts costs{};
    // Each value carries its own index, so a field filled from the wrong slot shows which one it
    // got. A cost inserted mid-list shifts the later numbers expected here.
    for (std::size_t k = 0; k < T::Count; ++k) costs[k] = static_cast<int>(1000 + k);
    Technology::copyToHandlerCosts(costs, handler);
    EXPECT_EQ(handler.TechEducationCost, 1000);
    EXPECT_EQ(handler.TechWelfareCost, 1004);
    EXPECT_EQ(handler.TechNuclearWarHeadCost, 1007);
    EXPECT_EQ(handler.TechCounterEspionageCost, 1021);
    EXPECT_EQ(handler.TechAgricultureCost, 1022);
    EXPECT_EQ(handler.TechSeaInvasionOptionCost, 1026);
    EXPECT_EQ(handler.TechInternationalRelationsCost, 1031);
    EXPECT_EQ(handler.TechBlackoutCost, 1032);
    EXPECT_EQ(handler.TechSafeBankCost, 1036);
}

}  // namespace
