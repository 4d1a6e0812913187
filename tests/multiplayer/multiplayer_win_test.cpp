// Who wins an online world under each win code, and the status report left for the lobby to send.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "multiplayer/multiplayer.h"
#include "multiplayer_fixture.h"

namespace {

using Holding = std::pair<int, std::vector<int>>;  // holder, the countries it holds
using Score = std::pair<int, int>;                 // country, its score

// Each case describes a world, arrange writes it into the handler, and checkWinningConditions
// decides whether it is won and by which seat. The result is read from the return value and from
// the report fields in the handler, which are filled with a stale value first so that an untouched
// field can be told from a written one. The win code picks the rule: countries held, best score on
// a fixed turn, or last seat in play.
struct WinCase {
    const char* name;
    int code;
    int turn;
    std::vector<SeatSetup> seats;  // also the world's seat count
    std::vector<Holding> holdings;
    std::vector<Score> scores;
    bool decided;
    int winner;  // the seat reported; 0: the report keeps its earlier values
    int conquests;
};

// Negative, so it can't be mistaken for a player id, a status or a conquest count used in the
// cases.
constexpr int kStale = -7;  // what the report held before the check
constexpr int kWorld = 321;

// Sixteen countries, which together with country 9 make up 1 to 17. The next list drops 17 and so
// falls one short of code 6.
const std::vector<int> kAllBut9{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};
const std::vector<int> kAllBut9And17{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};

// Holding rules go by seat order: under code 1, seat 1 with three countries beats seat 3 with six.
// Score rules work only on their exact turn, so code 9 decides on 48 but not on 47 or 49. They
// compare all eight seats, and a seat without a country scores 0: when four seats have -5 each,
// empty seat 5 wins. Ties go to the lower seat. Under code 12, a seat without a player still
// counts as in play.
const std::vector<WinCase> kCases{
    {"the first seat to reach the figure, not the largest count",
     1,
     5,
     {{1, 0, 101}, {2, 0, 102}, {3, 0, 103}},
     {{1, {4, 5, 6}}, {3, {7, 8, 9, 10, 11, 12}}},
     {},
     true,
     1,
     3},
    {"code 6 needs every other country", 6, 5, {{2, 0, 101}, {9, 0, 102}}, {{9, kAllBut9}}, {}, true, 2, 16},
    {"code 6 one country short", 6, 5, {{2, 0, 101}, {9, 0, 102}}, {{9, kAllBut9And17}}, {}, false, 0, 0},
    {"a lost seat's country still wins", 2, 5, {{1, 0, 101}, {3, 1, 102}}, {{3, {4, 5, 6, 7, 8}}}, {}, true, 2, 5},
    {"a seat without a player still wins", 1, 5, {{2, 0, 0}, {4, 0, 102}}, {{2, {5, 6, 7}}}, {}, true, 1, 3},
    {"below every figure", 1, 5, {{2, 0, 101}, {4, 0, 102}}, {{2, {5, 6}}, {4, {7, 8}}}, {}, false, 0, 0},
    {"best score a turn early", 9, 47, {{1, 0, 101}, {2, 0, 102}}, {}, {{1, 10}, {2, 20}}, false, 0, 0},
    {"best score a turn late", 9, 49, {{1, 0, 101}, {2, 0, 102}}, {}, {{1, 10}, {2, 20}}, false, 0, 0},
    {"best score on its turn", 9, 48, {{1, 0, 101}, {2, 0, 102}}, {{2, {5}}}, {{1, 10}, {2, 20}}, true, 2, 1},
    {"equal best scores go to the lower seat",
     9,
     48,
     {{1, 0, 101}, {2, 0, 102}, {3, 0, 103}},
     {},
     {{1, 20}, {2, 30}, {3, 30}},
     true,
     2,
     0},
    {"in a four-seat world the first seat wins when every score is 0",
     9,
     48,
     {{1, 0, 101}, {2, 0, 102}, {3, 0, 103}, {4, 0, 104}},
     {},
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
     true,
     1,
     0},
    {"the seats without a country take part with 0",
     9,
     48,
     {{1, 0, 101}, {2, 0, 102}, {3, 0, 103}, {4, 0, 104}},
     {},
     {{1, -5}, {2, -5}, {3, -5}, {4, -5}},
     true,
     5,
     0},
    {"a later seat with the same country keeps 0", 9, 48, {{3, 0, 101}, {3, 0, 102}}, {}, {{3, -2}}, true, 2, 0},
    {"the score rule with no seat holding a country", 9, 48, {{0, 0, 101}, {0, 0, 102}}, {}, {}, false, 0, 0},
    {"code 7 on turn 24", 7, 24, {{1, 0, 101}, {2, 0, 102}}, {}, {{1, 30}, {2, 20}}, true, 1, 0},
    {"code 8 on turn 24", 8, 24, {{1, 0, 101}, {2, 0, 102}}, {}, {{1, 30}, {2, 20}}, false, 0, 0},
    {"code 11 on turn 72", 11, 72, {{1, 0, 101}, {2, 0, 102}}, {}, {{1, 30}, {2, 40}}, true, 2, 0},
    {"the last seat in play",
     12,
     5,
     {{1, 1, 101}, {2, 1, 102}, {3, 0, 103}, {4, 1, 104}},
     {{3, {5, 6}}},
     {},
     true,
     3,
     2},
    {"a seat in play without a player keeps the world open",
     12,
     5,
     {{1, 1, 101}, {2, 1, 102}, {3, 0, 103}, {4, 0, 0}},
     {},
     {},
     false,
     0,
     0},
    {"a known winner lets the first seat in play win",
     12,
     5,
     {{1, 0, 101}, {2, 3, 102}, {3, 1, 103}},
     {},
     {},
     true,
     1,
     0},
    {"every seat out: nobody to name", 12, 5, {{1, 1, 101}, {2, 2, 102}, {3, 1, 103}}, {}, {}, false, 0, 0},
    {"two seats in play under code 12", 12, 5, {{1, 0, 101}, {2, 0, 102}, {3, 1, 103}}, {}, {}, false, 0, 0},
    {"code 13 has no rule", 13, 48, {{1, 0, 101}, {2, 0, 102}}, {{1, kAllBut9}}, {{1, 10}}, false, 0, 0},
    {"code 0 has no rule", 0, 24, {{1, 0, 101}, {2, 0, 102}}, {{1, kAllBut9}}, {{1, 10}}, false, 0, 0},
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const WinCase& c, std::ostream* out) { *out << c.name; }

class MultiplayerWinRules : public MultiplayerFixture {
protected:
    void arrange(const WinCase& c) {
        setSeats(c.seats);
        // Taken from the list's length, so a case with empty trailing seats must spell them out.
        handler.playersPlaying = static_cast<int>(c.seats.size());
        handler.worldWinConditions = c.code;
        handler.gameTurnNumber = c.turn;
        handler.worldID = kWorld;
        // A country has one entry in the relation row, so if two holdings named it, the later
        // holder would replace the earlier.
        for (const auto& [holder, held] : c.holdings)
            for (int k : held) hold(holder, {k});
        for (const auto& [country, score] : c.scores) addCountry(country, 100, 1000, score);
        handler.selectedWorldID = kStale;
        handler.selectedPlayerID = kStale;
        handler.selectedPlayerStatus = kStale;
        handler.conquestCountry = kStale;
    }
};

class MultiplayerWinCases : public MultiplayerWinRules, public ::testing::WithParamInterface<WinCase> {};

TEST_P(MultiplayerWinCases, NamesItsWinnerOrNone) {
    const WinCase& c = GetParam();
    arrange(c);
    EXPECT_EQ(Multiplayer::checkWinningConditions(handler), c.decided);
    // The world id is written even when nobody wins, so it can't serve as a sign of a decision.
    EXPECT_EQ(handler.selectedWorldID, kWorld);
    if (c.winner == 0) {
        EXPECT_EQ(handler.selectedPlayerID, kStale);
        EXPECT_EQ(handler.selectedPlayerStatus, kStale);
        EXPECT_EQ(handler.conquestCountry, kStale);
        return;
    }
    EXPECT_EQ(handler.selectedPlayerStatus, 3);
    // Read from the seat, so the expected id is 0 when an empty seat wins.
    EXPECT_EQ(handler.selectedPlayerID, handler.*multiplayer::seat(c.winner).playerID);
    // Counts held countries without the winner's own, unlike the end-of-game conquests, which add
    // it.
    EXPECT_EQ(handler.conquestCountry, c.conquests);
}

INSTANTIATE_TEST_SUITE_P(WinCodes, MultiplayerWinCases, ::testing::ValuesIn(kCases));

// Scoring loads the countries into slot X, and the winner's is not put back. Country 4 wins with
// 9, yet the slot ends with country 6 and its score of 1, although that country sits on seat 1.
// Code reading slot X after the check must load its own country again.
TEST_F(MultiplayerWinRules, TheScoreRuleLeavesTheLastSeatCountryInSlotX) {
    arrange({"", 10, 60, {{6, 0, 101}, {2, 0, 102}, {4, 0, 103}}, {}, {{2, 5}, {4, 9}, {6, 1}}, true, 3, 0});
    EXPECT_TRUE(Multiplayer::checkWinningConditions(handler));
    EXPECT_EQ(handler.PlayerIDX, 6);
    EXPECT_EQ(handler.ScoreX, 1);
    EXPECT_EQ(handler.selectedPlayerID, 103);
}

}  // namespace
