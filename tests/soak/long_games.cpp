// Eight whole games of two thousand turns, one per difficulty, the world's invariants checked after
// every turn. Built only in the release build, where they take seconds; the sanitizer build keeps
// the shorter soak of the autogame's own tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/fakes/temp_folder.h"
#include "turn/autogame/soak.h"

namespace {

class LongGameSoakTest : public ::testing::TestWithParam<std::uint32_t> {};

// Each seed on its own, so a fault in one game does not hide the others.
TEST_P(LongGameSoakTest, TheWorldStaysSoundForTwoThousandTurns) {
    engine::testing::TempFolder folder;
    const std::uint32_t seed = GetParam();
    const std::string fault = soakFault(SoakPlan{seed, seed, 2000}, folder.path());
    EXPECT_TRUE(fault.empty()) << fault;
}

INSTANTIATE_TEST_SUITE_P(EverySeed, LongGameSoakTest, ::testing::Range<std::uint32_t>(1, 9),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
