// Seat rotation, the human test, the end-of-game test and the end-screen texts.
#include "turn/player.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/key_name_tables.h"
#include "turn_fixture.h"

namespace {

using Statuses = Player::SeatStatuses;

// The seats that play in turn from seat 1, and after which seats the world turn runs, over one
// cycle of the seats.
struct Cycle {
    std::vector<int> order;
    std::vector<int> worldTurnAfter;
};
// Follows the rotation from seat 1 until it comes back there. The loop is bounded by the seat
// count, so a table in which seat 1 is lost, and is never returned to, still ends.
Cycle cycleFrom1(int seats, const Statuses& s) {
    Cycle c;
    int turn = 1;
    for (int step = 0; step < seats; ++step) {
        c.order.push_back(turn);
        // Asked before the turn moves on, so worldTurnAfter names the seat whose turn has just
        // ended.
        if (Player::checkRunAI(seats, turn, s)) c.worldTurnAfter.push_back(turn);
        turn = Player::getPlayingPlayer(seats, turn, s);
        if (turn == 1) break;
    }
    return c;
}

TEST(SeatRotation, TwoSeats) {
    EXPECT_EQ(Player::getPlayingPlayer(2, 1, Statuses{0, 0}), 2);
    // With seat 2 lost the search comes round to seat 1 itself, which is therefore also the last
    // playing seat and brings on the world turn.
    EXPECT_EQ(Player::getPlayingPlayer(2, 1, Statuses{0, 1}), 1);
    EXPECT_FALSE(Player::checkRunAI(2, 1, Statuses{0, 0}));
    EXPECT_TRUE(Player::checkRunAI(2, 1, Statuses{0, 1}));
    EXPECT_TRUE(Player::checkRunAI(2, 2, Statuses{0, 0}));
}

TEST(SeatRotation, EightSeatsWithSeatsFiveToSevenLost) {
    // The statuses count from zero: positions 4 to 6 are seats 5 to 7, and 1 means lost. Seat 4
    // therefore hands over to seat 8.
    const Statuses s{0, 0, 0, 0, 1, 1, 1, 0};
    const Cycle c = cycleFrom1(8, s);
    EXPECT_EQ(c.order, (std::vector<int>{1, 2, 3, 4, 8}));
    EXPECT_EQ(c.worldTurnAfter, (std::vector<int>{8}));
}

TEST(SeatRotation, SixSeatsWithSeatsThreeFourAndSixLost) {
    // Seat 6 is lost, so the world turn moves forward to seat 5, the last one playing. Positions 6
    // and 7 hold 0 but lie beyond the six seats and must not count as players.
    const Statuses s{0, 0, 1, 1, 0, 1, 0, 0};
    const Cycle c = cycleFrom1(6, s);
    EXPECT_EQ(c.order, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(c.worldTurnAfter, (std::vector<int>{5}));
}

TEST(SeatRotation, WrapsPastALostFirstSeat) { EXPECT_EQ(Player::getPlayingPlayer(4, 4, Statuses{1, 0, 0, 0}), 2); }

TEST(SeatRotation, EveryoneLostKeepsTheSeatAndRunsNoWorldTurn) {
    const Statuses s{1, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(Player::getPlayingPlayer(3, 2, s), 2);
    EXPECT_FALSE(Player::checkRunAI(3, 2, s));
}

// Seat 3 has the highest number but is itself lost, so it isn't the last playing seat.
TEST(SeatRotation, AJustLostLastSeatRunsNoWorldTurn) { EXPECT_FALSE(Player::checkRunAI(3, 3, Statuses{0, 0, 1})); }

TEST(SeatRotation, SeatsBeyondTheCountAreIgnored) {
    // Seat 3 plays but there are only two seats.
    EXPECT_EQ(Player::getPlayingPlayer(2, 2, Statuses{1, 0, 0, 0, 0, 0, 0, 0}), 2);
    EXPECT_TRUE(Player::checkRunAI(2, 2, Statuses{1, 0, 0}));
}

TEST(SeatRotation, OutOfRangeArgumentsGiveSeatZero) {
    const Statuses s{};
    // Each pair breaks one of the limits: 2 to 8 seats, and a turn from 1 to the seat count.
    for (auto [seats, turn] : std::vector<std::pair<int, int>>{{1, 1}, {9, 1}, {0, 0}, {3, 0}, {3, 4}, {4, -1}}) {
        EXPECT_EQ(Player::getPlayingPlayer(seats, turn, s), 0) << seats << " " << turn;
        EXPECT_FALSE(Player::checkRunAI(seats, turn, s)) << seats << " " << turn;
    }
}

TEST(SeatRotation, SpreadArgumentsMatchTheArrayForm) {
    // The same table as the eight-seat cycle above, with the statuses given one by one after the
    // seat count and the turn.
    EXPECT_EQ(Player::getPlayingPlayer(8, 4, 0, 0, 0, 0, 1, 1, 1, 0), 8);
    EXPECT_TRUE(Player::checkRunAI(8, 8, 0, 0, 0, 0, 1, 1, 1, 0));
}

// The first argument is looked up among the eight seat countries that follow. Unused seats hold 0,
// so country 0 counts as human as soon as one seat is empty.
TEST(HumanTest, AnySeatCountryIncludingTheEmptySeat) {
    EXPECT_TRUE(Player::checkIfHuman(5, 3, 5, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Player::checkIfHuman(0, 3, 5, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Player::checkIfHuman(7, 3, 5, 1, 2, 4, 6, 8, 9));
}

class GameEndTest : public TurnFixture {};

// The country's own entry, position 5 of its row, holds the loss code. The result is the state (1
// for lost) and that code.
TEST_F(GameEndTest, AnnexedCountryHasLost) {
    handler.relationsIDX = row17({100, 5, 5, 5, 1005});
    EXPECT_EQ(Player::CheckGameEnd(handler, 5), (std::array<int, 2>{1, 1005}));
}

TEST_F(GameEndTest, EveryOtherCountryTakenIsAWin) {
    std::vector<int> entries(17, 1003);
    entries[2] = 100;  // country 3
    entries[6] = 10002;
    IntArray row = IntArray::zeros(18);
    // The entries count from zero and the row from 1, so entries[2] becomes position 3.
    for (int k = 1; k <= 17; ++k) row[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k - 1)];
    handler.relationsIDX = row;
    EXPECT_EQ(Player::CheckGameEnd(handler, 3), (std::array<int, 2>{2, 0}));
    // Assigning the row to the handler shares its storage, so this write reaches
    // handler.relationsIDX too. One country with an ordinary relation is enough to undo the win.
    row[9] = 9;
    EXPECT_EQ(Player::CheckGameEnd(handler, 3), (std::array<int, 2>{0, 0}));
}

TEST_F(GameEndTest, AMissingRowReadsAsGoingOn) {
    handler.relationsIDX = IntArray();
    EXPECT_EQ(Player::CheckGameEnd(handler, 3), (std::array<int, 2>{0, 0}));
}

// The loaded table gives back key names as texts, so the tests compare keys and not wording.
class EndTextsTest : public texttables::TableFixture {
protected:
    EndTextsTest() : TableFixture(texttables::keyNameTableXml()) {}
};

TEST_F(EndTextsTest, LostReasons) {
    // A code of 1000 plus a country number names that country: 1005 gives COUNTYID5.
    EXPECT_EQ(Player::LostReasons(1005), "lost_condition1 COUNTYID5");
    EXPECT_EQ(Player::LostReasons(10001), "game_restart3");
    EXPECT_EQ(Player::LostReasons(10002), "GAMEDETX449");
    EXPECT_EQ(Player::LostReasons(10003), "GAMEDETX472");
    EXPECT_EQ(Player::LostReasons(10004), "");
}

TEST_F(EndTextsTest, DifficultyNames) {
    const std::vector<std::string> names{"",
                                         "difficulty_easy",
                                         "difficulty_normal",
                                         "difficulty_hard",
                                         "difficulty_very_hard",
                                         "difficulty_impossible",
                                         "GAMEDETX725",
                                         "sandbox_3",
                                         "new_update26",
                                         ""};
    // 0 and 9 lie just outside the known difficulties and give an empty text.
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(Player::GameDifficulty(d), names[static_cast<std::size_t>(d)]) << d;
}

TEST_F(EndTextsTest, RankTitles) {
    struct Case {
        int score, status, owned;
        const char* key;
    };
    // Pairs such as 999 and 1000 pin the edges of the score bands. A negative score doesn't take
    // the lowest title, and the number of countries owned can outweigh the score: with status 2,
    // 30000 points give GAMEDETX460 for 1 country but GAMEDETX467 for 10.
    const std::vector<Case> cases{
        {0, 1, 0, "GAMEDETX459"},      {999, 1, 0, "GAMEDETX459"},    {1000, 1, 0, "GAMEDETX460"},
        {2499, 1, 0, "GAMEDETX460"},   {2500, 1, 0, "GAMEDETX461"},   {7500, 1, 0, "GAMEDETX463"},
        {10000, 1, 0, "GAMEDETX464"},  {-1, 1, 0, "GAMEDETX460"},     {24000, 2, 17, "GAMEDETX467"},
        {25000, 2, 17, "GAMEDETX468"}, {-5, 2, 17, "GAMEDETX460"},    {5000, 2, 12, "GAMEDETX463"},
        {100, 2, 12, "GAMEDETX460"},   {30000, 2, 1, "GAMEDETX460"},  {30000, 2, 10, "GAMEDETX467"},
        {30000, 0, 15, "GAMEDETX468"}, {30000, 0, 16, "GAMEDETX460"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Player::GameScoreText(c.score, c.status, c.owned), c.key)
            << c.score << " " << c.status << " " << c.owned;
}

}  // namespace
