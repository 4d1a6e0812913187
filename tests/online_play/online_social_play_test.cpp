// Two players' social play, each device a program of its own against one test server: a new
// nickname, a friendship asked for and approved, and the faults of every request these screens
// wait on, driven as the players would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/online_hub_entry.h"
#include "support/player_process.h"
#include "support/test_server_process.h"

namespace {

using testing_support::connectedAccount;
using testing_support::PlayerProcess;
using testing_support::TestServerProcess;

// The request paths that faults are set on. They must match what the game asks for, or the fault
// stays unused and the expected error pop-up never shows.
constexpr char kConnect[] = "/sp/android_multiplayer_connect.php";
constexpr char kEditNickname[] = "/sp/android_multiplayer_edit_nickname.php";
constexpr char kPlayersList[] = "/sp/android_multiplayer_players_list_get.php";
constexpr char kFriendsList[] = "/sp/android_multiplayer_friend_list_get.php";
constexpr char kSendInvite[] = "/sp/android_multiplayer_friend_send_invite.php";

// The shipped English texts the players read.
const std::string kConnectionFailed = "Connection failed. Please check your internet connection and try again.";
// Shown when a reply came but could not be used, while the text above stands for no reply at all.
const std::string kSomethingWentWrong = "Something went wrong. Please try again later.";
const std::string kNicknameUpdated = "Your nickname has been updated.";
const std::string kAccountBarred = "This action is not allowed for your account at the moment.";
// Looked for inside longer card and row texts, not compared whole. After an invitation the
// sender's card says "Invitation Sent", while the rows of both lists say "Pending".
const std::string kInvitationSent = "Friendship: Invitation Sent";
const std::string kPendingRow = "Friendship: Pending";
const std::string kFriendsRow = "Friendship: Friends";
// The nickname refusal the server never gives by itself: only a fault brings it.
constexpr int kAccountBarredCode = 6;

// Names of screens and pop-ups. A control is addressed by its screen's name, a slash and its own
// name.
constexpr char kHub[] = "showGameStartMultiPlayerOnlineScreen";
constexpr char kSettings[] = "showGameMultiplayerOnlineSettings";
constexpr char kNicknamePopup[] = "popMultiplayerUpdateNickname";
constexpr char kPlayersLobby[] = "showGameMultiplayerOnlinePlayersLobby";
constexpr char kFriendsLobby[] = "showGameMultiplayerOnlineFriendsLobby";
constexpr char kCard[] = "popMultiplayerCheckPlayerInfo";
constexpr char kPlayersRows[] = "showGameMultiplayerOnlinePlayersLobby/Container";
constexpr char kFriendsRows[] = "showGameMultiplayerOnlineFriendsLobby/Container";

// For example, kSettings and "updateNickname" give
// "showGameMultiplayerOnlineSettings/updateNickname".
std::string at(const char* screen, const char* name) { return std::string(screen) + "/" + name; }

// Frames, a few at a time, until `done` holds; false when it never did within the bound.
bool within(PlayerProcess& player, const std::function<bool()>& done, int rounds = 150) {
    // 150 rounds of 10 frames make 1500 frames at most. The condition is tested before the frames,
    // so one that already holds costs none.
    for (int round = 0; round < rounds; ++round) {
        if (done()) return true;
        player.frames(10);
    }
    // One more look, for what the last ten frames brought.
    return done();
}

// Starts from the game's start screen. An ASSERT in a helper leaves only the helper, so callers
// wrap such calls in ASSERT_NO_FATAL_FAILURE to stop as well.
void enterOnline(PlayerProcess& player) {
    ASSERT_TRUE(player.press("showGameStartScreen/multiplayer_button"));
    ASSERT_TRUE(player.press("showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerOnline"));
    ASSERT_EQ(player.waitFor(kHub), "ok");
}

// The nickname expected for an account that has not chosen one: account 12 is "Player12".
std::string defaultNickname(int account) { return "Player" + std::to_string(account); }

// The error pop-up's message, once it shows; Close then leads where the pop-up's caller said.
std::string closeErrorMessage(PlayerProcess& player) {
    // ASSERT needs a function returning void, so a missing pop-up is reported through the returned
    // text. The caller's comparison then fails and prints what was on show instead.
    if (player.waitFor("popErrorShow", 1500) != "ok") return "<no error pop-up: " + player.shown() + ">";
    // Read before the pop-up is closed by the press below.
    const std::string message = player.text("popErrorShow/popupText");
    EXPECT_TRUE(player.press("popErrorShow/ExitIcon"));
    return message;
}

// Works from the hub only, so a test standing elsewhere has to go back there first.
void openSettings(PlayerProcess& player) {
    ASSERT_TRUE(player.press(at(kHub, "onlineSettingsUser")));
    ASSERT_EQ(player.waitFor(kSettings), "ok");
}

// The screen's way back, and the screen it leads to.
void back(PlayerProcess& player, const char* screen, const char* to) {
    ASSERT_TRUE(player.press(at(screen, "ExitIcon")));
    ASSERT_EQ(player.waitFor(to), "ok");
}

// The texts may stand in the row in any order; an empty list of texts holds for any row.
bool holdsAll(const std::string& row, const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return row.find(text) != std::string::npos; });
}

// The shown rows of a list once one of them holds every one of `texts`; the rows as they are
// otherwise.
std::vector<std::string> rowsOnceHolding(PlayerProcess& player, const char* list,
                                         const std::vector<std::string>& texts) {
    // Overwritten in each round and returned even when the wait runs out, so a caller has to check
    // for itself that the wanted row is there. A failing test can then print the rows it did see.
    std::vector<std::string> rows;
    within(player, [&] {
        rows = player.rows(list);
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return holdsAll(row, texts); });
    });
    return rows;
}

std::vector<std::string> rowsOnceHolding(PlayerProcess& player, const char* list, const std::string& text) {
    // The vector is spelled out to reach the overload above; a bare {text} would fit this one as
    // well.
    return rowsOnceHolding(player, list, std::vector<std::string>{text});
}

// The position of the first row containing the text, or -1. It counts from 0 and serves as the row
// number for pressInRow.
int rowHolding(const std::vector<std::string>& rows, const std::string& text) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

void openPlayersLobby(PlayerProcess& player) {
    ASSERT_TRUE(player.press(at(kHub, "loadLeaderboards")));
    // The press asks the server for the list, and a failed request brings the error pop-up instead
    // of the lobby. Tests that expect the failure therefore press the button themselves.
    ASSERT_EQ(player.waitFor(kPlayersLobby, 1500), "ok");
}

void openFriendsLobby(PlayerProcess& player) {
    ASSERT_TRUE(player.press(at(kSettings, "showFriendsList")));
    ASSERT_EQ(player.waitFor(kFriendsLobby, 1500), "ok");
}

// Types the nickname into the open pop-up and confirms it; the pop-up's message once it changed.
std::string sendNickname(PlayerProcess& player, const std::string& nickname) {
    // The answer is recognised by the message changing, so the pop-up must not already show the
    // expected text. Reopening the pop-up from the settings clears an earlier answer.
    const std::string before = player.text(at(kNicknamePopup, "popMessage"));
    player.type(at(kNicknamePopup, "InputField_nickname"), nickname);
    EXPECT_TRUE(player.press(at(kNicknamePopup, "UpdateData")));
    std::string message = before;
    within(player, [&] {
        // An error pop-up may have taken this one's place. The wait then ends and the old message
        // is returned, which the caller's comparison catches.
        if (!player.visible(kNicknamePopup)) return true;
        message = player.text(at(kNicknamePopup, "popMessage"));
        return message != before;
    });
    return message;
}

void openNicknamePopup(PlayerProcess& player) {
    ASSERT_TRUE(player.press(at(kSettings, "updateNickname")));
    ASSERT_EQ(player.waitFor(kNicknamePopup), "ok");
}

// Opens the card of the players lobby's row naming `nickname`.
void openCardOf(PlayerProcess& player, const std::string& nickname) {
    const std::vector<std::string> rows = rowsOnceHolding(player, kPlayersRows, nickname);
    const int row = rowHolding(rows, nickname);
    // Stops here when there is no such row, because -1 is no row to press.
    ASSERT_GE(row, 0) << "no row of " << nickname;
    ASSERT_TRUE(player.pressInRow(kPlayersRows, row, "ImgCountry"));
    ASSERT_EQ(player.waitFor(kCard), "ok");
    // Confirms that the press opened the card of the wanted player and not that of a neighbouring
    // row.
    EXPECT_NE(player.text(at(kCard, "popTitle")).find(nickname), std::string::npos);
}

bool cardShowsInvitationSent(PlayerProcess& player) {
    return within(player, [&] {
        // Both must hold at the same moment: the new status is shown and the button to invite is
        // gone.
        return player.text(at(kCard, "playerInfoText2")).find(kInvitationSent) != std::string::npos &&
               !player.visible(at(kCard, "sendFriendship"));
    });
}

// Two devices on the hub, each with its account.
class OnlineSocialPlay : public testing::Test {
protected:
    // Not done in a constructor, where ASSERT cannot be used. After a fatal failure here the test
    // body does not run.
    void SetUp() override {
        ASSERT_TRUE(server.running());
        ASSERT_TRUE(a.running() && b.running());
        ASSERT_NO_FATAL_FAILURE(testing_support::openTheOnlineHub(a));
        ASSERT_NO_FATAL_FAILURE(testing_support::openTheOnlineHub(b));
        accountA = connectedAccount(a);
        accountB = connectedAccount(b);
        ASSERT_GT(accountA, 0);
        ASSERT_GT(accountB, 0);
    }

    // Must come before the players: they take its folder when they are built, and they are
    // destroyed before it.
    TestServerProcess server;
    PlayerProcess a{server.folder(), "device-a-0001"};
    PlayerProcess b{server.folder(), "device-b-0002"};
    int accountA = 0, accountB = 0;
};

TEST_F(OnlineSocialPlay, ANewNicknameIsWhatTheOtherPlayerSees) {
    const std::string nickname = "Amber-Fox 7";
    ASSERT_NO_FATAL_FAILURE(openSettings(a));
    ASSERT_NO_FATAL_FAILURE(openNicknamePopup(a));
    EXPECT_EQ(sendNickname(a, nickname), kNicknameUpdated);
    // The title names the nickname the account bears now.
    EXPECT_TRUE(within(a, [&] { return a.text(at(kNicknamePopup, "popTitle")).find(nickname) != std::string::npos; }))
        << a.text(at(kNicknamePopup, "popTitle"));

    // B opens the lobby only after A's change is confirmed, so the list it fetches can already
    // hold the new name.
    ASSERT_NO_FATAL_FAILURE(openPlayersLobby(b));
    const std::vector<std::string> rows = rowsOnceHolding(b, kPlayersRows, nickname);
    const int row = rowHolding(rows, nickname);
    ASSERT_GE(row, 0) << testing::PrintToString(rows);
    // The same rows must no longer hold the old name: the account was renamed, not listed a second
    // time.
    EXPECT_EQ(rowHolding(rows, defaultNickname(accountA)), -1) << "the old nickname is still listed";
}

// B invites from A's card, then A finds the pending row in its friends list and approves it. After
// that the friendship is checked in each place it shows: A's friends list, B's friends list, B's
// players list and A's card.
TEST_F(OnlineSocialPlay, AnInvitationApprovedMakesBothPlayersFriends) {
    const std::string nicknameA = defaultNickname(accountA), nicknameB = defaultNickname(accountB);
    ASSERT_NO_FATAL_FAILURE(openPlayersLobby(b));
    ASSERT_NO_FATAL_FAILURE(openCardOf(b, nicknameA));
    ASSERT_TRUE(b.visible(at(kCard, "sendFriendship")));
    ASSERT_TRUE(b.press(at(kCard, "sendFriendship")));
    EXPECT_TRUE(cardShowsInvitationSent(b)) << b.text(at(kCard, "playerInfoText2"));

    ASSERT_NO_FATAL_FAILURE(openSettings(a));
    ASSERT_NO_FATAL_FAILURE(openFriendsLobby(a));
    std::vector<std::string> rows = rowsOnceHolding(a, kFriendsRows, nicknameB);
    const int invitation = rowHolding(rows, nicknameB);
    ASSERT_GE(invitation, 0) << testing::PrintToString(rows);
    // Refers into rows, so it must not be used after rows is assigned again below.
    const std::string& invitationRow = rows[static_cast<std::size_t>(invitation)];
    EXPECT_NE(invitationRow.find(kPendingRow), std::string::npos) << invitationRow;
    ASSERT_TRUE(a.pressInRow(kFriendsRows, invitation, "FriendOptions"));
    ASSERT_EQ(a.waitFor("menuSelectMultiplayerFriendsOptions"), "ok");
    // For a pending invitation the first option of the row's menu is the approval.
    ASSERT_TRUE(a.visible("menuSelectMultiplayerFriendsOptions/selectedOption1"));
    ASSERT_TRUE(a.press("menuSelectMultiplayerFriendsOptions/selectedOption1"));
    // The approval reloads the page, and the lobby shows it.
    ASSERT_EQ(a.waitFor(kFriendsLobby, 1500), "ok");
    rows = rowsOnceHolding(a, kFriendsRows, kFriendsRow);
    // One row, so the pending entry became the friend and did not stay beside it.
    ASSERT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
    EXPECT_NE(rows[0].find(nicknameB), std::string::npos) << rows[0];
    EXPECT_NE(rows[0].find(kFriendsRow), std::string::npos) << rows[0];

    // B's own friends list and A's card say so too.
    ASSERT_TRUE(b.press(at(kCard, "goBackButton")));
    // B still had the card open from sending the invitation. It has to go back through the lobby
    // to the hub, because the settings are opened from there.
    ASSERT_EQ(b.waitFor(kPlayersLobby), "ok");
    ASSERT_NO_FATAL_FAILURE(back(b, kPlayersLobby, kHub));
    ASSERT_NO_FATAL_FAILURE(openSettings(b));
    ASSERT_NO_FATAL_FAILURE(openFriendsLobby(b));
    rows = rowsOnceHolding(b, kFriendsRows, kFriendsRow);
    ASSERT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
    EXPECT_NE(rows[0].find(nicknameA), std::string::npos) << rows[0];
    ASSERT_NO_FATAL_FAILURE(back(b, kFriendsLobby, kSettings));
    ASSERT_NO_FATAL_FAILURE(back(b, kSettings, kHub));
    // Leaving the lobby and opening it again fetches the list anew; the one B saw before was read
    // ahead of the approval.
    ASSERT_NO_FATAL_FAILURE(openPlayersLobby(b));
    rows = rowsOnceHolding(b, kPlayersRows, {nicknameA, kFriendsRow});
    // Checked again because rowsOnceHolding also returns when its wait runs out. Both texts must
    // be in the same row, or another player's friendship would count.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
        return holdsAll(row, {nicknameA, kFriendsRow});
    })) << testing::PrintToString(rows);
    ASSERT_NO_FATAL_FAILURE(openCardOf(b, nicknameA));
    EXPECT_NE(b.text(at(kCard, "playerInfoText2")).find(kFriendsRow), std::string::npos)
        << b.text(at(kCard, "playerInfoText2"));
    // A friend cannot be invited again.
    EXPECT_FALSE(b.visible(at(kCard, "sendFriendship")));
}

TEST_F(OnlineSocialPlay, ANicknameTheServerRefusesShowsWhyAndMaySendAgain) {
    ASSERT_NO_FATAL_FAILURE(openSettings(a));
    ASSERT_NO_FATAL_FAILURE(openNicknamePopup(a));
    // The count of 1 limits the fault to the next nickname request, so the later attempt in this
    // test reaches the server unhindered.
    ASSERT_TRUE(server.setFault(kEditNickname, "refuse", 1, kAccountBarredCode));
    EXPECT_EQ(sendNickname(a, "Refused One"), kAccountBarred);

    // The refusal stands until the settings open the pop-up again; then a nickname goes.
    ASSERT_TRUE(a.press(at(kNicknamePopup, "goBackButton")));
    ASSERT_EQ(a.waitFor(kSettings), "ok");
    ASSERT_NO_FATAL_FAILURE(openNicknamePopup(a));
    EXPECT_EQ(sendNickname(a, "Second Try"), kNicknameUpdated);

    // A dropped connection: the message, then the pop-up again, which sends once more.
    ASSERT_TRUE(a.press(at(kNicknamePopup, "goBackButton")));
    ASSERT_NO_FATAL_FAILURE(openNicknamePopup(a));
    ASSERT_TRUE(server.setFault(kEditNickname, "drop", 1));
    // Typed and sent by hand, not through sendNickname: the answer to a dropped connection comes
    // in the error pop-up, not in this pop-up's own message.
    a.type(at(kNicknamePopup, "InputField_nickname"), "Third Try");
    ASSERT_TRUE(a.press(at(kNicknamePopup, "UpdateData")));
    EXPECT_EQ(closeErrorMessage(a), kConnectionFailed);
    // Closing the error leads back to the pop-up that sent the request, so the player can try
    // again from there.
    ASSERT_EQ(a.waitFor(kNicknamePopup), "ok");
    EXPECT_EQ(sendNickname(a, "Third Try"), kNicknameUpdated);
    EXPECT_TRUE(within(a, [&] {
        return a.text(at(kNicknamePopup, "popTitle")).find("Third Try") != std::string::npos;
    })) << a.text(at(kNicknamePopup, "popTitle"));
}

// Each request these screens wait on, failing once: the message, the screen no longer waiting,
// and the same request again going through.
void faultsOnEveryWaitingScreen(const std::string& kind, const std::string& message) {
    // Starts its own server and players instead of using the fixture, which would already have
    // connected A before a fault could be set on that request. The blocks below depend on their
    // order: each leaves A on the screen where the next one starts.
    TestServerProcess server;
    ASSERT_TRUE(server.running());
    PlayerProcess a(server.folder(), "device-a-0001");
    PlayerProcess b(server.folder(), "device-b-0002");
    ASSERT_TRUE(a.running() && b.running());
    // B connects before any fault is set, so that the single connect fault falls on A. B's account
    // is also the one A invites later.
    ASSERT_NO_FATAL_FAILURE(testing_support::openTheOnlineHub(b));
    const int accountB = connectedAccount(b);
    ASSERT_GT(accountB, 0);

    {
        // The trace lasts to the end of the block, so a failure names the request it belongs to.
        SCOPED_TRACE("the hub's connect");
        ASSERT_TRUE(server.setFault(kConnect, kind, 1));
        ASSERT_NO_FATAL_FAILURE(testing_support::openTheOnlineHub(a));
        EXPECT_EQ(closeErrorMessage(a), message);
        // The failed connect left A without an account.
        EXPECT_EQ(a.field("uID"), 0);
        ASSERT_EQ(a.waitFor("showGameStartScreen"), "ok");
        // Goes in from the start screen, where closing the error led. The fault is used up, so
        // this connect succeeds.
        ASSERT_NO_FATAL_FAILURE(enterOnline(a));
        EXPECT_GT(connectedAccount(a), 0);
    }
    {
        SCOPED_TRACE("the players list");
        ASSERT_TRUE(server.setFault(kPlayersList, kind, 1));
        // Pressed directly, because openPlayersLobby would wait for a lobby that does not come up.
        ASSERT_TRUE(a.press(at(kHub, "loadLeaderboards")));
        EXPECT_EQ(closeErrorMessage(a), message);
        ASSERT_EQ(a.waitFor(kHub), "ok");
        ASSERT_NO_FATAL_FAILURE(openPlayersLobby(a));
        EXPECT_GE(rowHolding(rowsOnceHolding(a, kPlayersRows, defaultNickname(accountB)), defaultNickname(accountB)),
                  0);
    }
    {
        SCOPED_TRACE("the invitation");
        ASSERT_NO_FATAL_FAILURE(openCardOf(a, defaultNickname(accountB)));
        // Set once the card is open, right before the request it is meant for.
        ASSERT_TRUE(server.setFault(kSendInvite, kind, 1));
        ASSERT_TRUE(a.press(at(kCard, "sendFriendship")));
        EXPECT_EQ(closeErrorMessage(a), message);
        ASSERT_EQ(a.waitFor(kCard), "ok");
        // Nothing on the card changed; the server kept the invitation all the same, so the list
        // read again is what tells the player it went.
        EXPECT_TRUE(a.visible(at(kCard, "sendFriendship")));
        ASSERT_TRUE(a.press(at(kCard, "goBackButton")));
        ASSERT_EQ(a.waitFor(kPlayersLobby), "ok");
        // The lobby still holds the rows fetched before the invitation, so they must be read again
        // for the pending state to appear.
        ASSERT_TRUE(a.press(at(kPlayersLobby, "reloadScreen")));
        const std::vector<std::string> rows =
            rowsOnceHolding(a, kPlayersRows, {defaultNickname(accountB), kPendingRow});
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return holdsAll(row, {defaultNickname(accountB), kPendingRow});
        })) << testing::PrintToString(rows);
        // A newly opened card takes up the state that the card open during the fault did not show.
        ASSERT_NO_FATAL_FAILURE(openCardOf(a, defaultNickname(accountB)));
        EXPECT_TRUE(cardShowsInvitationSent(a)) << a.text(at(kCard, "playerInfoText2"));
        ASSERT_TRUE(a.press(at(kCard, "goBackButton")));
        ASSERT_EQ(a.waitFor(kPlayersLobby), "ok");
        ASSERT_NO_FATAL_FAILURE(back(a, kPlayersLobby, kHub));
    }
    {
        SCOPED_TRACE("the friends list");
        ASSERT_NO_FATAL_FAILURE(openSettings(a));
        ASSERT_TRUE(server.setFault(kFriendsList, kind, 1));
        ASSERT_TRUE(a.press(at(kSettings, "showFriendsList")));
        EXPECT_EQ(closeErrorMessage(a), message);
        ASSERT_EQ(a.waitFor(kSettings), "ok");
        ASSERT_NO_FATAL_FAILURE(openFriendsLobby(a));
        // B's row is here because of the invitation in the block before, which the server kept
        // although its reply was lost or unusable.
        const std::vector<std::string> rows = rowsOnceHolding(a, kFriendsRows, defaultNickname(accountB));
        EXPECT_GE(rowHolding(rows, defaultNickname(accountB)), 0) << testing::PrintToString(rows);
    }
}

// No reply arrives, so the player is told to check the connection.
TEST(OnlineSocialFaults, ADroppedConnectionOnEveryWaitingScreen) {
    faultsOnEveryWaitingScreen("drop", kConnectionFailed);
}

TEST(OnlineSocialFaults, AnUnusableReplyOnEveryWaitingScreen) {
    // A reply arrives but its JSON cannot be read. The connection did work, so the general message
    // is shown instead of the one about the connection.
    faultsOnEveryWaitingScreen("malformedJson", kSomethingWentWrong);
}

}  // namespace
