// The online settings and the nickname pop-up, driven as a player uses them: the own profile
// shown whatever card was opened, the friends list from page 1, the notifications menu's counts
// reset, the nickname kept to its characters and sent once, its acceptance reloading the
// profile, its refusals shown in the pop-up, and its faults reported with a new send allowed.
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "net/screen_flags.h"
#include "screens/online/online_profile_screens.h"
#include "screens/online/online_settings_operations.h"
#include "screens/online/pop_multiplayer_update_nickname.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_multiplayer_online_settings.h"

namespace {

// Drives the settings screen and the nickname pop-up with button presses and typed text, while the
// test plays the server. A press adds a request name to asked(); the test then writes the reply's
// status or its unused reason on the handler and runs a frame, in which the waiting screen reads
// it. Checks on a reply therefore come only after that frame. A fault leads to the error pop-up,
// and closing it must lead back to the screen that was waiting. Tests that loop over cases keep
// one game for all passes, so what a pass leaves on the handler is still there in the next.
constexpr const char* kSettings = "showGameMultiplayerOnlineSettings";
constexpr const char* kNickname = "popMultiplayerUpdateNickname";

class OnlineSettings : public onlineprofile::OnlineProfileScreens {
protected:
    // Objects are found by a path that begins with the screen's name, so "title" becomes
    // "showGameMultiplayerOnlineSettings/title".
    std::string at(const std::string& name) { return std::string(kSettings) + "/" + name; }
    std::string onPopup(const std::string& name) { return std::string(kNickname) + "/" + name; }
    // Goes through the settings screen as a player does; show() hides whatever is open, so a loop
    // can call this again at each pass. A failed ASSERT in here leaves only this helper: the test
    // is marked as failed but runs on.
    void openNicknamePopup() {
        show(ScreenId::showGameMultiplayerOnlineSettings);
        ASSERT_TRUE(game.pressButton(at("updateNickname")));
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerUpdateNickname));
    }
    void typeAndSend(const std::string& typed) {
        // Emptied first, so that what is sent is `typed` alone and not text left by an earlier
        // call.
        game.object(onPopup("InputField_nickname")).getComponent<engine::InputField>()->setText("");
        game.typeInto(onPopup("InputField_nickname"), typed);
        ASSERT_TRUE(game.pressButton(onPopup("UpdateData")));
    }
    // Counts one request by name, for checks where other requests may have been made as well.
    int requests(const std::string& name) {
        int n = 0;
        for (const std::string& a : asked()) n += a == name ? 1 : 0;
        return n;
    }
};

TEST_F(OnlineSettings, TheProfileIsThePlayersOwnAfterACardWasShown) {
    // Leaves another player's card on the handler, so any of these values showing up in the texts
    // would mean the screen read the wrong fields.
    h().cardNickname = "Other";
    h().cardWins = 99;
    h().selectedPlayerID = 77;
    show(ScreenId::showGameMultiplayerOnlineSettings);
    EXPECT_EQ(game.textOf(at("title")), "GAMEUPDATE1272 sandbox_1");
    EXPECT_EQ(game.textOf(at("playerIDText")), "MULTIPL190: 500");
    // These are the values SetUp gave the own profile: ID 500, 7 wins, 3 losses, 1 draw, rank 42
    // and 2 friends.
    EXPECT_EQ(game.textOf(at("profileText")),
              "MULTIPL190: 500\r\nMULTIPL193: Own\r\nMULTIPL191: 7\r\nMULTIPL192: 3\r\nGAMEUPDATE1273: 1\r\n"
              "MULTIPL194: 42\r\nMULTIPL187: 2");
    EXPECT_EQ(game.textOf(at("updateNicknameText")), "GAMEUPDATE1275 GAMEUPDATE1274");
}

TEST_F(OnlineSettings, TheFriendsListStartsAtItsFirstPageAndOpensTheFriendsLobby) {
    // Leftovers of an earlier list: page 4, filter 3 and a selected friend. The press has to reset
    // all three along with sending its request.
    h().cPage = 4;
    h().filterOption = 3;
    h().selectedFriendID = 12;
    show(ScreenId::showGameMultiplayerOnlineSettings);
    // Cleared after the screen has opened, so the exact comparison below sees only what the press
    // asked for.
    asked().clear();
    ASSERT_TRUE(game.pressButton(at("showFriendsList")));
    EXPECT_EQ(asked(), (std::vector<std::string>{"friendsList"}));
    EXPECT_EQ(h().cPage, 1);
    EXPECT_EQ(h().filterOption, 1);
    EXPECT_EQ(h().selectedFriendID, 0);
    // Lowered by hand, so that finding it raised at the end proves the change of screen did it.
    net::FriendsLobbyFlags::updateData = false;
    h().friendsListStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineFriendsLobby));
    // The status is used up when the lobby opens; left at 1 it could be taken for the answer to a
    // later request.
    EXPECT_EQ(h().friendsListStatus, 0);
    EXPECT_TRUE(net::FriendsLobbyFlags::updateData);
}

TEST_F(OnlineSettings, AFriendsListThatBringsNothingIsReportedOnce) {
    for (const onlineprofile::UnansweredCase& c : onlineprofile::kUnansweredCases) {
        SCOPED_TRACE(c.what);
        show(ScreenId::showGameMultiplayerOnlineSettings);
        ASSERT_TRUE(game.pressButton(at("showFriendsList")));
        // Only the third case carries a status: its reason is none and its status 2, which must be
        // reported like an unusable reply.
        h().friendsListUnused = c.reason;
        h().friendsListStatus = c.status;
        game.runFrames(1);
        expectReported(c.message, ErrorReturnCode::OnlineSettings);
        // The flag is static and outlives the closed screen, so it must be down before the next
        // pass presses the button again.
        EXPECT_FALSE(showGameMultiplayerOnlineSettings::loadFriendsList);
        closeReport();
        EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
        // The next pass opens the screen and runs a frame before it writes its own reason, so the
        // old one must be gone by then.
        h().friendsListUnused = ReplyUnused::none;
    }
}

TEST_F(OnlineSettings, TheNotificationsMenuOpensWithItsSendCountsReset) {
    // All three start away from their reset values, so each check below shows a real change.
    h().timesAllowedToSendServer = 4;
    h().resendVerificationEmail = true;
    net::NotificationsMenuOpeningFlags::allowReloadOnce = true;
    show(ScreenId::showGameMultiplayerOnlineSettings);
    ASSERT_TRUE(game.pressButton(at("loadNotificationsScreen")));
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    EXPECT_EQ(h().timesAllowedToSendServer, 0);
    EXPECT_FALSE(h().resendVerificationEmail);
    EXPECT_FALSE(net::NotificationsMenuOpeningFlags::allowReloadOnce);
}

TEST_F(OnlineSettings, TheTutorialOpensInTheBrowserAndBackLeadsToTheHub) {
    show(ScreenId::showGameMultiplayerOnlineSettings);
    ASSERT_TRUE(game.pressButton(at("OpenGameTutorial")));
    EXPECT_EQ(game.linksOpened().size(), 1U);
    // Opening the tutorial leaves the settings screen in place, so its exit button can still be
    // pressed.
    ASSERT_TRUE(game.pressButton(at("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

TEST(NicknameCharacters, OnlyAsciiLettersDigitsBlanksAndHyphensAreKept) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The filter drops a character outside ASCII with all its bytes, leaving nothing between "Zo"
    // and "Smith". Underscores and exclamation marks go too, while blanks stay even at the end, as
    // in "ZoSmith-2 ". Input with nothing to keep gives an empty string.
    const Case cases[] = {
        {"Zo\xC3\xAB_Smith-2 !", "ZoSmith-2 "},
        {"\xC3\xA9_!", ""},
        {"ab CD-09", "ab CD-09"},
        {"\xD9\x85\xD8\xB1x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(keptNicknameCharacters(c.typed), c.kept);
    }
}

TEST_F(OnlineSettings, TwoPressesBeforeTheReplySendOneNickname) {
    openNicknamePopup();
    asked().clear();
    typeAndSend("New_Name!");
    // No reply is written between the two presses, so the first request is still out when the
    // second comes.
    typeAndSend("Other");
    EXPECT_EQ(requests("updateNickname"), 1);
    EXPECT_EQ(h().nickname, "NewName");  // a press while one is out changes nothing
}

TEST_F(OnlineSettings, AnAcceptedNicknameReloadsTheProfileAndShowsTheServersCopy) {
    openNicknamePopup();
    typeAndSend("New_Name");
    // The filtered name is on the handler as soon as it is sent, before any answer. That is why a
    // refusal or a lost request has to restore the old one.
    EXPECT_EQ(h().nickname, "NewName");
    asked().clear();
    // Acceptance is only the first of two stages: the next frame sends a connect request, and the
    // pop-up then waits for that reply.
    h().updateNicknameScreen = true;  // the reply's acceptance
    game.runFrames(1);
    EXPECT_EQ(asked(), (std::vector<std::string>{"connect"}));
    EXPECT_TRUE(popMultiplayerUpdateNickname::connectMultiplayer);
    // Differs from the typed name on purpose, so the title below can only come from the reloaded
    // profile.
    h().nickname = "NewName7";
    h().multiplayerCheckStatus = 1;
    game.runFrames(1);
    EXPECT_FALSE(popMultiplayerUpdateNickname::connectMultiplayer);
    EXPECT_EQ(h().multiplayerCheckStatus, 0);
    EXPECT_EQ(game.textOf(onPopup("popTitle")), "GAMEUPDATE1275 GAMEUPDATE1274: NewName7");
    EXPECT_EQ(game.textOf(onPopup("popMessage")), "GAMEUPDATE1277");
}

TEST_F(OnlineSettings, ARefusedNicknameShowsItsMessageAndSendsNothingMore) {
    struct Case {
        int status;
        const char* message;
    };
    const Case cases[] = {{NicknameStatus::Taken, "GAMEUPDATE1278"},
                          {NicknameStatus::NotAllowedWord, "GAMEUPDATE1280 (2)"},
                          {NicknameStatus::TooSoon, "pass_turn12 GAMEUPDATE1274 - 7 MULTIPL33"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // From the second pass on, the handler still holds the last refusal's status, so this also
        // checks that a new opening starts from its first message again.
        openNicknamePopup();
        EXPECT_EQ(game.textOf(onPopup("popMessage")), "GAMEUPDATE1276");
        const std::string before = h().nickname;
        typeAndSend("Taken");
        // The refusal is read in the next frame, which shows its message and puts back the
        // nickname replaced on sending.
        h().updateNicknameStatus = c.status;
        game.runFrames(1);
        EXPECT_TRUE(game.shows(ScreenId::popMultiplayerUpdateNickname));
        EXPECT_EQ(game.textOf(onPopup("popMessage")), c.message);
        EXPECT_EQ(h().nickname, before) << "the player keeps the nickname the server did not replace";
        // Emptied so that a single further request would show: after a refusal the open pop-up
        // sends nothing more.
        asked().clear();
        typeAndSend("Again");
        EXPECT_TRUE(asked().empty());
    }
}

TEST_F(OnlineSettings, ANicknameRequestThatFailsIsReportedAndANewOneMayBeSent) {
    // onConnect picks the stage that fails: the nickname request itself, or the connect request
    // after its acceptance. connectStatus is used only for the second.
    struct Case {
        const char* what;
        bool onConnect;
        ReplyUnused reason;
        int connectStatus;
        int message;
    };
    const Case cases[] = {
        {"nickname lost", false, ReplyUnused::connectionFailure, 0, ErrorMessageCode::ConnectionFailure},
        {"nickname unreadable", false, ReplyUnused::unusableReply, 0, ErrorMessageCode::UnusableReply},
        {"connect lost", true, ReplyUnused::connectionFailure, 0, ErrorMessageCode::ConnectionFailure},
        {"connect refused", true, ReplyUnused::none, 4, ErrorMessageCode::UnusableReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openNicknamePopup();
        const std::string before = h().nickname;
        typeAndSend("Fine");
        if (c.onConnect) {
            // The acceptance needs its own frame first, so that the pop-up is already waiting for
            // the connect reply when the fault is written.
            h().updateNicknameScreen = true;
            game.runFrames(1);
            h().multiplayerCheckUnused = c.reason;
            h().multiplayerCheckStatus = c.connectStatus;
        } else {
            h().updateNicknameUnused = c.reason;
        }
        game.runFrames(1);
        expectReported(c.message, ErrorReturnCode::OnlineUpdateNickname);
        // Unlike a refusal, a fault sets the status back to MaySend, which is what lets the same
        // nickname go out again below.
        EXPECT_EQ(h().updateNicknameStatus, NicknameStatus::MaySend);
        EXPECT_FALSE(popMultiplayerUpdateNickname::connectMultiplayer);
        // A nickname the server never answered is not the player's; an accepted one is.
        EXPECT_EQ(h().nickname, c.onConnect ? std::string("Fine") : before);

        closeReport();
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerUpdateNickname));
        EXPECT_EQ(game.textOf(onPopup("popMessage")), "GAMEUPDATE1276");
        // The faults are cleared before the new send, so that it is not taken for failed because
        // of the old reply.
        h().updateNicknameUnused = h().multiplayerCheckUnused = ReplyUnused::none;
        h().multiplayerCheckStatus = 0;
        asked().clear();
        typeAndSend("Fine");
        EXPECT_EQ(asked(), (std::vector<std::string>{"updateNickname"}));
        ASSERT_TRUE(game.pressButton(onPopup("goBackButton")));
        EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
        // The send just above was never answered. Its status is reset by hand, so the next pass
        // does not begin with a request still out.
        h().updateNicknameStatus = 0;
    }
}

}  // namespace
