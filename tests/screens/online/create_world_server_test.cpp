// The create-world form against the test server through the real client: the server's refusal
// and each kind of lost answer show their message and leave the game, the save file and the world
// fields as they were; the form can then send again, and the created world leads into its
// countries selection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/small_file.h"
#include "net/online_client.h"
#include "screens/popups/error_messages.h"
#include "screens/popups/pop_error_show.h"
#include "state/configuration.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/game_driver.h"
#include "support/online_device.h"
#include "support/test_server_process.h"

namespace {

using engine::testing::GameDriver;
using Shown = std::vector<ScreenId>;

constexpr const char* kCreatePath = "/sp/android_multiplayer_world_create.php";
constexpr const char* kForm = "showGameMultiplayerOnlineCreateWorld/";

class CreateWorldAgainstTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        game.start(GameDriver::Texts::KeyNames);
        const Configuration config =
            Configuration::loadFile(testing_support::shippedConfiguration(), server.folder(), log);
        Zimo_Handler& h = game.handler();
        h.deviceUniqueID = "device-create-form";
        game.game().useServer(
            net::makeOnlineClient(config, net::RequestContext{h, game.context().saves, nullptr}, log));
        h.PostGameMultiplayerConnect();
        ASSERT_TRUE(frameUntil([&] { return h.multiplayerCheckStatus != 0; }));
        // 1 to 3: an account of this device, new or known.
        ASSERT_GE(h.multiplayerCheckStatus, 1);
        ASSERT_LE(h.multiplayerCheckStatus, 3);
    }

    // Frames as the game runs them until done, the replies coming in real time.
    bool frameUntil(const std::function<bool()>& done) {
        for (int round = 0; round < testing_support::OnlineDevice::kPollRounds && !done(); ++round) {
            game.runFrames(1);
            std::this_thread::sleep_for(testing_support::OnlineDevice::kPollPause);
        }
        return done();
    }

    // The form as the hub's create-world entry opens it, with every choice made by its menu.
    void openFormAndChoose() {
        game.handler().showGameMultiplayerOnlineCreateWorldReloadOnce = true;
        for (ScreenId id : game.shownScreens()) game.screenObject(id).setActive(false);
        game.screenObject(ScreenId::showGameMultiplayerOnlineCreateWorld).setActive(true);
        game.runFrames(1);
        const std::pair<const char*, const char*> choices[] = {
            {"loadMenuHumanSelection", "menuSelectHumanSelection/selectHowManyHumans2"},
            {"loadMenuSelectAIAggressiveness", "menuSelectAIAggressiveness/selectAIAggressiveness3"},
            {"selectTurnTime", "menuSelectMultiplayerTurnTime/selectedTurnTime1"},
            {"selectWinConditions", "menuSelectMultiplayerWinConditions/selectedWinConditions12"},
        };
        for (const auto& [row, menuRow] : choices) {
            ASSERT_TRUE(game.pressButton(std::string(kForm) + row)) << row;
            ASSERT_TRUE(game.pressButton(menuRow)) << menuRow;
        }
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    }

    std::string saveText() {
        std::error_code ec;
        return engine::readSmallFile(game.saveFile(), ec);
    }

    testing_support::TestServerProcess server;
    engine::testing::RecordingLog log;
    GameDriver game;
};

TEST_F(CreateWorldAgainstTheServer, ALostAnswerChangesNothingAndTheNextCreatesTheWorld) {
    struct Case {
        const char* kind;
        const char* message;
    };
    const Case cases[] = {
        {"drop", "game_news4"},
        {"malformedJson", "MULTIPL100"},
    };
    Zimo_Handler& h = game.handler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        openFormAndChoose();
        const std::string savedBefore = saveText();
        ASSERT_TRUE(server.setFault(kCreatePath, c.kind, 1));
        ASSERT_TRUE(game.pressButton(std::string(kForm) + "createWorld"));
        ASSERT_TRUE(frameUntil([&] { return game.shows(ScreenId::popErrorShow); }));
        EXPECT_EQ(game.textOf("popErrorShow/popupText"), c.message);
        EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineCreateWorld);
        EXPECT_EQ(h.worldID, 0);
        EXPECT_EQ(h.creatorUID, 0);
        EXPECT_EQ(saveText(), savedBefore);
        ASSERT_TRUE(game.pressButton("popErrorShow/ExitIcon"));
        ASSERT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCreateWorld});
    }

    openFormAndChoose();
    ASSERT_TRUE(game.pressButton(std::string(kForm) + "createWorld"));
    ASSERT_TRUE(frameUntil([&] { return !game.shows(ScreenId::showGameMultiplayerOnlineCreateWorld); }));
    EXPECT_EQ(game.shownScreens(), Shown{ScreenId::showGameMultiplayerOnlineCountriesSelect});
    const int created = h.worldID;
    EXPECT_GT(created, 0);
    EXPECT_EQ(h.creatorUID, h.uID);
    EXPECT_EQ(h.playersTotal, 2);
    EXPECT_EQ(h.worldTurnTime, 1);
    EXPECT_EQ(h.worldWinConditions, 12);
    EXPECT_EQ(h.worldAIAggressiveness, 3);

    // The lost answers' worlds were made too: a fourth open world is refused, back to the hub.
    openFormAndChoose();
    ASSERT_TRUE(game.pressButton(std::string(kForm) + "createWorld"));
    ASSERT_TRUE(frameUntil([&] { return game.shows(ScreenId::popErrorShow); }));
    EXPECT_EQ(game.textOf("popErrorShow/popupText"), "GAMEUPDATE1306 3 GAMEUPDATE1308");
    EXPECT_EQ(popErrorShow::redirectToScreen, ErrorReturnCode::OnlineHub);
    EXPECT_EQ(h.worldID, created);
}

}  // namespace
