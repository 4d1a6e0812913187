// The canned-message picker, the hot-seat messages screen and the message-sent notice, driven as
// the seats use them: reading the inbox of the seat on turn and replying, writing a message that
// names a country, the refusals through the error pop-up, and the notice's way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/hotseat/show_game_multiplayer_messages.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/rows/game_messages_row.h"
#include "screens/scene/screen_table.h"
#include "screens/shared/hot_seat_messages.h"
#include "state/countries.h"
#include "support/game_driver.h"
#include "support/hot_seat_seats.h"
#include "world/canned_messages.h"

namespace {

using engine::testing::GameDriver;
using namespace countries;

// Plays the message flow through the running game: it opens screens, presses buttons, runs frames,
// then reads back labels, visibility, handler fields and the message table. The unfinished message
// lives in the handler while control moves between the messages screen, the picker, the country
// menu and the error pop-up, so many checks ask what survives such a trip. Parameters have to be
// in the handler before a screen is shown, since its first frame uses them. Labels show the names
// of text keys, so an expected title tells which texts were chosen, not how they read.
constexpr const char* kScreen = "showGameMultiplayerMessages";

// Walks the whole tree below the object and counts the object itself too. Calling rfind with
// position 0 can only match at the start, so it works as a prefix test on the name. Whether a
// button is shown is not asked.
int messageButtons(const engine::GameObject& o) {
    int n = o.getComponent<engine::Button>() && o.name().rfind("selectedMessage", 0) == 0 ? 1 : 0;
    for (std::size_t k = 0; k < o.childCount(); ++k) n += messageButtons(*o.child(k));
    return n;
}

class MessagesScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        // Seat 1 Syria, seat 2 Iran, seat 3 Jordan on turn.
        hotseat::storeSeats(h(), db(), {Syria, Iran, Jordan}, 3);
    }

    Zimo_Handler& h() { return game.handler(); }
    Database& db() { return *game.context().db; }

    // What an opener does: writes the target's parameters, raises its flag, shows it and hides
    // itself; the target then runs its first frame.
    void show(ScreenId target) {
        // Hiding everything first leaves the target as the one shown screen, which the comparisons
        // with shownScreens() rely on.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        // The table row holds a pointer to a handler member, so this raises the flag that belongs
        // to the target. It is set before the activation so that the first frame already finds it
        // up.
        h().*screenRow(target).flag = true;
        game.screenObject(target).setActive(true);
        game.runFrames(1);
    }
    // The lobby's messages button and a seat's message button.
    void openInbox() {
        // This clears the old address and message and sets read mode, so the screen opens on the
        // inbox and not on a half-written message.
        readMessages(h());
        show(ScreenId::showGameMultiplayerMessages);
    }
    void openWritingTo(int seat) {
        // The seat is turned into a receiver through the seats stored in SetUp: seat 1 addresses
        // Syria, seat 2 Iran.
        writeMessageToSeat(h(), seat);
        show(ScreenId::showGameMultiplayerMessages);
    }

    std::vector<engine::GameObject*> rows() {
        std::vector<engine::GameObject*> shown;
        const engine::GameObject& container = game.object(std::string(kScreen) + "/Container");
        // Inactive children of the container are skipped, so the size of the result is the number
        // of messages on display, in display order.
        for (std::size_t k = 0; k < container.childCount(); ++k)
            if (container.child(k)->activeSelf()) shown.push_back(container.child(k));
        return shown;
    }
    static std::string rowText(engine::GameObject& row, const char* path) {
        // The path has to lead to an object with a Text component, as neither step is checked. The
        // tests use 0/0/1 for the sender's name and 1/0/1 for the message.
        return row.childAtPath(path)->getComponent<engine::Text>()->text();
    }
    void reply(engine::GameObject& row) {
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        // The frame after the click lets the screen redraw in write mode before those checks run.
        ASSERT_TRUE(row.childAtPath(kGameMessagesReply)->getComponent<engine::Button>()->click());
        game.runFrames(1);
    }

    std::string at(const std::string& name) { return game.textOf(std::string(kScreen) + "/" + name); }
    std::string popupText() { return game.textOf("popErrorShow/popupText"); }

    GameDriver game;
};

TEST_F(MessagesScreens, TheSeatOnTurnReadsItsMessagesNewestFirstAndRepliesToTheSendersSeat) {
    hotseat::storeMessage(h(), Syria, Jordan, 12, 0);
    hotseat::storeMessage(h(), Syria, Jordan, 2000, Kuwait);
    openInbox();
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(at("title"), "MULTIPL2 - MULTIPL149");
    EXPECT_TRUE(game.isVisible(std::string(kScreen) + "/checkMessageList"));
    EXPECT_FALSE(game.isVisible(std::string(kScreen) + "/sendMessage_ll"));

    const std::vector<engine::GameObject*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // The number in a country key is the country's id: 5 is Syria, the sender, and 9 is Kuwait,
    // the attached country. The leading space is part of the row text.
    EXPECT_EQ(rowText(*shown[0], "0/0/1"), " COUNTYID5");
    EXPECT_EQ(rowText(*shown[0], "1/0/1"), " DIPLOMACYMESSAGE2000 COUNTYID9");
    EXPECT_EQ(rowText(*shown[1], "1/0/1"), " DIPLOMACYMESSAGE12");
    const std::vector<GameMessagesData>& records =
        game.screen<showGameMultiplayerMessages>(ScreenId::showGameMultiplayerMessages).DataList;
    ASSERT_EQ(records.size(), 2u);
    // These are seat numbers: both messages come from Syria in seat 1. A reply takes its addressee
    // from here.
    EXPECT_EQ(records[0].CountryID, 1);
    EXPECT_EQ(records[1].CountryID, 1);

    // The older row is used, so the reply is also shown to work from a row other than the first.
    reply(*shown[1]);
    EXPECT_EQ(h().checkPlayerID, 1);
    EXPECT_EQ(h().mReceiverID, Syria);
    EXPECT_EQ(h().mSenderID, Jordan);
    EXPECT_EQ(h().messageTypeX, MessageMode::Write);
    EXPECT_EQ(at("title"), "MULTIPL140 MULTIPL148 COUNTYID5");
    EXPECT_TRUE(game.isVisible(std::string(kScreen) + "/sendMessage_ll"));
    EXPECT_FALSE(game.isVisible(std::string(kScreen) + "/checkMessageList"));
    EXPECT_TRUE(game.isInteractable(std::string(kScreen) + "/sendNewMessage"));

    // The read button goes back to the inbox.
    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/checkMessages"));
    EXPECT_EQ(at("title"), "MULTIPL2 - MULTIPL149");
    EXPECT_EQ(rows().size(), 2u);
    // Going back to the inbox drops the address the reply had set.
    EXPECT_EQ(h().mReceiverID, 0);
}

TEST_F(MessagesScreens, AReplyToASenderNoSeatHoldsHasNoReceiverAndCannotBeSent) {
    hotseat::storeMessage(h(), Egypt, Jordan, 7, 0);
    openInbox();
    ASSERT_EQ(rows().size(), 1u);
    reply(*rows()[0]);
    // Egypt holds no seat, so its row carries seat 0, which gives receiver 0. The title then names
    // no country.
    EXPECT_EQ(h().checkPlayerID, 0);
    EXPECT_EQ(h().mReceiverID, 0);
    EXPECT_EQ(at("title"), "MULTIPL2 - MULTIPL140");

    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/openSelectTranslatedMessage"));
    // Message 12 needs no country, so after this choice the missing receiver is the one thing that
    // keeps the send button off.
    ASSERT_TRUE(game.pressButton("menuSelectTranslatedMessage/selectedMessage12"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(at("messageText"), "DIPLOMACYMESSAGE12");
    EXPECT_FALSE(game.isInteractable(std::string(kScreen) + "/sendNewMessage"));
    // The result of the press is left unchecked, as the button is off. What counts is that the
    // screen stays and the table still holds just Egypt's message.
    game.pressButton(std::string(kScreen) + "/sendNewMessage");
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(db().countHotSeatMessagesTable(), 1);
}

TEST_F(MessagesScreens, AnEmptyInboxIsReportedOncePerOpeningAndLeadsToTheLobby) {
    // The pop-up's refreshes are counted from this value, so any from before the test do not
    // matter.
    const int popups = game.screen<Screen>(ScreenId::popErrorShow).refreshCount();
    openInbox();
    // The extra frames would push the count past one if the screen reported the empty inbox on
    // each frame instead of once per opening.
    game.runFrames(3);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(game.screen<Screen>(ScreenId::popErrorShow).refreshCount(), popups + 1);
    EXPECT_EQ(popupText(), "MULTIPL142");
    // This code decides where closing the pop-up leads. An empty inbox goes to the lobby, because
    // returning to the messages screen would only show the same empty list.
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::HotSeatLobby);
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerLobby));

    // A new opening, in write mode first: the read button reports it again.
    openWritingTo(1);
    // In write mode the empty inbox is not reported; that happens only when the read button asks
    // for the list.
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/checkMessages"));
    game.runFrames(1);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(game.screen<Screen>(ScreenId::popErrorShow).refreshCount(), popups + 2);
}

TEST_F(MessagesScreens, AMessageNamingACountryIsRefusedWithoutOneAndSentWithIt) {
    openWritingTo(1);
    EXPECT_EQ(at("title"), "MULTIPL140 MULTIPL148 COUNTYID5");
    EXPECT_EQ(at("messageText"), "");
    // The country button stays hidden until a message that names a country is chosen; it appears
    // below with 3000.
    EXPECT_FALSE(game.isVisible(std::string(kScreen) + "/countryButton"));

    // No message yet.
    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/sendNewMessage"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(popupText(), "MULTIPL139");
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));

    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/openSelectTranslatedMessage"));
    ASSERT_TRUE(game.pressButton("menuSelectTranslatedMessage/selectedMessage3000"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(at("messageText"), "DIPLOMACYMESSAGE3000");
    EXPECT_TRUE(game.isVisible(std::string(kScreen) + "/countryButton"));

    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/sendNewMessage"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popErrorShow});
    EXPECT_EQ(popupText(), "MULTIPL144");
    // Unlike the empty inbox, this refusal leads back to the messages screen, so the player can
    // add the country and send again.
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::MultiplayerMessages);
    EXPECT_EQ(db().countHotSeatMessagesTable(), 0);
    ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(at("messageText"), "DIPLOMACYMESSAGE3000");  // kept for the second try

    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/countryButton"));
    ASSERT_TRUE(game.shows(ScreenId::menuSelectCountry));
    ASSERT_TRUE(game.pressButton("menuSelectCountry/selectCountry9"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    // The country chosen in the menu joins the message kept in the handler, so neither the pop-up
    // nor the menu may clear mMessage on the way.
    EXPECT_EQ(at("messageText"), "DIPLOMACYMESSAGE3000 COUNTYID9");

    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/sendNewMessage"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::popMessageSent});
    EXPECT_EQ(game.textOf("popMessageSent/popTitle"), "MULTIPL145");
    EXPECT_EQ(game.textOf("popMessageSent/popupText"), "MULTIPL146");
    // Seat 1 was addressed, so the message is looked up under Syria. The two refused attempts left
    // nothing behind, and it is the only one.
    const auto stored = db().getHotSeatMessagesData(Syria);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->hotSenderCountryID, Jordan);
    EXPECT_EQ(stored[0]->hotMessage, 3000);
    EXPECT_EQ(stored[0]->hotCountry, Kuwait);

    ASSERT_TRUE(game.pressButton("popMessageSent/goBackButton"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerLobby});
}

TEST_F(MessagesScreens, BackAndEscapeLeadToTheLobby) {
    openWritingTo(2);
    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/ExitIcon"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerLobby});
    // The button has already left the screen, so Escape needs an opening of its own.
    openWritingTo(2);
    game.press(engine::Key::Escape);
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerLobby});
}

TEST_F(MessagesScreens, ThePickerOffersEveryCannedMessageByItsText) {
    openWritingTo(1);
    // A leftover choice for the picker to clear; the check after ExitIcon finds 0 here.
    h().mMessage = 12;
    ASSERT_TRUE(game.pressButton(std::string(kScreen) + "/openSelectTranslatedMessage"));
    ASSERT_TRUE(game.shows(ScreenId::menuSelectTranslatedMessage));
    EXPECT_EQ(game.textOf("menuSelectTranslatedMessage/menuTitle"), "MULTIPL140");
    // The loop below finds a button for each table entry, while this fixed count catches surplus
    // buttons. A change in the number of messages has to be made here too.
    EXPECT_EQ(messageButtons(game.object("menuSelectTranslatedMessage")), 68);
    for (const canned_messages::CannedMessage& m : canned_messages::table()) {
        const std::string name = "menuSelectTranslatedMessage/selectedMessage" + std::to_string(m.id);
        EXPECT_EQ(game.textOf(name), "DIPLOMACYMESSAGE" + std::to_string(m.id)) << m.id;
        // The argument is what a click passes on, and the button's name alone would not prove that
        // it is the right id.
        EXPECT_EQ(game.buttonArgument(name), m.id);
    }

    // Back returns without a choice, the sound playing on; Escape also stops it.
    int stops = game.fakes().sound->stops;
    ASSERT_TRUE(game.pressButton("menuSelectTranslatedMessage/ExitIcon"));
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(game.fakes().sound->stops, stops);
    EXPECT_EQ(h().mMessage, 0);  // the first showing of the run cleared it
    // The picker has now been shown once in this run, so this value has to survive the second
    // showing.
    h().mMessage = 12;
    show(ScreenId::menuSelectTranslatedMessage);
    // Read again, because the showing itself may have changed the count since the first reading.
    stops = game.fakes().sound->stops;
    game.press(engine::Key::Escape);
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerMessages));
    EXPECT_EQ(game.fakes().sound->stops, stops + 1);
    EXPECT_EQ(h().mMessage, 12);
}

TEST_F(MessagesScreens, OnlyTheFirstShowingOfARunClearsTheChoice) {
    h().mCountry = Syria;
    h().mMessage = 12;
    h().selectedMessage = 3;
    h().selectedCountry = Iran;
    show(ScreenId::menuSelectTranslatedMessage);
    // All four fields held a value before the showing, so each zero proves a clearing.
    for (int field : {h().mCountry, h().mMessage, h().selectedMessage, h().selectedCountry}) EXPECT_EQ(field, 0);

    game.pressButton("menuSelectTranslatedMessage/ExitIcon");
    // Set after leaving the picker, so only the second showing could clear it.
    h().mCountry = Syria;
    show(ScreenId::menuSelectTranslatedMessage);
    EXPECT_EQ(h().mCountry, Syria);
}

TEST_F(MessagesScreens, AnOnlineChoiceGoesToTheComposerAndLeavesTheHotSeatMessage) {
    show(ScreenId::menuSelectTranslatedMessage);  // the run's first showing
    // The game kind and the message are set after the first showing, which would otherwise clear
    // the 12 that must still be there at the end.
    h().typeOfGamePlaying = KindOfGame::Online;
    h().mMessage = 12;
    show(ScreenId::menuSelectTranslatedMessage);
    ASSERT_TRUE(game.pressButton("menuSelectTranslatedMessage/selectedMessage1000"));
    EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineMessageSend});
    EXPECT_EQ(h().selectedMessage, 1000);
    EXPECT_EQ(h().mMessage, 12);
}

TEST_F(MessagesScreens, TheNoticeLeadsBackByKindOfGameAndReturnField) {
    struct Case {
        const char* what;
        int kind, back;
        ScreenId target;
        bool escape;
    };
    // The hot-seat case carries an online return value to show that it is ignored. The cases are
    // also split between the button and Escape, which must lead to the same place by the same
    // rule.
    const std::vector<Case> cases{
        {"hot seat", KindOfGame::HotSeat, MessageSentReturn::OnlineMessagesLobby, ScreenId::showGameMultiplayerLobby,
         false},
        {"online game lobby", KindOfGame::Online, MessageSentReturn::OnlineGameLobby,
         ScreenId::showGameMultiplayerOnlineGameLobby, false},
        {"online messages lobby", KindOfGame::Online, MessageSentReturn::OnlineMessagesLobby,
         ScreenId::showGameMultiplayerOnlineMessagesLobby, true},
        {"online, any other", KindOfGame::Online, 0, ScreenId::showGameMultiplayerLobby, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h().typeOfGamePlaying = c.kind;
        h().messageScreenReturn = c.back;
        // This also hides the screen the previous case ended on, so each case starts with the
        // notice alone.
        show(ScreenId::popMessageSent);
        if (c.escape)
            game.press(engine::Key::Escape);
        else
            ASSERT_TRUE(game.pressButton("popMessageSent/goBackButton"));
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{c.target});
    }
}

}  // namespace
