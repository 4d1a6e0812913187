// The world searches without a scene: reading a typed number and what a typed search sends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/online/world_search.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"

namespace {

TEST(WorldSearch, ATypedNumberIsDecimalWithinThirtyTwoBits) {
    struct Case {
        const char* typed;
        // Empty means the text is not a number, which keeps a failed read apart from a typed 0.
        std::optional<int> number;
    };
    // Blanks are dropped at the ends but not inside, so "  42  " reads as 42 and "4 2" fails. The
    // whole text must be used up: "12a" and "0x10" fail although both begin with digits. The
    // lowest value is written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"\t-5\n", -5},
        {"+7", 7},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"abc", std::nullopt},
        {"4 2", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+-3", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(parseSearchNumber(c.typed), c.number);
    }
}

TEST(WorldSearch, OnlyAPositiveNumberIsSent) {
    struct Case {
        int option;
        const char* typed;
        TypedSearch result;
        // The handler's values after the call, not its input.
        int worldID, playerID, searchOption;
        bool worldWaits, playerWaits;
    };
    // A readable number is stored even when it is not sent: "-5" replaces the 3 in searchWorldID,
    // while "abc" leaves it. The search option and waiting flag change only with a sent search.
    const Case cases[] = {
        {SearchOption::WorldID, "abc", TypedSearch::Unreadable, 3, 4, 0, false, false},
        {SearchOption::WorldID, "-5", TypedSearch::NotSent, -5, 4, 0, false, false},
        {SearchOption::PlayerID, "0", TypedSearch::NotSent, 3, 0, 0, false, false},
        {SearchOption::WorldID, " 42 ", TypedSearch::Sent, 42, 4, 1, true, false},
        {SearchOption::PlayerID, "8", TypedSearch::Sent, 3, 8, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Zimo_Handler h;
        RecordingServerRequests server;
        h.server = &server;
        // Start values 3, 4 and 6 differ from one another and from the results, so a field that
        // was wrongly written or wrongly left alone shows up.
        h.searchWorldID = 3;
        h.searchPlayerID = 4;
        h.worldSearchStatus = 6;
        EXPECT_EQ(startTypedSearch(h, c.option, c.typed), c.result);
        EXPECT_EQ(h.searchWorldID, c.worldID);
        EXPECT_EQ(h.searchPlayerID, c.playerID);
        EXPECT_EQ(h.searchOption, c.searchOption);
        EXPECT_EQ(h.updateSearchWorldIDScreen, c.worldWaits);
        EXPECT_EQ(h.updateSearchPlayerIDScreen, c.playerWaits);
        EXPECT_EQ(server.asked.size(), c.result == TypedSearch::Sent ? 1u : 0u);
        // Only a search that really goes out clears the old status, so the 6 survives both an
        // unreadable text and a number that is not positive.
        EXPECT_EQ(h.worldSearchStatus, c.result == TypedSearch::Sent ? 0 : 6);
    }
}

TEST(WorldSearch, AnAnswerBelongsOnlyToTheScreenThatWaits) {
    Zimo_Handler h;
    h.worldSearchStatus = 1;
    bool waiting = false;
    int value = 5;
    // Success is already in the handler, but this screen's flag is down, so the answer is reported
    // as still awaited and the status stays 1 for another screen.
    EXPECT_EQ(takeSearchAnswer(h, waiting, &value).kind, SearchAnswer::Kind::Waiting);
    EXPECT_EQ(h.worldSearchStatus, 1);
    waiting = true;
    h.searchOption = SearchOption::Humans;
    // With the flag up the same status is taken. Taking it also resets the flag, the searched
    // value from 5 to 0, the option and the status, so it cannot be taken twice.
    EXPECT_EQ(takeSearchAnswer(h, waiting, &value).kind, SearchAnswer::Kind::Found);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(h.searchOption, 0);
    EXPECT_EQ(h.worldSearchStatus, 0);
}

}  // namespace
