// The multiplayer entry, its continue question, the hot-seat setup and the player-count menu as
// players meet them, from the start screen on; every text shows its key's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/online/show_game_multiplayer_online_worlds_lobby.h"
#include "screens/popups/pop_error_show.h"
#include "start_driver.h"
#include "state/codes/kind_of_game.h"
#include "state/database.h"
#include "state/records/hot_seat_records.h"
#include "state/sample_documents.h"
#include "state/server_requests.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameDriver;
using startscreens::startReturning;
using Shown = std::vector<ScreenId>;

// Controls are addressed as screen name, slash, control name. The trailing slash lets a test
// append the control; one operand must be a std::string, since two character pointers cannot be
// added.
constexpr const char* kEntry = "showGameStartMultiPlayerScreenNew/";
constexpr const char* kSetup = "showGameStartNewMultiplayer/";
constexpr int kStoredSeats = 3;

// Passed to the start helper to edit the save before the game opens. The record stands at seat 2
// and game turn 6, while a fresh setup starts at seat 1, so a test can tell a kept game from a new
// one.
void storedHotSeatGame(SaveData& document) {
    document.gameState = sample::playableGame();
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    seats->playersPlaying = kStoredSeats;
    seats->playerTurn = 2;
    seats->gameTurnNumber = 6;
    seats->playerCountry1 = 5;
    seats->playerCountry2 = 1;
    seats->playerCountry3 = 8;
    document.gameState.tblHotSeatPlayers.push_back(seats);
}

// The entry as it shows at this login count, reached from the start screen (whose showing counts
// one login first).
void openEntry(GameDriver& game, int login, const std::function<void(SaveData&)>& edit = nullptr) {
    // The start screen adds one login when it shows, so asking for login 8 stores 7. The last
    // check in this helper confirms the count.
    startReturning(game, login - 1, edit);
    ASSERT_TRUE(game.pressButton("showGameStartScreen/multiplayer_button"));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerScreenNew});
    ASSERT_EQ(game.context().saves->PlayerSettings().login, login);
}

// A fatal assertion ends just the function it stands in. After a failed press the calling test
// goes on, so later failures may only follow from the first one.
void press(GameDriver& game, const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

// The hot-seat setup reached through the entry with nothing stored.
void openSetup(GameDriver& game) {
    // Login 4 is below the eighth, where the extra panels appear. With no stored hot-seat record
    // the button skips the continue question and leads straight to the setup.
    openEntry(game, 4);
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
}

// Expects the setup to be showing and returns to it, so calls can be chained. The menu has rows
// for 2 to 8 players; another number finds no button and fails the press.
void choosePlayers(GameDriver& game, int players) {
    press(game, std::string(kSetup) + "loadMenuHumanSelection");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectHumanSelection});
    press(game, "menuSelectHumanSelection/selectHowManyHumans" + std::to_string(players));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
}

// Like the player choice, this starts from the setup and ends there.
void chooseDifficulty(GameDriver& game, int difficulty) {
    press(game, std::string(kSetup) + "loadMenuSelectDifficulty");
    press(game, "menuSelectDifficulty/selectedDifficulty" + std::to_string(difficulty));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
}

std::string setupText(GameDriver& game, const std::string& name) { return game.textOf(kSetup + name); }

TEST(MultiplayerEntry, ShowsItsEntriesAndSound) {
    GameDriver game;
    // The shared opening helper is not used, because the leftover value below has to be set after
    // the start screen shows and before the entry opens.
    startReturning(game, 3);
    game.handler().messageScreenReturn = 2;
    press(game, "showGameStartScreen/multiplayer_button");
    EXPECT_EQ(game.textOf("showGameStartMultiPlayerScreenNew/Title"), "MULTIPL2");
    EXPECT_EQ(game.textOf(std::string(kEntry) + "onlineTxt"), "GAMEUPDATE1272");
    EXPECT_EQ(game.textOf(std::string(kEntry) + "hotSeatTxt"), "GAMEUPDATE1271");
    EXPECT_EQ(game.textOf(std::string(kEntry) + "goBack_txt"), "BACK");
    EXPECT_TRUE(game.isVisible(std::string(kEntry) + "loadGameStartNewMultiPlayerOnline"));
    EXPECT_FALSE(game.isVisible(std::string(kEntry) + "exitGameGo"));
    // The 2 set before the press is gone, so opening the entry clears it.
    EXPECT_EQ(game.handler().messageScreenReturn, 0);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound9");
}

TEST(MultiplayerEntry, TheLinksAndInstructionsShowFromTheEighthLogin) {
    // Checks both sides of the limit: hidden at 7, shown at 8.
    for (const auto& [login, shown] : {std::pair{7, false}, std::pair{8, true}}) {
        SCOPED_TRACE(login);
        GameDriver game;
        // Links are configured in both rounds, so what is hidden at login 7 is hidden by the login
        // count and not for want of links.
        startscreens::configureLinks(game);
        openEntry(game, login);
        EXPECT_EQ(game.isVisible(std::string(kEntry) + "BottomPanelGO"), shown);
        EXPECT_EQ(game.isVisible(std::string(kEntry) + "InformationGo"), shown);
        EXPECT_FALSE(game.isVisible(std::string(kEntry) + "exitGameGo"));
    }
}

TEST(MultiplayerEntry, TheLinksOpenAsOnTheStartScreen) {
    GameDriver game;
    startscreens::configureLinks(game);
    // Login 8 is the lowest at which these buttons are visible.
    openEntry(game, 8);
    press(game, std::string(kEntry) + "Twitter");
    press(game, std::string(kEntry) + "Information");
    // Compares the whole list, so the order counts and a link opened twice would fail.
    EXPECT_EQ(game.linksOpened(), (std::vector<std::string>{"https://social.invalid/tw", "https://help.invalid/en"}));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerScreenNew});
}

TEST(MultiplayerEntry, TheOnlineButtonEmptiesTheGameAndOpensTheHub) {
    GameDriver game;
    openEntry(game, 4, &storedHotSeatGame);
    // Makes the later check for 0 mean something: there must be a game for the button to empty.
    ASSERT_GT(game.context().db->verifyPlayingGame(), 0);
    // The count is taken before the press because reaching this screen may already have stopped
    // sounds.
    const int stops = game.fakes().sound->stops;
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerOnline");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerOnlineScreen});
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0);
    EXPECT_EQ(game.context().db->checkHotSeatPlayersTable(), 0);
    EXPECT_GT(game.fakes().sound->stops, stops);
}

TEST(MultiplayerEntry, BackLeadsToTheStart) {
    // Each way back gets its own game, so the second round does not inherit a screen or login
    // count from the first.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back button");
        GameDriver game;
        openEntry(game, 4);
        if (escape)
            game.press(engine::Key::Escape);
        else
            press(game, std::string(kEntry) + "loadGameStartScreen");
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
    }
}

TEST(MultiplayerEntry, TheHotSeatButtonWithNothingStoredOpensAnEmptySetup) {
    GameDriver game;
    openEntry(game, 4);
    Zimo_Handler& h = game.handler();
    // Leftovers of an earlier game setup: a scenario, its flag and a full set of players. Opening
    // the setup must clear them all.
    h.gameScenario = 100;
    h.customScenarioSet = 1;
    h.playersPlaying = 4;
    h.AIPlayersSelect = 13;
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
    EXPECT_EQ(h.gameScenario, 0);
    EXPECT_EQ(h.customScenarioSet, 0);
    EXPECT_EQ(h.typeOfGamePlaying, KindOfGame::HotSeat);
    // The bare label shows that the count is gone. With 4 players still set it would read "4
    // MULTIPL8".
    EXPECT_EQ(setupText(game, "select_human_players_txt"), "MULTIPL8");
    EXPECT_EQ(setupText(game, "select_computer_players_txt"), "MULTIPL9");
}

TEST(MultiplayerContinue, AStoredGameAsksAndYesLeadsToItsLobbyUntouched) {
    GameDriver game;
    openEntry(game, 4, &storedHotSeatGame);
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popMultiplayerContinue});
    EXPECT_EQ(game.textOf("popMultiplayerContinue/popTitle"), "MULTIPL2");
    EXPECT_EQ(game.textOf("popMultiplayerContinue/popMessage"), "hot_seat_game1");
    EXPECT_EQ(game.textOf("popMultiplayerContinue/answerNo"), "hot_seat_game2");
    EXPECT_EQ(game.textOf("popMultiplayerContinue/answerYes"), "CHOOSECOUNTY5");

    press(game, "popMultiplayerContinue/clickYes");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
    Database& db = *game.context().db;
    // All 17 countries of the stored game are still there, so a yes neither rebuilds nor empties
    // it.
    EXPECT_EQ(db.verifyPlayingGame(), 17);
    const auto records = db.getHotSeatPlayersData();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front()->playersPlaying, kStoredSeats);
    // A newly started game would have 1 here, so the 2 shows that the stored record was kept.
    EXPECT_EQ(records.front()->playerTurn, 2);
    EXPECT_EQ(records.front()->gameTurnNumber, 6);
    EXPECT_EQ(records.front()->playerCountry3, 8);
}

TEST(MultiplayerContinue, NoErasesTheStoredGameAndOpensAnEmptySetup) {
    GameDriver game;
    openEntry(game, 4, &storedHotSeatGame);
    // Choices that match the stored game, 3 players and 14 computer countries, plus a difficulty.
    // After a no, the setup must show none of them.
    game.handler().playersPlaying = kStoredSeats;
    game.handler().AIPlayersSelect = 14;
    game.handler().selectedDifficultyDone = 3;
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
    press(game, "popMultiplayerContinue/clickNo");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
    // Both the seat record and the countries must go. A record left behind would bring the
    // question up again at the next press.
    EXPECT_EQ(game.context().db->checkHotSeatPlayersTable(), 0);
    EXPECT_EQ(game.context().db->verifyPlayingGame(), 0);
    EXPECT_EQ(game.handler().typeOfGamePlaying, KindOfGame::HotSeat);
    EXPECT_EQ(setupText(game, "select_human_players_txt"), "MULTIPL8");
    EXPECT_EQ(setupText(game, "select_computer_players_txt"), "MULTIPL9");
    EXPECT_EQ(setupText(game, "select_difficulty_txt"), "choose_difficulty");
    // A second press of the hot-seat button goes straight to the setup.
    press(game, std::string(kSetup) + "ExitIcon");
    press(game, "showGameStartScreen/multiplayer_button");
    press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
}

TEST(MultiplayerContinue, TheCloseIconAndEscapeLeadToTheStart) {
    for (bool closeIcon : {false, true}) {
        SCOPED_TRACE(closeIcon ? "close icon" : "Escape");
        GameDriver game;
        openEntry(game, 4, &storedHotSeatGame);
        press(game, std::string(kEntry) + "loadGameStartNewMultiPlayerHotSeat");
        // Starts a sound so there is something to stop. The count is read afterwards and covers
        // only the way out.
        game.fakes().sound->play("waitsound9", true);
        const int stops = game.fakes().sound->stops;
        if (closeIcon)
            press(game, "popMultiplayerContinue/ExitIcon");
        else
            game.press(engine::Key::Escape);
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
        // Leaving the question is not an answer: the stored game stays and can be continued later.
        EXPECT_EQ(game.context().db->checkHotSeatPlayersTable(), 1);
        // The close icon leaves the sound playing; Escape stops it.
        if (closeIcon)
            EXPECT_EQ(game.fakes().sound->stops, stops);
        else
            EXPECT_GT(game.fakes().sound->stops, stops);
    }
}

TEST(HotSeatSetupScreen, ShowsTheChoicesAndGetsReadyForTheSeats) {
    GameDriver game;
    openSetup(game);
    EXPECT_EQ(game.textOf(std::string(kSetup) + "settings_top_txt"), "MULTIPL2");
    EXPECT_EQ(setupText(game, "subTitleTop"), "sandbox_2");
    EXPECT_EQ(setupText(game, "select_difficulty_txt"), "choose_difficulty");
    EXPECT_EQ(setupText(game, "scenario_select_txt"), "none");
    EXPECT_EQ(setupText(game, "start_game_txt"), "start_game");
    EXPECT_EQ(game.handler().selectScreenForCountryID, 2);
    EXPECT_EQ(game.soundsPlayed().back(), "waitsound16");

    choosePlayers(game, 3);
    chooseDifficulty(game, 2);
    EXPECT_EQ(setupText(game, "select_human_players_txt"), "3 MULTIPL8");
    // Players and computer countries always add up to 17 here: 3 chosen leaves 14.
    EXPECT_EQ(setupText(game, "select_computer_players_txt"), "14 MULTIPL9");
    EXPECT_EQ(setupText(game, "select_difficulty_txt"), "difficulty_normal");
}

TEST(HotSeatSetupScreen, ThePlayerCountMenuFillsTheRestWithComputerCountries) {
    struct Case {
        int players;
        const char* computers;
    };
    // The two ends of the menu: 17 less 8 leaves 9, and 17 less 2 leaves 15.
    for (const Case& c : {Case{8, "9 MULTIPL9"}, Case{2, "15 MULTIPL9"}}) {
        SCOPED_TRACE(c.players);
        GameDriver game;
        openSetup(game);
        press(game, std::string(kSetup) + "loadMenuHumanSelection");
        EXPECT_EQ(game.textOf("menuSelectHumanSelection/menuTitle"), "MULTIPL8");
        EXPECT_EQ(game.textOf("menuSelectHumanSelection/humanPlayers" + std::to_string(c.players)),
                  std::to_string(c.players) + " MULTIPL8");
        // Every row must be visible, whichever one the case then presses.
        for (int n = 2; n <= 8; ++n)
            EXPECT_TRUE(game.isVisible("menuSelectHumanSelection/selectHowManyHumans" + std::to_string(n))) << n;
        press(game, "menuSelectHumanSelection/selectHowManyHumans" + std::to_string(c.players));
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
        EXPECT_EQ(setupText(game, "select_computer_players_txt"), c.computers);
        // Choosing how many will play does not seat anyone yet.
        EXPECT_EQ(game.handler().playersJoined, 0);
    }
}

// Each refusal comes back to the setup with what was chosen.
TEST(HotSeatSetupScreen, TheStartRefusesThePlayersFirstThenTheDifficulty) {
    struct Case {
        const char* what;
        int players;  // 0: none chosen
        const char* message;
        const char* playersShown;
    };
    // In the first case the difficulty is missing too, yet the message is the one about players,
    // which proves the order of the checks. The second case gets past the players and stops at the
    // difficulty.
    const Case cases[] = {
        {"nothing chosen", 0, "MULTIPL38", "MULTIPL8"},
        {"players but no difficulty", 4, "error2", "4 MULTIPL8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        openSetup(game);
        if (c.players > 0) choosePlayers(game, c.players);
        // With something missing, the start button must lead to the error popup and create no seat
        // record.
        press(game, std::string(kSetup) + "loadMultiplayerCountriesSelect");
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::popErrorShow});
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), c.message);
        // The value that sends the popup's exit back to this setup, as the press below shows.
        EXPECT_EQ(popErrorShow::redirectToScreen, 13);
        EXPECT_EQ(game.context().db->checkHotSeatPlayersTable(), 0);
        press(game, "popErrorShow/ExitIcon");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
        // A static member that outlives this game object, so closing the popup has to reset it or
        // the error would carry over.
        EXPECT_EQ(popErrorShow::generalErrorShow, 0);
        // A refusal keeps what was chosen: 4 stays 4, and 0 stays 0 when nothing was picked.
        EXPECT_EQ(game.handler().playersPlaying, c.players);
        EXPECT_EQ(setupText(game, "select_human_players_txt"), c.playersShown);
    }
}

TEST(HotSeatSetupScreen, AStartLeadsTheSeatsToTheirCountriesWithoutACancelledOnlineGame) {
    GameDriver game;
    openSetup(game);
    Zimo_Handler& h = game.handler();
    // What a cancelled online load left behind.
    h.createGameStep1 = h.createGameStep3 = true;
    h.checkGameStatus = 2;
    h.createGameStatus = 1;
    h.getGameDataStatus = 1;
    choosePlayers(game, 3);
    chooseDifficulty(game, 4);
    press(game, std::string(kSetup) + "loadMultiplayerCountriesSelect");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerCountriesSelect});
    // Steps 2 and 4 were not set above; they are checked as well, so the start must leave all four
    // clear.
    EXPECT_FALSE(h.createGameStep1 || h.createGameStep2 || h.createGameStep3 || h.createGameStep4);
    // Adding the three left-over values, 2, 1 and 1, gives a quick check that each was reset to 0.
    EXPECT_EQ(h.checkGameStatus + h.createGameStatus + h.getGameDataStatus, 0);
    const auto& asked = game.server().asked;
    // Replies to the cancelled requests could still arrive during the hot-seat game, so the start
    // must ask for them to be dropped. Its place among the other requests is not checked.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "dropPendingReplies"), asked.end());
    const auto records = game.context().db->getHotSeatPlayersData();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front()->playersPlaying, 3);
    // A new record starts with the first seat, and no player has chosen a country yet.
    EXPECT_EQ(records.front()->playerTurn, 1);
    EXPECT_EQ(h.playersJoined, 0);
}

TEST(HotSeatSetupScreen, BackAndEscapeLeadToTheStart) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Back button");
        GameDriver game;
        openSetup(game);
        if (escape)
            game.press(engine::Key::Escape);
        else
            press(game, std::string(kSetup) + "ExitIcon");
        EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});
    }
}

TEST(PlayerCountMenu, BackGoesToTheScreenItServes) {
    struct Case {
        const char* what;
        int kind, searchOption;
        ScreenId parent;
        // True where the opened screen uses up the request at once, so the flag cannot be checked
        // after the press.
        bool lobbyReloads;
    };
    const Case cases[] = {
        {"hot seat", KindOfGame::HotSeat, 0, ScreenId::showGameStartNewMultiplayer, false},
        {"creating a world", KindOfGame::Online, 0, ScreenId::showGameMultiplayerOnlineCreateWorld, false},
        {"searching worlds by count", KindOfGame::Online, 3, ScreenId::showGameMultiplayerOnlineWorldsLobby, true},
    };
    for (const Case& c : cases) {
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? ", Escape" : ", Back button"));
            GameDriver game;
            openSetup(game);
            press(game, std::string(kSetup) + "loadMenuHumanSelection");
            // The menu is opened from the hot-seat setup in every case, and the kind of game is
            // changed while it is showing. The way back therefore depends on these values at the
            // moment of leaving, not on the screen that opened the menu.
            game.handler().typeOfGamePlaying = c.kind;
            game.handler().searchOption = c.searchOption;
            // A static flag shared by all the rounds. Without this reset, a value left by one
            // round could fail the next.
            showGameMultiplayerOnlineWorldsLobby::updateData = false;
            if (escape)
                game.press(engine::Key::Escape);
            else
                press(game, "menuSelectHumanSelection/ExitIcon");
            EXPECT_EQ(game.shownScreens(), Shown{c.parent});
            // The lobby takes its reload request in its first frame; no other target gets one.
            if (!c.lobbyReloads) {
                EXPECT_FALSE(showGameMultiplayerOnlineWorldsLobby::updateData);
            }
        }
    }
}

TEST(PlayerCountMenu, ARowInANewWorldReturnsToItsForm) {
    GameDriver game;
    openSetup(game);
    press(game, std::string(kSetup) + "loadMenuHumanSelection");
    game.handler().typeOfGamePlaying = KindOfGame::Online;
    // An online game with search option 0 is one being created; with 3 the same menu serves the
    // search for worlds.
    game.handler().searchOption = 0;
    press(game, "menuSelectHumanSelection/selectHowManyHumans5");
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    EXPECT_EQ(game.handler().playersPlaying, 5);
    // The online form uses the same total of 17: 5 players leave 12 computer countries.
    EXPECT_EQ(game.handler().AIPlayersSelect, 12);
}

}  // namespace
