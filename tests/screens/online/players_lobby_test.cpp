// The players lobby and its orderings' menu, driven as a player uses them: the page's rows each
// shown once (also back from a card), the paging buttons, the pages and orderings asked for, and
// a list that fails or is refused reported once with the page shown kept.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/screen_flags.h"
#include "news/gif_data.h"
#include "news/gif_player.h"
#include "screens/online/menu_select_multiplayer_players_filters.h"
#include "screens/online/online_profile_screens.h"
#include "screens/online/player_card_return.h"
#include "screens/online/players_lobby_operations.h"
#include "screens/online/request_faults.h"
#include "screens/online/show_game_multiplayer_online_players_lobby.h"
#include "screens/rows/online/game_online_multiplayer_players_item.h"

namespace {

using onlineprofile::CachedPlayer;
using onlineprofile::kOwnID;

// Prefix of the object paths that at() builds: at("Container") gives
// "showGameMultiplayerOnlinePlayersLobby/Container".
constexpr const char* kLobby = "showGameMultiplayerOnlinePlayersLobby";

// Tests cache their players before calling openLobby(), because the lobby builds its rows from
// what is cached. The helpers then read rows back from the objects under "Container", so a test
// compares what is on screen and not what was cached.
class PlayersLobby : public onlineprofile::OnlineProfileScreens {
protected:
    // Page and ordering are put back to their first values on each opening, so a test that opens
    // the lobby repeatedly does not carry over the page of the case before. The frame after show()
    // lets the screen update before its rows are read.
    void openLobby() {
        h().cPage = 1;
        h().filterOption = PlayersFilter::First;
        show(ScreenId::showGameMultiplayerOnlinePlayersLobby);
        game.runFrames(1);
    }
    std::string at(const std::string& name) { return std::string(kLobby) + "/" + name; }
    // The nicknames of the rows on screen, in order.
    std::vector<std::string> shownNicknames() {
        std::vector<std::string> names;
        const engine::GameObject& container = game.object(at("Container"));
        for (std::size_t k = 0; k < container.childCount(); ++k) {
            const engine::GameObject& row = *container.child(k);
            // A child that is switched off is not on screen and must not count as a row.
            if (!row.activeSelf()) continue;
            names.push_back(row.getComponent<GameOnlineMultiplayerPlayersItem>()->playerNickname->text());
        }
        return names;
    }
    // The row is counted from 0 among the active rows only: with Ana, Bo and Cy shown, 1 opens
    // Bo's card. The click goes to the button on the row's country image, not to the row itself.
    void pressCardOf(int row) {
        engine::GameObject& container = game.object(at("Container"));
        std::vector<engine::GameObject*> rows;
        for (std::size_t k = 0; k < container.childCount(); ++k)
            if (container.child(k)->activeSelf()) rows.push_back(container.child(k));
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // checks for itself that the card came up.
        ASSERT_LT(static_cast<std::size_t>(row), rows.size());
        auto* item = rows[static_cast<std::size_t>(row)]->getComponent<GameOnlineMultiplayerPlayersItem>();
        ASSERT_TRUE(item->imgCountry->gameObject().getComponent<engine::Button>()->click());
        game.runFrames(1);
    }
    // The list reply as the client posts and answers it.
    void answerList(int status) {
        h().playersListStatus = status;
        game.runFrames(2);
    }
};

TEST_F(PlayersLobby, ShowsEveryCachedPlayerOnceAlsoOnReturnFromTheCard) {
    // Player 11 is cached twice under different nicknames, so the check below also shows that the
    // first entry wins and the later one is dropped.
    cachePlayers({{11, "Ana"}, {12, "Bo"}, {11, "Ana again"}, {13, "Cy"}}, 4);
    openLobby();
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Ana", "Bo", "Cy"}));
    // The array has one slot for each player of the total, here 4. Only three distinct players are
    // shown, so the last slot keeps its 0.
    EXPECT_EQ(h().addedPlayerIDToList.toVector(), (std::vector<int>{11, 12, 13, 0}));
    // The way back from a card is already recorded when the lobby is shown, before any card is
    // pressed.
    EXPECT_EQ(h().playerInfoScreenReturn, PlayerCardReturn::PlayersLobby);

    pressCardOf(1);
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
    ASSERT_TRUE(game.pressButton("popMultiplayerCheckPlayerInfo/goBackButton"));
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlinePlayersLobby));
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Ana", "Bo", "Cy"}));
    // A second rebuild on the same showing adds nothing either.
    showGameMultiplayerOnlinePlayersLobby::updateData = true;
    game.runFrames(1);
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Ana", "Bo", "Cy"}));
}

TEST_F(PlayersLobby, ARebuildWritesNoSlotPastTheShownIdsArray) {
    // A total below the rows cached leaves a shorter array than the page.
    cachePlayers({{21, "Di"}, {22, "Ed"}, {23, "Fa"}}, 1);
    openLobby();
    // A row is shown even when there is no slot left to note its ID: with a total of 1, three rows
    // appear but only 21 is noted.
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Di", "Ed", "Fa"}));
    EXPECT_EQ(h().addedPlayerIDToList.toVector(), (std::vector<int>{21}));
}

TEST_F(PlayersLobby, ThePagingButtonsFollowTheTotalAndThePage) {
    struct Case {
        int total, page;
        bool previous, next;
    };
    // At ten players a page, 25 players make three pages, so page 2 has a neighbour on both sides
    // and page 3 only one before it. The totals 10 and 11 sit on either side of the point where a
    // second page begins.
    const Case cases[] = {{25, 1, false, true},  {25, 2, true, true},  {25, 3, true, false},
                          {10, 1, false, false}, {11, 1, false, true}, {0, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " players, page " + std::to_string(c.page));
        cachePlayers({{31, "Gu"}}, c.total);
        openLobby();
        // This has to come after openLobby(), which sets the page back to 1.
        h().cPage = c.page;
        // No frame runs between here and the checks, so with this flag raised the language update
        // itself has to bring the paging buttons in line with the new page.
        h().showGameMultiplayerOnlinePlayersLobbyReloadOnce = true;
        game.context().language->updateScreenLanguage();
        EXPECT_EQ(game.isVisible(at("goBackward")), c.previous);
        EXPECT_EQ(game.isVisible(at("goForward")), c.next);
        // The total decides between list and empty view, not the cache: in the last case one
        // player is still cached, yet the total of 0 shows the empty view.
        EXPECT_EQ(game.isVisible(at("listView")), c.total > 0);
        EXPECT_EQ(game.isVisible(at("emptyView")), c.total == 0);
    }
}

TEST_F(PlayersLobby, TheTitlesNameTheListAndItsTotal) {
    cachePlayers({{31, "Gu"}}, 1234);
    openLobby();
    EXPECT_EQ(game.textOf(at("title")), "MULTIPL85 achievements5");
    // The number is the total passed to cachePlayers(), grouped by thousands, and not the count of
    // the single row cached.
    EXPECT_EQ(game.textOf(at("subTitle")), "MULTIPL214: 1,234");
    cachePlayers({}, 0);
    openLobby();
    EXPECT_EQ(game.textOf(at("emptyTitle")), "MULTIPL94 MULTIPL85");
    ASSERT_FALSE(game.soundsPlayed().empty());
    // Only the last sound is looked at, since the first opening in this test may have played
    // others before it.
    EXPECT_NE(game.soundsPlayed().back().find("nonews"), std::string::npos) << game.soundsPlayed().back();
    const GifPlayer* animation = game.object(at("gifPlayer")).getComponent<GifPlayer>();
    ASSERT_NE(animation->gifData, nullptr);
    EXPECT_NE(animation->gifData->texture->name.find("nonews_l"), std::string::npos);
}

TEST_F(PlayersLobby, TheNextPageIsAskedForAndItsRowsReplaceTheShownOnesWhenAccepted) {
    cachePlayers({{41, "Hu"}, {42, "Io"}}, 25);
    openLobby();
    // Drops whatever opening the lobby asked for, so the list compared below holds the press's
    // request alone.
    asked().clear();
    ASSERT_TRUE(game.pressButton(at("goForward")));
    EXPECT_EQ(asked(), (std::vector<std::string>{"playersList"}));
    // The page moves on as soon as the button is pressed, before any reply; a failed request has
    // to take it back.
    EXPECT_EQ(h().cPage, 2);
    // The client raises both flags as it posts: the rows go at once.
    showGameMultiplayerOnlinePlayersLobby::updateData = showGameMultiplayerOnlinePlayersLobby::clearData = true;
    game.runFrames(1);
    EXPECT_TRUE(shownNicknames().empty());

    // The new rows must be cached before the status turns to 1, because the lobby rebuilds from
    // the cache once it sees the acceptance.
    cachePlayers({{43, "Jo"}}, 25);
    answerList(1);
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Jo"}));
    // The lobby uses up the status and ends its wait, so the same acceptance is not handled again
    // on a later frame.
    EXPECT_EQ(h().playersListStatus, 0);
    EXPECT_FALSE(showGameMultiplayerOnlinePlayersLobby::loadPlayersList);
}

TEST_F(PlayersLobby, AListThatBringsNothingIsReportedOnceAndThePageShownStays) {
    for (const onlineprofile::UnansweredCase& c : onlineprofile::kUnansweredCases) {
        SCOPED_TRACE(c.what);
        cachePlayers({{51, "Ka"}, {52, "Lu"}}, 25);
        openLobby();
        ASSERT_TRUE(game.pressButton(at("goForward")));
        h().playersListUnused = c.reason;
        h().playersListStatus = c.status;
        game.runFrames(1);
        expectReported(c.message, ErrorReturnCode::OnlinePlayersLobby);
        // The press had moved the page to 2; the fault returns it to 1, in step with the rows
        // still shown.
        EXPECT_EQ(h().cPage, 1);
        EXPECT_FALSE(showGameMultiplayerOnlinePlayersLobby::loadPlayersList);

        closeReport();
        ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlinePlayersLobby));
        // Reason and status are still set during this frame. No second report appears because the
        // lobby has stopped waiting, not because the fault was cleared.
        game.runFrames(1);
        EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Ka", "Lu"}));
        EXPECT_FALSE(game.shows(ScreenId::popErrorShow));
        // The test clears both by hand, so the next case does not open the lobby with an old
        // fault.
        h().playersListUnused = ReplyUnused::none;
        h().playersListStatus = 0;
    }
}

TEST_F(PlayersLobby, ChoosingAnOrderingAsksForItsFirstPageAndReturnsWhenItHasCome) {
    cachePlayers({{61, "Mo"}}, 25);
    openLobby();
    // Any page other than 1 would do: it makes the return to page 1 visible once an ordering is
    // chosen.
    h().cPage = 3;
    ASSERT_TRUE(game.pressButton(at("loadPlayersFiltersScreen")));
    ASSERT_TRUE(game.shows(ScreenId::menuSelectMultiplayerPlayersFilters));
    EXPECT_EQ(game.textOf("menuSelectMultiplayerPlayersFilters/selectedOptionText2"),
              "GAMEUPDATE1404 MULTIPL85 GAMEUPDATE1332");
    asked().clear();
    h().playersListStatus = 1;  // left from the lobby's own list: no answer to this one
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerPlayersFilters/selectedOption2"));
    EXPECT_EQ(asked(), (std::vector<std::string>{"playersList"}));
    EXPECT_EQ(h().filterOption, 2);
    EXPECT_EQ(h().cPage, 1);
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerPlayersFilters));

    cachePlayers({{62, "Ny"}}, 25);
    // Set after the choice, the same value 1 now counts as this request's answer, whereas the one
    // set before it did not.
    h().playersListStatus = 1;
    game.runFrames(2);
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlinePlayersLobby));
    EXPECT_EQ(shownNicknames(), (std::vector<std::string>{"Ny"}));
}

TEST_F(PlayersLobby, AnOrderingThatFailsIsReportedAndTheLobbyKeepsItsPage) {
    cachePlayers({{71, "Ob"}}, 25);
    openLobby();
    ASSERT_TRUE(game.pressButton(at("loadPlayersFiltersScreen")));
    // Page 2 differs from the page 1 a chosen ordering asks for, so the check below can tell a
    // restored page from one left at the new request's value.
    h().cPage = 2;
    ASSERT_TRUE(game.pressButton("menuSelectMultiplayerPlayersFilters/selectedOption3"));
    h().playersListUnused = ReplyUnused::connectionFailure;
    game.runFrames(1);
    // The report returns to the lobby rather than to the orderings' menu the request was made
    // from.
    expectReported(ErrorMessageCode::ConnectionFailure, ErrorReturnCode::OnlinePlayersLobby);
    EXPECT_EQ(h().cPage, 2);
    EXPECT_EQ(h().filterOption, PlayersFilter::First);
    closeReport();
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlinePlayersLobby));
}

TEST_F(PlayersLobby, BackAndEscapeLeadToTheHub) {
    cachePlayers({{81, "Pa"}}, 1);
    openLobby();
    ASSERT_TRUE(game.pressButton(at("ExitIcon")));
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
    openLobby();
    game.press(engine::Key::Escape);
    // The key takes effect when a frame runs, unlike the button press above, which changes the
    // screen at once.
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameStartMultiPlayerOnlineScreen));
}

// An exact multiple adds no page, so 10 players give 1 and 11 give 2, and an empty list has 0
// pages rather than one empty page.
TEST(PlayersPages, ThePageCountRoundsUp) {
    EXPECT_EQ(playersPageCount(0), 0);
    EXPECT_EQ(playersPageCount(10), 1);
    EXPECT_EQ(playersPageCount(11), 2);
    EXPECT_EQ(playersPageCount(25), 3);
}

}  // namespace
