// The world lists: the search's criteria, the rows each list stores, the totals and shown-ids the
// lobby reads, and every way a reply is not usable, which leaves the cached list as it was.
#include "net/world_list_requests.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/screen_flags.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/temp_folder.h"
#include "world_request_fixture.h"

namespace {

using net::testing::formValue;
using net::testing::payloadReply;
using W = TblMultiplayerWorlds;

// One world element with every key a row reads, each value distinct.
nlohmann::json worldElement(int worldID, int gameStarted = 1) {
    // The numbers are held as text, as in the whole record of the world requests. worldTime (99)
    // has no counterpart among the thirteen values that EachElementBecomesOneRow expects in a
    // stored row, so it stands for a key that leaves no trace there.
    return {
        {"worldID", std::to_string(worldID)},
        {"creatorUID", "7"},
        {"worldAIAggressiveness", "3"},
        {"worldTurnTime", "5"},
        {"worldScenario", "11"},
        {"worldWinConditions", "2"},
        {"worldRemoveWMD", "1"},
        {"worldRemoveUnitedNations", "2"},
        {"worldPassword", "1"},
        {"playersTotal", "4"},
        {"playersJoined", "3"},
        {"gameStarted", std::to_string(gameStarted)},
        {"playerPlayingInTheWorld", "1"},
        {"worldTime", "99"},
    };
}

// The elements as a JSON array (a braced list of one element would copy it instead).
template <class... Elements>
nlohmann::json worlds(Elements... elements) {
    // Wrapping each argument in its own json value lets a nullptr argument become a null element,
    // which the skipping case below relies on.
    return nlohmann::json::array({nlohmann::json(elements)...});
}

// The total is passed apart from the elements, so a test can make the two disagree, and elements
// may be null instead of an array.
nlohmann::json worldList(int total, nlohmann::json elements) {
    return {{"totalWorlds", total}, {"worldsData", std::move(elements)}};
}

// Adds a real record store in a temporary folder to the shared handler and scripted client, so the
// tests can look at the rows a reply leaves behind.
class WorldListRequestsTest : public net::testing::WorldRequestFixture {
protected:
    // The lobby flags are static and outlive a test, so they are cleared on both sides of it. The
    // handler gets its store here because db belongs to this class and does not exist yet when the
    // base constructor runs.
    void SetUp() override {
        handler.db = &db;
        clearFlags();
    }
    void TearDown() override { clearFlags(); }

    static void clearFlags() {
        net::WorldsLobbyFlags::updateData = false;
        net::WorldsLobbyFlags::clearData = false;
    }

    // When this returns, the reply has been delivered and polled, so its effects can be checked
    // right away.
    void searchWith(const std::string& body) { startAndAnswer(&Zimo_Handler::PostGameMultiplayerSearchWorld, body); }
    void continuePlayWith(const std::string& body) {
        startAndAnswer(&Zimo_Handler::PostGameMultiplayerContinuePlayWorlds, body);
    }

    // The cached world ids in the order the rows were stored.
    std::vector<int> cachedIDs() {
        // Reads the rows straight from the save data instead of asking the database, so what is
        // compared is what was stored.
        std::vector<int> ids;
        for (const auto& row : saves.game().tblMultiplayerWorlds) ids.push_back(row->worldID);
        return ids;
    }

    // A cached list of two worlds and the lobby's shown-ids of them.
    void cacheTwoWorlds() {
        // Emptying the list first makes this repeatable: loops call it for each case and start
        // from exactly two rows, whatever the case before stored.
        db.deleteWorldsLobbyList();
        for (int id : {501, 502}) {
            auto row = std::make_shared<W>();
            row->worldID = id;
            db.addMultiplayerWorldsData(row);
        }
        // Ids 501 and 502 never occur in the replies, which use 601 and up, so kept rows cannot be
        // mistaken for newly read ones.
        handler.totalWorlds = 2;
        handler.addedWorldIDToList = IntArray{501, 502};
    }

    // The order of these three matters: saves is built from the folder's path and db from saves,
    // and destruction runs the other way round. log and handler come from the base class and so
    // exist before them.
    engine::testing::TempFolder folder;
    SaveManager saves{folder.path(), log};
    Database db{saves, handler};
};

TEST_F(WorldListRequestsTest, TheSearchSendsItsOptionAndTheSixCriteria) {
    struct Case {
        const char* name;
        int option, worldID, playerID, humans, scenario, turnTime, winCondition;
    };
    // The first case shows that criteria of 0 are still sent. The second gives the seven values
    // seven different numbers, so two swapped fields would show.
    const Case cases[] = {
        {"every world", 0, 0, 0, 0, 0, 0, 0},
        {"by scenario, the others as they were", 4, 12, 13, 2, 21, 6, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler.searchOption = c.option;
        handler.searchWorldID = c.worldID;
        handler.searchPlayerID = c.playerID;
        handler.searchNumPlayers = c.humans;
        handler.searchScenario = c.scenario;
        handler.searchTurnTime = c.turnTime;
        handler.searchWinCondition = c.winCondition;
        // No answer is given, since just the outgoing form matters here. last() is the newest
        // request, so the second round reads its own form.
        handler.PostGameMultiplayerSearchWorld();
        const net::TransferRequest& request = transport->last().request;
        EXPECT_EQ(request.url, "https://server.test/sp/android_multiplayer_worlds_search.php");
        // Comparing whole vectors fixes the order of the names as well as the set, and an extra
        // field would fail too.
        EXPECT_EQ(net::testing::formNames(request),
                  (std::vector<std::string>{"deviceUniqueID", "cSecretKey", "searchOption", "searchWorldID",
                                            "searchPlayerID", "searchNumPlayers", "searchScenario", "searchTurnTime",
                                            "searchWinCondition", "externalUserID", "externalType"}));
        EXPECT_EQ(*formValue(request, "searchOption"), std::to_string(c.option));
        EXPECT_EQ(*formValue(request, "searchWorldID"), std::to_string(c.worldID));
        EXPECT_EQ(*formValue(request, "searchPlayerID"), std::to_string(c.playerID));
        EXPECT_EQ(*formValue(request, "searchNumPlayers"), std::to_string(c.humans));
        EXPECT_EQ(*formValue(request, "searchScenario"), std::to_string(c.scenario));
        EXPECT_EQ(*formValue(request, "searchTurnTime"), std::to_string(c.turnTime));
        EXPECT_EQ(*formValue(request, "searchWinCondition"), std::to_string(c.winCondition));
    }
}

TEST_F(WorldListRequestsTest, ContinuePlaySendsNoFieldsOfItsOwn) {
    handler.PostGameMultiplayerContinuePlayWorlds();
    const net::TransferRequest& request = transport->last().request;
    EXPECT_EQ(request.url, "https://server.test/sp/android_multiplayer_worlds_continue_play.php");
    // These are the same four fields that surround the search's own seven: two before them and two
    // after.
    EXPECT_EQ(net::testing::formNames(request),
              (std::vector<std::string>{"deviceUniqueID", "cSecretKey", "externalUserID", "externalType"}));
}

TEST_F(WorldListRequestsTest, SendingEitherListDropsTheLobbysRowsAtOnce) {
    for (auto start :
         {&Zimo_Handler::PostGameMultiplayerSearchWorld, &Zimo_Handler::PostGameMultiplayerContinuePlayWorlds}) {
        // Without this the second starter would pass on the flags the first one set. As no answer
        // is delivered in this test, the flags must come from the starter itself.
        clearFlags();
        (handler.*start)();
        EXPECT_TRUE(net::WorldsLobbyFlags::updateData);
        EXPECT_TRUE(net::WorldsLobbyFlags::clearData);
    }
}

TEST_F(WorldListRequestsTest, EachElementBecomesOneRow) {
    continuePlayWith(payloadReply(1, worldList(1, worlds(worldElement(601)))));
    ASSERT_EQ(saves.game().tblMultiplayerWorlds.size(), 1u);
    // The arguments follow the element: world 601, creator 7, aggressiveness 3, turn time 5,
    // scenario 11 and so on, ending with gameStarted 1 and the seat mark 1.
    EXPECT_EQ(*saves.game().tblMultiplayerWorlds[0], W(601, 7, 3, 5, 11, 2, 1, 2, 1, 4, 3, 1, 1));
    EXPECT_EQ(handler.worldContinuePlayStatus, 1);
    EXPECT_EQ(handler.worldContinuePlayUnused, ReplyUnused::none);
    EXPECT_EQ(handler.totalWorlds, 1);
    EXPECT_EQ(handler.addedWorldIDToList.size(), 1u);
}

TEST_F(WorldListRequestsTest, ASearchRowIsNeverStarted) {
    searchWith(payloadReply(1, worldList(2, worlds(worldElement(601, 1), worldElement(602, 1)))));
    // This has to be an ASSERT: with no rows stored, the loop below would have nothing to check
    // and would pass.
    ASSERT_EQ(cachedIDs(), (std::vector<int>{601, 602}));
    for (const auto& row : saves.game().tblMultiplayerWorlds) EXPECT_EQ(row->gameStarted, 0);
    // Nor does a search read the key: a value that would fail does not matter.
    nlohmann::json element = worldElement(603);
    element["gameStarted"] = "";
    searchWith(payloadReply(1, worldList(1, worlds(element))));
    // World 603 alone also shows that a second list replaces the first instead of adding to it.
    EXPECT_EQ(cachedIDs(), (std::vector<int>{603}));
}

TEST_F(WorldListRequestsTest, RowsFollowTheElementsTheReplyHolds) {
    struct Case {
        const char* name;
        int total;
        nlohmann::json elements;
        std::vector<int> ids;
        std::optional<std::size_t> shownSlots;  // nothing: the lobby's shown-ids stay
    };
    // Rows come from the non-null elements within the total. A total of 3 over 601, null and 603
    // gives two rows and two shown slots, while a total of 1 over two elements gives just 601. A
    // total of 0 empties the rows but leaves the shown-ids alone. With 1'000'000 claimed and one
    // element sent, there is one slot, so the slots follow the rows and not the claim.
    const Case cases[] = {
        {"no worlds", 0, nlohmann::json::array(), {}, std::nullopt},
        {"no worlds, elements ignored", 0, worlds(worldElement(601)), {}, std::nullopt},
        {"fewer elements than the total", 5, worlds(worldElement(601), worldElement(602)), {601, 602}, 2u},
        {"null elements skipped", 3, worlds(worldElement(601), nullptr, worldElement(603)), {601, 603}, 2u},
        {"elements past the total not read", 1, worlds(worldElement(601), worldElement(602)), {601}, 1u},
        {"no array", 4, nullptr, {}, 0u},
        {"the most worlds a list may claim", 1'000'000, worlds(worldElement(601)), {601}, 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cacheTwoWorlds();
        continuePlayWith(payloadReply(1, worldList(c.total, c.elements)));
        EXPECT_EQ(handler.worldContinuePlayUnused, ReplyUnused::none);
        EXPECT_EQ(cachedIDs(), c.ids);
        // The total is stored as the server claims it, even where fewer rows were kept: 5 stays 5
        // with two rows.
        EXPECT_EQ(handler.totalWorlds, c.total);
        if (c.shownSlots) {
            // The slots are new and filled with 0, so ids 501 and 502 must be gone even when the
            // count is again 2.
            EXPECT_EQ(handler.addedWorldIDToList.toVector(), std::vector<int>(*c.shownSlots, 0));
        } else {
            EXPECT_EQ(handler.addedWorldIDToList.toVector(), (std::vector<int>{501, 502}));
        }
    }
}

TEST_F(WorldListRequestsTest, AnUnusableListLeavesTheCachedOneAsItWas) {
    // The faulty elements are placed second, after a good 601. A reader that stored rows as it
    // went would already have replaced the cached list when it met the fault.
    nlohmann::json emptyID = worldElement(602);
    emptyID["worldID"] = "";
    nlohmann::json noPlaying = worldElement(602);
    noPlaying.erase("playerPlayingInTheWorld");
    nlohmann::json letters = worldElement(602);
    letters["playersJoined"] = "three";
    struct Case {
        const char* name;
        std::string body;
    };
    // The two totals lie just outside the accepted range, whose ends 0 and 1'000'000 are used in
    // the test above. Text in place of the array makes the reply unusable, whereas a null there
    // counts as a list without rows.
    const Case cases[] = {
        {"a total below 0", payloadReply(1, worldList(-1, worlds(worldElement(601))))},
        {"a total above the most worlds", payloadReply(1, worldList(1'000'001, worlds(worldElement(601))))},
        {"an empty world id in the second element", payloadReply(1, worldList(2, worlds(worldElement(601), emptyID)))},
        {"an element without its seat mark", payloadReply(1, worldList(2, worlds(worldElement(601), noPlaying)))},
        {"letters in a strict value", payloadReply(1, worldList(2, worlds(worldElement(601), letters)))},
        {"worlds that are no array", payloadReply(1, {{"totalWorlds", 2}, {"worldsData", "many"}})},
        {"a payload that does not decipher", R"({"success":1,"user":"plain text"})"},
        {"no payload", R"({"success":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool search : {true, false}) {
            SCOPED_TRACE(search ? "search" : "continue play");
            cacheTwoWorlds();
            // Both statuses start at 0, so a success code of 1 written before the payload was
            // checked would show.
            handler.worldSearchStatus = 0;
            handler.worldContinuePlayStatus = 0;
            search ? searchWith(c.body) : continuePlayWith(c.body);
            EXPECT_EQ(cachedIDs(), (std::vector<int>{501, 502}));
            EXPECT_EQ(handler.totalWorlds, 2);
            EXPECT_EQ(handler.addedWorldIDToList.toVector(), (std::vector<int>{501, 502}));
            EXPECT_EQ(search ? handler.worldSearchStatus : handler.worldContinuePlayStatus, 0);
            // Each request keeps its own reason, so the one that belongs to the request just sent
            // is read.
            EXPECT_EQ(search ? handler.worldSearchUnused : handler.worldContinuePlayUnused, ReplyUnused::unusableReply);
        }
    }
}

TEST_F(WorldListRequestsTest, ARefusalKeepsTheRowsAndOnlyContinuePlaySaysSo) {
    cacheTwoWorlds();
    // The list in this reply is well formed, so the kept rows show that a status other than 1
    // stops it from being read.
    searchWith(payloadReply(3, worldList(1, worlds(worldElement(601)))));
    EXPECT_EQ(handler.worldSearchStatus, 3);
    EXPECT_EQ(cachedIDs(), (std::vector<int>{501, 502}));
    // Must come before the continue-play request, which writes this same phrase to the log.
    EXPECT_FALSE(log.contains("Problem with data"));

    continuePlayWith(R"({"success":7})");
    EXPECT_EQ(handler.worldContinuePlayStatus, 7);
    EXPECT_EQ(cachedIDs(), (std::vector<int>{501, 502}));
    EXPECT_EQ(handler.totalWorlds, 2);
    EXPECT_TRUE(log.contains("PostGameMultiplayerContinuePlayWorldsRequest - Problem with data: 7"));
}

TEST_F(WorldListRequestsTest, AConnectionFailureKeepsTheRows) {
    cacheTwoWorlds();
    // A failed connection brings no status, so the 0 set here has to survive and the reason alone
    // tells what happened.
    handler.worldSearchStatus = 0;
    startUnreached(&Zimo_Handler::PostGameMultiplayerSearchWorld);
    EXPECT_EQ(cachedIDs(), (std::vector<int>{501, 502}));
    EXPECT_EQ(handler.worldSearchStatus, 0);
    EXPECT_EQ(handler.worldSearchUnused, ReplyUnused::connectionFailure);
    EXPECT_TRUE(handler.serverCallErrorCheck);
}

TEST_F(WorldListRequestsTest, WithoutARecordStoreTheCountsStillRead) {
    // Undoes what SetUp assigned. The total of 3 and the single shown slot come from the reply
    // itself, so they are set although there is nowhere to store the row.
    handler.db = nullptr;
    continuePlayWith(payloadReply(1, worldList(3, worlds(worldElement(601)))));
    EXPECT_EQ(handler.worldContinuePlayStatus, 1);
    EXPECT_EQ(handler.totalWorlds, 3);
    EXPECT_EQ(handler.addedWorldIDToList.size(), 1u);
}

}  // namespace
