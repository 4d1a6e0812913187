// The end-of-game figures of each seat.
#include <gtest/gtest.h>

#include "multiplayer/multiplayer.h"
#include "multiplayer_fixture.h"

namespace {

// Seats, country rows and holding marks go into the fixture's handler, one call of
// getEndGamePlayerData turns them into four figures for each seat, and the test reads those back.
// A country shared by two seats pays out to the lower seat alone.
class MultiplayerEndGame : public MultiplayerFixture {};

TEST_F(MultiplayerEndGame, EachSeatGetsItsCountrysFiguresOnce) {
    // Seats 1 and 2 share country 3; seat 4 has none; seats 5 to 8 hold stale figures.
    setSeats({{3, 0, 101}, {3, 0, 102}, {8, 1, 103}, {0, 0, 104}});
    // A 9 in every figure exposes a seat the call skips; fields already at 0 would pass the zero
    // checks unnoticed.
    for (int n = 1; n <= 8; ++n) {
        handler.*multiplayer::seat(n).playerLand = 9;
        handler.*multiplayer::seat(n).playerCivilians = 9;
        handler.*multiplayer::seat(n).playerConquests = 9;
        handler.*multiplayer::seat(n).playerFinalScore = 9;
    }
    // Seven billion doesn't fit in 32 bits, so a narrowed civilian count fails.
    addCountry(3, 4000, 7'000'000'000, 55);
    addCountry(8, 1200, 300, -4);
    hold(3, {1, 2});

    Multiplayer::getEndGamePlayerData(handler);

    EXPECT_EQ(handler.playerLand1, 4000);
    EXPECT_EQ(handler.playerCivilians1, 7'000'000'000);
    // Two marks plus country 3 itself.
    EXPECT_EQ(handler.playerConquests1, 3);  // its own country counts
    EXPECT_EQ(handler.playerFinalScore1, 55);
    EXPECT_EQ(handler.playerLand3, 1200);
    EXPECT_EQ(handler.playerCivilians3, 300);
    EXPECT_EQ(handler.playerConquests3, 1);
    EXPECT_EQ(handler.playerFinalScore3, -4);
    for (int n : {2, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(handler.*multiplayer::seat(n).playerLand, 0);
        EXPECT_EQ(handler.*multiplayer::seat(n).playerCivilians, 0);
        EXPECT_EQ(handler.*multiplayer::seat(n).playerConquests, 0);
        EXPECT_EQ(handler.*multiplayer::seat(n).playerFinalScore, 0);
    }
    EXPECT_EQ(handler.PlayerIDX, 8);  // the last seat country loaded
}

}  // namespace
