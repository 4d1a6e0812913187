// One online world played by two devices, each a program of its own against one test server: A
// creates the world, B finds it and joins, both choose their countries, A starts, and the turns
// pass on both devices until B surrenders and A's next upload wins the world. Then faults injected
// on the requests the screens wait for: each shows its message once and leaves the game as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/online_hub_entry.h"
#include "support/player_process.h"
#include "support/test_server_process.h"

namespace {

using testing_support::PlayerProcess;
using testing_support::TestServerProcess;

constexpr const char* kHub = "showGameStartMultiPlayerOnlineScreen";
constexpr const char* kForm = "showGameMultiplayerOnlineCreateWorld";
constexpr const char* kWorlds = "showGameMultiplayerOnlineWorldsLobby";
constexpr const char* kCountries = "showGameMultiplayerOnlineCountriesSelect";
constexpr const char* kLobby = "showGameMultiplayerOnlineGameLobby";
constexpr const char* kError = "popErrorShow";

// The error pop-up's messages: no connection, an unusable answer or a refusal without its own
// message, a wrong world password, a join of a world the player already plays in.
constexpr int kNoConnection = 68;
constexpr int kUnusableAnswer = 99;
constexpr int kWrongPassword = 101;
constexpr int kAlreadyPlaying = 103;
// The form's own refusal of a world without its number of people.
constexpr int kChoosePlayers = 19;
// What the user's own seat without a country shows in English.
constexpr const char* kSelectCountry = "Select Country";

// A seat's status once its player has won the world.
constexpr int kWinner = 3;

constexpr const char* kPassword = "sesame";
// A turn of five minutes; the server's clock is moved past it to skip a turn.
constexpr const char* kPastOneTurn = "400";

std::string request(const char* name) { return std::string("/sp/android_multiplayer_") + name + ".php"; }

std::string on(const char* screen, const std::string& name) { return std::string(screen) + "/" + name; }

class OnlineWorldPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        ASSERT_TRUE(a.running() && b.running());
        for (PlayerProcess* player : {&a, &b}) {
            ASSERT_NO_FATAL_FAILURE(testing_support::openTheOnlineHub(*player));
            ASSERT_GT(testing_support::connectedAccount(*player), 0);
        }
    }

    // Frames until the handler value passes the check, at most `rounds` times twenty frames.
    template <class Check>
    static bool waitForField(PlayerProcess& player, const char* name, Check check, int rounds = 150) {
        for (int round = 0; round < rounds; ++round) {
            if (check(player.field(name))) return true;
            player.frames(20);
        }
        return check(player.field(name));
    }
    static bool waitForValue(PlayerProcess& player, const char* name, int value) {
        return waitForField(player, name, [value](int v) { return v == value; });
    }

    // The error pop-up comes with its message; its Close leaves it.
    static void expectError(PlayerProcess& player, int message) {
        ASSERT_EQ(player.waitFor(kError, 1500), "ok") << "expected message " << message;
        EXPECT_EQ(player.errorShown(), message);
        ASSERT_TRUE(player.press(on(kError, "ExitIcon")));
    }

    static void choose(PlayerProcess& player, const std::string& row, const std::string& menuRow) {
        ASSERT_TRUE(player.press(on(kForm, row)));
        ASSERT_TRUE(player.press(menuRow)) << menuRow;
        ASSERT_EQ(player.waitFor(kForm, 50), "ok") << menuRow;
    }

    // A: the form, a world of two people with a password; the last seat in play wins.
    // `refuseFirst`: the start button before any choice is refused on the device.
    int createWorld(bool refuseFirst) {
        EXPECT_TRUE(a.press(on(kHub, "createWorld")));
        EXPECT_EQ(a.waitFor(kForm, 200), "ok");
        if (refuseFirst) {
            EXPECT_TRUE(a.press(on(kForm, "createWorld")));
            expectError(a, kChoosePlayers);
            EXPECT_EQ(a.waitFor(kForm, 50), "ok");
            EXPECT_EQ(a.field("worldID"), 0) << "nothing was sent";
        }
        choose(a, "loadMenuHumanSelection", "menuSelectHumanSelection/selectHowManyHumans2");
        choose(a, "loadMenuSelectAIAggressiveness", "menuSelectAIAggressiveness/selectAIAggressiveness2");
        choose(a, "selectTurnTime", "menuSelectMultiplayerTurnTime/selectedTurnTime1");
        choose(a, "selectWinConditions", "menuSelectMultiplayerWinConditions/selectedWinConditions12");
        EXPECT_TRUE(a.press(on(kForm, "setWorldPassword")));
        a.type("popMultiplayerSetWorldPassword/InputField_world_password", kPassword);
        EXPECT_TRUE(a.press("popMultiplayerSetWorldPassword/UpdateData"));
        EXPECT_EQ(a.waitFor(kForm, 50), "ok");
        EXPECT_TRUE(a.press(on(kForm, "createWorld")));
        EXPECT_EQ(a.waitFor(kCountries, 1500), "ok");
        return a.field("worldID");
    }

    // B: the worlds lobby, the search by the world's number, then the world's row.
    void findWorld(int worldID) {
        ASSERT_TRUE(b.press(on(kHub, "joinWorld")));
        ASSERT_EQ(b.waitFor(kWorlds, 1500), "ok");
        ASSERT_TRUE(b.press(on(kWorlds, "showSearchWorldMenu")));
        ASSERT_TRUE(b.press("menuSelectMultiplayerSearchWorldsOptions/selectedSearchOption1"));
        b.type("popMultiplayerSearchByWorldID/searchWorldID", std::to_string(worldID));
        ASSERT_TRUE(b.press("popMultiplayerSearchByWorldID/UpdateData"));
        ASSERT_EQ(b.waitFor(kWorlds, 1500), "ok");
        ASSERT_TRUE(waitForValue(b, "totalWorlds", 1));
        b.frames(5);
        ASSERT_TRUE(b.visible(on(kWorlds, "chooseRow" + std::to_string(worldID))));
    }

    void joinWithPassword(int worldID, const char* password) {
        ASSERT_TRUE(b.press(on(kWorlds, "chooseRow" + std::to_string(worldID))));
        ASSERT_EQ(b.waitFor("popMultiplayerJoinWorldWithPassword", 50), "ok");
        b.type("popMultiplayerJoinWorldWithPassword/enterWorldPassword", password);
        ASSERT_TRUE(b.press("popMultiplayerJoinWorldWithPassword/UpdateData"));
    }

    // The country picker from the user's own seat; the picker's row. `accepted`: waits until the
    // server has taken the choice.
    static void pickCountry(PlayerProcess& player, int seat, int row, bool accepted = true) {
        ASSERT_TRUE(player.press(on(kCountries, "countrySelect" + std::to_string(seat))));
        ASSERT_EQ(player.waitFor("menuSelectCountry", 100), "ok");
        ASSERT_TRUE(player.press("menuSelectCountry/selectCountry" + std::to_string(row)));
        ASSERT_EQ(player.waitFor(kCountries, 100), "ok");
        if (accepted) {
            ASSERT_TRUE(waitForValue(player, "worldSelectCountryStatus", 1));
        }
    }

    // A full world is not reloaded from the countries selection: A sees B's country on coming
    // back to it from the hub's continue list. A starts; the loading chain brings A into the game
    // lobby. B continues the started world from the hub.
    void startTheGame() {
        ASSERT_TRUE(a.press(on(kCountries, "ExitIcon")));
        ASSERT_EQ(a.waitFor(kHub, 100), "ok");
        continueWorld(a, kCountries);
        ASSERT_GT(a.field("countrySelect2"), 0);
        ASSERT_TRUE(a.visible(on(kCountries, "startOnlineGameBtn")));
        ASSERT_TRUE(a.press(on(kCountries, "startOnlineGameBtn")));
        ASSERT_EQ(a.waitFor("showGameStartNewLoading", 50), "ok");
        ASSERT_EQ(a.waitFor(kLobby, 3000), "ok");
        ASSERT_TRUE(b.press(on(kCountries, "ExitIcon")));
        ASSERT_EQ(b.waitFor(kHub, 100), "ok");
        continueWorld(b, kLobby);
    }

    // The hub's continue list and the world's row in it, shown once the list has come.
    void openContinueRow(PlayerProcess& player) {
        ASSERT_TRUE(player.press(on(kHub, "continuePlaying")));
        ASSERT_EQ(player.waitFor(kWorlds, 1500), "ok");
        // The lobby rebuilds its rows from the list in its first frames.
        player.frames(5);
        const std::string row = worldRow();
        for (int round = 0; round < 100 && !player.visible(row); ++round) player.frames(10);
        ASSERT_TRUE(player.visible(row));
    }
    std::string worldRow() const { return on(kWorlds, "chooseRow" + std::to_string(worldID)); }

    // The world's row of the continue list: its reload (not started) or its game (started).
    void continueWorld(PlayerProcess& player, const char* screen) {
        openContinueRow(player);
        ASSERT_TRUE(player.press(worldRow()));
        ASSERT_EQ(player.waitFor(screen, 1500), "ok");
    }

    // The world as far as both devices in its game lobby, A on turn; the refusals on the way
    // when asked for.
    void intoTheGameLobby(bool withRefusals) {
        worldID = createWorld(withRefusals);
        ASSERT_GT(worldID, 0);
        if (!withRefusals) {
            findWorld(worldID);
            joinWithPassword(worldID, kPassword);
            ASSERT_EQ(b.waitFor(kCountries, 1500), "ok");
            pickCountry(a, 1, 5);
            ASSERT_TRUE(waitForField(a, "countrySelect1", [](int c) { return c > 0; }));
            pickCountry(b, 2, 6);
            ASSERT_TRUE(waitForField(b, "countrySelect2", [](int c) { return c > 0; }));
        } else {
            joinAndChooseWithRefusals();
        }
        if (HasFatalFailure()) return;
        startTheGame();
    }

    void joinAndChooseWithRefusals() {
        findWorld(worldID);
        joinWithPassword(worldID, "not-it");
        expectError(b, kWrongPassword);
        ASSERT_EQ(b.waitFor(kWorlds, 50), "ok");
        EXPECT_EQ(b.field("worldID"), 0) << "no world was joined";
        joinWithPassword(worldID, kPassword);
        ASSERT_EQ(b.waitFor(kCountries, 1500), "ok");
        EXPECT_EQ(b.field("playerID2"), b.field("uID"));

        // A takes a country; B, who has not seen it yet, picks the same one and is refused.
        pickCountry(a, 1, 5);
        ASSERT_TRUE(waitForField(a, "countrySelect1", [](int c) { return c > 0; }));
        const int taken = a.field("countrySelect1");
        ASSERT_EQ(b.field("countrySelect1"), 0);
        pickCountry(b, 2, 5, false);
        expectError(b, kUnusableAnswer);
        ASSERT_EQ(b.waitFor(kCountries, 100), "ok");
        // The selection reloads: A's country shows, B's seat has none.
        ASSERT_TRUE(waitForValue(b, "countrySelect1", taken));
        EXPECT_EQ(b.field("countrySelect2"), 0);
        EXPECT_EQ(b.text(on(kCountries, "countrySelect2_txt")), kSelectCountry);
        pickCountry(b, 2, 6);
        ASSERT_TRUE(waitForField(b, "countrySelect2", [](int c) { return c > 0; }));
        EXPECT_NE(b.field("countrySelect2"), taken);
    }

    // The seat on turn plays: the turn-entry pop-up, the main screen, its pass-turn; the finished
    // turn is uploaded by the lobby.
    static void playTurn(PlayerProcess& player, int seat) {
        ASSERT_TRUE(player.press(on(kLobby, "readyOption" + std::to_string(seat))));
        ASSERT_EQ(player.waitFor("popEnterGameMessage", 100), "ok");
        ASSERT_TRUE(player.press("popEnterGameMessage/ExitIcon"));
        ASSERT_EQ(player.waitFor("showGameMainScreen", 200), "ok");
        ASSERT_TRUE(player.press("showGameMainScreen/passTurnClicked"));
        ASSERT_EQ(player.waitFor(kLobby, 6000), "ok");
        // The upload, then the fetch of the world it brings.
        player.frames(60);
    }

    // The waiting player leaves the lobby and comes back: the world is fetched anew.
    void reloadLobby(PlayerProcess& player) {
        ASSERT_TRUE(player.press(on(kLobby, "ExitIcon")));
        ASSERT_EQ(player.waitFor(kHub, 100), "ok");
        continueWorld(player, kLobby);
    }

    TestServerProcess server;
    PlayerProcess a{server.folder(), "device-world-a-01"};
    PlayerProcess b{server.folder(), "device-world-b-02"};
    int worldID = 0;
};

TEST_F(OnlineWorldPlay, AWorldIsPlayedToItsEndOnTwoDevices) {
    intoTheGameLobby(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(a.field("playerTurn"), 1);
    ASSERT_EQ(a.field("gameTurnNumber"), 1);

    // Turn 1: A plays and uploads; B fetches and finds his seat on turn.
    playTurn(a, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForValue(a, "playerTurn", 2));
    EXPECT_EQ(a.shown(), kLobby);
    reloadLobby(b);
    ASSERT_EQ(b.field("playerTurn"), 2);
    playTurn(b, 2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForValue(b, "playerTurn", 1));
    EXPECT_EQ(b.field("gameTurnNumber"), 2);

    // Turn 2: A plays; B lets his time run out and the server skips him.
    reloadLobby(a);
    ASSERT_EQ(a.field("playerTurn"), 1);
    playTurn(a, 1);
    ASSERT_TRUE(waitForValue(a, "playerTurn", 2));
    ASSERT_EQ(server.control("advance", {{"seconds", kPastOneTurn}}), 200);
    reloadLobby(a);
    EXPECT_EQ(a.field("playerTurn"), 1) << "B's turn was skipped";
    EXPECT_EQ(a.field("playerSkips2"), 1);
    EXPECT_EQ(a.field("gameTurnNumber"), 3);
    EXPECT_EQ(a.field("initiateTurn"), 1) << "the computer countries' turn was skipped with B's";

    // A writes to B from the lobby; B reads it in the messages lobby.
    ASSERT_TRUE(a.press(on(kLobby, "sendMessagePlayer2")));
    ASSERT_EQ(a.waitFor("showGameMultiplayerOnlineMessageSend", 50), "ok");
    ASSERT_TRUE(a.press("showGameMultiplayerOnlineMessageSend/openSelectTranslatedMessage"));
    ASSERT_TRUE(a.press("menuSelectTranslatedMessage/selectedMessage1"));
    ASSERT_EQ(a.waitFor("showGameMultiplayerOnlineMessageSend", 50), "ok");
    const std::string message = a.text("showGameMultiplayerOnlineMessageSend/messageText");
    ASSERT_FALSE(message.empty());
    ASSERT_TRUE(a.press("showGameMultiplayerOnlineMessageSend/sendNewMessage"));
    ASSERT_EQ(a.waitFor("popMessageSent", 1500), "ok");
    ASSERT_TRUE(a.press("popMessageSent/goBackButton"));
    ASSERT_EQ(a.waitFor(kLobby, 100), "ok");
    reloadLobby(b);
    ASSERT_TRUE(b.press(on(kLobby, "loadMessagesLobby")));
    ASSERT_EQ(b.waitFor("showGameMultiplayerOnlineMessagesLobby", 1500), "ok");
    b.frames(5);
    const std::vector<std::string> rows = b.rows("showGameMultiplayerOnlineMessagesLobby/Container");
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.front().find(message), std::string::npos) << rows.front();
    ASSERT_TRUE(b.press("showGameMultiplayerOnlineMessagesLobby/ExitIcon"));
    ASSERT_EQ(b.waitFor(kLobby, 100), "ok");

    // B surrenders; A's next upload leaves A the last seat in play, the winner.
    ASSERT_TRUE(b.press(on(kLobby, "surrender")));
    ASSERT_TRUE(b.press("popMultiplayerSurrender/clickYes"));
    ASSERT_EQ(b.waitFor(kHub, 1500), "ok");
    reloadLobby(a);
    EXPECT_GT(a.field("playerStatus2"), 0) << "A sees B out";
    playTurn(a, 1);
    ASSERT_EQ(a.waitFor("showGameMultiplayerOnlineEndLobby", 3000), "ok");
    EXPECT_EQ(a.field("playerStatus1"), kWinner);

    // B finds the ended world in his history.
    ASSERT_TRUE(b.press(on(kHub, "loadHistory")));
    ASSERT_EQ(b.waitFor("showGameMultiplayerOnlineHistoryLobby", 1500), "ok");
    b.frames(10);
    ASSERT_TRUE(b.pressInRow("showGameMultiplayerOnlineHistoryLobby/Container", 0, "0/0"));
    ASSERT_EQ(b.waitFor("showGameMultiplayerOnlineEndLobby", 1500), "ok");
    EXPECT_EQ(b.field("playerStatus1"), kWinner);
    EXPECT_GT(b.field("playerStatus2"), 0);
}

// Before the game: the create, the join, the continue list's reload of the world and the loading
// chain each lose an answer once; the message shows, the world and the save file stay as they
// were, and the next press goes through. The server has done the request's work all the same.
TEST_F(OnlineWorldPlay, FaultsBeforeTheGameShowTheirMessageAndChangeNothing) {
    ASSERT_TRUE(server.setFault(request("world_create"), "drop", 1));
    ASSERT_TRUE(a.press(on(kHub, "createWorld")));
    ASSERT_EQ(a.waitFor(kForm, 200), "ok");
    choose(a, "loadMenuHumanSelection", "menuSelectHumanSelection/selectHowManyHumans2");
    choose(a, "loadMenuSelectAIAggressiveness", "menuSelectAIAggressiveness/selectAIAggressiveness2");
    choose(a, "selectTurnTime", "menuSelectMultiplayerTurnTime/selectedTurnTime1");
    choose(a, "selectWinConditions", "menuSelectMultiplayerWinConditions/selectedWinConditions12");
    const std::string saveBeforeCreate = a.saveDigest();
    ASSERT_TRUE(a.press(on(kForm, "createWorld")));
    expectError(a, kNoConnection);
    ASSERT_EQ(a.waitFor(kForm, 50), "ok");
    EXPECT_EQ(a.field("worldID"), 0);
    EXPECT_EQ(a.saveDigest(), saveBeforeCreate);
    ASSERT_TRUE(a.press(on(kForm, "createWorld")));
    ASSERT_EQ(a.waitFor(kCountries, 1500), "ok");
    worldID = a.field("worldID");
    ASSERT_GT(worldID, 0);

    findWorld(worldID);
    const std::string saveBeforeJoin = b.saveDigest();
    ASSERT_TRUE(server.setFault(request("world_join"), "http500", 1));
    ASSERT_TRUE(b.press(on(kWorlds, "chooseRow" + std::to_string(worldID))));
    expectError(b, kUnusableAnswer);
    ASSERT_EQ(b.waitFor(kWorlds, 50), "ok");
    EXPECT_EQ(b.saveDigest(), saveBeforeJoin);
    EXPECT_EQ(b.field("playerID2"), 0);
    EXPECT_EQ(b.field("worldID"), 0);
    // The server had seated B before the answer was lost: the next try says so, and the world
    // is B's to continue from the hub.
    ASSERT_TRUE(b.press(on(kWorlds, "chooseRow" + std::to_string(worldID))));
    expectError(b, kAlreadyPlaying);
    ASSERT_TRUE(b.press(on(kWorlds, "ExitIcon")));
    ASSERT_EQ(b.waitFor(kHub, 100), "ok");
    continueWorld(b, kCountries);
    pickCountry(b, 2, 6);
    ASSERT_TRUE(waitForField(b, "countrySelect2", [](int c) { return c > 0; }));
    pickCountry(a, 1, 5);

    // A's reload from the continue list loses its answer: the world stays as it was.
    const int countryA = a.field("countrySelect1");
    ASSERT_TRUE(a.press(on(kCountries, "ExitIcon")));
    ASSERT_EQ(a.waitFor(kHub, 100), "ok");
    openContinueRow(a);
    const std::string saveBeforeReload = a.saveDigest();
    ASSERT_TRUE(server.setFault(request("world_reload"), "malformedJson", 1));
    ASSERT_TRUE(a.press(worldRow()));
    expectError(a, kUnusableAnswer);
    ASSERT_EQ(a.waitFor(kWorlds, 50), "ok");
    EXPECT_EQ(a.field("worldID"), worldID);
    EXPECT_EQ(a.saveDigest(), saveBeforeReload);
    ASSERT_TRUE(a.press(worldRow()));
    ASSERT_EQ(a.waitFor(kCountries, 1500), "ok");
    EXPECT_EQ(a.field("countrySelect1"), countryA);
    ASSERT_GT(a.field("countrySelect2"), 0);

    // The loading chain's first question loses its answer: back to the hub with the world as it
    // was, and the next start goes through.
    ASSERT_TRUE(server.setFault(request("game_check"), "drop", 1));
    ASSERT_TRUE(a.press(on(kCountries, "startOnlineGameBtn")));
    expectError(a, kNoConnection);
    ASSERT_EQ(a.waitFor(kHub, 100), "ok");
    EXPECT_EQ(a.field("worldID"), worldID);
    EXPECT_EQ(a.field("countrySelect1"), countryA);
    continueWorld(a, kCountries);
    ASSERT_TRUE(a.press(on(kCountries, "startOnlineGameBtn")));
    ASSERT_EQ(a.waitFor(kLobby, 3000), "ok");
    EXPECT_EQ(a.field("playerTurn"), 1);
}

// In the game: an upload lost to a dropped connection is sent again and the turn is kept; a
// fetch and a status report that fail leave the world as it was; a refused upload is dropped
// and the next fetch brings the server's state. A fault changes only the server's answer.
TEST_F(OnlineWorldPlay, FaultsInTheGameKeepTheTurnOrDropIt) {
    intoTheGameLobby(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(a.field("playerTurn"), 1);

    ASSERT_TRUE(server.setFault(request("game_update_data"), "drop", 1));
    playTurn(a, 1);
    ASSERT_FALSE(HasFatalFailure());
    expectError(a, kNoConnection);
    ASSERT_EQ(a.waitFor(kLobby, 100), "ok");
    // Sent again before any fetch: the turn reached the server.
    ASSERT_TRUE(waitForValue(a, "playerTurn", 2));
    EXPECT_EQ(a.errorShown(), 0);

    // B's fetch of the game loses its answer: B's lobby and save file stay as they were.
    const std::string save = b.saveDigest();
    ASSERT_TRUE(server.setFault(request("game_get_data"), "dataBadGzip", 1));
    ASSERT_TRUE(b.press(on(kLobby, "ExitIcon")));
    ASSERT_EQ(b.waitFor(kHub, 100), "ok");
    openContinueRow(b);
    ASSERT_TRUE(b.press(worldRow()));
    expectError(b, kUnusableAnswer);
    EXPECT_EQ(b.saveDigest(), save);
    EXPECT_EQ(b.field("playerTurn"), 1) << "the world as B last saw it";
    ASSERT_TRUE(b.press(worldRow()));
    ASSERT_EQ(b.waitFor(kLobby, 1500), "ok");
    ASSERT_EQ(b.field("playerTurn"), 2);

    // B's time runs out before he uploads: the server refuses the turn of a seat no longer on
    // turn; the turn is dropped and the next fetch brings the skip.
    ASSERT_EQ(server.control("advance", {{"seconds", kPastOneTurn}}), 200);
    playTurn(b, 2);
    ASSERT_FALSE(HasFatalFailure());
    expectError(b, kUnusableAnswer);
    reloadLobby(b);
    EXPECT_EQ(b.field("playerTurn"), 1) << "the refused turn was not taken";
    EXPECT_EQ(b.field("playerSkips2"), 1);

    // B's surrender loses its answer: B stays in the lobby and may try again.
    const std::string saveBeforeSurrender = b.saveDigest();
    ASSERT_TRUE(server.setFault(request("game_update_player_status"), "drop", 1));
    ASSERT_TRUE(b.press(on(kLobby, "surrender")));
    ASSERT_TRUE(b.press("popMultiplayerSurrender/clickYes"));
    expectError(b, kNoConnection);
    EXPECT_EQ(b.field("playerStatus2"), 0) << "still in play on this device";
    EXPECT_EQ(b.saveDigest(), saveBeforeSurrender);
}

}  // namespace
