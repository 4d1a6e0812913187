// The history lobby's operations without a scene: the player's result in a world, which cached rows
// a rebuild adds, the page buttons, the pick that copies a world into the handler, and the
// achievements of won worlds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "multiplayer/multiplayer_codes.h"
#include "screens/online/history_achievements.h"
#include "screens/online/history_lobby_rows.h"
#include "screens/online/history_world_pick.h"
#include "state/database.h"
#include "state/state_fixture.h"
#include "state/zimo_handler.h"

namespace {

using R = TblMultiplayerHistory;

// Differs from every other player id in these tests (1, 2, 4, 7, 8 and 9), so a seat or winner
// matches it only where a case means it to.
constexpr int kMe = 500;

// Builds a row as the cached table holds it. The ids go to seats 1, 2, 3 and so on in the order
// given and their count becomes playersTotal, so {7, kMe, 9} is a three-seat world with the player
// in seat 2. There are eight seat fields, so a caller may pass at most eight ids.
std::shared_ptr<R> world(int worldID, int winner, std::vector<int> playerIDs) {
    auto row = std::make_shared<R>();
    row->worldID = worldID;
    row->worldWinner = winner;
    row->playersTotal = static_cast<int>(playerIDs.size());
    // The seats are separate numbered members, not an array. These pointers let the loop reach
    // them by index, where index i is seat i + 1.
    int* ids[] = {&row->playerID1, &row->playerID2, &row->playerID3, &row->playerID4,
                  &row->playerID5, &row->playerID6, &row->playerID7, &row->playerID8};
    for (std::size_t i = 0; i < playerIDs.size(); ++i) *ids[i] = playerIDs[i];
    return row;
}

TEST(HistoryResult, TheWinnerTheDrawAndEveryOtherWorld) {
    struct Case {
        const char* what;
        int winner;
        std::vector<int> seats;
        int result;
    };
    // The draw value alone does not make a draw. With the same winner value, seats {7, 8, kMe}
    // give Draw and {7, 8} give Lost, because the player must also hold a seat.
    const Case cases[] = {
        {"the player won", kMe, {7, kMe}, SeatStatus::Winner},
        {"a draw the player took part in", HistoryOutcome::DrawWinner, {7, 8, kMe}, SeatStatus::Draw},
        {"a draw without the player", HistoryOutcome::DrawWinner, {7, 8}, SeatStatus::Lost},
        {"another player won", 7, {7, kMe}, SeatStatus::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(historyResult(*world(1, c.winner, c.seats), kMe), c.result);
    }
}

TEST(HistoryRows, AReplysRowsAreAddedOnceAndNoRebuildReachesPastTheShownIds) {
    // The row with world 0 stands second on purpose: it has to be skipped without ending the walk
    // or using up a slot.
    const Table<R> rows{world(11, 0, {1, 2}), world(0, 0, {1, 2}), world(12, 0, {1, 2}), world(13, 0, {1, 2})};
    IntArray shown = IntArray::zeros(4);
    std::vector<int> added;
    for (const auto& row : rowsToShow(rows, shown)) added.push_back(row->worldID);
    EXPECT_EQ(added, (std::vector<int>{11, 12, 13})) << "a row without a world is no row";
    EXPECT_EQ(shown[0], 11);
    // The shown ids are packed: world 13 is the fourth row of the table but takes the third slot,
    // since the row without a world took none.
    EXPECT_EQ(shown[2], 13);
    // The first call wrote 11, 12 and 13 into the array, and finding them there is what keeps the
    // same rows from being added again.
    EXPECT_TRUE(rowsToShow(rows, shown).empty()) << "a second rebuild without a reply adds nothing";

    // Another list's reply left a shorter array: the rows beyond it are not added.
    IntArray shorter = IntArray::zeros(2);
    // Two free slots give two rows even though the second row of the table is skipped, so the
    // limit counts rows added and not positions in the table.
    EXPECT_EQ(rowsToShow(rows, shorter).size(), 2u);
    IntArray none;
    EXPECT_TRUE(rowsToShow(rows, none).empty());
}

TEST(HistoryPages, ThePageButtonsFollowTheTotalAndThePage) {
    struct Case {
        int totalWorlds, cPage;
        bool previous, next;
    };
    // A page holds five worlds. Five fit on page 1, so there is no next page; the sixth opens page
    // 2. Twelve need three pages, so page 2 has both neighbours and page 3 only the one before. An
    // empty history has neither button.
    const Case cases[] = {
        {5, 1, false, false}, {6, 1, false, true},  {6, 2, true, false},
        {12, 2, true, true},  {12, 3, true, false}, {0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalWorlds) + " worlds, page " + std::to_string(c.cPage));
        EXPECT_EQ(showsPreviousPage(c.cPage), c.previous);
        EXPECT_EQ(showsNextPage(c.totalWorlds, c.cPage), c.next);
    }
    // The count rounds up, yet an exact multiple opens no further page: 6 worlds and 10 worlds
    // both make two pages.
    EXPECT_EQ(historyPageCount(6), 2);
    EXPECT_EQ(historyPageCount(10), 2);
}

class HistoryPick : public StateFixture {
protected:
    // Reads the eight seats in order, so seat n is element n - 1 of the expected lists below.
    std::vector<int> statuses() {
        std::vector<int> s;
        for (int n = 1; n <= 8; ++n) s.push_back(h.playerStatus(n));
        return s;
    }
    Zimo_Handler& h = handler;
};

TEST_F(HistoryPick, TheWorldAndItsSeatsComeIntoTheHandlerWithTheirFinalStatuses) {
    auto row = world(42, kMe, {7, kMe, 9});
    row->worldLastTurnNum = 31;
    row->winnerConquests = 6;
    row->nickname2 = "Me";
    row->countrySelect3 = 12;
    row->playerReputation3 = 250;
    row->gameStarted = 3;
    // Another world goes in first, so a pick that took the first cached row instead of searching
    // for selectedWorldID would end up with world 41.
    h.db->addMultiplayerHistoryData(world(41, 7, {7, kMe}));
    h.db->addMultiplayerHistoryData(row);
    h.selectedWorldID = 42;

    ASSERT_TRUE(pickHistoryWorld(h, *h.db));
    EXPECT_TRUE(h.loadEndData);
    EXPECT_EQ(h.worldID, 42);
    EXPECT_EQ(h.playersPlaying, 3);
    EXPECT_EQ(h.gameTurnNumber, 31);
    EXPECT_EQ(h.conquestCountry, 6);
    EXPECT_EQ(h.playerID2, kMe);
    EXPECT_EQ(h.nickname2, "Me");
    EXPECT_EQ(h.countrySelect3, 12);
    EXPECT_EQ(h.playerReputation3, 250);
    // Seat 2 holds the winner's id and gets 3. The others get 1, including seats 4 to 8, which
    // have no player in this three-seat world.
    EXPECT_EQ(statuses(), (std::vector<int>{1, 3, 1, 1, 1, 1, 1, 1}));
}

TEST_F(HistoryPick, ADrawnGameDrawsEverySeatAndADrawWinnerAloneDoesNot) {
    struct Case {
        const char* what;
        int gameStarted;
        std::vector<int> statuses;
    };
    // Seat 2's player id is 4, the draw's winner value.
    const Case cases[] = {
        {"the game ended in a draw", HistoryOutcome::DrawnGame, {4, 4, 4, 4, 4, 4, 4, 4}},
        {"a draw winner in a game not drawn", 3, {1, 3, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use world id 50, so the row of the case before must go or the pick could find
        // that one.
        h.db->deleteMultiplayerHistory();
        auto row = world(50, HistoryOutcome::DrawWinner, {kMe, 4});
        row->gameStarted = c.gameStarted;
        h.db->addMultiplayerHistoryData(row);
        h.selectedWorldID = 50;
        ASSERT_TRUE(pickHistoryWorld(h, *h.db));
        EXPECT_EQ(statuses(), c.statuses);
    }
}

TEST_F(HistoryPick, AWorldNoLongerCachedOpensNothing) {
    h.db->addMultiplayerHistoryData(world(41, 7, {7, kMe}));
    // Set to a real world beforehand, so the 0 expected after the failed pick shows that the
    // handler was reset and not merely left untouched.
    h.worldID = 41;
    h.selectedWorldID = 99;
    EXPECT_FALSE(pickHistoryWorld(h, *h.db));
    EXPECT_EQ(h.worldID, 0);
    EXPECT_TRUE(h.loadEndData);
}

class WonWorldAchievements : public HistoryPick {
protected:
    // The examination gets only the handler, the database and the row, so the player it judges for
    // has to be set on the handler.
    void SetUp() override { h.uID = kMe; }
    // Achievements 9 and 10 not yet awarded, in the stored row too.
    void noAwardsYet() {
        if (db.checkAchievementsTable() == 0) return;
        // Loaded first, so that writing back changes achievements 9 and 10 and carries the other
        // values along as they were stored.
        h.getAchievementsInformation();
        h.achievement(9) = h.achievement(10) = 0;
        h.updateAchievementsInformation();
    }
};

TEST_F(WonWorldAchievements, AWonFourOrEightSeatWorldAwardsItsAchievementOnce) {
    struct Case {
        const char* what;
        int seats;
        int winner;
        int awarded;
    };
    const Case cases[] = {
        {"a won four-seat world", 4, kMe, WonWorldAchievement::FourSeats},
        {"a won eight-seat world", 8, kMe, WonWorldAchievement::EightSeats},
        {"a won three-seat world", 3, kMe, 0},
        {"a lost four-seat world", 4, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        noAwardsYet();
        // Cleared for each case, or the 2 left by an awarded case would still be there when a case
        // without an award expects 0.
        h.recordAchievement = 0;
        // Each seat first gets player 7, then seat 2 the player under test: four seats give {7,
        // 500, 7, 7}. The world's size comes from this list's length.
        std::vector<int> seats(static_cast<std::size_t>(c.seats), 7);
        seats[1] = kMe;
        EXPECT_EQ(examineWonWorldAchievements(h, *h.db, *world(60, c.winner, seats)), c.awarded);
        EXPECT_EQ(h.recordAchievement, c.awarded > 0 ? 2 : 0);
        // Reads the achievements back from the database, so the next two checks cover what was
        // stored and not only what the handler held in memory.
        h.getAchievementsInformation();
        EXPECT_EQ(h.achievement(9), c.awarded == 9 ? 1 : 0) << "stored";
        EXPECT_EQ(h.achievement(10), c.awarded == 10 ? 1 : 0) << "stored";

        // Once awarded, the next examination awards it no more.
        h.recordAchievement = 0;
        // The second world has another id, 61 after 60, so what blocks the repeat is the stored
        // achievement and not a memory of the world examined.
        EXPECT_EQ(examineWonWorldAchievements(h, *h.db, *world(61, c.winner, seats)), 0);
    }
}
}  // namespace
