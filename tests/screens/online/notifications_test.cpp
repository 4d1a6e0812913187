// The notifications menu and the contact pop-up in the game scene, driven as a player would:
// the address typed and confirmed, the confirmation mail asked for again, the profile reloaded,
// an option chosen, and every fault reported once with a way to try again. The replies are
// written as the server client writes them. Every text shows its key's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "online_test_screens.h"
#include "screens/online/menu_select_multiplayer_notifications.h"
#include "screens/online/pop_multiplayer_contact_allow.h"
#include "screens/popups/error_messages.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Menu = menuSelectMultiplayerNotifications;
using Popup = popMultiplayerContactAllow;
using onlinetest::ShownError;

// Names an object of the menu by the screen's name and its own, as the driver looks it up; popup()
// does the same for the pop-up.
std::string menu(const std::string& name) { return "menuSelectMultiplayerNotifications/" + name; }
std::string popup(const std::string& name) { return "popMultiplayerContactAllow/" + name; }

class Notifications : public ::testing::Test {
protected:
    // With key names for texts the checks compare keys such as GAMEUPDATE1367, so they do not
    // depend on a translation.
    void SetUp() override { game.start(GameDriver::Texts::KeyNames); }

    // The menu as the online settings open it, for a player whose address is `contactAllow`.
    void showMenu(int contactAllow, const std::string& address = "") {
        // In these tests 0 means no address, 7 an address awaiting confirmation, and a small
        // number such as 2 the option chosen for a confirmed address.
        h().playerContactAllow = contactAllow;
        h().contactOption = address;
        // The count of sends and the marks for the resend and the reload start afresh with an
        // opening. allowReloadOnce is static and would otherwise carry over from an earlier test.
        // updateContactAllowScreen is left alone, as opening the pop-up has to clear it.
        h().timesAllowedToSendServer = 0;
        h().resendVerificationEmail = false;
        Menu::allowReloadOnce = false;
        onlinetest::openScreen(game, ScreenId::menuSelectMultiplayerNotifications);
    }
    void showPopup() {
        ASSERT_TRUE(game.pressButton(menu("updateContactAllow")));
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerContactAllow));
    }
    void send(const std::string& address) {
        // The text goes into the field before the press, because the button sends what the field
        // holds.
        game.typeInto(popup("contactOptionInputField"), address);
        ASSERT_TRUE(game.pressButton(popup("UpdateData")));
    }
    // An accepted contact step 1, as the client writes it.
    void acceptAddress() {
        // Status, new state and flag are all written before the frame runs, so the pop-up closes
        // and the menu is built from the new state 7.
        h().updateContactAllowStatus1 = 1;
        h().playerContactAllow = 7;
        h().updateContactAllowScreen = true;
        game.runFrames(1);
    }
    int asked(const std::string& request) {
        // Counts the requests of this name since the list was last cleared. showMenu() does not
        // clear it, so a test that loops has to do so or compare with 0.
        const auto& list = game.server().asked;
        return static_cast<int>(std::count(list.begin(), list.end(), request));
    }
    std::string caption(const std::string& button) { return game.textOf(menu(button + "/Label")); }
    bool offered(const std::string& button) { return game.isVisible(menu(button)); }
    Zimo_Handler& h() { return game.handler(); }
    ShownError shownError() { return onlinetest::shownError(game); }

    GameDriver game;
};

TEST_F(Notifications, WithoutAnAddressTheMenuOffersOnlyTheAddressEntry) {
    showMenu(0);
    EXPECT_EQ(h().showScreenNumber, 24);
    EXPECT_EQ(game.textOf(menu("title")), "MULTIPL175 GAMEUPDATE1309");
    EXPECT_EQ(game.textOf(menu("subtitle")), "GAMEUPDATE1367");
    EXPECT_EQ(caption("updateContactAllow"), "accountdata7");
    EXPECT_TRUE(offered("updateContactAllow"));
    EXPECT_FALSE(offered("resendVerificationEmail"));
    EXPECT_FALSE(offered("reloadScreendata"));
    // The four captions are consecutive keys: option 1 shows GAMEUPDATE1369 and option 4 shows
    // GAMEUPDATE1372. None is marked as chosen.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(caption("selectedNotificationOption" + std::to_string(n)), "GAMEUPDATE" + std::to_string(1368 + n));
}

TEST_F(Notifications, AnOptionNeedsAConfirmedAddress) {
    struct Case {
        int contactAllow;
        const char* text;
    };
    for (const Case c : {Case{0, "GAMEUPDATE1382"}, Case{7, "GAMEUPDATE1380"}}) {
        SCOPED_TRACE(c.contactAllow);
        showMenu(c.contactAllow, "me@example.org");
        ASSERT_TRUE(game.pressButton(menu("selectedNotificationOption2")));
        ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
        // rfind with position 0 matches only at the start, so the pop-up's text must begin with
        // this key but may go on after it.
        EXPECT_EQ(game.textOf("popErrorShow/popupText").rfind(c.text, 0), 0u);
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineNotifications);
        // The refusal happens in the menu: no request goes out, and the state stays as it was
        // instead of taking the option's number 2.
        EXPECT_EQ(asked("contactAllowStep2"), 0);
        EXPECT_EQ(h().playerContactAllow, c.contactAllow);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    }
}

TEST_F(Notifications, AnAcceptedOptionIsMarkedChosenFromThePlayersOwnProfile) {
    // A player card shown before has its own fields: the menu keeps to the player's.
    h().cardContactAllow = 1;
    h().cardContactOption = "other@example.org";
    h().cardNickname = "Other";
    showMenu(2, "me@example.org");
    EXPECT_EQ(game.textOf(menu("subtitle")), "GAMEUPDATE1368 me@example.org");
    // The mark in brackets stands after the chosen option alone. It comes from the player's own
    // state 2; the card's state 1 would have marked option 1.
    EXPECT_EQ(caption("selectedNotificationOption2"), "GAMEUPDATE1370 (GAMEUPDATE1186)");
    EXPECT_EQ(caption("selectedNotificationOption1"), "GAMEUPDATE1369");
    EXPECT_EQ(caption("reloadScreendata"), "MULTIPL173");
    EXPECT_TRUE(offered("reloadScreendata"));
    EXPECT_FALSE(offered("updateContactAllow"));
    ASSERT_TRUE(game.pressButton(menu("selectedNotificationOption3")));
    EXPECT_EQ(asked("contactAllowStep2"), 1);
    // The press writes the new option at once, before the answer. The captions are checked after
    // the answer below.
    EXPECT_EQ(h().playerContactAllow, 3);
    h().updateContactAllowStatus2 = 1;  // accepted
    // The flag makes the menu take up the status on the next frame, move the mark from option 2 to
    // option 3 and set the status back to 0.
    Menu::updateStatus = true;
    game.runFrames(1);
    EXPECT_EQ(caption("selectedNotificationOption3"), "GAMEUPDATE1371 (GAMEUPDATE1186)");
    EXPECT_EQ(caption("selectedNotificationOption2"), "GAMEUPDATE1370");
    EXPECT_EQ(h().updateContactAllowStatus2, 0);
    EXPECT_EQ(h().nickname, "");  // untouched by the card
}

TEST_F(Notifications, AnAcceptedAddressClosesThePopupAndTheMenuShowsItAwaitingConfirmation) {
    showMenu(0);
    h().updateContactAllowScreen = true;  // left by a mail sent again before: opening clears it
    showPopup();
    // With the old flag still up these frames would close the pop-up before an address could be
    // typed.
    game.runFrames(2);
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerContactAllow));
    EXPECT_EQ(h().showScreenNumber, 25);
    EXPECT_EQ(game.textOf(popup("title")), "MULTIPL175");
    EXPECT_EQ(game.textOf(popup("contactMessage")), "GAMEUPDATE1382");
    EXPECT_EQ(game.textOf(popup("sendTxt")), "GAMEUPDATE1383");
    EXPECT_EQ(game.textOf(popup("closeTxt")), "close");
    send("me@example.org");
    EXPECT_EQ(asked("contactAllowStep1"), 1);
    EXPECT_EQ(h().contactOption, "me@example.org");
    acceptAddress();
    ASSERT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    // The pop-up takes the flag down as it closes, so it cannot close a later opening.
    EXPECT_FALSE(h().updateContactAllowScreen);
    EXPECT_EQ(game.textOf(menu("subtitle")), "GAMEUPDATE1368 me@example.org");
    EXPECT_EQ(caption("updateContactAllow"), "GAMEUPDATE1378");
    EXPECT_TRUE(offered("resendVerificationEmail"));
    // For an address awaiting confirmation the reload is offered only after the mail has been
    // asked for again. Until then the menu offers to change the address or resend the mail.
    EXPECT_FALSE(offered("reloadScreendata"));
}

TEST_F(Notifications, ARefusedAddressStaysInThePopupWithItsReason) {
    struct Case {
        int status;
        const char* text;
    };
    // Status 9 shows GAMEUPDATE1382, the same text the pop-up opens with, while 2 to 5 each have
    // another text.
    for (const Case c : {Case{2, "accountdata15"}, Case{3, "GAMEUPDATE1281"}, Case{4, "MULTIPL100"},
                         Case{5, "GAMEUPDATE1380"}, Case{9, "GAMEUPDATE1382"}}) {
        SCOPED_TRACE(c.status);
        showMenu(0);
        showPopup();
        send("bad address");
        h().updateContactAllowStatus1 = c.status;
        Popup::updateStatus = true;  // the client's, as the pop-up is shown
        game.runFrames(2);
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerContactAllow));
        EXPECT_EQ(game.textOf(popup("contactMessage")), c.text);
        // The refused address is kept, so it can be corrected rather than typed anew.
        EXPECT_EQ(h().contactOption, "bad address");
    }
}

TEST_F(Notifications, TheFifthAddressOfAnOpeningIsNotSent) {
    showMenu(0);
    showPopup();
    // The address is typed once and stays in the field for all five presses.
    game.typeInto(popup("contactOptionInputField"), "me@example.org");
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(game.pressButton(popup("UpdateData")));
        // A refusal keeps the pop-up open, so the button can be pressed again in the next round.
        h().updateContactAllowStatus1 = 2;  // refused
        game.runFrames(1);
    }
    // Presses 1 to 4 each send a request. The fifth still finds its button but asks for nothing,
    // so the count stays at 4. The limit counts from showMenu(), which sets
    // timesAllowedToSendServer to 0.
    EXPECT_EQ(asked("contactAllowStep1"), 4);
    EXPECT_EQ(h().contactOption, "me@example.org");
}

TEST_F(Notifications, TheResendAndTheReloadRefreshTheMenuWhenTheyComplete) {
    showMenu(7, "me@example.org");
    ASSERT_TRUE(offered("resendVerificationEmail"));
    ASSERT_TRUE(game.pressButton(menu("resendVerificationEmail")));
    EXPECT_EQ(asked("contactAllowStep1"), 1);
    h().updateContactAllowStatus1 = 1;  // accepted
    // The same flag that closes the pop-up makes the menu refresh when the resend was started from
    // there.
    h().updateContactAllowScreen = true;
    game.runFrames(1);
    // Once the mail has been sent again, both address buttons give way to the reload, which
    // fetches the profile to see whether the address was confirmed.
    EXPECT_FALSE(offered("resendVerificationEmail"));
    EXPECT_FALSE(offered("updateContactAllow"));
    ASSERT_TRUE(offered("reloadScreendata"));
    ASSERT_TRUE(game.pressButton(menu("reloadScreendata")));
    EXPECT_EQ(asked("connect"), 1);
    // The connect reply: the address is confirmed and option 4 chosen on the server.
    h().playerContactAllow = 4;
    // The new state 4 is written before the status, so the frame that takes up the reply already
    // marks option 4.
    h().multiplayerCheckStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(caption("selectedNotificationOption4"), "GAMEUPDATE1372 (GAMEUPDATE1186)");
    EXPECT_FALSE(offered("reloadScreendata"));  // once per opening from the settings
    // The button is hidden, so the press finds nothing to act on and the count of connect requests
    // stays at 1.
    ASSERT_FALSE(game.pressButton(menu("reloadScreendata")));
    EXPECT_EQ(asked("connect"), 1);
    // The pop-up opened afterwards does not close at once.
    showMenu(7, "me@example.org");
    // The flag is raised as if left over from a resend. The pop-up has to clear it on opening, or
    // the next frame would close it.
    h().updateContactAllowScreen = true;
    showPopup();
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerContactAllow));
}

TEST_F(Notifications, ARefusedResendRefreshesTheMenuWithoutAMessage) {
    showMenu(7, "me@example.org");
    ASSERT_TRUE(game.pressButton(menu("resendVerificationEmail")));
    // Unlike an accepted resend, a refusal comes with updateStatus and leaves
    // updateContactAllowScreen alone.
    h().updateContactAllowStatus1 = 3;
    Menu::updateStatus = true;  // the client's, as the menu is shown
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    EXPECT_EQ(h().updateContactAllowStatus1, 0);
    // The refused resend also brings up the reload, just as an accepted one does.
    EXPECT_TRUE(offered("reloadScreendata"));
}

TEST_F(Notifications, EveryFaultIsReportedOnceAndTheStepMayBeTriedAgain) {
    // The pointers to members let one loop write the status and reason of four different steps,
    // each into its own fields of the handler.
    struct Request {
        const char* name;
        int contactAllow;
        const char* request;
        int Zimo_Handler::*status;
        ReplyUnused Zimo_Handler::*reason;
        int returnCode;
        const char* retry;  // the button that tries again, on the screen returned to
    };
    // The state is chosen so that the step's button is offered: 7 for the resend, 2 for an option
    // or the reload, 0 for the address. Resend and address share the request and both fields, and
    // differ in the screen their error returns to.
    const std::vector<Request> requests{
        {"resend", 7, "contactAllowStep1", &Zimo_Handler::updateContactAllowStatus1,
         &Zimo_Handler::updateContactAllowUnused1, ErrorReturnCode::OnlineNotifications,
         "menuSelectMultiplayerNotifications/resendVerificationEmail"},
        {"option", 2, "contactAllowStep2", &Zimo_Handler::updateContactAllowStatus2,
         &Zimo_Handler::updateContactAllowUnused2, ErrorReturnCode::OnlineNotifications,
         "menuSelectMultiplayerNotifications/selectedNotificationOption1"},
        {"reload", 2, "connect", &Zimo_Handler::multiplayerCheckStatus, &Zimo_Handler::multiplayerCheckUnused,
         ErrorReturnCode::OnlineNotifications, "menuSelectMultiplayerNotifications/reloadScreendata"},
        {"address", 0, "contactAllowStep1", &Zimo_Handler::updateContactAllowStatus1,
         &Zimo_Handler::updateContactAllowUnused1, ErrorReturnCode::OnlineContactAllow,
         "popMultiplayerContactAllow/UpdateData"}};
    const std::vector<onlinetest::Fault> faults = onlinetest::recordedFaults();
    for (const Request& r : requests) {
        for (const onlinetest::Fault& f : faults) {
            SCOPED_TRACE(std::string(r.name) + ", " + f.name);
            // Cleared in each round, so that the first try counts 1 and the second 2.
            game.server().asked.clear();
            showMenu(r.contactAllow, "me@example.org");
            // The address step needs the pop-up opened and its field filled. The other steps are a
            // single press on the menu.
            if (std::string(r.name) == "address") {
                showPopup();
                send("me@example.org");
            } else {
                ASSERT_TRUE(game.pressButton(r.retry));
            }
            ASSERT_EQ(asked(r.request), 1);
            // Reason and status are both in place before the frame, so the screen sees one
            // complete fault.
            h().*r.reason = f.reason;
            h().*r.status = f.status;
            game.runFrames(1);
            const ShownError expected{f.text, r.returnCode};
            EXPECT_EQ(shownError(), expected);
            ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
            // A reason or status left standing would bring the error up again within these frames.
            game.runFrames(2);
            EXPECT_FALSE(game.shows(ScreenId::popErrorShow));  // once
            // The button is pressed with no further preparation. The address therefore has to be
            // still in its field, and a failed reload must not have used up the one reload of an
            // opening.
            ASSERT_TRUE(game.pressButton(r.retry));
            EXPECT_EQ(asked(r.request), 2);
            // showMenu() does not reset the reason, so the test does it before the next fault.
            h().*r.reason = ReplyUnused::none;
        }
    }
}

TEST_F(Notifications, CloseAndEscapeLeadBack) {
    showMenu(0);
    showPopup();
    // The pop-up leads to the menu and the menu to the settings. The pop-up is opened twice, once
    // for Escape and once for its button.
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    showPopup();
    ASSERT_TRUE(game.pressButton(popup("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerNotifications));
    game.press(engine::Key::Escape);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
    // Escape has left the menu for the settings, so it is opened again to reach its information
    // button.
    showMenu(0);
    ASSERT_TRUE(game.pressButton(menu("showMultiplayerInformation")));
    EXPECT_TRUE(game.shows(ScreenId::popOptionInformation));
    EXPECT_EQ(h().optionInformationScreen, 8);
}

}  // namespace
