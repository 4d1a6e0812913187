// The history lobby with a page of three worlds (won, lost, drawn) and the end lobby of a
// finished four-seat world, in a real window in English and in Arabic; saved as PNGs.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game_window.h"
#include "net/screen_flags.h"
#include "screens/online/history_world_pick.h"
#include "screens/scene/screen_table.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/records/online_records.h"
#include "state/zimo_handler.h"

namespace {

using engine::testing::GameWindow;
using namespace countries;

// Builds three finished online worlds as history rows, shows them in the history lobby, then shows
// the end lobby from two sources: a picked history row, and the state of a game under way. The
// fixture starts that game as Egypt, and the test runs the whole sequence once per language.
// Screens read their data from the shared handler and database, so rows, totals and flags are
// written before the screen that uses them is shown. The value 500 ties it together: it is the
// handler's user, seat 2 of the rows and the winner of world 1204.
constexpr int kMe = 500;

class OnlineEndWindows : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the context is used.
        if (HasFatalFailure()) return;
        startGame(Egypt, 2);
        context().handler->uID = kMe;
    }
    // A missing element gives an empty string, so the tests' "not empty" checks fail both for a
    // blank text and for an element that is not there.
    std::string textOf(ScreenId id, const std::string& name) {
        engine::GameObject* o = context().object(id)->findDeep(name);
        return o ? o->getComponent<engine::Text>()->text() : std::string();
    }
};

// Seat 1 is player 7 and seat 2 the user, so passing 7 or kMe as winner makes the world lost or
// won for the user.
std::shared_ptr<TblMultiplayerHistory> world(int worldID, int winner, int seats, int scenario) {
    auto row = std::make_shared<TblMultiplayerHistory>();
    row->worldID = worldID;
    row->worldWinner = winner;
    row->playersTotal = seats;
    row->playersJoined = seats;
    row->worldTurnTime = 2;
    row->worldWinConditions = 8;
    row->worldAIAggressiveness = 2;
    row->worldScenario = scenario;
    row->worldRemoveWMD = 2;
    row->worldRemoveUnitedNations = 1;
    row->worldLastTurnNum = 36;
    row->winnerConquests = 7;
    row->playerID1 = 7;
    row->playerID2 = kMe;
    // An id of 0 marks a seat the world does not have: with 3 seats playerID3 is 8 and playerID4
    // is 0, with 2 seats both are 0. Nicknames and countries are filled in regardless.
    row->playerID3 = seats > 2 ? 8 : 0;
    row->playerID4 = seats > 3 ? 9 : 0;
    row->nickname1 = "Layla";
    row->nickname2 = "Omar";
    row->nickname3 = "Sami";
    row->nickname4 = "Nour";
    row->countrySelect1 = Syria;
    row->countrySelect2 = Egypt;
    row->countrySelect3 = Oman;
    row->countrySelect4 = Qatar;
    row->playerFromCountry1 = 20;
    row->playerFromCountry2 = 45;
    row->playerScore1 = 1800;
    row->playerScore2 = 600;
    row->playerRank1 = 12;
    row->playerRank2 = 1450;
    return row;
}

TEST_F(OnlineEndWindows, TheHistoryLobbyAndTheEndLobbyInEnglishAndArabic) {
    Zimo_Handler& h = *context().handler;
    for (auto [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ar"}}) {
        SCOPED_TRACE(suffix);
        // The settings screen empties the countries when the language changes in an online game;
        // the single-player game under way stands in for the world's fetched state.
        h.typeOfGamePlaying = 1;
        useLanguage(language);
        // The same three world ids are added in both passes, so the table is emptied first and the
        // Arabic pass does not build on the English rows.
        h.db->deleteMultiplayerHistory();
        h.db->addMultiplayerHistoryData(world(1204, kMe, 4, 0));
        h.db->addMultiplayerHistoryData(world(1188, 7, 2, 1));
        // A draw has no winning player; the winner field then holds this special value instead of
        // a player id.
        h.db->addMultiplayerHistoryData(world(1101, HistoryOutcome::DrawWinner, 3, 0));
        // The total is larger than the three rows stored, as when a page holds just part of the
        // list.
        h.totalWorlds = 8;
        h.cPage = 1;
        h.addedWorldIDToList = IntArray::zeros(3);
        net::HistoryLobbyFlags::clearData = true;
        showOnly(ScreenId::showGameMultiplayerOnlineHistoryLobby);
        ASSERT_TRUE(shows(ScreenId::showGameMultiplayerOnlineHistoryLobby));
        EXPECT_FALSE(textOf(ScreenId::showGameMultiplayerOnlineHistoryLobby, "subTitle").empty());
        saveScreenshot(std::string("online_history_lobby_") + suffix + ".png");

        // Must name a row added above; 1204 is the four-seat world the user won. The end lobby
        // shown next depends on this pick, hence the ASSERT.
        h.selectedWorldID = 1204;
        ASSERT_TRUE(pickHistoryWorld(h, *h.db));
        showOnly(ScreenId::showGameMultiplayerOnlineEndLobby);
        ASSERT_TRUE(shows(ScreenId::showGameMultiplayerOnlineEndLobby));
        EXPECT_FALSE(textOf(ScreenId::showGameMultiplayerOnlineEndLobby, "worldData_txt").empty());
        saveScreenshot(std::string("online_end_lobby_history_") + suffix + ".png");

        // Second source for the same lobby. The rows from world() carry no land figure, so a
        // positive playerLand2 below cannot be a value written there.
        h.loadEndData = false;
        h.playerStatus1 = 1;
        h.playerStatus2 = 3;
        h.playerStatus3 = 2;
        h.playerStatus4 = 1;
        showOnly(ScreenId::showGameMultiplayerOnlineEndLobby);
        EXPECT_GT(h.playerLand2, 0) << "the seats' figures come from the game state";
        saveScreenshot(std::string("online_end_lobby_finished_") + suffix + ".png");
    }
}

}  // namespace
