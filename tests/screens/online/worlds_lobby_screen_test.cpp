// The worlds lobby, its password pop-up and the world search as players meet them, on the
// recording server: rows shown once, the four roads out of a row, and every answer and fault of
// the requests they wait for. Every text shows its key's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "net/screen_flags.h"
#include "screens/online/menu_select_multiplayer_search_worlds_options.h"
#include "screens/online/show_game_multiplayer_online_countries_select.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/popups/pop_error_show.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_screen_reader.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Lobby = showGameMultiplayerOnlineWorldsLobby;
using Asked = std::vector<std::string>;

// These prefixes are plain character pointers, so one side of a + must be a std::string. That is
// why they are wrapped before a literal is added.
constexpr const char* kLobby = "showGameMultiplayerOnlineWorldsLobby/";
constexpr const char* kPassword = "popMultiplayerJoinWorldWithPassword/";
constexpr const char* kMenu = "menuSelectMultiplayerSearchWorldsOptions/";

// The rows are written by position, and omitted fields take these defaults: {9} is a world without
// password, not the player's own, not started, with one of four seats taken. {9, 0, 1, 1} is an
// own world that has started.
struct WorldRow {
    int id;
    int password = 0;
    int playing = 0;
    int started = 0;
    int total = 4;
    int joined = 1;
};

class WorldsLobbyScreen : public ::testing::Test {
protected:
    WorldsLobbyScreen() {
        game.start(GameDriver::Texts::KeyNames);
        game.handler().typeOfGamePlaying = KindOfGame::Online;
    }

    Zimo_Handler& h() { return game.handler(); }
    Asked& asked() { return game.server().asked; }

    // The worlds as a list reply leaves them.
    void listReply(const std::vector<WorldRow>& rows) {
        Database& db = *game.context().db;
        // Empties the stored list first. Adding alone would leave the worlds of an earlier reply
        // among the new ones.
        db.deleteWorldsLobbyList();
        for (const WorldRow& r : rows) {
            auto w = std::make_shared<TblMultiplayerWorlds>();
            w->worldID = r.id;
            w->worldPassword = r.password;
            w->playerPlayingInTheWorld = r.playing;
            w->gameStarted = r.started;
            w->playersTotal = r.total;
            w->playersJoined = r.joined;
            w->worldAIAggressiveness = 2;
            w->worldTurnTime = 1;
            w->worldWinConditions = 1;
            db.addMultiplayerWorldsData(w);
        }
        h().totalWorlds = static_cast<int>(rows.size());
        // One slot for each world, with 0 meaning free. For worlds 9, 7 and 4 this gives {0, 0,
        // 0}, which the lobby's rebuild fills with the ids of the rows it adds. Too few slots
        // would cut the list short.
        h().addedWorldIDToList = IntArray::zeros(rows.size());
        // The request raised these when it sent.
        net::WorldsLobbyFlags::clearData = true;
        net::WorldsLobbyFlags::updateData = true;
    }
    // Empties the field before typing, for tests that use the same field in several rounds. Text
    // left from the round before would otherwise still be there.
    void type(const std::string& field, const std::string& text) {
        game.object(field).getComponent<engine::InputField>()->setText("");
        game.typeInto(field, text);
    }

    // Opened as the hub opens it: hidden screens, its flags raised.
    void openLobby() {
        // Hides what is on screen, including a pop-up or menu from the round before, so that later
        // checks for a single shown screen hold.
        for (ScreenId shown : game.shownScreens()) game.screenObject(shown).setActive(false);
        Lobby::updateData = true;
        h().showGameMultiplayerOnlineWorldsLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineWorldsLobby).setActive(true);
        game.runFrames(2);
    }

    int rowsShown() {
        int n = 0;
        engine::GameObject& container = game.object(std::string(kLobby) + "Container");
        // Counts active children only, since the container may also hold objects that are switched
        // off and that a player does not see.
        for (std::size_t i = 0; i < container.childCount(); ++i)
            if (container.child(i)->activeSelf()) ++n;
        return n;
    }

    void press(const std::string& name) { ASSERT_TRUE(game.pressButton(name)) << name; }
    std::string errorText() { return game.textOf("popErrorShow/popupText"); }

    GameDriver game;
};

TEST_F(WorldsLobbyScreen, EveryWorldShowsOnceAlsoAfterTheSearchMenuAndTheErrorPopup) {
    listReply({{9}, {7}, {4}});
    openLobby();
    EXPECT_EQ(rowsShown(), 3);
    press(std::string(kLobby) + "showSearchWorldMenu");
    ASSERT_TRUE(game.shows(ScreenId::menuSelectMultiplayerSearchWorldsOptions));
    press(std::string(kMenu) + "ExitIcon");
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    // Gives the lobby one more frame after its return. A rebuild that ignored the rows already
    // present would double them here and make the count 6.
    game.runFrames(1);
    EXPECT_EQ(rowsShown(), 3);
    // A join refused: the pop-up leads back, and the rows are still there once each.
    press(std::string(kLobby) + "chooseRow7");
    // A refusal as the join's reply would write it. The next frame must turn it into the error
    // pop-up.
    h().worldJoinStatus = 4;
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    press("popErrorShow/ExitIcon");
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    EXPECT_EQ(rowsShown(), 3);
    // A new list drops the old rows first.
    listReply({{12}});
    // One frame is enough and the lobby is not reopened: the flags raised by the list reply make
    // the visible lobby rebuild itself.
    game.runFrames(1);
    // The count is 1, not 4, because the three old rows have to go before world 12 is added.
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_TRUE(game.isVisible(std::string(kLobby) + "World12"));
}

TEST_F(WorldsLobbyScreen, AFullWorldCannotBeJoinedButAnOwnOneIsPlayed) {
    // Both worlds have 4 of 4 seats taken and differ only in the third value, which marks 7 as the
    // player's own. Full seats therefore block joining, but not going on with a game already
    // joined.
    listReply({{9, 0, 0, 0, 4, 4}, {7, 0, 1, 0, 4, 4}});
    openLobby();
    EXPECT_FALSE(game.isInteractable(std::string(kLobby) + "chooseRow9"));
    EXPECT_EQ(game.textOf(std::string(kLobby) + "chooseRow9"), "---");
    EXPECT_TRUE(game.isInteractable(std::string(kLobby) + "chooseRow7"));
    EXPECT_EQ(game.textOf(std::string(kLobby) + "chooseRow7"), "GAMEUPDATE1326");
}

TEST_F(WorldsLobbyScreen, WithTheScreenReaderTheRowOfAFullWorldStillJoinsAndSpeaksItsSummary) {
    // Switched on before the lobby opens, so that the first rebuild already knows which rows it
    // needs.
    game.fakes().screenReader->on = true;
    listReply({{9, 0, 0, 0, 4, 4}, {7, 0, 0, 0, 4, 1}});
    openLobby();
    EXPECT_EQ(game.screenReaderLabelOf(std::string(kLobby) + "chooseRowAccessible9"), "---");
    const std::string summary = game.screenReaderLabelOf(std::string(kLobby) + "chooseRowAccessible7");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. The summary is added to the message to show what was spoken instead.
    EXPECT_EQ(summary.rfind("GAMEUPDATE1323GAMEUPDATE1307: 7\r\n", 0), 0u) << summary;
    EXPECT_NE(summary.find("\r\nGAMEUPDATE1213 GAMEUPDATE1214"), std::string::npos) << summary;
    // The label of world 9 is the same "---" as on the normal row, but here the button can be
    // pressed and the join is really sent.
    press(std::string(kLobby) + "chooseRowAccessible9");
    EXPECT_EQ(asked(), Asked{"joinWorld"});
    EXPECT_EQ(h().selectedWorldID, 9);
}

TEST_F(WorldsLobbyScreen, AWorldWithoutPasswordIsJoinedAtTheNextFrameAndOpensTheCountries) {
    listReply({{9}});
    openLobby();
    press(std::string(kLobby) + "chooseRow9");
    // No runFrames is needed before this check: pressing a button also runs a frame, and in that
    // frame the join armed by the row is sent.
    EXPECT_EQ(asked(), Asked{"joinWorld"});
    EXPECT_EQ(h().selectedWorldID, 9);
    EXPECT_EQ(h().enterWorldPassword, "");
    h().worldJoinStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
    // The answer is used up when the screens change. A status left at 1 could be read as the
    // answer to a later join.
    EXPECT_EQ(h().worldJoinStatus, 0);
}

TEST_F(WorldsLobbyScreen, APasswordIsTypedMaskedAndAWrongOneShowsItsMessage) {
    // The second value is the world's password field. Any value other than 0, here 5, sends the
    // row to the pop-up, and no request may go out before a password is confirmed.
    listReply({{9, 5}});
    openLobby();
    press(std::string(kLobby) + "chooseRow9");
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerJoinWorldWithPassword));
    EXPECT_TRUE(asked().empty());
    game.typeInto(std::string(kPassword) + "enterWorldPassword", "secret");
    auto& field = *game.object(std::string(kPassword) + "enterWorldPassword").getComponent<engine::InputField>();
    // The mask has one asterisk for each typed character, six for "secret". Only the display is
    // masked, since the handler later receives the text itself.
    EXPECT_EQ(field.displayText(), "******");
    press(std::string(kPassword) + "UpdateData");
    game.runFrames(1);
    EXPECT_EQ(asked(), Asked{"joinWorld"});
    EXPECT_EQ(h().enterWorldPassword, "secret");
    // The lobby is back on screen while the join is still open, and it is the lobby that receives
    // the answer.
    ASSERT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    h().worldJoinStatus = 3;
    game.runFrames(1);
    ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
    EXPECT_EQ(errorText(), "MULTIPL23");
    EXPECT_EQ(popErrorShow::redirectToScreen, 23);
}

// The lobby shown again after the password's Confirm waits for the join the pop-up sent, so a
// join that fails without an answer is reported there once.
TEST_F(WorldsLobbyScreen, AJoinSentFromThePasswordPopUpThatFailsShowsItsFaultOnce) {
    struct Case {
        const char* what;
        ReplyUnused reason;
        std::string message;
    };
    const std::vector<Case> cases{
        {"join lost", ReplyUnused::connectionFailure, "game_news4"},
        {"join unreadable", ReplyUnused::unusableReply, "MULTIPL100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listReply({{9, 5}});
        openLobby();
        // Requests pile up in one list over all cases, so it is emptied before the row is pressed
        // to let the check see only this round's join.
        asked().clear();
        press(std::string(kLobby) + "chooseRow9");
        ASSERT_TRUE(game.shows(ScreenId::popMultiplayerJoinWorldWithPassword));
        // Uses the helper that clears first, since the second case types into the same pop-up
        // field again.
        type(std::string(kPassword) + "enterWorldPassword", "secret");
        press(std::string(kPassword) + "UpdateData");
        game.runFrames(1);
        ASSERT_EQ(asked(), Asked{"joinWorld"});
        ASSERT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineWorldsLobby});
        // The pop-up sent the join, but the lobby's own wait has to be marked. Without that mark
        // the fault set below would have no screen to report it.
        EXPECT_TRUE(Lobby::joinInFlight);
        // A status of 0 together with a reason is a join that ended without a usable answer.
        // Status alone would look like a join still under way.
        h().worldJoinStatus = 0;
        h().worldJoinUnused = c.reason;
        game.runFrames(1);
        ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(errorText(), c.message);
        EXPECT_FALSE(Lobby::joinInFlight);
        h().worldJoinUnused = ReplyUnused::none;
        press("popErrorShow/ExitIcon");
        game.runFrames(3);
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineWorldsLobby});
    }
}

// Each request the lobby waits for, answered with a fault or a refusal: one message, the wait
// over, the world fields as they were before the reset.
TEST_F(WorldsLobbyScreen, EveryFaultOfARequestItWaitsForShowsOnceAndEndsTheWait) {
    struct Case {
        const char* what;
        WorldRow row;
        // Pointers to members let one loop body play the reply of three different requests, each
        // with its own status and reason field in the handler.
        int Zimo_Handler::*status;
        ReplyUnused Zimo_Handler::*reason;
        int statusValue;
        // A reason counts even beside a status of success: "game data unusable" has status 1 with
        // unusableGameData and must still end in the error pop-up.
        ReplyUnused reasonValue;
        std::string message;
    };
    // The row decides which request is sent: {9} joins, {9, 0, 1} is an own world that reloads,
    // and {9, 0, 1, 1} is an own started world that fetches its game data. The status and reason
    // fields of a case must belong to that request.
    const std::vector<Case> cases{
        {"join lost",
         {9},
         &Zimo_Handler::worldJoinStatus,
         &Zimo_Handler::worldJoinUnused,
         0,
         ReplyUnused::connectionFailure,
         "game_news4"},
        {"join unreadable",
         {9},
         &Zimo_Handler::worldJoinStatus,
         &Zimo_Handler::worldJoinUnused,
         0,
         ReplyUnused::unusableReply,
         "MULTIPL100"},
        {"reload lost",
         {9, 0, 1},
         &Zimo_Handler::worldReloadStatus,
         &Zimo_Handler::worldReloadUnused,
         0,
         ReplyUnused::connectionFailure,
         "game_news4"},
        {"reload refused",
         {9, 0, 1},
         &Zimo_Handler::worldReloadStatus,
         &Zimo_Handler::worldReloadUnused,
         2,
         ReplyUnused::none,
         "MULTIPL100"},
        {"game data lost",
         {9, 0, 1, 1},
         &Zimo_Handler::getGameDataStatus,
         &Zimo_Handler::getGameDataUnused,
         0,
         ReplyUnused::connectionFailure,
         "game_news4"},
        {"game data unusable",
         {9, 0, 1, 1},
         &Zimo_Handler::getGameDataStatus,
         &Zimo_Handler::getGameDataUnused,
         1,
         ReplyUnused::unusableGameData,
         "MULTIPL100"},
        {"game data refused",
         {9, 0, 1, 1},
         &Zimo_Handler::getGameDataStatus,
         &Zimo_Handler::getGameDataUnused,
         3,
         ReplyUnused::none,
         "MULTIPL100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listReply({c.row});
        openLobby();
        // Recognisable values for fields that the reset before a request clears. After a failure
        // they must be back at 9, 3 and 77, or the player would lose the world he was in.
        h().worldID = 9;
        h().worldTurnTime = 3;
        h().playerID2 = 77;
        asked().clear();
        press(std::string(kLobby) + "chooseRow9");
        // Exactly one request must have gone out. Fatal, because the reply written next would
        // otherwise answer nothing.
        ASSERT_EQ(asked().size(), 1u);
        // Set after the press, since starting a request puts its status back to 0.
        h().*c.status = c.statusValue;
        h().*c.reason = c.reasonValue;
        game.runFrames(1);
        ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(errorText(), c.message);
        EXPECT_EQ(popErrorShow::redirectToScreen, 23);
        EXPECT_FALSE(Lobby::joinInFlight);
        // Checked in every case, not only for reloads, so no failure leaves the lobby believing it
        // may continue into a world.
        EXPECT_FALSE(Lobby::continueToPlayInWorld);
        EXPECT_EQ(h().worldID, 9);
        EXPECT_EQ(h().worldTurnTime, 3);
        EXPECT_EQ(h().playerID2, 77);
        // Close leads back to the lobby, which says nothing more.
        h().*c.reason = ReplyUnused::none;
        press("popErrorShow/ExitIcon");
        // Several frames, so that a wait which had not ended would have time to bring the pop-up
        // up again.
        game.runFrames(3);
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineWorldsLobby});
        // The handler is shared by all cases, and a leftover status such as 2 or 3 could be taken
        // for an answer in the next one.
        h().*c.status = 0;
    }
}

TEST_F(WorldsLobbyScreen, AnOwnWorldContinuesToItsCountriesOrItsGame) {
    listReply({{9, 0, 1}, {7, 0, 1, 1}});
    openLobby();
    auto& countries =
        game.screen<showGameMultiplayerOnlineCountriesSelect>(ScreenId::showGameMultiplayerOnlineCountriesSelect);
    // A value part of the way through the countdown, so that the reset to the full Cooldown by the
    // row's press can be seen.
    countries.CooldownCountdown = 3.0f;
    press(std::string(kLobby) + "chooseRow9");
    EXPECT_FLOAT_EQ(countries.CooldownCountdown, countries.Cooldown);
    EXPECT_EQ(asked(), Asked{"reloadWorld"});
    // Success of the reload. World 9 has not started, so the player goes to the countries screen,
    // with its countdown check switched on.
    h().worldReloadStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineCountriesSelect));
    EXPECT_TRUE(h().checkForCountDownInCountriesSelect);

    // No new list reply is needed, because the second opening works on the worlds already in the
    // database.
    openLobby();
    press(std::string(kLobby) + "chooseRow7");
    // The list was not cleared after the first half, so it holds both requests in order. The
    // started world 7 adds only getGameData and no second reload.
    EXPECT_EQ(asked(), (Asked{"reloadWorld", "getGameData"}));
    h().getGameDataStatus = 1;
    // The reply sets this flag besides the status. The lobby must lower it again when it opens the
    // game, so that it does not count for a later visit.
    net::WorldsLobbyFlags::continueTheGamePlay = true;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
    EXPECT_FALSE(net::WorldsLobbyFlags::continueTheGamePlay);
    EXPECT_EQ(h().getGameDataStatus, 0);
}

TEST_F(WorldsLobbyScreen, NoWorldsShowTheEmptyPanel) {
    // An empty reply also gives an array of zero slots, so the rebuild must cope with having
    // neither worlds nor slots.
    listReply({});
    openLobby();
    EXPECT_FALSE(game.isVisible(std::string(kLobby) + "ListView"));
    EXPECT_TRUE(game.isVisible(std::string(kLobby) + "NoWorldsScreen"));
    EXPECT_EQ(game.textOf(std::string(kLobby) + "noWorldsText"), "GAMEUPDATE1327");
}

// --- the search ---------------------------------------------------------------------------

class WorldSearchScreens : public WorldsLobbyScreen {
protected:
    // Leads through the lobby's own button, so the menu opens with the state a player would bring.
    // The fatal assertion ends only this helper, and the calling test continues.
    void openMenu() {
        listReply({{9}});
        openLobby();
        // Leftovers of an earlier search. Opening the menu must clear them, or an old player
        // number could go along with a new search.
        h().searchOption = 5;
        h().searchPlayerID = 8;
        press(std::string(kLobby) + "showSearchWorldMenu");
        ASSERT_TRUE(game.shows(ScreenId::menuSelectMultiplayerSearchWorldsOptions));
        EXPECT_EQ(h().searchOption, 0);
        EXPECT_EQ(h().searchPlayerID, 0);
    }
};

TEST_F(WorldSearchScreens, TheMenuSearchesAllWorldsAndHandsOverWhenFound) {
    openMenu();
    // Option 4 has a button in the scene that players must not see.
    EXPECT_FALSE(game.isVisible(std::string(kMenu) + "selectedSearchOption4"));
    press(std::string(kMenu) + "selectedSearchOption0");
    EXPECT_EQ(asked(), Asked{"searchWorld"});
    // While the status is 0 the menu keeps waiting. Only the success set afterwards may bring the
    // lobby back.
    game.runFrames(2);
    EXPECT_TRUE(game.shows(ScreenId::menuSelectMultiplayerSearchWorldsOptions));
    h().worldSearchStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    EXPECT_FALSE(h().updateSearchDefaultScreen);
    EXPECT_EQ(h().worldSearchStatus, 0);
}

TEST_F(WorldSearchScreens, EverySearchScreenShowsAFaultOnceAndStopsWaiting) {
    struct Case {
        const char* what;
        // A name without a slash belongs to the search menu and gets its prefix. One with a slash
        // is already a full path, as for the button on the human selection screen.
        std::vector<std::string> presses;
        bool typed;
        int statusValue;
        ReplyUnused reason;
        std::string message;
    };
    const std::vector<Case> cases{
        {"all worlds lost", {"selectedSearchOption0"}, false, 0, ReplyUnused::connectionFailure, "game_news4"},
        {"all worlds refused", {"selectedSearchOption0"}, false, 2, ReplyUnused::none, "MULTIPL100"},
        {"by world lost", {"selectedSearchOption1"}, true, 0, ReplyUnused::connectionFailure, "game_news4"},
        {"by humans unreadable",
         {"selectedSearchOption3", "menuSelectHumanSelection/selectHowManyHumans4"},
         false,
         0,
         ReplyUnused::unusableReply,
         "MULTIPL100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMenu();
        asked().clear();
        for (const std::string& p : c.presses) press(p.find('/') == std::string::npos ? kMenu + p : p);
        // The search by world needs a number before it goes out. The others are sent by the last
        // button pressed.
        if (c.typed) {
            type("popMultiplayerSearchByWorldID/searchWorldID", "42");
            press("popMultiplayerSearchByWorldID/UpdateData");
        }
        ASSERT_EQ(asked(), Asked{"searchWorld"});
        h().worldSearchStatus = c.statusValue;
        h().worldSearchUnused = c.reason;
        game.runFrames(1);
        ASSERT_TRUE(game.shows(ScreenId::popErrorShow));
        EXPECT_EQ(errorText(), c.message);
        // Whichever search screen failed, closing the pop-up leads to the lobby and not back to
        // that screen.
        EXPECT_EQ(popErrorShow::redirectToScreen, 23);
        // All three waiting flags are checked in each case, so a flag raised by a different screen
        // than the one under test would be noticed as well.
        EXPECT_FALSE(h().updateSearchDefaultScreen);
        EXPECT_FALSE(h().updateSearchWorldIDScreen);
        EXPECT_FALSE(h().updateSearchByHumansScreen);
        h().worldSearchUnused = ReplyUnused::none;
        press("popErrorShow/ExitIcon");
        game.runFrames(2);
        EXPECT_EQ(game.shownScreens(), std::vector<ScreenId>{ScreenId::showGameMultiplayerOnlineWorldsLobby});
    }
}

TEST_F(WorldSearchScreens, ATypedNumberIsSearchedOnlyWhenItIsAPositiveNumber) {
    openMenu();
    press(std::string(kMenu) + "selectedSearchOption2");
    ASSERT_TRUE(game.shows(ScreenId::popMultiplayerSearchWorldByPlayerID));
    // Three texts that must not start a search: nothing at all, zero and a negative number. The
    // pop-up stays open after each, so the player can type again.
    for (const char* typed : {"", "0", "-5"}) {
        SCOPED_TRACE(typed);
        type("popMultiplayerSearchWorldByPlayerID/searchPlayerID", typed);
        press("popMultiplayerSearchWorldByPlayerID/UpdateData");
        EXPECT_TRUE(asked().empty());
        EXPECT_TRUE(game.shows(ScreenId::popMultiplayerSearchWorldByPlayerID));
    }
    // The same field works after three rejected entries. The number 42 then goes out as one
    // request, with no trace of the earlier attempts.
    type("popMultiplayerSearchWorldByPlayerID/searchPlayerID", "42");
    press("popMultiplayerSearchWorldByPlayerID/UpdateData");
    EXPECT_EQ(asked(), Asked{"searchWorld"});
    EXPECT_EQ(h().searchOption, 2);
    EXPECT_EQ(h().searchPlayerID, 42);
    h().worldSearchStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    EXPECT_EQ(h().searchOption, 0);
    EXPECT_EQ(h().searchPlayerID, 0);
}

TEST_F(WorldSearchScreens, ThePlayerCountPickerSearchesByCount) {
    openMenu();
    press(std::string(kMenu) + "selectedSearchOption3");
    ASSERT_TRUE(game.shows(ScreenId::menuSelectHumanSelection));
    // The digit at the end of the button's name is the count it searches for, so this one must
    // store 4 in searchNumPlayers.
    press("menuSelectHumanSelection/selectHowManyHumans4");
    EXPECT_EQ(asked(), Asked{"searchWorld"});
    EXPECT_EQ(h().searchNumPlayers, 4);
    // The picker stays up until the answer is there. It then clears the option and the count, so
    // the next search starts from nothing.
    EXPECT_TRUE(game.shows(ScreenId::menuSelectHumanSelection));
    h().worldSearchStatus = 1;
    game.runFrames(1);
    EXPECT_TRUE(game.shows(ScreenId::showGameMultiplayerOnlineWorldsLobby));
    EXPECT_EQ(h().searchOption, 0);
    EXPECT_EQ(h().searchNumPlayers, 0);
}

}  // namespace
