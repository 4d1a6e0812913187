// The other-games links: only games 1 to 7 have one, and only while configured.
#include "screens/end/other_games_panel.h"

#include <gtest/gtest.h>

#include "state/configuration.h"
#include "support/fakes/recording_log.h"

namespace {

// Game 8 is configured and still gets the same answer as the unconfigured game 2, so the number's
// range counts as well as the entry. The load is asserted first because without it the lookups
// would prove nothing.
TEST(OtherGames, OnlyAConfiguredGameOneToSevenHasALink) {
    engine::testing::RecordingLog log;
    Configuration config(log);
    ASSERT_TRUE(config.setShipped(R"({"links.otherGames.1": "", "links.otherGames.3": "https://store.invalid/3",
        "links.otherGames.8": "https://store.invalid/8"})",
                                  "test"));
    EXPECT_EQ(otherGameLink(config, 3), "https://store.invalid/3");
    for (int game : {0, 1, 2, 7, 8, -1}) EXPECT_EQ(otherGameLink(config, game), "") << game;
}

}  // namespace
