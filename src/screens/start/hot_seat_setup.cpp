/*
 * Takes the handler and the database from the multiplayer menu to a hot-seat game ready to play.
 * prepareNewHotSeatGame or discardStoredHotSeatGame clears the old state, the menus fill in counts
 * and difficulty, checkHotSeatSetup judges them, and startHotSeatGame writes the first record. The
 * player-count menu also serves online games, so its two functions branch on typeOfGamePlaying and
 * answer with the screen to open, or nothing.
 */
#include "screens/start/hot_seat_setup.h"

#include <memory>

#include "screens/start/new_game_loading_steps.h"
#include "state/codes/difficulty.h"
#include "state/codes/kind_of_game.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/new_game_resets.h"
#include "state/records/hot_seat_records.h"
#include "state/zimo_handler.h"

namespace {

// The shared country picker's context of the seats' choice.
constexpr int kPickerForSeats = 2;
constexpr int kLoginsBeforeLinks = 7;
constexpr int kFewestPlayers = 1;
constexpr int kMostPlayers = 8;
// The online search of worlds by player count (Zimo_Handler::searchOption); 0 creates a world.
constexpr int kCreatingWorld = 0;
constexpr int kSearchByPlayers = 3;

// The fresh record of a hot-seat game: record 1, seat 1 on turn in turn 1, no seat chosen yet.
constexpr int kHotSeatRecord = 1;
constexpr int kFirstSeat = 1;
constexpr int kFirstTurn = 1;

// The entries empty the tables before any game of theirs exists, so the stored game is kept
// until one does. An online game is not: it lives on the server.
void setStoredGameAside(const Zimo_Handler& handler, Database& db) {
    // Reads the type of the game being left, so it has to run before that field is overwritten.
    if (handler.typeOfGamePlaying == KindOfGame::Online)
        db.emptyPlayersData();
    else
        db.setGameAside();
}

void resetForNewHotSeatGame(Zimo_Handler& handler, Database& db) {
    handler.typeOfGamePlaying = KindOfGame::HotSeat;
    Functions::resetMultiplayerData(handler);
    Functions::resetCustomParameters(handler);
    db.emptyPlayersData();
}

}  // namespace

// The links first show at login 8; login 7 is still too early.
bool showsMultiplayerLinks(int login) { return login > kLoginsBeforeLinks; }

// A row in the hot-seat table is the mark of a stored game; in this code startHotSeatGame is what
// adds one.
bool hasStoredHotSeatGame(Database& db) { return db.checkHotSeatPlayersTable() > 0; }

void prepareNewHotSeatGame(Zimo_Handler& handler, Database& db) {
    // Has to come first: the reset below changes the game type to hot seat and empties the
    // players' data, after which there would be nothing left to set aside.
    setStoredGameAside(handler, db);
    handler.gameScenario = 0;
    handler.customScenarioChange = 0;
    handler.customScenarioSet = 0;
    resetForNewHotSeatGame(handler, db);
}

// Unlike prepareNewHotSeatGame, this sets nothing aside and leaves the scenario fields alone.
void discardStoredHotSeatGame(Zimo_Handler& handler, Database& db) { resetForNewHotSeatGame(handler, db); }

// The handler is const here: the game type stays as it was, and only the stored data changes.
void leaveForOnlineHub(const Zimo_Handler& handler, Database& db) { setStoredGameAside(handler, db); }

void clearHotSeatSetupChoices(Zimo_Handler& handler) {
    handler.selectedDifficultyDone = 0;
    handler.gameScenario = 0;
    // The list holds pointers to members, so a setting added to it is cleared here too.
    for (auto setting : Zimo_Handler::customSettings()) handler.*setting = 0;
}

void prepareHotSeatSetup(Zimo_Handler& handler, Database& db) {
    handler.typeOfGamePlaying = KindOfGame::HotSeat;
    handler.selectScreenForCountryID = kPickerForSeats;
    // The sandbox row is added only when there is none, so coming back to the setup keeps the
    // stored one. It has to exist before the next line loads it.
    if (db.checkForSandbox() == 0) handler.addSandBoxInformation();
    handler.getSandboxInformation();
}

// An empty answer means the game may start. The player counts are checked before the difficulty,
// so when both are wrong the message is about the players.
std::optional<int> checkHotSeatSetup(const Zimo_Handler& handler) {
    const int players = handler.playersPlaying;
    const int computers = handler.AIPlayersSelect;
    // People and computers together can't exceed the number of countries, and at least one
    // computer must play. With 17 countries and 8 people, 1 to 9 computers are accepted.
    if (players < kFewestPlayers || players > kMostPlayers || computers < 1 ||
        computers > countries::kCountryCount - players)
        return ErrorMessageCode::ChoosePlayers;
    const int difficulty = handler.selectedDifficultyDone;
    // A range test, which relies on the difficulty codes running without gaps from Easy to
    // Zombies.
    if (difficulty < Difficulty::Easy || difficulty > Difficulty::Zombies) return ErrorMessageCode::ChooseDifficulty;
    return std::nullopt;
}

// Doesn't check the choices itself, so checkHotSeatSetup has to have accepted them. The old data
// is emptied before the new record is added.
void startHotSeatGame(Zimo_Handler& handler, Database& db) {
    handler.playersJoined = 0;
    db.emptyPlayersData();
    for (auto seat : Zimo_Handler::countrySelectFields()) handler.*seat = 0;
    auto record = std::make_shared<TblHotSeatPlayers>();
    record->hotSeatID = kHotSeatRecord;
    record->playersPlaying = handler.playersPlaying;
    record->playerTurn = kFirstSeat;
    record->gameTurnNumber = kFirstTurn;
    record->gameTurnTime = kFirstTurn;
    record->gamePlayTime = kFirstTurn;
    db.addHotSeatPlayersData(record);
    abandonOnlineGameRegistration(handler);
}

// Zero people is below the fewest allowed, so checkHotSeatSetup refuses until a count is chosen
// again.
void clearPlayerCounts(Zimo_Handler& handler) {
    handler.AIPlayersSelect = 0;
    handler.playersPlaying = 0;
}

std::optional<ScreenId> choosePlayerCount(Zimo_Handler& handler, int players) {
    const bool online = handler.typeOfGamePlaying == KindOfGame::Online;
    // Searching worlds by player count: the search is sent and the menu waits for its answer.
    if (online && handler.searchOption == kSearchByPlayers) {
        // Reset before the search is sent, so that the reset can't wipe out the status of its
        // answer.
        handler.worldSearchStatus = 0;
        handler.searchNumPlayers = players;
        handler.updateSearchByHumansScreen = true;
        handler.PostGameMultiplayerSearchWorld();
        return std::nullopt;
    }
    handler.playersPlaying = players;
    // The computers take the countries left over: of 17, 3 people leave 14. A count of 0 is stored
    // but keeps the earlier number of computers.
    if (players > 0) {
        handler.AIPlayersSelect = countries::kCountryCount - players;
        handler.playersJoined = 0;
    }
    if (handler.typeOfGamePlaying == KindOfGame::HotSeat) return ScreenId::showGameStartNewMultiplayer;
    if (online) return ScreenId::showGameMultiplayerOnlineCreateWorld;
    return std::nullopt;
}

// Where the menu leads back to. An online game with a search option other than these two has no
// parent here, and neither has any other kind of game.
std::optional<ScreenId> playerCountMenuParent(const Zimo_Handler& handler) {
    if (handler.typeOfGamePlaying == KindOfGame::HotSeat) return ScreenId::showGameStartNewMultiplayer;
    if (handler.typeOfGamePlaying != KindOfGame::Online) return std::nullopt;
    switch (handler.searchOption) {
        case kCreatingWorld: return ScreenId::showGameMultiplayerOnlineCreateWorld;
        case kSearchByPlayers: return ScreenId::showGameMultiplayerOnlineWorldsLobby;
        default: return std::nullopt;
    }
}
