// The end lobby in the game scene on a world the handler holds: which seat rows show, what a seat
// row shows in each mode, the seat buttons opening the player card on that seat's profile, and
// Back leading by the mode. Every text shows its key's name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/image.h"
#include "multiplayer/multiplayer.h"
#include "state/zimo_handler.h"
#include "support/game_driver.h"
#include "support/new_game.h"
#include "world/map.h"

namespace {

using engine::testing::GameDriver;

// Feeds the end lobby through the handler and reads the result off the screen. The fixture builds
// a game and writes a two-seat world into the handler's fields; a test changes the fields it is
// about, and open() then switches the screen on with its reload flag set and runs one frame.
// Visible rows, texts, sprites and some handler fields are checked after that frame. A test that
// changes the handler while the lobby is up calls open() again before it checks.
constexpr const char* kLobby = "showGameMultiplayerOnlineEndLobby/";

std::string on(const std::string& name) { return kLobby + name; }
// Joins stem, seat and tail behind the screen's name: seatPart("gameStatus", 1, "_txt") gives
// "showGameMultiplayerOnlineEndLobby/gameStatus1_txt".
std::string seatPart(const std::string& stem, int seat, const std::string& tail = "") {
    return on(stem + std::to_string(seat) + tail);
}

class EndLobbyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game.start(GameDriver::Texts::KeyNames);
        newgame::build(handler(), /*country=*/5, /*difficulty=*/2);
        Zimo_Handler& h = handler();
        // The world is written after newgame::build, so these values hold whatever the build has
        // set.
        h.worldID = 88;
        h.playersPlaying = 2;
        h.playerID1 = 10;
        h.playerID2 = 20;
        h.nickname1 = "First";
        h.nickname2 = "Second";
        h.countrySelect1 = 5;
        h.countrySelect2 = 9;
        h.playerStatus1 = 3;
        h.playerStatus2 = 1;
        // The own nickname differs from the seats' names, so a seat copied over the own profile
        // would be noticed.
        h.nickname = "Own";
    }
    Zimo_Handler& handler() { return game.handler(); }
    void open() {
        // On a second call the lobby itself is among the shown screens, so it is switched off here
        // and on again below instead of simply staying active.
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        handler().showGameMultiplayerOnlineEndLobbyReloadOnce = true;
        game.screenObject(ScreenId::showGameMultiplayerOnlineEndLobby).setActive(true);
        game.runFrames(1);
    }

    GameDriver game;
};

TEST_F(EndLobbyScreen, ATwoSeatWorldShowsTheRowsOfSeatsOneAndTwoOnly) {
    open();
    EXPECT_TRUE(game.isVisible(on("TRplayer1")));
    EXPECT_TRUE(game.isVisible(on("TRplayer2")));
    for (int seat = 3; seat <= 8; ++seat) EXPECT_FALSE(game.isVisible(seatPart("TRplayer", seat))) << seat;
    EXPECT_EQ(game.textOf(on("title")), "GAMEUPDATE1272 MULTIPL2 - GAMEUPDATE1398");
    EXPECT_EQ(game.textOf(on("subTitleTop")), "GAMEDETX400");
    // rfind with position 0 can match only at index 0, so this asks whether the text starts with
    // these lines; 88 is the fixture's worldID.
    EXPECT_EQ(game.textOf(on("worldData_txt")).rfind("GAMEUPDATE1307 GAMEDETX51\r\nGAMEUPDATE1307: 88\r\n", 0), 0u);
    EXPECT_EQ(game.textOf(on("worldDataMore_txt")).rfind("MULTIPL11: ", 0), 0u)
        << "the turn time heads the second column";
    EXPECT_EQ(game.textOf(seatPart("playerDataName", 1, "_txt")), "First");
    // Text and sprite are compared with what Multiplayer returns for status 3, so the test pins
    // which status reaches the seat, not the wording.
    EXPECT_EQ(game.textOf(seatPart("gameStatus", 1, "_txt")), Multiplayer::getFinalGameStatusText(3));
    EXPECT_EQ(game.spriteOf(seatPart("gameStatus", 1, "_icon")), Multiplayer::getFinalGameStatusImage(3));
    EXPECT_EQ(game.spriteOf(seatPart("gameData", 2, "_icon")), Map::CountryLeaderImageSprite(9));
    EXPECT_EQ(handler().typeOfGamePlaying, 3);
    EXPECT_EQ(handler().showScreenNumber, 29);
    EXPECT_EQ(handler().playerInfoScreenReturn, 2);

    // Rows 3 to 5 were hidden by the first opening and must come back on the second, while 6 to 8
    // stay hidden.
    handler().playersPlaying = 5;
    open();
    for (int seat = 1; seat <= 8; ++seat) EXPECT_EQ(game.isVisible(seatPart("TRplayer", seat)), seat <= 5) << seat;
}

TEST_F(EndLobbyScreen, AFinishedWorldShowsTheFiguresOfTheGameThenLoaded) {
    handler().loadEndData = false;
    open();
    const std::string data = game.textOf(seatPart("gameData", 1, "_txt"));
    EXPECT_NE(data.find("rpland: "), std::string::npos) << data;
    EXPECT_NE(data.find("MULTIPL185: "), std::string::npos) << data;
    EXPECT_GT(handler().playerLand1, 0) << "the figures come from the game state";
    // Figures added onto the earlier ones would differ after the second opening, for instance by
    // doubling.
    const int land = handler().playerLand1;
    open();
    EXPECT_EQ(handler().playerLand1, land) << "a second opening computes the same figures";
}

TEST_F(EndLobbyScreen, ASeatWithoutAPlayerKeepsWhatItsRowShowedBefore) {
    open();
    // ID 0 marks the seat as empty. The nickname changes along with it, so a row that still says
    // "Second" was skipped, not written again with the same name.
    handler().playerID2 = 0;
    handler().nickname2 = "Gone";
    open();
    EXPECT_EQ(game.textOf(seatPart("playerDataName", 2, "_txt")), "Second");
}

TEST_F(EndLobbyScreen, ASeatButtonOpensThePlayerCardOnThatSeatsProfile) {
    Zimo_Handler& h = handler();
    // Six players bring seat 5's row into view; the fixture fills only seats 1 and 2, so this
    // seat's fields are set here.
    h.playersPlaying = 6;
    h.playerID5 = 55;
    h.nickname5 = "Fifth";
    h.playerWins5 = 4;
    open();
    ASSERT_TRUE(game.pressButton(seatPart("playerDataAB", 5)));
    EXPECT_TRUE(game.shows(ScreenId::popMultiplayerCheckPlayerInfo));
    EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineEndLobby));
    EXPECT_EQ(h.selectedPlayerID, 55);
    EXPECT_EQ(h.cardNickname, "Fifth");
    EXPECT_EQ(h.cardWins, 4);
    EXPECT_EQ(h.nickname, "Own") << "the player's own profile stays";
    EXPECT_EQ(h.playerInfoScreenReturn, 2);
}

TEST_F(EndLobbyScreen, WithTheScreenReaderOnASeatButtonReadsThePlayersProfile) {
    game.fakes().screenReader->on = true;
    handler().playerFromCountry2 = 45;
    handler().playerRank2 = 1450;
    handler().playerScore2 = 600;
    open();
    // The rank 1450 is read with a thousands separator, while the score 600 appears only as the
    // skill text that getSkills gives for it.
    EXPECT_EQ(game.screenReaderLabelOf(seatPart("playerDataAB", 2)),
              "MULTIPL193: Second\r\nGAMEDETX695: " + Multiplayer::CountryTextOnline(45) +
                  "\r\nMULTIPL194: 1,450\r\nGAMEUPDATE1347: " + Multiplayer::getSkills(600));
}

TEST_F(EndLobbyScreen, BackLeadsToTheHistoryForAWorldOfTheHistoryAndToTheHubOtherwise) {
    struct Case {
        bool loadEndData;
        ScreenId target;
    };
    const Case cases[] = {{true, ScreenId::showGameMultiplayerOnlineHistoryLobby},
                          {false, ScreenId::showGameStartMultiPlayerOnlineScreen}};
    for (const Case& c : cases) {
        for (bool escape : {false, true}) {
            SCOPED_TRACE(std::string(c.loadEndData ? "history" : "finished world") + (escape ? ", Escape" : ", Back"));
            handler().loadEndData = c.loadEndData;
            // Set to true again in each run, so a false after leaving the finished world can only
            // come from that run.
            handler().checkForCountDownInCountriesSelect = true;
            open();
            if (escape) {
                game.press(engine::Key::Escape);
            } else {
                ASSERT_TRUE(game.pressButton(on("go_back_mainA")));
            }
            EXPECT_TRUE(game.shows(c.target));
            EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineEndLobby));
            EXPECT_FALSE(game.shows(ScreenId::showGameMultiplayerOnlineGameLobby));
            EXPECT_EQ(handler().loadEndData, c.loadEndData) << "the mode stays";
            if (!c.loadEndData) {
                EXPECT_FALSE(handler().checkForCountDownInCountriesSelect);
            }
        }
    }
}

}  // namespace
