// A whole hot-seat game of three seats as its players play it, headless, from a fixed seed on an
// empty data folder: the multiplayer entry, the setup with its refusals, each seat's country, the
// loading, the lobby, a round of turns with the world turn after the last seat, messages between
// the seats, and then a second start of the program on the same save file, whose continue
// question brings the seats, the turn and the messages back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "screens/base/screen_id.h"
#include "screens/rows/game_messages_row.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/random.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/temp_folder.h"
#include "support/game_driver.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;
using namespace countries;

constexpr int kFramesOfATurn = 3000;
constexpr const char* kLobby = "showGameMultiplayerLobby/";
constexpr const char* kMessages = "showGameMultiplayerMessages/";

void press(GameDriver& game, const std::string& button) { ASSERT_TRUE(game.pressButton(button)) << button; }

std::string seatButton(const char* element, int seat) { return kLobby + (element + std::to_string(seat)); }

// The error pop-up's text (a key's name with the key-name texts), closed afterwards.
std::string closeErrorPopup(GameDriver& game) {
    EXPECT_TRUE(game.shows(ScreenId::popErrorShow));
    const std::string text = game.textOf("popErrorShow/popupText");
    EXPECT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
    return text;
}

// The seat on turn plays its turn from the lobby and passes it; back in the lobby afterwards.
void playTurnOf(GameDriver& game, int seat) {
    SCOPED_TRACE("the turn of seat " + std::to_string(seat));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
    press(game, seatButton("readyPlayer_btn", seat));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popEnterGameMessage});
    press(game, "popEnterGameMessage/ExitIcon");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMainScreen});
    press(game, "showGameMainScreen/passTurnClicked");
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, kFramesOfATurn));
    game.runFrames(2);
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
}

// The inbox rows the messages screen shows now.
std::vector<engine::GameObject*> inboxRows(GameDriver& game) {
    std::vector<engine::GameObject*> shown;
    const engine::GameObject& container = game.object(std::string(kMessages) + "Container");
    for (std::size_t k = 0; k < container.childCount(); ++k)
        if (container.child(k)->activeSelf()) shown.push_back(container.child(k));
    return shown;
}

// Chooses a canned message on the picker, from the messages screen.
void chooseMessage(GameDriver& game, int message) {
    press(game, std::string(kMessages) + "openSelectTranslatedMessage");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectTranslatedMessage});
    press(game, "menuSelectTranslatedMessage/selectedMessage" + std::to_string(message));
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
}

void sendAndReturnToTheLobby(GameDriver& game) {
    press(game, std::string(kMessages) + "sendNewMessage");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::popMessageSent});
    press(game, "popMessageSent/goBackButton");
    ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
}

class HotSeatGame : public ::testing::Test {
protected:
    void SetUp() override { seedRandomStreams(20261228); }
};

TEST_F(HotSeatGame, ThreeSeatsPlayARoundWriteToEachOtherAndContinueAfterARestart) {
    engine::testing::TempFolder kept;
    {
        GameDriver game;
        game.start(GameDriver::Texts::KeyNames);
        press(game, "menuSelectLanguage/English");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartScreen});

        press(game, "showGameStartScreen/multiplayer_button");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartMultiPlayerScreenNew});
        press(game, "showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerHotSeat");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer}) << "no game is stored";

        // Nothing chosen: the player count is asked for first, then the difficulty.
        press(game, "showGameStartNewMultiplayer/loadMultiplayerCountriesSelect");
        EXPECT_EQ(closeErrorPopup(game), "MULTIPL38");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
        press(game, "showGameStartNewMultiplayer/loadMenuHumanSelection");
        press(game, "menuSelectHumanSelection/selectHowManyHumans3");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameStartNewMultiplayer});
        EXPECT_EQ(game.handler().AIPlayersSelect, 14);
        press(game, "showGameStartNewMultiplayer/loadMultiplayerCountriesSelect");
        EXPECT_EQ(closeErrorPopup(game), "error2");
        EXPECT_EQ(game.handler().playersPlaying, 3) << "the players chosen stay";
        press(game, "showGameStartNewMultiplayer/loadMenuSelectDifficulty");
        press(game, "menuSelectDifficulty/selectedDifficulty2");
        press(game, "showGameStartNewMultiplayer/loadMultiplayerCountriesSelect");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerCountriesSelect});

        // Each seat picks its country; seat 2 changes its mind and frees Syria for seat 3.
        const auto pick = [&](int seat, int country) {
            press(game, "showGameMultiplayerCountriesSelect/countrySelect" + std::to_string(seat));
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectCountry});
            press(game, "menuSelectCountry/selectCountry" + std::to_string(country));
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerCountriesSelect});
        };
        pick(1, Egypt);
        pick(2, Syria);
        EXPECT_FALSE(game.isVisible("showGameMultiplayerCountriesSelect/startHotSeatGameBtn"));
        pick(2, Iraq);
        EXPECT_EQ(game.handler().playersJoined, 2) << "a changed choice joins no one";
        pick(3, Syria);
        EXPECT_EQ(game.handler().playersJoined, 3);
        press(game, "showGameMultiplayerCountriesSelect/startHotSeatGameBtn");
        ASSERT_TRUE(game.runUntil([&] { return game.shows(ScreenId::showGameMultiplayerLobby); }, kFramesOfATurn));
        game.runFrames(2);
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
        EXPECT_EQ(game.handler().playerTurn, 1);
        EXPECT_EQ(game.handler().gameTurnNumber, 1);

        playTurnOf(game, 1);
        EXPECT_EQ(game.handler().playerTurn, 2);
        EXPECT_EQ(game.handler().gameTurnNumber, 1) << "no world turn before the last seat";

        // Seat 2 writes to seat 1: a message naming a country is refused without one.
        press(game, seatButton("sendMessagePlayer", 1));
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
        EXPECT_EQ(game.textOf(std::string(kMessages) + "title"), "MULTIPL140 MULTIPL148 COUNTYID1");
        chooseMessage(game, 2000);
        press(game, std::string(kMessages) + "sendNewMessage");
        EXPECT_EQ(closeErrorPopup(game), "MULTIPL144");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
        press(game, std::string(kMessages) + "countryButton");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::menuSelectCountry});
        press(game, "menuSelectCountry/selectCountry" + std::to_string(Jordan));
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
        sendAndReturnToTheLobby(game);
        playTurnOf(game, 2);

        // Seat 3 has no mail: the notice comes once per opening of the messages screen.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            press(game, std::string(kLobby) + "checkMessages");
            EXPECT_EQ(closeErrorPopup(game), "MULTIPL142");
            game.runFrames(3);
            ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
        }
        playTurnOf(game, 3);
        EXPECT_EQ(game.handler().gameTurnNumber, 2) << "the world turn ran after the last seat";
        EXPECT_EQ(game.handler().playerTurn, 1);

        // Seat 1 reads the message of seat 2 and replies.
        EXPECT_NE(game.textOf(std::string(kLobby) + "gameInformation_txt").find("MULTIPL143: 1"), std::string::npos);
        press(game, std::string(kLobby) + "checkMessages");
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
        const std::vector<engine::GameObject*> rows = inboxRows(game);
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(rows[0]->childAtPath(kGameMessagesReply)->getComponent<engine::Button>()->click());
        game.runFrames(1);
        EXPECT_EQ(game.handler().checkPlayerID, 2) << "the row names the writer's seat";
        EXPECT_EQ(game.handler().mReceiverID, Iraq);
        EXPECT_EQ(game.textOf(std::string(kMessages) + "title"), "MULTIPL140 MULTIPL148 COUNTYID8");
        chooseMessage(game, 12);
        sendAndReturnToTheLobby(game);
        playTurnOf(game, 1);  // the pass writes the game, messages included
        EXPECT_EQ(game.handler().playerTurn, 2);
        std::filesystem::copy_file(game.saveFile(), kept.path() / SaveManager::kFileName);
    }

    // The program starts again on the same file; the hot-seat button asks to continue.
    GameDriver again;
    again.useSaveFile(kept.path() / SaveManager::kFileName);
    again.start(GameDriver::Texts::KeyNames);
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::showGameStartScreen});
    press(again, "showGameStartScreen/multiplayer_button");
    press(again, "showGameStartMultiPlayerScreenNew/loadGameStartNewMultiPlayerHotSeat");
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::popMultiplayerContinue});
    press(again, "popMultiplayerContinue/clickYes");
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::showGameMultiplayerLobby});
    EXPECT_EQ(again.handler().playersPlaying, 3);
    EXPECT_EQ(again.handler().playerTurn, 2);
    EXPECT_EQ(again.handler().gameTurnNumber, 2);
    const std::vector<int> seatCountries{again.handler().countrySelect1, again.handler().countrySelect2,
                                         again.handler().countrySelect3};
    EXPECT_EQ(seatCountries, (std::vector<int>{Egypt, Iraq, Syria}));
    EXPECT_EQ(again.textOf(std::string(kLobby) + "readyPlayer_txt2"), "MULTIPL135");

    // Seat 2 finds the reply of seat 1; seat 1's own inbox still holds the first message.
    press(again, std::string(kLobby) + "checkMessages");
    ASSERT_EQ(again.shownScreens(), Shown{ScreenId::showGameMultiplayerMessages});
    ASSERT_EQ(inboxRows(again).size(), 1u);
    Database& db = *again.context().db;
    ASSERT_EQ(db.getHotSeatMessagesData(Iraq).size(), 1u);
    EXPECT_EQ(db.getHotSeatMessagesData(Iraq).at(0)->hotMessage, 12);
    EXPECT_EQ(db.getHotSeatMessagesData(Iraq).at(0)->hotSenderCountryID, Egypt);
    ASSERT_EQ(db.getHotSeatMessagesData(Egypt).size(), 1u);
    EXPECT_EQ(db.getHotSeatMessagesData(Egypt).at(0)->hotMessage, 2000);
    EXPECT_EQ(db.getHotSeatMessagesData(Egypt).at(0)->hotCountry, Jordan);
    EXPECT_EQ(db.countHotSeatMessagesTable(), 2);
}

}  // namespace
