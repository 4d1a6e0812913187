// The version check and connect requests with what they read beside the handler: the settings
// record (language, referrer) and the screen the game runs on.
#include "net/profile_requests.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/online_client.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/fake_application.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_client.h"
#include "support/fakes/temp_folder.h"

namespace {

using net::testing::formValue;

// Requests here run with the settings record and the screen as well as the handler, so a test can
// set what a request reads and check what its reply writes in any of the three.
class ProfileRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The plain transport pointer stays usable because the client is kept for the whole test.
        // The handler's starters go through handler.server, so it has to be set before a test
        // calls one.
        auto made = net::testing::makeScriptedClient(net::RequestContext{handler, &saves, &app}, log);
        transport = made.transport;
        client = std::move(made.client);
        handler.server = client.get();
    }

    // Members are built from top to bottom and destroyed in reverse. The folder and log come
    // before saves, which is built from both, and the client comes last so that it goes before the
    // handler, saves and app it was given.
    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    SaveManager saves{folder.path(), log};
    engine::testing::FakeApplication app{folder.path()};
    Zimo_Handler handler;
    net::testing::ScriptedTransport* transport = nullptr;
    std::unique_ptr<net::OnlineClient> client;
};

TEST_F(ProfileRequestsTest, AnAccountTakesTheCountryCodeAsItsReferrer) {
    struct Case {
        const char* name;
        int uID;
        const char* body;
        const char* referrer;
    };
    // The first two rows send the same reply and differ only in uID: 5 stores "PL", 0 leaves
    // "before". "P1" has the right length but holds a digit, so it is not stored either.
    const Case cases[] = {
        {"with an account", 5, R"({"success":1,"countryCode":"PL"})", "PL"},
        {"without an account", 0, R"({"success":1,"countryCode":"PL"})", "before"},
        {"no code", 5, R"({"success":1,"gameVersion":"4.4.1"})", "before"},
        {"a code that is no country code", 5, R"({"success":1,"countryCode":"P1"})", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on each round, since the first row leaves "PL" behind and the later rows expect
        // "before".
        saves.PlayerSettings().referrerData = "before";
        handler.uID = c.uID;
        handler.GetGameVersionData();
        transport->answer(transport->lastId(), c.body);
        client->poll();
        EXPECT_EQ(saves.PlayerSettings().referrerData, c.referrer);
    }
}

TEST_F(ProfileRequestsTest, ConnectDescribesTheLanguageAndTheScreen) {
    saves.PlayerSettings().langID = 7;
    // Width and height differ so that a swap would show. The text sent is built from 1920, 1080
    // and 144; the 96.0f does not appear in it.
    app.screenInfo = {1920, 1080, 96.0f, 144};
    handler.PostGameMultiplayerConnect();
    const net::TransferRequest& request = transport->last().request;
    EXPECT_EQ(*formValue(request, "langID"), "7");
    EXPECT_EQ(*formValue(request, "screenHeight"), "1080");
    EXPECT_EQ(*formValue(request, "screenWidth"), "1920");
    EXPECT_EQ(*formValue(request, "screenSize"), "1920 x 1080 @ 144Hz");
    EXPECT_FALSE(formValue(request, "deviceOperatingSystem")->empty());
}

}  // namespace
