// The server client over libcurl against the test server on the loopback: real TLS with the
// server's own certificate as the only one trusted, real ciphers with secrets drawn for this run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "net/mcrypt.h"
#include "net/online_client.h"
#include "state/configuration.h"
#include "state/reply_unused.h"
#include "state/save_manager.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/temp_folder.h"
#include "support/online_device.h"
#include "support/test_server_process.h"

namespace {

// Bounds the wait for a reply: 2000 rounds with a 5 ms pause come to at least 10 seconds, after
// which the test fails instead of hanging.
constexpr int kPollRounds = 2000;
constexpr auto kPollPause = std::chrono::milliseconds(5);

using testing_support::shippedConfiguration;

// Each test gets its own server process, folder, log and handler. Tests obtain a client from
// client(), start requests through the handler, and then poll that client, since the outcome is
// read from the handler's fields rather than from a return value.
class OnlineClientAgainstTheServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()); }
    // MCrypt is set up through static functions, so this run's cipher settings would otherwise
    // outlive the fixture and reach the next test.
    void TearDown() override { MCrypt::reset(); }

    // The client as the game makes it, from the shipped configuration and the data folder's
    // override the server wrote (its address, its certificate, this run's secrets), changed by
    // `overrides` where given.
    std::unique_ptr<net::OnlineClient> client(const std::string& overrides = "") {
        // Reloading on each call drops the overrides of an earlier call, so a test that loops over
        // cases starts each one from the same settings.
        config = Configuration::loadFile(shippedConfiguration(), server.folder(), log);
        if (!overrides.empty()) {
            // EXPECT and not ASSERT, because ASSERT returns without a value and this function has
            // to return a client.
            EXPECT_TRUE(config.applyOverride(overrides, "test"));
        }
        auto made = net::makeOnlineClient(config, net::RequestContext{handler, &saves, nullptr}, log);
        // The handler gets a plain pointer while the caller owns the client, so the caller must
        // keep the returned client alive for as long as the handler starts requests.
        handler.server = made.get();
        return made;
    }
    // Polls as the frame loop does until `done`, at most kPollRounds frames.
    bool pollUntil(net::OnlineClient& c, const std::function<bool()>& done) {
        // The condition is tested before each poll, so one that already holds costs no frame; the
        // call after the loop still counts a reply that came in the last round.
        for (int round = 0; round < kPollRounds && !done(); ++round) {
            c.poll();
            std::this_thread::sleep_for(kPollPause);
        }
        return done();
    }
    bool connect(net::OnlineClient& c) {
        // Without this a second connect would see the status left by the first, such as 2, and
        // stop waiting at once.
        handler.multiplayerCheckStatus = 0;
        handler.PostGameMultiplayerConnect();
        // True means that the request ended, not that it succeeded: a connection failure ends the
        // wait too, so callers check the fields afterwards. A reply that is merely unusable sets
        // neither field and would run into the time limit.
        return pollUntil(c, [&] { return handler.multiplayerCheckStatus != 0 || handler.serverCallErrorCheck; });
    }

    testing_support::TestServerProcess server;
    engine::testing::TempFolder folder;
    engine::testing::RecordingLog log;
    // Built from the folder and the log, so both must be declared above it; members are
    // constructed in declaration order and destroyed in reverse.
    SaveManager saves{folder.path(), log};
    Configuration config{log};
    Zimo_Handler handler;
};

TEST_F(OnlineClientAgainstTheServer, ConnectMakesOneAccountPerDeviceAndTheVersionCheckAnswers) {
    auto c = client();
    handler.deviceUniqueID = "device-one";
    ASSERT_TRUE(connect(*c));
    EXPECT_FALSE(handler.serverCallErrorCheck);
    EXPECT_EQ(handler.multiplayerCheckStatus, 2) << "a new account";
    const int account = handler.uID;
    EXPECT_GT(account, 0);

    ASSERT_TRUE(connect(*c));
    EXPECT_EQ(handler.multiplayerCheckStatus, 1) << "the same device again";
    EXPECT_EQ(handler.uID, account);

    handler.gameVersionStatus = 0;
    handler.GetGameVersionData();
    ASSERT_TRUE(pollUntil(*c, [&] { return handler.gameVersionStatus != 0 || handler.serverCallErrorCheck; }));
    EXPECT_EQ(handler.gameVersionStatus, 1);
    EXPECT_EQ(handler.gameVersion, "4.4.1");

    // Nothing secret reached the log.
    const testing_support::TestServerSecrets& s = server.secrets();
    for (const auto& line : log.lines) {
        for (const std::string& secret : {s.accessCode, s.secretKey, s.iv, s.serverPassword, s.replyIVHex,
                                          std::string("device-one"), handler.cSecretKey}) {
            // Searching for an empty string succeeds at position 0, so an unset secret would fail
            // on every line.
            if (!secret.empty()) {
                EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
            }
        }
    }
}

TEST_F(OnlineClientAgainstTheServer, AnUntrustedCertificateOrAPlainAddressIsAConnectionFailure) {
    struct Case {
        const char* name;
        std::string overrides;
    };
    const Case cases[] = {
        {"the system's certificates only", R"({"server.trustedCertificates": ""})"},
        {"a plain http address",
         R"({"server.baseAddress": "http://127.0.0.1:)" + std::to_string(server.port()) + R"("})"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = client(k.overrides);
        handler.deviceUniqueID = "device-two";
        // Cleared for each case, so the second cannot pass on the reason the first one left.
        handler.multiplayerCheckUnused = ReplyUnused::none;
        ASSERT_TRUE(connect(*c));
        EXPECT_TRUE(handler.serverCallErrorCheck);
        EXPECT_EQ(handler.multiplayerCheckStatus, 0) << "the caller's value stays";
        EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::connectionFailure);
        EXPECT_EQ(handler.uID, 0);
    }
}

// A server whose certificate is trusted but names another host is refused all the same: the host
// name check stays on.
TEST(OnlineClientAgainstAnotherName, ACertificateForAnotherNameIsAConnectionFailure) {
    // The server is made here with another host name, which is why this test stands outside the
    // fixture and calls MCrypt::reset itself.
    testing_support::TestServerProcess server("game.example.test");
    ASSERT_TRUE(server.running());
    testing_support::OnlineDevice device(server, "device-one");
    EXPECT_EQ(device.connect(), 0);
    EXPECT_TRUE(device.handler.serverCallErrorCheck);
    EXPECT_EQ(device.handler.multiplayerCheckUnused, ReplyUnused::connectionFailure);
    EXPECT_EQ(device.handler.uID, 0);
    MCrypt::reset();
}

TEST_F(OnlineClientAgainstTheServer, ARefusedOrUnreadableReplyChangesNothing) {
    auto c = client();
    handler.deviceUniqueID = "device-three";
    ASSERT_TRUE(connect(*c));
    // The healthy connect supplies a real account id, so a fault that cleared or replaced it would
    // show.
    const int account = handler.uID;
    const char* kConnect = "/sp/android_multiplayer_connect.php";
    struct Case {
        const char* kind;
        int status;  // what the status field holds afterwards
        ReplyUnused reason;
    };
    const Case cases[] = {
        {"userNotBase64", 0, ReplyUnused::unusableReply}, {"userNotBlocks", 0, ReplyUnused::unusableReply},
        {"malformedJson", 0, ReplyUnused::unusableReply}, {"emptyStrictKey", 0, ReplyUnused::unusableReply},
        {"drop", 0, ReplyUnused::connectionFailure},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        ASSERT_TRUE(server.setFault(kConnect, k.kind, 1));
        // Restored for each case, so one that changed the id does not make the later ones fail as
        // well.
        handler.uID = account;
        handler.multiplayerCheckUnused = ReplyUnused::none;
        handler.multiplayerCheckStatus = 0;
        handler.PostGameMultiplayerConnect();
        // Waits on the reason and not through connect(), because an unusable reply leaves the
        // status at 0 and raises no connection error. The reason was set to none above, so a value
        // left by the previous case cannot end the wait.
        ASSERT_TRUE(pollUntil(*c, [&] { return handler.multiplayerCheckUnused != ReplyUnused::none; }));
        // The expected 0 is the value set just before the request, so equality shows the field was
        // left alone.
        EXPECT_EQ(handler.multiplayerCheckStatus, k.status);
        EXPECT_EQ(handler.multiplayerCheckUnused, k.reason);
        EXPECT_EQ(handler.uID, account);
    }
}

}  // namespace
