// The friends lobby with its filter and options menus, driven as a player uses them: the rows and
// their lines, each row once on return from a menu, the options a friendship's state offers, the
// page an approval or removal leaves the list on, the filters, and every fault of the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/screen_flags.h"
#include "online_screens_fixture.h"
#include "screens/online/friends_lobby_operations.h"
#include "screens/online/menu_select_multiplayer_friends_options.h"
#include "screens/online/show_game_multiplayer_online_friends_lobby.h"
#include "screens/popups/error_messages.h"
#include "state/records/online_records.h"
#include "text/language.h"

namespace {

using online_test::OnlineScreens;

// Plays both the user and the server for the friends lobby. Button presses make the screens ask
// for something, asked() gives the requests' names in order, and the test then writes the reply
// into the database and the handler's status fields and runs a frame so the screens take it up. A
// change made in the options menu takes two replies: the accepted change leads to a new list
// request, and only the list's arrival brings the lobby back. Flags held as static members of the
// screens outlive a single opening, so several tests check that they are lowered again.
constexpr ScreenId kLobby = ScreenId::showGameMultiplayerOnlineFriendsLobby;
constexpr ScreenId kOptions = ScreenId::menuSelectMultiplayerFriendsOptions;
constexpr const char* kOptionsName = "menuSelectMultiplayerFriendsOptions";

// The record ID and the friend's ID are passed separately and kept far apart (1 and 601), so
// taking one for the other would show. The nickname follows the friend's ID: 601 gives
// "friend601".
TblMultiplayerFriends friendship(int id, int friendID, int state) {
    TblMultiplayerFriends f;
    f.id = id;
    f.friendID = friendID;
    f.friendStatus = state;
    f.friendWins = 1200;
    f.friendLosts = 3;
    f.friendDraws = 2;
    f.friendRank = 15;
    f.friendInLobby = 5;
    f.friendNickname = "friend" + std::to_string(friendID);
    f.friendFromCountry = 12;
    return f;
}

class FriendsLobby : public OnlineScreens {
protected:
    // Writes what an accepted list request leaves behind. The cached rows are one page only, so
    // total is given separately: one cached row with a total of 21 is the third page.
    void listReply(const std::vector<TblMultiplayerFriends>& cached, int total) {
        db().deleteMultiplayerFriends();
        for (const TblMultiplayerFriends& f : cached)
            db().addMultiplayerFriendsData(std::make_shared<TblMultiplayerFriends>(f));
        h().totalFriends = total;
        // One zeroed slot per cached row, renewed with each reply, so nothing noted for the
        // previous page carries over.
        h().addedFriendIDToList = IntArray::zeros(cached.size());
        h().friendsListStatus = 1;
    }
    // The settings' friends button once the page has come.
    void openPage(const std::vector<TblMultiplayerFriends>& cached, int total, int page = 1) {
        listReply(cached, total);
        // listReply has just set this to 1; it goes back to 0 because the lobby opens on a page
        // already there, with no reply waiting to be taken up.
        h().friendsListStatus = 0;
        h().cPage = page;
        h().filterOption = 1;
        show(kLobby);
        game.runFrames(1);
    }
    void openThreeRows() { openPage({friendship(1, 601, 1), friendship(2, 602, 2), friendship(3, 603, 3)}, 3); }
    // Checks that the list was the last thing asked for, then sets by hand the two flags that go
    // with it. A failed ASSERT leaves only this helper, and the calling test goes on with its next
    // line.
    void posted() {
        ASSERT_FALSE(asked().empty());
        EXPECT_EQ(asked().back(), "friendsList");
        net::FriendsLobbyFlags::updateData = true;
        net::FriendsLobbyFlags::clearData = true;
    }
    void openOptionsOfRow(std::size_t k) {
        // Guards the index below: with too few rows the helper returns before reading past the
        // end.
        ASSERT_GT(rows(kLobby).size(), k);
        ASSERT_TRUE(rows(kLobby)[k]->findDeep("FriendOptions")->getComponent<engine::Button>()->click());
        game.runFrames(1);
        ASSERT_TRUE(game.shows(kOptions));
    }
    std::string option(int n) { return std::string(kOptionsName) + "/selectedOption" + std::to_string(n); }
};

TEST_F(FriendsLobby, TheFlagsTheListRaisesAreTheLobbysOwn) {
    // Compares addresses, not values: both names must mean the same variable, or a flag raised
    // through one would never be seen through the other.
    EXPECT_EQ(&showGameMultiplayerOnlineFriendsLobby::updateData, &net::FriendsLobbyFlags::updateData);
    EXPECT_EQ(&showGameMultiplayerOnlineFriendsLobby::clearData, &net::FriendsLobbyFlags::clearData);
}

TEST_F(FriendsLobby, ARowShowsTheFriendsStanding) {
    const LanguageData& texts = game.context().language->getLanguageText();
    // Hands each text back unchanged, so the record can be compared with plain key names.
    const auto same = [](const std::string& t) { return t; };
    const GameOnlineMultiplayerFriendsData record = friendRowRecord(friendship(1, 601, 1), texts, same);
    EXPECT_EQ(record.FriendStatus, "GAMEUPDATE1331: GAMEUPDATE1348");
    EXPECT_EQ(record.FriendInLobby, "GAMEUPDATE1330: 5 MULTIPL31");
    EXPECT_EQ(record.FriendWins, "MULTIPL191: 1,200");
    EXPECT_EQ(record.FriendRank, "MULTIPL194: 15");
    EXPECT_EQ(record.FriendNickname, "friend601");
    TblMultiplayerFriends recent = friendship(2, 602, 2);
    // A value of 1 has its own text without a number, while the 5 above is written out before its
    // unit.
    recent.friendInLobby = 1;
    const GameOnlineMultiplayerFriendsData friends = friendRowRecord(recent, texts, same);
    EXPECT_EQ(friends.FriendStatus, "GAMEUPDATE1331: GAMEUPDATE1349");
    EXPECT_EQ(friends.FriendInLobby, "GAMEUPDATE1330: MULTIPL30");
}

TEST_F(FriendsLobby, EachRowShowsOnceOnReturnFromTheMenus) {
    openThreeRows();
    ASSERT_EQ(rows(kLobby).size(), 3u);
    openOptionsOfRow(1);
    ASSERT_TRUE(game.pressButton(std::string(kOptionsName) + "/ExitIcon"));
    game.runFrames(1);
    EXPECT_TRUE(game.shows(kLobby));
    EXPECT_EQ(rows(kLobby).size(), 3u);
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineFriendsLobby/loadFriendsFiltersScreen"));
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerFriendsFilters/ExitIcon"));
    game.runFrames(1);
    EXPECT_EQ(rows(kLobby).size(), 3u);
    // Leaving the filters menu by its exit icon chooses nothing, so the filter stays at the 1 that
    // openPage set.
    EXPECT_EQ(h().filterOption, 1);
}

TEST_F(FriendsLobby, TheOptionsFollowTheFriendshipsState) {
    struct Case {
        int state;
        bool approve;
        bool remove;
        const char* removeText;
    };
    // Only state 3 offers the approval, and state 0 offers neither option. State 1 can be removed
    // like 2 and 3 but under a text of its own.
    const Case cases[] = {{1, false, true, "GAMEUPDATE1352"},
                          {2, false, true, "MULTIPL217"},
                          {3, true, true, "MULTIPL217"},
                          {0, false, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        openPage({friendship(1, 601, c.state)}, 1);
        openOptionsOfRow(0);
        EXPECT_EQ(h().selectedFriendID, 601);
        EXPECT_EQ(h().selectedFriendStatus, c.state);
        EXPECT_EQ(game.isVisible(option(1)), c.approve);
        EXPECT_EQ(game.isVisible(option(2)), c.remove);
        if (c.remove) {
            EXPECT_EQ(game.textOf(option(2) + "/selectedOptionText2"), c.removeText);
        }
    }
}

TEST_F(FriendsLobby, AChangeStepsBackAPageOnlyWhenItEmptiesTheLastOne) {
    struct Case {
        int total;
        int page;
        int after;
    };
    // Pages hold ten rows. With 21 on page 3, the 20 left fill two pages, so the result is 2; with
    // 20 on page 2, the 19 left still reach page 2. Removing the only row leaves page 1, since the
    // number does not fall below 1.
    const Case cases[] = {{21, 3, 2}, {25, 1, 1}, {20, 2, 2}, {11, 2, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " on page " + std::to_string(c.page));
        EXPECT_EQ(pageWithOneRowFewer(c.total, c.page), c.after);
    }
}

TEST_F(FriendsLobby, AnAcceptedRemovalReloadsThePageItLeavesAndGoesBack) {
    openPage({friendship(21, 621, 2)}, 21, 3);
    openOptionsOfRow(0);
    ASSERT_TRUE(game.pressButton(option(2)));
    EXPECT_EQ(asked().back(), "friendRemove");
    // The page has already moved from 3 to 2 before any reply is in, so the reload that follows
    // asks for a page that still has rows.
    EXPECT_EQ(h().cPage, 2);
    // An accepted change is used up in one frame: it clears the selected friend, puts the status
    // back to 0 and asks for the list again.
    h().friendsRemoveStatus = 1;
    game.runFrames(1);
    EXPECT_EQ(asked().back(), "friendsList");
    EXPECT_EQ(h().selectedFriendID, 0);
    EXPECT_EQ(h().friendsRemoveStatus, 0);
    // The menu stays up until the reloaded list has arrived.
    EXPECT_TRUE(game.shows(kOptions));
    std::vector<TblMultiplayerFriends> page2;
    // Friends 611 to 620 make a full second page out of 20, the last one, which is why the forward
    // button is gone below.
    for (int k = 0; k < 10; ++k) page2.push_back(friendship(11 + k, 611 + k, 2));
    listReply(page2, 20);
    game.runFrames(2);
    EXPECT_TRUE(game.shows(kLobby));
    EXPECT_EQ(rows(kLobby).size(), 10u);
    EXPECT_FALSE(game.isVisible("showGameMultiplayerOnlineFriendsLobby/goForward"));
}

TEST_F(FriendsLobby, AnApprovalOrRemovalThatBringsNothingIsToldAndThePageStays) {
    for (int choice : {1, 2}) {
        for (const online_test::FaultCase& c : online_test::faultCases()) {
            SCOPED_TRACE(std::string(c.name) + (choice == 1 ? " of an approval" : " of a removal"));
            // State 3 is the one that offers both options, so the same row serves the approval and
            // the removal.
            openPage({friendship(21, 621, 3)}, 21, 3);
            openOptionsOfRow(0);
            ASSERT_TRUE(game.pressButton(option(choice)));
            EXPECT_EQ(asked().back(), choice == 1 ? "friendApproved" : "friendRemove");
            (choice == 1 ? h().friendsApprovedUnused : h().friendsRemoveUnused) = c.reason;
            (choice == 1 ? h().friendsApprovedStatus : h().friendsRemoveStatus) = c.status;
            game.runFrames(1);
            expectErrorShown(c.message, ErrorReturnCode::OnlineFriendsLobby);
            // For a removal the press has already stepped from page 3 to 2, as in the accepted
            // case, so a failed reply has to put the page back.
            EXPECT_EQ(h().cPage, 3);
            // The flag is static, so if it stayed raised it would carry over into the next case of
            // the loop.
            EXPECT_FALSE(menuSelectMultiplayerFriendsOptions::updateStatus);
            ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
            game.runFrames(1);
            EXPECT_TRUE(game.shows(kLobby));
            EXPECT_EQ(rows(kLobby).size(), 1u);
        }
    }
}

TEST_F(FriendsLobby, AReloadThatBringsNothingAfterAChangeIsTold) {
    openPage({friendship(1, 601, 3)}, 1);
    openOptionsOfRow(0);
    ASSERT_TRUE(game.pressButton(option(1)));
    // The approval itself succeeds here; what fails is the list request that follows it.
    h().friendsApprovedStatus = 1;
    game.runFrames(1);
    ASSERT_EQ(asked().back(), "friendsList");
    h().friendsListUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    expectErrorShown(68, ErrorReturnCode::OnlineFriendsLobby);
    // Lowered even though no list came, so the menu does not go on waiting for one.
    EXPECT_FALSE(menuSelectMultiplayerFriendsOptions::loadFriendsList);
}

TEST_F(FriendsLobby, AFilterAsksForTheSamePageOfIt) {
    openPage({friendship(11, 611, 2)}, 15, 2);
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineFriendsLobby/loadFriendsFiltersScreen"));
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerFriendsFilters/selectedOption2"));
    posted();
    EXPECT_EQ(h().filterOption, 2);
    EXPECT_EQ(h().cPage, 2);
    EXPECT_EQ(h().selectedFriendID, 0);
    // The filter has 12 friends and the page stays at 2, so after the ten of page 1 two rows are
    // left to show.
    listReply({friendship(12, 612, 3), friendship(13, 613, 3)}, 12);
    game.runFrames(2);
    EXPECT_TRUE(game.shows(kLobby));
    EXPECT_EQ(rows(kLobby).size(), 2u);
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineFriendsLobby/subTitle"), "GAMEUPDATE1365: 12");
}

TEST_F(FriendsLobby, AListThatBringsNothingIsToldOnceAndThePageStays) {
    for (const online_test::FaultCase& c : online_test::faultCases()) {
        SCOPED_TRACE(c.name);
        openPage({friendship(1, 601, 2)}, 25);
        ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineFriendsLobby/goForward"));
        posted();
        h().friendsListUnused = c.reason;
        h().friendsListStatus = c.status;
        game.runFrames(1);
        expectErrorShown(c.message, ErrorReturnCode::OnlineFriendsLobby);
        // The forward button had asked for page 2; as nothing came, the page number must still
        // name the rows on display.
        EXPECT_EQ(h().cPage, 1);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        game.runFrames(1);
        EXPECT_EQ(rows(kLobby).size(), 1u);
        // openPage resets the list's status but not this reason, so without clearing it the next
        // case would start with the old fault.
        h().friendsListUnused = ReplyUnused::none;
        h().friendsListStatus = 0;
    }
}

TEST_F(FriendsLobby, NoFriendsShowTheEmptyView) {
    openPage({}, 0);
    EXPECT_TRUE(game.isVisible("showGameMultiplayerOnlineFriendsLobby/emptyView"));
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineFriendsLobby/emptyTitle"), "MULTIPL212");
    EXPECT_EQ(game.textOf("showGameMultiplayerOnlineFriendsLobby/subTitle"), "GAMEUPDATE1366: 0");
}

TEST_F(FriendsLobby, BackAndEscapeLeadToTheSettings) {
    openThreeRows();
    ASSERT_TRUE(game.pressButton("showGameMultiplayerOnlineFriendsLobby/ExitIcon"));
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
    // The exit icon has led away to the settings, so the lobby is opened afresh before Escape is
    // tried.
    openThreeRows();
    game.press(engine::Key::Escape);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineSettings));
}

}  // namespace
