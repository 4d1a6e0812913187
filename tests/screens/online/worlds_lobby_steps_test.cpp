// What the worlds lobby does to the game, without a scene: the rows a rebuild adds, the roads a
// row takes, the requests its frame starts and the join's answers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/screen_flags.h"
#include "screens/online/worlds_lobby_steps.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"

namespace {

// Seats are fixed at one of four, so no world made here is full and the road of a row depends only
// on password, playing and started.
Row<TblMultiplayerWorlds> world(int id, int password = 0, int playing = 0, int started = 0) {
    auto w = std::make_shared<TblMultiplayerWorlds>();
    w->worldID = id;
    w->worldPassword = password;
    w->playerPlayingInTheWorld = playing;
    w->gameStarted = started;
    w->playersTotal = 4;
    w->playersJoined = 1;
    return w;
}

// Keeps the order of the rows, so comparing the result also checks the order in which worlds are
// added.
std::vector<int> ids(const std::vector<GameOnlineMultiplayerWorldData>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.WorldID);
    return out;
}

class WorldsLobbySteps : public ::testing::Test {
protected:
    // Both members are constructed before this body runs, so the handler can keep the address of
    // the recorder declared after it.
    WorldsLobbySteps() { handler.server = &server; }
    void TearDown() override {
        // These flags are not part of the handler and outlive a test. Lowering them here keeps one
        // test's rebuild or reload request out of the next.
        net::WorldsLobbyFlags::updateData = false;
        net::GameLobbyFlags::makeSurePlayerTurnReloadOnce = false;
    }

    Zimo_Handler handler;
    RecordingServerRequests server;
};

TEST_F(WorldsLobbySteps, ARebuildAddsEachWorldOnceAndNeverMoreThanTheSlots) {
    struct Case {
        const char* what;
        // Slots hold the ids of worlds already placed, with 0 for a free one. shown lists the rows
        // now on screen, and the two may disagree when rows were dropped but their slots kept.
        std::vector<int> slots;
        std::vector<int> shown;
        std::vector<int> added;
        std::vector<int> slotsAfter;
    };
    const Table<TblMultiplayerWorlds> worlds{world(9), world(7), world(4)};
    // In the last case world 9 is shown and holds slot 0, so it is skipped, and 7 and 4 take slots
    // 1 and 2. With slots {9, 7, 4} and nothing shown, all three rows come back without moving.
    // With two slots, world 4 finds no place and is left out.
    const std::vector<Case> cases{
        {"a fresh reply adds every world", {0, 0, 0}, {}, {9, 7, 4}, {9, 7, 4}},
        {"after a row was chosen nothing is added", {9, 7, 4}, {9, 7, 4}, {}, {9, 7, 4}},
        {"fewer slots than worlds stop at the last slot", {0, 0}, {}, {9, 7}, {9, 7}},
        {"no slots at all add nothing", {}, {}, {}, {}},
        {"rows dropped with the list come back in their slots", {9, 7, 4}, {}, {9, 7, 4}, {9, 7, 4}},
        {"a world shown keeps its slot and the others fill the rest", {9, 0, 0}, {9}, {7, 4}, {9, 7, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.addedWorldIDToList = IntArray(c.slots);
        EXPECT_EQ(ids(worldRowsToAdd(handler, worlds, c.shown)), c.added);
        // Copied into a vector so that gtest can compare and print it. The slots matter as much as
        // the rows, because the next rebuild starts from them.
        EXPECT_EQ(std::vector<int>(handler.addedWorldIDToList.begin(), handler.addedWorldIDToList.end()), c.slotsAfter);
    }
}

TEST_F(WorldsLobbySteps, ARowTakesTheRoadOfItsWorld) {
    struct Case {
        const char* what;
        // A continuePlayStatus of 1 makes each listed world count as the player's own, even when
        // its playing value is 0.
        int password, playing, started, continuePlayStatus;
        RowRoad road;
        bool withoutPassword, continueToPlay, continueTheGame;
    };
    // Ownership is decided before the password: the third world has password 3 but is the player's
    // own, so it reloads without asking. Among own worlds, started separates fetching the game
    // from reloading.
    const std::vector<Case> cases{
        {"another world without password joins now", 0, 0, 0, 0, RowRoad::JoinNow, true, false, false},
        {"another world with a password asks for it", 3, 0, 0, 0, RowRoad::AskPassword, false, false, false},
        {"an own world not started reloads", 3, 1, 0, 0, RowRoad::Continue, false, true, false},
        {"an own started world fetches its game", 0, 1, 1, 0, RowRoad::Continue, false, false, true},
        {"the continue list makes every world an own one", 0, 0, 1, 1, RowRoad::Continue, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Zimo_Handler h;
        h.worldContinuePlayStatus = c.continuePlayStatus;
        // Old values from an earlier visit. The kick status must go on every road, the join status
        // and typed password on the two joining roads.
        h.worldKickStatus = 4;
        h.worldJoinStatus = 6;
        h.enterWorldPassword = "old";
        const auto record = worldRowRecord(*world(31, c.password, c.playing, c.started));
        EXPECT_EQ(chooseWorldRow(h, record), c.road);
        EXPECT_EQ(h.selectedWorldID, 31);
        EXPECT_EQ(h.worldKickStatus, 0);
        EXPECT_EQ(h.enterWorldWithOutPassword, c.withoutPassword);
        EXPECT_EQ(h.continueToPlay, c.continueToPlay);
        EXPECT_EQ(h.continueTheGame, c.continueTheGame);
        EXPECT_TRUE(net::WorldsLobbyFlags::updateData);
        // An own world becomes the current one at once. On the joining roads the player is not in
        // the world yet, so only the selected id is set, and the last attempt's answer and
        // password are cleared.
        if (c.road == RowRoad::Continue) {
            EXPECT_EQ(h.worldID, 31);
        } else {
            EXPECT_EQ(h.worldJoinStatus, 0);
            EXPECT_EQ(h.enterWorldPassword, "");
        }
    }
}

TEST_F(WorldsLobbySteps, EachArmedRoadStartsItsRequestOnce) {
    handler.enterWorldWithOutPassword = true;
    EXPECT_TRUE(startArmedJoin(handler));
    // The first call lowers the flag that armed it. A lobby calling this on each frame therefore
    // sends one join and not one per frame.
    EXPECT_FALSE(startArmedJoin(handler));

    bool inWorld = false;
    handler.continueToPlay = true;
    handler.worldReloadStatus = 5;
    handler.worldID = 31;
    EXPECT_TRUE(startArmedReload(handler, inWorld));
    // The caller's flag is passed by reference and raised when the reload starts, in the same call
    // that clears the old status 5.
    EXPECT_TRUE(inWorld);
    EXPECT_EQ(handler.worldReloadStatus, 0);
    EXPECT_EQ(handler.worldID, 0);  // the reset before the reload
    EXPECT_FALSE(startArmedReload(handler, inWorld));

    // Starts as true, because the fetch has to lower it: data from an earlier game must not count
    // as the answer to this request.
    bool gameIn = true;
    handler.continueTheGame = true;
    handler.getGameDataStatus = 3;
    EXPECT_TRUE(startArmedFetch(handler, gameIn));
    EXPECT_FALSE(gameIn);
    EXPECT_EQ(handler.getGameDataStatus, 0);
    EXPECT_FALSE(startArmedFetch(handler, gameIn));

    // Six calls, three requests: the second call on each road sent nothing.
    EXPECT_EQ(server.asked, (std::vector<std::string>{"joinWorld", "reloadWorld", "getGameData"}));
}

TEST_F(WorldsLobbySteps, TheJoinsAnswerShowsItsMessageAndIsTakenOnce) {
    struct Case {
        int status;
        int message;
    };
    // 9 and above are no code the join knows: they read as an unusable reply.
    const Case cases[] = {{1, 0},   {2, 100}, {3, 101}, {4, 102}, {5, 103},
                          {6, 104}, {7, 98},  {8, 99},  {9, 99},  {12, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        handler.worldJoinStatus = c.status;
        handler.reloadWorldCount = 4;
        EXPECT_EQ(takeJoinAnswer(handler), c.message);
        // Taking the answer sets the status to 0 for known and unknown codes alike, so the same
        // answer is not shown again on the next frame.
        EXPECT_EQ(handler.worldJoinStatus, 0);
        // The reload counter starts again only after a successful join. A refusal leaves the 4 in
        // place.
        EXPECT_EQ(handler.reloadWorldCount, c.status == 1 ? 0 : 4);
    }
}

TEST_F(WorldsLobbySteps, ShowingTheLobbyArmsTheGameLobbysSeatReloadAgain) {
    // Raised as if the game lobby had already done its one reload. Showing the worlds lobby must
    // lower it, or the next game entered would go without that reload.
    net::GameLobbyFlags::makeSurePlayerTurnReloadOnce = true;
    handler.checkForCountDownInCountriesSelect = true;
    handler.messageScreenReturn = 3;
    prepareWorldsLobby(handler);
    EXPECT_FALSE(net::GameLobbyFlags::makeSurePlayerTurnReloadOnce);
    EXPECT_FALSE(handler.checkForCountDownInCountriesSelect);
    EXPECT_EQ(handler.messageScreenReturn, 0);
    EXPECT_EQ(handler.showScreenNumber, 19);
}

}  // namespace
