// The turn-time and win-condition menus for their two callers: the create-world form, to which a
// row returns with its code, and the world search, which a row sends and the menu waits for.
// Every text shows its key's name; the search's answer is written as its reply writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/online/world_option_choice.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "screens/scene/screen_table.h"
#include "state/codes/kind_of_game.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

// What differs between the two menus.
struct Menu {
    // Selects the row of the screen table as well, through which open() reaches the handler flag
    // that belongs to this screen.
    ScreenId id;
    std::string name;       // the screen object's
    std::string operation;  // the rows' buttons'
    // Rows exist for codes 1 to codes, but only 1 to offered are visible. The turn-time menu has
    // 17 and 11, so rows 12 to 17 are in the scene and stay hidden.
    int codes, offered;
    // Held by reference, so a copied Menu still refers to the same field table, which has to
    // outlive the copy. The table's pointers to members let one test body reach the form value,
    // search value and waiting flag of either menu.
    const WorldOptionFields& fields;
    int returnCode;
};

// Builds a new vector on each call. A range-for keeps that temporary alive for the whole loop, but
// a single element taken from it must be copied.
std::vector<Menu> menus() {
    return {
        {ScreenId::menuSelectMultiplayerTurnTime, "menuSelectMultiplayerTurnTime/", "selectedTurnTime", 17, 11,
         turnTimeFields(), ErrorReturnCode::OnlineTurnTimeMenu},
        {ScreenId::menuSelectMultiplayerWinConditions, "menuSelectMultiplayerWinConditions/", "selectedWinConditions",
         15, 12, winConditionFields(), ErrorReturnCode::OnlineWinConditionsMenu},
    };
}

class WorldOptionMenus : public ::testing::Test {
protected:
    WorldOptionMenus() { game.start(GameDriver::Texts::KeyNames); }

    Zimo_Handler& handler() { return game.handler(); }

    // Shown alone with its flag, as the form or the search options open it.
    void open(const Menu& m, int kindOfGame, int searchOption) {
        // Hides whatever the previous case left up, so that shownScreens() can later be compared
        // with a list of exactly one screen.
        for (const ScreenRow& row : screenTable()) game.screenObject(row.id).setActive(false);
        handler().typeOfGamePlaying = kindOfGame;
        handler().searchOption = searchOption;
        // The flag's address comes from the screen table as a pointer to member. Caller and flag
        // are written before the object is activated and its first frame runs, so that frame
        // already finds the right caller.
        handler().*screenRow(m.id).flag = true;
        game.screenObject(m.id).setActive(true);
        game.runFrames(1);
    }
    std::string row(const Menu& m, int code) { return m.name + m.operation + std::to_string(code); }
    // The fatal assertion leaves only this helper. The calling test goes on after a missing
    // button, so the button's name is put into the message.
    void press(const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

    GameDriver game;
};

TEST_F(WorldOptionMenus, OnlyTheOfferedCodesShowAndEachRowReadsItsCode) {
    for (const Menu& m : menus()) {
        SCOPED_TRACE(m.name);
        open(m, KindOfGame::Online, WorldSearchBy::CreatingWorld);
        // Runs past the offered codes on purpose: for win conditions, codes 13 to 15 must exist as
        // rows and be invisible, while 12 is the last one visible.
        for (int code = 1; code <= m.codes; ++code) {
            SCOPED_TRACE(code);
            EXPECT_EQ(game.isVisible(row(m, code)), code <= m.offered);
        }
    }
    EXPECT_EQ(game.textOf("menuSelectMultiplayerTurnTime/menuTitle"), "select MULTIPL11");
    EXPECT_EQ(game.textOf("menuSelectMultiplayerWinConditions/menuTitle"), "select GAMEUPDATE1284");
    // Texts are read from hidden rows too: turn time 17 lies above the 11 offered and still has
    // its full text, while win condition 13, the first one hidden, is empty.
    const std::pair<std::string, std::string> texts[] = {
        {"menuSelectMultiplayerTurnTime/selectedTurnTime1", "MULTIPL11 +5 MULTIPL29"},
        {"menuSelectMultiplayerTurnTime/selectedTurnTime7", "MULTIPL11 +60 MULTIPL29"},
        {"menuSelectMultiplayerTurnTime/selectedTurnTime11", "MULTIPL11 +24 MULTIPL31"},
        {"menuSelectMultiplayerTurnTime/selectedTurnTime17", "MULTIPL11 +7 MULTIPL33"},
        {"menuSelectMultiplayerWinConditions/selectedWinConditions1", "3 GAMEUPDATE1285"},
        {"menuSelectMultiplayerWinConditions/selectedWinConditions6", "MULTIPL199 GAMEUPDATE1285"},
        {"menuSelectMultiplayerWinConditions/selectedWinConditions7", "24 GAMEUPDATE1287 - GAMEUPDATE1288"},
        {"menuSelectMultiplayerWinConditions/selectedWinConditions12", "GAMEUPDATE1289"},
        {"menuSelectMultiplayerWinConditions/selectedWinConditions13", ""},
    };
    for (const auto& [button, text] : texts) {
        SCOPED_TRACE(button);
        EXPECT_EQ(game.textOf(button), text);
    }
}

TEST_F(WorldOptionMenus, ForTheFormARowStoresItsCodeAndReturnsAtOnce) {
    for (const Menu& m : menus()) {
        // The road back to the form must not depend on the kind of game, so each menu is tried
        // with both.
        for (int kind : {KindOfGame::Online, KindOfGame::SinglePlayer}) {
            SCOPED_TRACE(m.name + " kind " + std::to_string(kind));
            open(m, kind, WorldSearchBy::CreatingWorld);
            // Code 8 lies within the offered range of both menus, 11 and 12, so the same row can
            // be pressed in each.
            press(row(m, 8));
            EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
            EXPECT_EQ(handler().*m.fields.formValue, 8);
            EXPECT_TRUE(game.server().asked.empty());
            // Cleared so that the 8 expected in the next round has to come from that round's
            // press.
            handler().*m.fields.formValue = 0;
        }
    }
}

TEST_F(WorldOptionMenus, BackReturnsToItsCaller) {
    struct Case {
        int kind, searchOption;
        bool searching;  // the lobby is the caller
        bool escape;
    };
    for (const Menu& m : menus()) {
        // Built inside the menu loop because the search option that marks the lobby as caller
        // differs between the menus.
        const Case cases[] = {
            {KindOfGame::Online, WorldSearchBy::CreatingWorld, false, false},
            {KindOfGame::Online, WorldSearchBy::CreatingWorld, false, true},
            {KindOfGame::Online, m.fields.searchOption, true, false},
            {KindOfGame::Online, m.fields.searchOption, true, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(m.name + (c.searching ? " search" : " form") + (c.escape ? " escape" : " back"));
            // This flag is static and outlives a case. Without the reset, a search case would
            // leave its value behind for the form case that follows in the next menu.
            showGameMultiplayerOnlineWorldsLobby::updateData = false;
            open(m, c.kind, c.searchOption);
            game.fakes().sound->play("waitsound13", true);
            // Counted after the sound has started, so only stops caused by leaving the menu make
            // the number grow.
            const int stops = game.fakes().sound->stops;
            if (c.escape)
                game.press(engine::Key::Escape);
            else
                press(m.name + "ExitIcon");
            EXPECT_EQ(game.shownScreens(), Shown{c.searching ? ScreenId::showGameMultiplayerOnlineWorldsLobby
                                                             : ScreenId::showGameMultiplayerOnlineCreateWorld});
            // The lobby takes its rebuild flag on its first frame, which Back's press has run.
            if (!c.searching) {
                EXPECT_FALSE(showGameMultiplayerOnlineWorldsLobby::updateData);
            }
            // The two ways out differ here: Escape stops sound, the exit icon leaves the count as
            // it was.
            EXPECT_EQ(game.fakes().sound->stops > stops, c.escape);
            // Going back keeps the search option, unlike a successful search, which sets it to 0.
            EXPECT_EQ(handler().searchOption, c.searchOption);
        }
    }
}

TEST_F(WorldOptionMenus, ASearchIsSentAndTheMenuWaitsForItsSuccess) {
    for (const Menu& m : menus()) {
        SCOPED_TRACE(m.name);
        game.server().asked.clear();
        showGameMultiplayerOnlineWorldsLobby::updateData = false;
        open(m, KindOfGame::Online, m.fields.searchOption);
        // A leftover status that sending must overwrite with 0. Otherwise the waiting menu could
        // take an old answer for the new one.
        handler().worldSearchStatus = 4;
        press(row(m, 3));
        EXPECT_EQ(game.server().asked, std::vector<std::string>{"searchWorld"});
        EXPECT_EQ(handler().*m.fields.searchValue, 3);
        // The same row serves both callers, so a search must write only the search value and leave
        // the form's value at 0.
        EXPECT_EQ(handler().*m.fields.formValue, 0);
        EXPECT_TRUE(handler().*m.fields.waiting);
        EXPECT_EQ(handler().worldSearchStatus, 0);
        // With the status still 0 there is no answer yet, and the menu has to stay up over several
        // frames.
        game.runFrames(3);
        EXPECT_EQ(game.shownScreens(), Shown{m.id});

        // Plays the reply's part: 1 is success. The next frame must hand over to the lobby, ask it
        // to rebuild, and clear option, value, status and waiting flag together.
        handler().worldSearchStatus = 1;
        game.runFrames(1);
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineWorldsLobby});
        EXPECT_TRUE(showGameMultiplayerOnlineWorldsLobby::updateData);
        EXPECT_EQ(handler().searchOption, 0);
        EXPECT_EQ(handler().*m.fields.searchValue, 0);
        EXPECT_EQ(handler().worldSearchStatus, 0);
        EXPECT_FALSE(handler().*m.fields.waiting);
    }
    EXPECT_TRUE(game.logContains("searchOption 0, worldSearchStatus 0, waiting false"));
}

TEST_F(WorldOptionMenus, AFailedSearchIsShownOnceAndTheMenuCanSearchAgain) {
    struct Case {
        const char* what;
        // A search fails in two ways: the status stays 0 and a reason is set, or the reply came
        // and its status is a refusal, here 2 without a reason.
        int status;
        ReplyUnused reason;
        const char* message;
    };
    const Case cases[] = {
        {"no connection", 0, ReplyUnused::connectionFailure, "game_news4"},
        {"an unreadable reply", 0, ReplyUnused::unusableReply, "MULTIPL100"},
        {"a refusal", 2, ReplyUnused::none, "MULTIPL100"},
    };
    for (const Menu& m : menus()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(m.name + c.what);
            game.server().asked.clear();
            open(m, KindOfGame::Online, m.fields.searchOption);
            press(row(m, 2));
            // Written after the press, because sending the search sets the status back to 0 and
            // would wipe an answer placed earlier.
            handler().worldSearchStatus = c.status;
            handler().worldSearchUnused = c.reason;
            game.runFrames(1);
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popErrorShow});
            EXPECT_EQ(game.textOf("popErrorShow/popupText"), c.message);
            EXPECT_EQ(popErrorShow::redirectToScreen, m.returnCode);
            EXPECT_FALSE(handler().*m.fields.waiting);
            press("popErrorShow/ExitIcon");
            ASSERT_EQ(game.shownScreens(), Shown{m.id});
            // Nothing is written to the handler between closing the pop-up and these frames, so a
            // menu that was still waiting would show the fault a second time.
            game.runFrames(2);
            EXPECT_EQ(game.shownScreens(), Shown{m.id});
            // The option has to survive a failure, or the next row pressed would be treated as a
            // choice for the form instead of a second search.
            EXPECT_EQ(handler().searchOption, m.fields.searchOption);
            press(row(m, 4));
            // The extra parentheses are needed: the preprocessor would otherwise split the macro's
            // arguments at the comma inside the braces.
            EXPECT_EQ(game.server().asked, (std::vector<std::string>{"searchWorld", "searchWorld"}));
        }
    }
}

TEST_F(WorldOptionMenus, AnotherMenusSearchIsNotTaken) {
    // Copied, not bound by reference, because the vector returned by menus() is gone at the end of
    // this statement.
    const Menu turnTime = menus().front();
    open(turnTime, KindOfGame::Online, WorldSearchBy::WinCondition);
    // Raises the other menu's waiting flag. The turn-time menu is the one on screen, but its own
    // flag is down, so the success must stay untouched for its owner.
    handler().updateSearchByWinConditionsScreen = true;
    handler().worldSearchStatus = 1;
    game.runFrames(2);
    EXPECT_EQ(game.shownScreens(), Shown{turnTime.id});
    EXPECT_EQ(handler().worldSearchStatus, 1);
}

}  // namespace
