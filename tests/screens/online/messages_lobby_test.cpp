// The online messages lobby and its filter menu, driven as a player uses them: the paging
// buttons, each row once also on return from the card, the composer or the menu, the card fields
// of a row's profile, the reply to a row's sender, the filters, and every fault of a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "net/screen_flags.h"
#include "online_screens_fixture.h"
#include "screens/online/messages_lobby_operations.h"
#include "screens/online/online_list_pages.h"
#include "screens/online/player_card_return.h"
#include "screens/online/show_game_multiplayer_online_message_send.h"
#include "screens/online/show_game_multiplayer_online_messages_lobby.h"
#include "screens/popups/error_messages.h"
#include "state/countries.h"
#include "state/records/online_records.h"
#include "text/language.h"
#include "world/map.h"

namespace {

using namespace countries;
using online_test::OnlineScreens;

constexpr ScreenId kLobby = ScreenId::showGameMultiplayerOnlineMessagesLobby;
constexpr ScreenId kMenu = ScreenId::menuSelectMultiplayerMessagesFilters;

// Builds a row addressed to player 501 in Syria's seat. The nickname follows the sender, so 502
// becomes "sender502", and the other profile numbers are fixed so that a card can be checked
// against them. A country of 0 means the message names none.
TblMultiplayerMessages message(int id, int sender, int senderCountry, int messageID, int country = 0) {
    TblMultiplayerMessages m;
    m.mID = id;
    m.mSenderID = sender;
    m.mReceiverID = 501;
    m.mMessage = messageID;
    m.mCountry = country;
    m.mCountrySelectSender = senderCountry;
    m.mCountrySelectReceiver = Syria;
    m.mplayerID = sender;
    m.mWins = 7;
    m.mLosts = 2;
    m.mDraws = 1;
    m.mScore = 1200;
    m.mRank = 40;
    m.mInLobby = 3;
    m.mNickname = "sender" + std::to_string(sender);
    m.mContactAllow = 1;
    m.mNumFriends = 4;
    m.mLanguage = 2;
    m.mFromCountry = 12;
    m.mReputation = 300;
    return m;
}

class MessagesLobby : public OnlineScreens {
protected:
    void SetUp() override {
        OnlineScreens::SetUp();
        // The player is 501 and holds the first seat with Syria; the opponent 502 holds the second
        // with Iran. A reply has to find its receiver from these seats.
        h().uID = 501;
        h().playerID1 = 501;
        h().countrySelect1 = Syria;
        h().playerID2 = 502;
        h().countrySelect2 = Iran;
        h().nickname = "me";
        // The own 99 wins and the nickname "me" differ from the 7 wins and "sender..." of the
        // rows, so a card that wrote over the own profile would be noticed.
        h().playerWins = 99;
    }

    // A list reply with status 1, as the client stores it.
    void listReply(const std::vector<TblMultiplayerMessages>& cached, int total) {
        // The reply replaces the cached rows rather than adding to them. The total is separate
        // from their number: a page of 3 rows can belong to a list of 25, and the paging buttons
        // go by the total.
        db().deleteMultiplayerMessages();
        for (const TblMultiplayerMessages& m : cached)
            db().addMultiplayerMessagesData(std::make_shared<TblMultiplayerMessages>(m));
        h().totalMessages = total;
        // There is one zero slot for each cached row. The lobby writes the shown ids into them,
        // and a shorter array would cut the rows shown.
        h().addedFriendIDToList = IntArray::zeros(cached.size());
        h().messagesListStatus = 1;
    }
    // The game lobby's messages button once the first page has come.
    void openFirstPage(int total = 3) {
        listReply({message(11, 502, Iran, 12), message(12, 502, Iran, 2000, Jordan), message(13, 501, Syria, 5)},
                  total);
        // The status goes back to 0, so the lobby opens on a reply already dealt with and builds
        // its rows from the cache. Page and filter are reset too, so a test that wants others sets
        // them after this call.
        h().messagesListStatus = 0;
        h().cPage = 1;
        h().filterOption = 1;
        show(kLobby);
        game.runFrames(1);
    }
    // What a list request does when it posts.
    void posted() {
        ASSERT_FALSE(asked().empty());
        EXPECT_EQ(asked().back(), "messagesList");
        // The request is only recorded here, so the two flags that go with a posted one are raised
        // by hand. The next frame then drops the rows on screen and the screen waits for the
        // reply.
        net::MessagesLobbyFlags::updateData = true;
        net::MessagesLobbyFlags::clearData = true;
    }
    std::size_t shownRows() { return rows(kLobby).size(); }
};

TEST_F(MessagesLobby, TheFlagsTheRepliesRaiseAreTheScreensOwn) {
    // The addresses are compared, not the values. Two separate flags could both be false and look
    // equal, yet one raised by a reply would never reach the screen.
    EXPECT_EQ(&showGameMultiplayerOnlineMessagesLobby::updateData, &net::MessagesLobbyFlags::updateData);
    EXPECT_EQ(&showGameMultiplayerOnlineMessagesLobby::clearData, &net::MessagesLobbyFlags::clearData);
    EXPECT_EQ(&showGameMultiplayerOnlineMessageSend::messageSent, &net::MessageComposerFlags::messageSent);
}

TEST_F(MessagesLobby, ThePagingButtonsFollowTheTotalAndThePage) {
    struct Case {
        int total;
        int page;
        bool previous;
        bool next;
    };
    // A page holds ten rows. With 25 messages page 2 ends at 20, so a next page exists, while page
    // 3 would reach 30 and is the last. A total of 10 fits on one page and 11 needs a second.
    const Case cases[] = {{25, 1, false, true},  {25, 2, true, true},  {25, 3, true, false},
                          {10, 1, false, false}, {11, 1, false, true}, {0, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " on page " + std::to_string(c.page));
        openFirstPage(c.total);
        // openFirstPage() has put the page back to 1, so the case's page is written after it and
        // the lobby shown again to set the buttons.
        h().cPage = c.page;
        show(kLobby);
        EXPECT_EQ(game.isVisible("showGameMultiplayerOnlineMessagesLobby/goBackward"), c.previous);
        EXPECT_EQ(game.isVisible("showGameMultiplayerOnlineMessagesLobby/goForward"), c.next);
    }
}

TEST_F(MessagesLobby, EachRowShowsOnceAlsoOnReturnFromTheCardTheComposerAndTheMenu) {
    openFirstPage();
    ASSERT_EQ(shownRows(), 3u);
    // The three zero slots now hold the ids of the shown rows, in the order of the rows.
    EXPECT_EQ(h().addedFriendIDToList, IntArray({11, 12, 13}));
    for (ScreenId away : {ScreenId::popMultiplayerCheckPlayerInfo, ScreenId::showGameMultiplayerOnlineMessageSend,
                          kMenu, ScreenId::popMessageSent}) {
        SCOPED_TRACE(screenRow(away).objectName);
        show(away);
        // Showing the lobby again rebuilds the list from the cache. Six rows here would mean that
        // the old ones were kept beside the new.
        show(kLobby);
        game.runFrames(1);
        EXPECT_EQ(shownRows(), 3u);
    }
}

TEST_F(MessagesLobby, ARebuildTakesNoMoreRowsThanTheShownIdsHaveSlots) {
    // Id 2 is cached twice, and only its first row may be shown.
    const Table<TblMultiplayerMessages> cached{
        std::make_shared<TblMultiplayerMessages>(message(1, 502, Iran, 1)),
        std::make_shared<TblMultiplayerMessages>(message(2, 502, Iran, 2)),
        std::make_shared<TblMultiplayerMessages>(message(2, 502, Iran, 2)),
        std::make_shared<TblMultiplayerMessages>(message(3, 502, Iran, 3)),
    };
    struct Case {
        const char* name;
        IntArray slots;
        std::vector<int> shownIds;
    };
    // With four slots the ids 1, 2 and 3 are taken, the second 2 is passed over and one slot stays
    // free. With two slots the list is full after 1 and 2, and with no array no row is taken.
    const Case cases[] = {
        {"as many slots as rows", IntArray::zeros(4), {1, 2, 3}},
        {"fewer slots", IntArray::zeros(2), {1, 2}},
        {"no array", IntArray(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ids;
        for (const auto& row : rowsToShow(cached, &TblMultiplayerMessages::mID, c.slots)) ids.push_back(row->mID);
        EXPECT_EQ(ids, c.shownIds);
        // The ids are noted in the array passed in, in step with the rows: in the second case slot
        // 0 holds 1 and slot 1 holds 2.
        for (std::size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(c.slots[k], ids[k]);
    }
}

TEST_F(MessagesLobby, ARowTellsBothCountriesTheMessageAndTheCountryItNames) {
    const LanguageData& texts = game.context().language->getLanguageText();
    // This function hands the text back unchanged, so the expected strings can be put together
    // from the plain texts.
    const auto same = [](const std::string& text) { return text; };
    const std::string named = messageRowText(message(1, 502, Iran, 12, Qatar), texts, same);
    // The first line names the sender's country and then the receiver's. The second holds the
    // message, with the country it names after a space.
    EXPECT_EQ(named, " thecountry " + Map::CountryText(Iran) + " GAMEUPDATE1391 " + Map::CountryText(Syria) + "\r\n" +
                         Map::messageText(12) + " " + Map::CountryText(Qatar));
    const std::string plain = messageRowText(message(1, 502, Iran, 12), texts, same);
    // Only the tail is compared, cut to the length of the message. A space or a country left after
    // the message would shift it and fail the check.
    EXPECT_EQ(plain.substr(plain.size() - Map::messageText(12).size()), Map::messageText(12));
}

TEST_F(MessagesLobby, ACardOfARowGetsTheRowsProfileAndLeavesTheOwnProfileAlone) {
    openFirstPage();
    ASSERT_EQ(shownRows(), 3u);
    // Row 1 is message 12 from player 502, so the card must carry that sender's profile.
    ASSERT_TRUE(rows(kLobby)[1]->findDeep("SenderCard")->getComponent<engine::Button>()->click());
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
    EXPECT_EQ(h().selectedPlayerID, 502);
    EXPECT_EQ(h().cardNickname, "sender502");
    EXPECT_EQ(h().cardWins, 7);
    EXPECT_EQ(h().cardScore, 1200);
    EXPECT_EQ(h().cardReputation, 300);
    EXPECT_EQ(h().cardAreFriends, 0);
    EXPECT_EQ(h().nickname, "me");
    EXPECT_EQ(h().playerWins, 99);
    // The card notes where it was opened from, so that closing it can lead back to this lobby.
    EXPECT_EQ(h().playerInfoScreenReturn, PlayerCardReturn::MessagesLobby);
}

TEST_F(MessagesLobby, AReplyWritesToTheSendersSeatFromThePlayersOwn) {
    openFirstPage();
    // A choice and a raised flag are left over on purpose. The reply has to clear all three, or
    // the composer would open with the old message and an answer apparently waiting.
    h().selectedMessage = 12;
    h().selectedCountry = Qatar;
    net::MessageComposerFlags::messageSent = true;
    ASSERT_TRUE(rows(kLobby)[0]->findDeep("ReplyMessage")->getComponent<engine::Button>()->click());
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineMessageSend));
    // The row's sender 502 is found in the second seat, which gives the receiver 502 with Iran.
    // The player's own seat gives the sender 501 with Syria.
    EXPECT_EQ(h().selectedReceiverID, 502);
    EXPECT_EQ(h().mCountrySelectReceiver, Iran);
    EXPECT_EQ(h().selectedSenderID, 501);
    EXPECT_EQ(h().mCountrySelectSender, Syria);
    EXPECT_EQ(h().selectedMessage, 0);
    EXPECT_EQ(h().selectedCountry, 0);
    EXPECT_FALSE(net::MessageComposerFlags::messageSent);
    EXPECT_EQ(h().messageScreenReturn, 2);
}

TEST_F(MessagesLobby, ASenderWithoutASeatKeepsTheReceiverAsItWas) {
    h().selectedReceiverID = 77;
    h().mCountrySelectReceiver = Kuwait;
    // Player 900 is in neither seat, which hold 501 and 502, so the receiver's id and country both
    // stay as set above.
    addressReplyTo(h(), 900);
    EXPECT_EQ(h().selectedReceiverID, 77);
    EXPECT_EQ(h().mCountrySelectReceiver, Kuwait);
}

TEST_F(MessagesLobby, ANextPageComesInPlaceOfTheRowsOnScreen) {
    openFirstPage(25);
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/goForward"));
    posted();
    EXPECT_EQ(h().cPage, 2);
    // This frame acts on the flags raised in posted(): the old rows go before the new page is
    // there.
    game.runFrames(1);
    EXPECT_EQ(shownRows(), 0u) << "the rows are dropped while the page is awaited";
    // The reply brings two rows and the same total of 25. The lobby takes the status back to 0
    // once it has built them, and page 2 now offers the way back.
    listReply({message(21, 502, Iran, 1), message(22, 502, Iran, 2)}, 25);
    game.runFrames(2);
    EXPECT_EQ(shownRows(), 2u);
    EXPECT_EQ(h().messagesListStatus, 0);
    EXPECT_TRUE(game.isVisible("showGameMultiplayerOnlineMessagesLobby/goBackward"));
}

TEST_F(MessagesLobby, AListThatBringsNothingIsToldOnceAndThePageStays) {
    // Refusals are included here, unlike in the composer's fault test, so both the reason and the
    // status of each case are written.
    for (const online_test::FaultCase& c : online_test::faultCases()) {
        SCOPED_TRACE(c.name);
        openFirstPage(25);
        ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/goForward"));
        posted();
        h().messagesListUnused = c.reason;
        h().messagesListStatus = c.status;
        game.runFrames(1);
        expectErrorShown(c.message, ErrorReturnCode::OnlineMessagesLobby);
        // The press had already moved the page to 2. It has to go back to 1, or the next press
        // would ask for page 3 and page 2 would be skipped.
        EXPECT_EQ(h().cPage, 1);
        EXPECT_FALSE(showGameMultiplayerOnlineMessagesLobby::loadMessagesList);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        game.runFrames(1);
        EXPECT_TRUE(game.shows(kLobby));
        // No reply has replaced the cache, so the three rows of the first page can be built again.
        EXPECT_EQ(shownRows(), 3u) << "the cached page shows again";
        game.runFrames(2);
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow)) << "told once";
        // Reason and status are reset by the test, as openFirstPage() clears only the status.
        h().messagesListUnused = ReplyUnused::none;
        h().messagesListStatus = 0;
    }
}

TEST_F(MessagesLobby, AnEmptyFilterShowsTheEmptyView) {
    openFirstPage();
    // The filter is written after openFirstPage(), which sets it to 1. The empty reply's status is
    // then put to 0, as if it had been dealt with before the lobby is shown.
    h().filterOption = 3;
    listReply({}, 0);
    h().messagesListStatus = 0;
    show(kLobby);
    game.runFrames(1);
    EXPECT_TRUE(game.isVisible("showGameMultiplayerOnlineMessagesLobby/emptyView"));
    EXPECT_FALSE(game.isVisible("showGameMultiplayerOnlineMessagesLobby/listView"));
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineMessagesLobby/emptyTitle"), "MULTIPL142");
    // The subtitle's key follows the filter: 1387 for filter 1, 1388 for 2 and 1389 for 3. The
    // number after the colon is the total.
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineMessagesLobby/subTitle"), "GAMEUPDATE1389: 0");
}

TEST_F(MessagesLobby, AFilterAsksForTheSamePageAndGoesBackOnceItHasCome) {
    openFirstPage(25);
    h().cPage = 2;
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/loadMessagesFiltersScreen"));
    EXPECT_TRUE(game.shows(kMenu));
    EXPECT_EQ(h().filterOption, 1);
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerMessagesFilters/selectedOption2"));
    posted();
    EXPECT_EQ(h().filterOption, 2);
    // Choosing a filter keeps the page, so the request goes out for page 2 of the new filter.
    EXPECT_EQ(h().cPage, 2);
    listReply({message(31, 502, Iran, 4)}, 25);
    // The menu stays until the list has come and then gives way to the lobby, which shows the one
    // new row. The subtitle still counts the whole list, 25.
    game.runFrames(2);
    EXPECT_TRUE(game.shows(kLobby));
    EXPECT_EQ(shownRows(), 1u);
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineMessagesLobby/subTitle"), "GAMEUPDATE1388: 25");
}

TEST_F(MessagesLobby, AFilterThatBringsNothingIsToldAndTheLobbyKeepsItsRows) {
    for (const online_test::FaultCase& c : online_test::faultCases()) {
        SCOPED_TRACE(c.name);
        openFirstPage();
        ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/loadMessagesFiltersScreen"));
        ASSERT_TRUE(game.pressButton("menuSelectMultiplayerMessagesFilters/selectedOption3"));
        posted();
        h().messagesListUnused = c.reason;
        h().messagesListStatus = c.status;
        game.runFrames(1);
        expectErrorShown(c.message, ErrorReturnCode::OnlineMessagesLobby);
        // The choice of filter 3 is taken back to 1, so the filter again matches the cached rows
        // that the lobby goes on showing.
        EXPECT_EQ(h().filterOption, 1);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        game.runFrames(1);
        EXPECT_EQ(shownRows(), 3u);
        h().messagesListUnused = ReplyUnused::none;
        h().messagesListStatus = 0;
    }
}

TEST_F(MessagesLobby, ClosingTheFilterMenuWithoutAChoiceLeavesTheFirstFilter) {
    openFirstPage();
    // Filter 3 is set first to show that the menu does not keep it: after closing without a choice
    // the filter is 1, and the subtitle follows with key 1387 and the unchanged total of 3.
    h().filterOption = 3;
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/loadMessagesFiltersScreen"));
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerMessagesFilters/ExitIcon"));
    game.runFrames(1);
    EXPECT_TRUE(game.shows(kLobby));
    EXPECT_EQ(h().filterOption, 1);
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineMessagesLobby/subTitle"), "GAMEUPDATE1387: 3");
    EXPECT_EQ(shownRows(), 3u);
}

TEST_F(MessagesLobby, BackAndEscapeLeadToTheGameLobby) {
    openFirstPage();
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineMessagesLobby/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    // The first Back has left the lobby, so it is opened again for Escape.
    openFirstPage();
    game.press(engine::Key::Escape);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
}

}  // namespace
