// The online message composer, driven as a player writes a message: the texts of an empty choice,
// the refusals before a send, the send itself, every answer and fault of the server, and Back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/input.h"
#include "net/screen_flags.h"
#include "online_screens_fixture.h"
#include "screens/online/message_composer_operations.h"
#include "screens/popups/error_messages.h"
#include "state/countries.h"
#include "state/screen_number.h"
#include "world/map.h"

namespace {

using namespace countries;
using online_test::OnlineScreens;

constexpr ScreenId kComposer = ScreenId::showGameMultiplayerOnlineMessageSend;
constexpr const char* kName = "showGameMultiplayerOnlineMessageSend";

// The tests stand in for the server: they write statuses, reasons and flags straight into the
// handler h() and the net flags, run a frame, and read the texts and the list of requests in
// asked().
class MessageComposer : public OnlineScreens {
protected:
    void SetUp() override {
        OnlineScreens::SetUp();
        h().selectedWorldID = 40;
        h().selectedSenderID = 501;
        h().selectedReceiverID = 502;
        // Iran is the country the title has to name in the first test.
        h().mCountrySelectReceiver = Iran;
        h().showScreenNumber = ScreenNumber::MessagesLobby;
    }
    // An opener: no message chosen, no answer pending.
    void open() {
        h().selectedMessage = 0;
        h().selectedCountry = 0;
        // The flag is static, so a value raised in an earlier test or loop round would still stand
        // here. It goes down before the composer is shown.
        net::MessageComposerFlags::messageSent = false;
        show(kComposer);
        game.runFrames(1);
    }
    std::string text(const char* part) { return game.textOf(std::string(kName) + "/" + part); }
    bool press(const char* button) { return game.pressButton(std::string(kName) + "/" + button); }
    // The send's answer, as the client writes it.
    void answer(int status) {
        // The status is in place before the flag goes up, so the one frame run here finds both
        // together.
        h().messageSendStatus = status;
        net::MessageComposerFlags::messageSent = true;
        game.runFrames(1);
    }
};

TEST_F(MessageComposer, WithNoChoiceThePreviewIsEmptyAndSendAsksForAMessage) {
    open();
    EXPECT_EQ(text("title"), "MULTIPL140 MULTIPL148 " + Map::CountryText(Iran));
    EXPECT_EQ(text("message_txt"), "DIPLOMACYMESSAGE0");
    EXPECT_EQ(text("messageText"), "");
    EXPECT_FALSE(game.isVisible(std::string(kName) + "/openSelectCountry"));
    ASSERT_TRUE(press("sendNewMessage"));
    // A missing message gives error 21, while a missing country gives 20 in the next test. The
    // refusal comes before any request, so asked() stays empty.
    expectErrorShown(21, ErrorReturnCode::OnlineMessageSend);
    EXPECT_TRUE(asked().empty());
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    game.runFrames(1);
    EXPECT_TRUE(game.shows(kComposer));
}

TEST_F(MessageComposer, AMessageNamingACountryIsSentOnlyWithOne) {
    open();
    // open() zeroes the choice, so it is written afterwards and the composer is shown again to
    // build its texts from it.
    h().selectedMessage = 2000;
    show(kComposer);
    game.runFrames(1);
    EXPECT_TRUE(game.isVisible(std::string(kName) + "/openSelectCountry"));
    EXPECT_EQ(text("country_txt"), "MULTIPL47");
    ASSERT_TRUE(press("sendNewMessage"));
    expectErrorShown(20, ErrorReturnCode::OnlineMessageSend);

    h().selectedCountry = Qatar;
    show(kComposer);
    game.runFrames(1);
    EXPECT_EQ(text("messageText"), Map::messageText(2000) + " " + Map::CountryText(Qatar));
    EXPECT_EQ(text("country_txt"), Map::CountryText(Qatar));
    ASSERT_TRUE(press("sendNewMessage"));
    ASSERT_FALSE(asked().empty());
    EXPECT_EQ(asked().back(), "messageSend");
    // Sending does not use up the choice: message and country are still set while the answer is
    // awaited.
    EXPECT_EQ(h().selectedMessage, 2000);
    EXPECT_EQ(h().selectedCountry, Qatar);
    EXPECT_TRUE(game.shows(kComposer)) << "it waits for the answer";
}

TEST_F(MessageComposer, EachAnswerOfTheServerShowsItsNoticeOrMessage) {
    struct Case {
        int status;
        int message;  // 0 for the message-sent notice
    };
    // Statuses 4 and 7 both lead to message 99. For {2, 108}, answer(2) writes status 2, error 108
    // shows, and the status is back at 0 after the same frame.
    const Case cases[] = {{1, 0}, {2, 108}, {3, 96}, {4, 99}, {7, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        open();
        // Message 12 goes out with selectedCountry still 0, unlike message 2000 above.
        h().selectedMessage = 12;
        ASSERT_TRUE(press("sendNewMessage"));
        answer(c.status);
        if (c.message == 0)
            EXPECT_TRUE(game.shows(ScreenId::popMessageSent));
        else
            expectErrorShown(c.message, ErrorReturnCode::OnlineMessageSend);
        EXPECT_FALSE(game.shows(kComposer));
        // The composer takes both the status and the flag back down. If either stayed up, the same
        // answer could be handled again when the composer is next shown.
        EXPECT_EQ(h().messageSendStatus, 0);
        EXPECT_FALSE(net::MessageComposerFlags::messageSent);
    }
}

TEST_F(MessageComposer, ASendThatBringsNoAnswerIsToldOnceAndCanBeSentAgain) {
    for (const online_test::FaultCase& c : online_test::faultCases()) {
        if (c.reason == ReplyUnused::none) continue;  // a refusal is an answer
        SCOPED_TRACE(c.name);
        open();
        h().selectedMessage = 12;
        ASSERT_TRUE(press("sendNewMessage"));
        // Only the reason is written. The test does not raise messageSent, since no answer came.
        h().messageSendUnused = c.reason;
        game.runFrames(1);
        expectErrorShown(c.message, ErrorReturnCode::OnlineMessageSend);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        // Two frames give a second report the chance to appear, which would fail the next line.
        game.runFrames(2);
        EXPECT_TRUE(game.shows(kComposer)) << "told once";
        // The requests of earlier rounds are not cleared in this loop, so the count is compared
        // with its own value just before the press.
        const std::size_t sends = asked().size();
        ASSERT_TRUE(press("sendNewMessage"));
        EXPECT_EQ(asked().size(), sends + 1);
        // open() does not clear the reason, so it is reset here before the next fault.
        h().messageSendUnused = ReplyUnused::none;
    }
}

TEST_F(MessageComposer, BackLeadsToTheGameLobbyOnlyWhenItOpenedTheComposer) {
    struct Case {
        int screenNumber;
        ScreenId back;
    };
    const Case cases[] = {{ScreenNumber::OnlineGameLobby, ScreenId::showGameMultiplayerOnlineGameLobby},
                          {ScreenNumber::MessagesLobby, ScreenId::showGameMultiplayerOnlineMessagesLobby}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenNumber);
        h().showScreenNumber = c.screenNumber;
        open();
        // The number is written again after open(), so that Back finds this value whatever showing
        // the composer left in the field.
        h().showScreenNumber = c.screenNumber;
        ASSERT_TRUE(press("ExitIcon"));
        EXPECT_TRUE(game.shows(c.back));
        // Back has left the composer, so it is opened afresh to try Escape, which must lead to the
        // same screen.
        h().showScreenNumber = c.screenNumber;
        open();
        h().showScreenNumber = c.screenNumber;
        game.press(engine::Key::Escape);
        game.runFrames(1);
        EXPECT_TRUE(game.shows(c.back));
    }
}

TEST_F(MessageComposer, ThePickersWriteTheChoiceAndComeBack) {
    open();
    ASSERT_TRUE(press("openSelectTranslatedMessage"));
    EXPECT_TRUE(game.shows(ScreenId::menuSelectTranslatedMessage));
    // The number in the button's name is the message it chooses: selectedMessage3000 writes 3000,
    // and the composer then shows that message's text in place of DIPLOMACYMESSAGE0.
    ASSERT_TRUE(game.pressButton("menuSelectTranslatedMessage/selectedMessage3000"));
    game.runFrames(1);
    EXPECT_TRUE(game.shows(kComposer));
    EXPECT_EQ(h().selectedMessage, 3000);
    EXPECT_EQ(text("message_txt"), Map::messageText(3000));
}

}  // namespace
