// The hot-seat operations on the handler and the record store alone: the resets of a new game,
// the setup's checks and start, and the choice of how many people play.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/start/hot_seat_setup.h"
#include "state/codes/difficulty.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/records/hot_seat_records.h"
#include "state/server_requests.h"
#include "state/state_fixture.h"

namespace {

using HotSeatSetup = StateFixture;

// Stores one player row with a country and one seats record with id 1, the state the tests below
// treat as a running hot-seat game. The reset test asserts hasStoredHotSeatGame right after
// calling this.
void storeGame(Database& db) {
    auto country = std::make_shared<TblCountry>();
    country->PlayerID = countries::Syria;
    db.addPlayerData(country);
    auto seats = std::make_shared<TblHotSeatPlayers>();
    seats->hotSeatID = 1;
    seats->playersPlaying = 3;
    db.addHotSeatPlayersData(seats);
}

// The two values sit on either side of the limit, so a change of the limit by one login in either
// direction fails here.
TEST_F(HotSeatSetup, TheLinksWaitForTheEighthLogin) {
    EXPECT_FALSE(showsMultiplayerLinks(7));
    EXPECT_TRUE(showsMultiplayerLinks(8));
}

// The entry's hot-seat button clears the scenario too; the continue question's No keeps it.
TEST_F(HotSeatSetup, ANewGameForgetsTheStoredOneAndItsChoices) {
    struct Case {
        // Both resets share one signature, so plain function pointers can run them on the same
        // state. Only scenarioAfter differs: 0 when the scenario is cleared, 100 when the value
        // set below survives.
        const char* what;
        void (*reset)(Zimo_Handler&, Database&);
        int scenarioAfter;
    };
    const Case cases[] = {
        {"nothing stored", &prepareNewHotSeatGame, 0},
        {"the stored game declined", &discardStoredHotSeatGame, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored again for each case, because the reset of the case before has removed the game.
        // The handler fields are refilled for the same reason.
        storeGame(db);
        ASSERT_TRUE(hasStoredHotSeatGame(db));
        // A kind other than HotSeat, so that finding HotSeat afterwards shows the reset wrote it.
        handler.typeOfGamePlaying = KindOfGame::SinglePlayer;
        handler.gameScenario = 100;
        handler.customScenarioSet = 1;
        handler.playersPlaying = 4;
        handler.AIPlayersSelect = 13;
        handler.selectedDifficultyDone = Difficulty::Hard;
        handler.custom3 = 25;
        c.reset(handler, db);
        EXPECT_FALSE(hasStoredHotSeatGame(db));
        EXPECT_EQ(db.verifyPlayingGame(), 0);
        EXPECT_EQ(handler.typeOfGamePlaying, KindOfGame::HotSeat);
        // One sum covers three fields: 4 players, 13 computer countries and the difficulty must
        // all have gone back to zero. It holds as long as no field turns negative and cancels
        // another.
        EXPECT_EQ(handler.playersPlaying + handler.AIPlayersSelect + handler.selectedDifficultyDone, 0);
        EXPECT_EQ(handler.custom3, 0);
        EXPECT_EQ(handler.gameScenario, c.scenarioAfter);
        // The custom flag follows the scenario: 0 when the scenario was cleared, still 1 when 100
        // was kept.
        EXPECT_EQ(handler.customScenarioSet, c.scenarioAfter == 0 ? 0 : 1);
    }
}

TEST_F(HotSeatSetup, TheOnlineHubStartsWithoutTheRunningGame) {
    storeGame(db);
    // Both halves of what storeGame wrote must be gone, the player row and the seats record, so
    // each is checked by its own query.
    leaveForOnlineHub(handler, db);
    EXPECT_EQ(db.verifyPlayingGame(), 0);
    EXPECT_EQ(db.checkHotSeatPlayersTable(), 0);
}

TEST_F(HotSeatSetup, TheStartChecksThePlayersFirstThenTheDifficulty) {
    struct Case {
        const char* what;
        int players, computers, difficulty;
        // No value means the setup is accepted and the game may start.
        std::optional<int> refusal;
    };
    // Accepted setups add up to 17 countries: 3 + 14, 8 + 9, 1 + 16. A sum of 18 (3 + 15) is
    // refused, and so is 9 + 8 although it makes 17, because the people alone may not pass 8. When
    // both choices are missing, the message is the one about players, which fixes the order of the
    // checks.
    const std::vector<Case> cases{
        {"nothing chosen", 0, 0, 0, ErrorMessageCode::ChoosePlayers},
        {"no players but a difficulty", 0, 0, Difficulty::Normal, ErrorMessageCode::ChoosePlayers},
        {"players but no difficulty", 3, 14, 0, ErrorMessageCode::ChooseDifficulty},
        {"nine players", 9, 8, Difficulty::Normal, ErrorMessageCode::ChoosePlayers},
        {"no computer country", 3, 0, Difficulty::Normal, ErrorMessageCode::ChoosePlayers},
        {"more countries than the map", 3, 15, Difficulty::Normal, ErrorMessageCode::ChoosePlayers},
        {"difficulty above zombies", 3, 14, 9, ErrorMessageCode::ChooseDifficulty},
        {"three players", 3, 14, Difficulty::Normal, std::nullopt},
        {"eight players in the zombies mode", 8, 9, Difficulty::Zombies, std::nullopt},
        {"one player", 1, 16, Difficulty::Easy, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.playersPlaying = c.players;
        handler.AIPlayersSelect = c.computers;
        handler.selectedDifficultyDone = c.difficulty;
        EXPECT_EQ(checkHotSeatSetup(handler), c.refusal);
    }
}

TEST_F(HotSeatSetup, StartingStoresAFreshRecordForTheSeats) {
    // An older record is in place first, so the single record expected below shows that starting
    // replaces it and does not add a second one.
    storeGame(db);
    handler.playersPlaying = 3;
    handler.AIPlayersSelect = 14;
    handler.playersJoined = 2;
    // The seat fields are reached through pointers to members. Each gets a country beforehand, so
    // the zeros checked after the start come from the start itself.
    for (auto seat : Zimo_Handler::countrySelectFields()) handler.*seat = countries::Iraq;
    startHotSeatGame(handler, db);

    EXPECT_EQ(db.verifyPlayingGame(), 0);
    EXPECT_EQ(handler.playersJoined, 0);
    for (auto seat : Zimo_Handler::countrySelectFields()) EXPECT_EQ(handler.*seat, 0);
    const auto records = db.getHotSeatPlayersData();
    // Stops the test here if the store is empty, since front() on an empty vector is undefined.
    ASSERT_EQ(records.size(), 1u);
    const TblHotSeatPlayers& r = *records.front();
    EXPECT_EQ(r.hotSeatID, 1);
    EXPECT_EQ(r.playersPlaying, 3);
    // The turn and time counters of a fresh record begin at 1, while the seats' own values begin
    // at 0.
    EXPECT_EQ(r.playerTurn, 1);
    EXPECT_EQ(r.gameTurnNumber, 1);
    EXPECT_EQ(r.gameTurnTime, 1);
    EXPECT_EQ(r.gamePlayTime, 1);
    // Seats 1, 3 and 8 stand for the rest: the first, the last one taken by three players, and the
    // last in the record. Seats in play start at zero just like unused ones.
    const int seatValues[] = {r.playerCountry1, r.playerStatus1,  r.playerScore1,  r.playerCountry3, r.playerStatus3,
                              r.playerScore3,   r.playerCountry8, r.playerStatus8, r.playerScore8};
    for (int value : seatValues) EXPECT_EQ(value, 0);
}

TEST_F(HotSeatSetup, StartingForgetsACancelledOnlineGame) {
    RecordingServerRequests server;
    // The handler keeps only a pointer, so the recorder has to outlive each call that may reach
    // the server.
    handler.server = &server;
    // All four steps and the three statuses are set as an abandoned registration could leave them;
    // any left over could be taken for progress of a later online game.
    handler.createGameStep1 = handler.createGameStep2 = handler.createGameStep3 = handler.createGameStep4 = true;
    handler.checkGameStatus = 2;
    handler.createGameStatus = 1;
    handler.getGameDataStatus = 1;
    handler.playersPlaying = 2;
    handler.AIPlayersSelect = 15;
    handler.selectedDifficultyDone = Difficulty::Normal;
    startHotSeatGame(handler, db);
    EXPECT_FALSE(handler.createGameStep1 || handler.createGameStep2 || handler.createGameStep3 ||
                 handler.createGameStep4);
    EXPECT_EQ(handler.checkGameStatus, 0);
    EXPECT_EQ(handler.createGameStatus, 0);
    EXPECT_EQ(handler.getGameDataStatus, 0);
    // Comparing the whole list also proves that no other request went out.
    EXPECT_EQ(server.asked, std::vector<std::string>{"dropPendingReplies"});
    // The choices stay for the country selection and the builder.
    EXPECT_EQ(handler.playersPlaying, 2);
    EXPECT_EQ(handler.selectedDifficultyDone, Difficulty::Normal);
}

TEST_F(HotSeatSetup, ThePlayerCountFillsTheRestOfTheMapWithComputerCountries) {
    struct Case {
        const char* what;
        int kind, searchOption, players;
        int playersAfter, computersAfter;
        // No value means the choice leads to no other screen.
        std::optional<ScreenId> target;
    };
    // The computer countries are 17 minus the players: 8 gives 9, 2 gives 15, 4 gives 13, 6 gives
    // 11. In the search case the choice goes to searchNumPlayers instead, so 5 and 12 stay.
    const std::vector<Case> cases{
        {"eight at the hot seat", KindOfGame::HotSeat, 0, 8, 8, 9, ScreenId::showGameStartNewMultiplayer},
        {"two at the hot seat", KindOfGame::HotSeat, 0, 2, 2, 15, ScreenId::showGameStartNewMultiplayer},
        {"four in a new world", KindOfGame::Online, 0, 4, 4, 13, ScreenId::showGameMultiplayerOnlineCreateWorld},
        {"the world search by count searches instead", KindOfGame::Online, 3, 4, 5, 12, std::nullopt},
        {"another kind of game stays", KindOfGame::SinglePlayer, 0, 6, 6, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.typeOfGamePlaying = c.kind;
        handler.searchOption = c.searchOption;
        // 5 and 12 are results of no other case, so an unchanged pair can't be mistaken for a
        // computed one.
        handler.playersPlaying = 5;
        handler.AIPlayersSelect = 12;
        handler.playersJoined = 3;
        handler.searchNumPlayers = 0;
        handler.updateSearchByHumansScreen = false;
        EXPECT_EQ(choosePlayerCount(handler, c.players), c.target);
        EXPECT_EQ(handler.playersPlaying, c.playersAfter);
        EXPECT_EQ(handler.AIPlayersSelect, c.computersAfter);
        EXPECT_EQ(handler.playersJoined, c.searchOption == 3 ? 3 : 0);
        EXPECT_EQ(handler.searchNumPlayers, c.searchOption == 3 ? c.players : 0);
        EXPECT_EQ(handler.updateSearchByHumansScreen, c.searchOption == 3);
    }
}

TEST_F(HotSeatSetup, ThePlayerCountMenuGoesBackByTheKindOfGame) {
    struct Case {
        const char* what;
        int kind, searchOption;
        std::optional<ScreenId> parent;
    };
    // The first row keeps search option 3 at the hot seat and still returns to the setup: the kind
    // is decided first, and the option matters only online.
    const std::vector<Case> cases{
        {"hot seat", KindOfGame::HotSeat, 3, ScreenId::showGameStartNewMultiplayer},
        {"creating a world", KindOfGame::Online, 0, ScreenId::showGameMultiplayerOnlineCreateWorld},
        {"searching worlds by count", KindOfGame::Online, 3, ScreenId::showGameMultiplayerOnlineWorldsLobby},
        {"searching worlds by scenario", KindOfGame::Online, 4, std::nullopt},
        {"single player", KindOfGame::SinglePlayer, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handler.typeOfGamePlaying = c.kind;
        handler.searchOption = c.searchOption;
        EXPECT_EQ(playerCountMenuParent(handler), c.parent);
    }
}

TEST_F(HotSeatSetup, TheSetupGetsReadyForTheSeatsPicker) {
    handler.typeOfGamePlaying = KindOfGame::SinglePlayer;
    handler.selectScreenForCountryID = 1;
    handler.custom4 = 30;
    // The first call below must find no stored row, otherwise it would not be the one that stores
    // custom4 as 30.
    ASSERT_EQ(db.checkForSandbox(), 0);
    prepareHotSeatSetup(handler, db);
    EXPECT_EQ(handler.typeOfGamePlaying, KindOfGame::HotSeat);
    EXPECT_EQ(handler.selectScreenForCountryID, 2);
    EXPECT_EQ(db.checkForSandbox(), 1);
    // A change never stored gives way to the stored row at the next showing.
    handler.custom4 = 0;
    // This time a row exists, so it is read back and not written: the handler's 0 becomes the
    // stored 30, and the count stays at 1.
    prepareHotSeatSetup(handler, db);
    EXPECT_EQ(db.checkForSandbox(), 1);
    EXPECT_EQ(handler.custom4, 30);

    handler.selectedDifficultyDone = Difficulty::Hard;
    handler.gameScenario = 100;
    handler.custom1 = 3;
    clearHotSeatSetupChoices(handler);
    EXPECT_EQ(handler.selectedDifficultyDone + handler.gameScenario + handler.custom1, 0);
}

}  // namespace
