// The history lobby in the game scene, on a page a test puts in the cached table as the worlds
// history reply would: each row shown once, also on return from the end lobby; a pick opening the
// end lobby on that world; the page buttons asking for their page; a page that cannot be had
// reported once while the page before stays; the empty history; and the achievements of won
// worlds through the game services. Every text shows its key's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/screen_flags.h"
#include "screens/online/history_world_pick.h"
#include "screens/online/show_game_multiplayer_online_history_lobby.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/rows/row_pair.h"
#include "screens/scene/screen_table.h"
#include "state/config_keys.h"
#include "state/configuration.h"
#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Lobby = showGameMultiplayerOnlineHistoryLobby;
using R = TblMultiplayerHistory;

constexpr int kMe = 500;
constexpr const char* kLobby = "showGameMultiplayerOnlineHistoryLobby/";

// Builds the full scene path of an element of the lobby, which the driver's lookups expect.
std::string on(const std::string& name) { return kLobby + name; }

class HistoryLobbyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // With key names as texts the expected strings name the text keys, so the checks do not
        // depend on a language's wording.
        game.start(GameDriver::Texts::KeyNames);
        handler().uID = kMe;
    }
    Zimo_Handler& handler() { return game.handler(); }
    Database& db() { return *handler().db; }

    // A world of the page: the player holds seat 2 of `seats` seats.
    std::shared_ptr<R> world(int worldID, int winner, int seats = 2) {
        auto row = std::make_shared<R>();
        row->worldID = worldID;
        row->worldWinner = winner;
        row->playersTotal = seats;
        row->playerID1 = 7;
        row->playerID2 = kMe;
        // Only the first three seats are ever filled. A four- or eight-seat world has that size
        // through playersTotal alone, and its remaining seats keep their defaults.
        row->playerID3 = seats > 2 ? 8 : 0;
        row->nickname2 = "Me";
        row->worldLastTurnNum = 20;
        return row;
    }
    // A page arrives as the reply stores it: the table refilled, fresh shown ids, the total.
    void pageArrives(const std::vector<std::shared_ptr<R>>& rows, int totalWorlds) {
        db().deleteMultiplayerHistory();
        for (const auto& row : rows) db().addMultiplayerHistoryData(row);
        handler().totalWorlds = totalWorlds;
        // One empty slot for each row. Rows are added only while there is a free slot, and an id
        // already noted is not added again, so a page needs a fresh array of its own length to be
        // shown in full.
        handler().addedWorldIDToList = IntArray::zeros(rows.size());
        // Status 1 is the usable reply. It is set last, after the rows, total and shown ids it
        // announces are in place.
        handler().worldsHistoryStatus = 1;
    }
    // A page request as it posts: the lobby drops its rows at once.
    void requestPosts() { net::HistoryLobbyFlags::updateData = net::HistoryLobbyFlags::clearData = true; }
    // Opened by the hub once the first page has arrived.
    void openFromHub() {
        handler().cPage = 1;
        // The hub has already taken the reply that opened the lobby, so the lobby starts with no
        // reply pending.
        handler().worldsHistoryStatus = 0;
        // Whatever is open is hidden first, so that a second opening within a test, as in the
        // loops below, also ends with the lobby alone on the screen.
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        handler().showGameMultiplayerOnlineHistoryLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineHistoryLobby).setActive(true);
        game.runFrames(1);
    }
    engine::GameObject& container() { return game.object(on("Container")); }
    // Counts the rows a player would see. A dropped row can still be among the container's
    // children, marked destroyed or inactive, so childCount() alone could report too many.
    int rowCount() {
        int n = 0;
        for (std::size_t i = 0; i < container().childCount(); ++i)
            if (!container().child(i)->destroyed() && container().child(i)->activeSelf()) ++n;
        return n;
    }
    // The world numbers of the rows shown, in order.
    std::vector<std::string> worldNumbers() {
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < container().childCount(); ++i) {
            engine::GameObject& row = *container().child(i);
            if (row.destroyed() || !row.activeSelf()) continue;
            // The path leads by child indexes from the row to the text with its world number, so
            // it has to follow any change to the row's layout.
            numbers.push_back(rowElement(row, "0/7/4").getComponent<engine::Text>()->text());
        }
        return numbers;
    }
    // The index counts the container's children as they lie, dropped rows included, unlike
    // worldNumbers(), which skips those. A failed ASSERT here leaves only this helper; the calling
    // test goes on.
    void pick(int rowIndex, std::string_view tap) {
        engine::GameObject& row = *container().child(static_cast<std::size_t>(rowIndex));
        ASSERT_TRUE(rowElement(row, tap).getComponent<engine::Button>()->click());
        game.runFrames(1);
    }
    // Counts requests by exact name since the driver started. The list is not cleared in these
    // tests, so later counts include earlier requests.
    int asked(const std::string& request) {
        int n = 0;
        for (const std::string& a : game.server().asked) n += a == request;
        return n;
    }

    GameDriver game;
};

TEST_F(HistoryLobbyScreen, ShowsEachWorldOfThePageOnceWithThePlayersResult) {
    // The order follows a real opening: the request drops the old rows, its reply fills the table,
    // and only then does the lobby open and build its rows from it.
    requestPosts();
    pageArrives({world(31, kMe), world(32, 7), world(33, HistoryOutcome::DrawWinner)}, 3);
    openFromHub();
    // Further frames give the lobby the chance to rebuild. The list must still hold three rows and
    // not six.
    game.runFrames(2);
    ASSERT_EQ(worldNumbers(),
              (std::vector<std::string>{"GAMEUPDATE1307: 31", "GAMEUPDATE1307: 32", "GAMEUPDATE1307: 33"}));
    const auto status = [&](int i) {
        return rowElement(*container().child(static_cast<std::size_t>(i)), "0/8/0")
            .getComponent<engine::Text>()
            ->text();
    };
    // The three rows were won by the player, won by player 7 and drawn with the player in seat 2,
    // so each result has its own key.
    EXPECT_EQ(status(0), "GAMEUPDATE1395");
    EXPECT_EQ(status(1), "GAMEUPDATE1396");
    EXPECT_EQ(status(2), "GAMEUPDATE1397");
    EXPECT_EQ(game.textOf(on("title")), "GAMEUPDATE1308 MULTIPL7");
    EXPECT_EQ(game.textOf(on("subTitle")), "MULTIPL197: 3");
    EXPECT_TRUE(game.isVisible(on("tbl_data_content")));
    EXPECT_FALSE(game.isVisible(on("NoHistoryScreen")));
    EXPECT_EQ(handler().showScreenNumber, 40);
}

TEST_F(HistoryLobbyScreen, APickOpensTheEndLobbyAndItsBackShowsTheSameRowsWithoutARequest) {
    requestPosts();
    // Row index 1 is the world to pick: number 32, three seats, won by the player in seat 2. World
    // 31 was lost, so opening the wrong row would show in both the id and the statuses.
    pageArrives({world(31, 7), world(32, kMe, 3)}, 2);
    openFromHub();
    game.runFrames(1);
    ASSERT_EQ(rowCount(), 2);

    // Three places on a row can be tapped and each has to open the same world. Every pass after
    // the first starts from the lobby that the Escape of the pass before returned to.
    for (std::string_view tap : {GameOnlineMultiplayerHistoryTaps::row, GameOnlineMultiplayerHistoryTaps::status,
                                 GameOnlineMultiplayerHistoryTaps::statusImage}) {
        SCOPED_TRACE(std::string(tap));
        pick(1, tap);
        game.runFrames(1);
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineEndLobby));
        EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
        EXPECT_EQ(handler().worldID, 32);
        EXPECT_TRUE(handler().loadEndData);
        EXPECT_EQ(handler().playerStatus1, 1);
        EXPECT_EQ(handler().playerStatus2, 3) << "the player's seat won";
        EXPECT_EQ(handler().playerStatus3, 1);

        game.press(engine::Key::Escape);
        game.runFrames(2);
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
        // The lobby was hidden and shown again, which must neither lose the rows nor append them a
        // second time: two worlds, still two rows in the same order.
        EXPECT_EQ(worldNumbers(), (std::vector<std::string>{"GAMEUPDATE1307: 31", "GAMEUPDATE1307: 32"}));
    }
    // The rows on return came from the cached table; over three visits to the end lobby not one
    // list request went out.
    EXPECT_EQ(asked("worldsHistory"), 0);
}

TEST_F(HistoryLobbyScreen, ThePageButtonsAskForTheirPageAndTheArrivingPageReplacesTheRows) {
    std::vector<std::shared_ptr<R>> first;
    for (int id = 1; id <= 5; ++id) first.push_back(world(id, 7));
    requestPosts();
    // Five rows with a total of 6 make a full first page and a second page with one world, so only
    // the forward button may show.
    pageArrives(first, 6);
    openFromHub();
    game.runFrames(1);
    EXPECT_FALSE(game.isVisible(on("imageBackCheck")));
    ASSERT_TRUE(game.isVisible(on("imageForwardCheck")));

    ASSERT_TRUE(game.pressButton(on("imageForward")));
    EXPECT_EQ(asked("worldsHistory"), 1);
    // The page number moves with the press, before any reply. A failed request therefore has to
    // move it back, which the failure test below checks.
    EXPECT_EQ(handler().cPage, 2);
    EXPECT_TRUE(Lobby::loadHistoryList);
    // The test raises the flags a posted request would raise, so the loss of the old rows can be
    // checked before the new page arrives.
    requestPosts();
    game.runFrames(1);
    EXPECT_EQ(rowCount(), 0) << "the posted request drops the rows at once";

    pageArrives({world(6, kMe)}, 6);
    handler().worldsHistoryStatus = 1;
    game.runFrames(2);
    // The reply has been taken: the lobby no longer waits, and the status is back at 0 so that a
    // later frame does not treat it as another reply.
    EXPECT_FALSE(Lobby::loadHistoryList);
    EXPECT_EQ(handler().worldsHistoryStatus, 0);
    EXPECT_EQ(worldNumbers(), (std::vector<std::string>{"GAMEUPDATE1307: 6"}));
    EXPECT_TRUE(game.isVisible(on("imageBackCheck")));
    EXPECT_FALSE(game.isVisible(on("imageForwardCheck")));

    ASSERT_TRUE(game.pressButton(on("imageBack")));
    EXPECT_EQ(handler().cPage, 1);
    requestPosts();
    pageArrives(first, 6);
    game.runFrames(2);
    // World ids 1 to 5 were shown before, but page 1 arrives with fresh shown ids, so all five
    // rows are built again.
    EXPECT_EQ(rowCount(), 5);
    EXPECT_FALSE(game.isVisible(on("imageBackCheck")));

    ASSERT_TRUE(game.pressButton(on("reloadScreen")));
    // Three requests in all: forward, back and this reload. The reload asks for the current page,
    // so cPage stays at 1.
    EXPECT_EQ(asked("worldsHistory"), 3);
    EXPECT_EQ(handler().cPage, 1);
}

TEST_F(HistoryLobbyScreen, APageThatCannotBeHadIsReportedOnceAndThePageBeforeStays) {
    struct Case {
        const char* what;
        int status;
        ReplyUnused reason;
        const char* message;
    };
    // The first two faults leave the status at 0 and are told apart by the reason alone. A refusal
    // is the reverse: a status of 2 and no reason. Only the connection failure has a message of
    // its own.
    const Case cases[] = {
        {"a connection failure", 0, ReplyUnused::connectionFailure, "game_news4"},
        {"an unusable reply", 0, ReplyUnused::unusableReply, "MULTIPL100"},
        {"a refusal", 2, ReplyUnused::none, "MULTIPL100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requestPosts();
        // Five rows out of nine worlds, so that page 2 exists and the forward button can be
        // pressed. Each case starts from this page again.
        pageArrives({world(1, 7), world(2, 7), world(3, 7), world(4, 7), world(5, 7)}, 9);
        openFromHub();
        game.runFrames(1);
        ASSERT_EQ(rowCount(), 5);

        ASSERT_TRUE(game.pressButton(on("imageForward")));
        requestPosts();
        game.runFrames(1);
        ASSERT_EQ(rowCount(), 0);
        // The reply: the table, the total and the shown ids stay as they were.
        handler().worldsHistoryStatus = c.status;
        handler().worldsHistoryUnused = c.reason;
        game.runFrames(1);

        ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), c.message);
        // The return code decides where closing the error leads: here back to this lobby and not
        // to the hub.
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineHistoryLobby);
        EXPECT_FALSE(Lobby::loadHistoryList) << "no longer waiting";
        // The press had set the page to 2. With it back at 1 the number agrees with the rows still
        // cached, and the next press forward would ask for page 2 again.
        EXPECT_EQ(handler().cPage, 1) << "the page shown is the page before";

        game.press(engine::Key::Escape);
        game.runFrames(2);
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow));
        // The rows had been dropped when the request posted. They come back from the cached table,
        // which the failed reply left alone, and the five are not doubled.
        EXPECT_EQ(rowCount(), 5) << "the rows of the page before, once each";
        // The reason is still set on the handler during these frames, so what keeps the error away
        // is that the lobby no longer waits for a reply.
        game.runFrames(3);
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow)) << "reported once";
        // Cleared so that the next case opens the lobby without the fault of this one still on the
        // handler.
        handler().worldsHistoryUnused = ReplyUnused::none;
    }
}

TEST_F(HistoryLobbyScreen, AnEmptyHistoryShowsItsOwnViewAndNoRows) {
    requestPosts();
    // No rows, a total of 0 and an array without slots, yet with status 1: an empty history is a
    // successful reply and must not be reported as a fault.
    pageArrives({}, 0);
    openFromHub();
    game.runFrames(1);
    // The list and the empty view exclude each other, and with a total of 0 there is no page to
    // move to in either direction.
    EXPECT_FALSE(game.isVisible(on("tbl_data_content")));
    ASSERT_TRUE(game.isVisible(on("NoHistoryScreen")));
    EXPECT_EQ(game.textOf(on("titleTextNoHistory")), "MULTIPL169");
    EXPECT_FALSE(game.isVisible(on("imageForwardCheck")));
    EXPECT_FALSE(game.isVisible(on("imageBackCheck")));
}

TEST_F(HistoryLobbyScreen, BackAndEscapeLeadToTheOnlineHub) {
    // Both ways out run in the same game. Each pass reopens the lobby, since the one before ended
    // on the hub.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back");
        requestPosts();
        pageArrives({world(1, 7)}, 1);
        openFromHub();
        if (escape) {
            game.press(engine::Key::Escape);
        } else {
            ASSERT_TRUE(game.pressButton(on("imageBackTopA")));
        }
        EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
        EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
    }
}

TEST_F(HistoryLobbyScreen, AWonFourSeatWorldListedFirstAwardsAndReportsAchievementNine) {
    auto& services = *game.fakes().gameServices;
    // Both worlds were won and each would qualify alone, the first for achievement 9 and the
    // second for 10. Only their order in the list decides which is awarded at this showing.
    std::vector<std::shared_ptr<R>> rows{world(1, kMe, 4), world(2, kMe, 8)};
    requestPosts();
    pageArrives(rows, 2);
    openFromHub();
    game.runFrames(2);
    // Exactly one report after three frames: the award is neither repeated on later frames nor
    // joined by that of the second world.
    ASSERT_EQ(services.reports.size(), 1u);
    EXPECT_EQ(services.reports[0].achievementId, game.context().config->text(ConfigKeys::achievementId(9)));
    EXPECT_EQ(services.reports[0].percent, 100.0);
    EXPECT_TRUE(game.logContains("Request to submit progress finished successfully."));
    // Loads the stored achievements, so the checks below show that the award reached the database
    // as well as the game services.
    handler().getAchievementsInformation();
    EXPECT_EQ(handler().achievement(9), 1);
    EXPECT_EQ(handler().achievement(10), 0) << "the won eight-seat world listed second gives nothing now";
    EXPECT_GE(services.signInCalls, 1);
    EXPECT_TRUE(game.logContains("Auth status: SignedIn"));
}

TEST_F(HistoryLobbyScreen, WithoutTheGameServicesNoAchievementIsExamined) {
    auto& services = *game.fakes().gameServices;
    // Has to be set before the lobby opens, because the sign-in and the examination happen with
    // its showing.
    services.available = false;
    requestPosts();
    // The same won four-seat world that earns achievement 9 in the test above, so the missing
    // services are the only reason for no award here.
    pageArrives({world(1, kMe, 4)}, 1);
    openFromHub();
    game.runFrames(2);
    EXPECT_TRUE(services.reports.empty());
    EXPECT_EQ(services.signInCalls, 0);
    // Read from the database: nothing was stored either, so the achievement remains open for a
    // later showing with the services present.
    handler().getAchievementsInformation();
    EXPECT_EQ(handler().achievement(9), 0);
}

}  // namespace
