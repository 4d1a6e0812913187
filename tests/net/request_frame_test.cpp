// The frame every server request shares, through the client the handler's starters call, on a
// scripted transport: what is sent, how "success" and the payload are read, and what a reply
// that cannot be used leaves behind.
#include "net/request_frame.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "net/online_client.h"
#include "net/profile_requests.h"
#include "state/zimo_handler.h"
#include "support/fakes/recording_log.h"
#include "support/fakes/scripted_transport.h"

namespace {

using net::testing::formValue;
using net::testing::ScriptedTransport;

constexpr const char* kBase = "https://server.test";
// Twelve characters long, like the wrong code "Otherc0de123" further down, which therefore fails
// at the cipher and not for its length as "short" does.
constexpr const char* kAccessCode = "Acc3ssC0de12";
constexpr const char* kSecretKey = "0fabf4db4fc9e28984e52b5d08b5f9df";
constexpr const char* kDevice = "device-7f3a9c";
constexpr const char* kSealed = "sealed:";

// Stand-ins for the server's ciphers: the access code maps to kSecretKey, and a payload is the
// JSON text after "sealed:", deciphered with three zero bytes of padding behind it.
net::RequestCiphers testCiphers() {
    net::RequestCiphers ciphers;
    ciphers.secretKey = [](std::string_view code) -> std::optional<std::string> {
        // Giving nothing for any other code lets a test reach the case where a setting looks
        // usable but no key comes from it.
        if (code != kAccessCode) return std::nullopt;
        return std::string(kSecretKey);
    };
    ciphers.decipher = [](std::string_view text) -> std::optional<std::string> {
        // Text without the prefix counts as not deciphering, which is a different failure from
        // text that deciphers into something other than a JSON object.
        if (text.rfind(kSealed, 0) != 0) return std::nullopt;
        // The three zero bytes mean that a payload reads only if the frame cuts the text at the
        // end of its object before parsing it.
        return std::string(text.substr(std::string_view(kSealed).size())) + std::string(3, '\0');
    };
    return ciphers;
}

std::string sealed(const nlohmann::json& payload) { return kSealed + payload.dump(); }

// Numbers are given partly as text and partly as JSON numbers, so a whole profile is stored only
// if the strict reader takes both forms. The values expected in the tests below come from here.
nlohmann::json fullProfile() {
    return {{"uID", "41"},         {"wins", 3},
            {"losts", "2"},        {"draws", 1},
            {"score", "1500"},     {"rank", 12},
            {"inLobby", "0"},      {"nickname", "Marek"},
            {"contactAllow", 7},   {"contactOption", ""},
            {"numFriends", "4"},   {"reputation", "-3"},
            {"totalPlayers", 900}, {"totalActiveGames", "35"}};
}

// The status stands in the open beside the ciphered profile, so success can be read whether or not
// the payload can.
std::string connectReply(int success, const nlohmann::json& payload) {
    return nlohmann::json{{"success", success}, {"user", sealed(payload)}}.dump();
}

// Drives a real client over a scripted transport. A test calls a starter, gives the transport an
// answer or a failure, and then calls poll; the replies take effect on the handler only there. The
// context holds the handler alone, without a settings record or a screen.
class RequestFrameTest : public ::testing::Test {
protected:
    void SetUp() override { makeClient({kBase, kAccessCode}); }

    // Can be called again within a test to swap in other settings. The new client brings its own
    // transport, so the list of started requests begins empty, while the handler and the log carry
    // over.
    void makeClient(net::ServerSettings settings) {
        auto scripted = std::make_unique<ScriptedTransport>();
        // The pointer is taken before the move, since scripted is empty afterwards; the client
        // then owns the transport and keeps it alive.
        transport = scripted.get();
        client = std::make_unique<net::OnlineClient>(std::move(scripted), net::RequestContext{handler},
                                                     std::move(settings), testCiphers(), log);
        handler.server = client.get();
        handler.deviceUniqueID = kDevice;
    }

    // The profile fields a connect reply writes, to tell "unchanged" from "written".
    std::vector<int> profile() const {
        return {handler.uID,
                handler.playerWins,
                handler.playerLosts,
                handler.playerDraws,
                handler.playerScore,
                handler.playerRank,
                handler.playerInLobby,
                handler.playerContactAllow,
                handler.playerNumFriends,
                handler.playerReputation,
                handler.totalPlayersInGame,
                handler.totalActiveGames};
    }

    // The handler and log are declared before the client, which uses both, so the client is
    // destroyed first.
    Zimo_Handler handler;
    engine::testing::RecordingLog log;
    ScriptedTransport* transport = nullptr;
    std::unique_ptr<net::OnlineClient> client;
};

// A reply without a status is not one the request can read: its status field keeps the caller's
// value, so the waiting screen learns of it rather than waiting on.
TEST_F(RequestFrameTest, SuccessIsReadLenientlyIntoTheStatusField) {
    // No reply in the table gives -100, so finding it afterwards proves that the status was not
    // written.
    constexpr int kCallers = -100;
    struct Case {
        const char* body;
        int status;
        ReplyUnused reason = ReplyUnused::none;
    };
    // A value that is present but unreadable still counts as a status: "yes" gives 0 with no
    // reason set. Only a missing or null success, or a reply that is no object, is unusable and
    // leaves -100. "2.9" is cut to 2, and "99999999999" stops at the largest int.
    const Case cases[] = {
        {R"({"success":"1"})", 1},
        {R"({"success":1})", 1},
        {R"({"success":"2.9"})", 2},
        {R"({"success":"yes"})", 0},
        {R"({"success":"-4"})", -4},
        {R"({"success":"1e1"})", 10},
        {R"({"success":"99999999999"})", std::numeric_limits<int>::max()},
        {R"({})", kCallers, ReplyUnused::unusableReply},
        {R"({"success":null})", kCallers, ReplyUnused::unusableReply},
        {R"([1,2])", kCallers, ReplyUnused::unusableReply},
        {R"("text")", kCallers, ReplyUnused::unusableReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        handler.gameVersionStatus = kCallers;
        handler.GetGameVersionData();
        transport->answer(transport->lastId(), c.body);
        client->poll();
        EXPECT_EQ(handler.gameVersionStatus, c.status);
        EXPECT_EQ(handler.gameVersionUnused, c.reason);
        // The server did answer, so an unusable reply must not raise the flag that stands for a
        // failed connection.
        EXPECT_FALSE(handler.serverCallErrorCheck);
    }
}

TEST_F(RequestFrameTest, AnHtmlErrorPageLeavesTheStatusAndIsNoConnectionFailure) {
    // The last body is JSON that breaks off before its closing brace. It has to end the same way
    // as the HTML page, with the status kept and the reason set.
    for (const char* body : {"<html><body>500 Internal Server Error</body></html>", "", "{\"success\":1"}) {
        SCOPED_TRACE(body);
        handler.multiplayerCheckStatus = -100;
        handler.PostGameMultiplayerConnect();
        // A reply with HTTP status 500 is still a finished transfer. Only failToConnect stands for
        // a server that could not be reached.
        transport->answer(transport->lastId(), body, 500);
        client->poll();
        EXPECT_EQ(handler.multiplayerCheckStatus, -100);
        EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::unusableReply);
        EXPECT_FALSE(handler.serverCallErrorCheck);
    }
}

TEST_F(RequestFrameTest, AConnectionFailureKeepsTheStatusAndTheNextStarterClearsTheFlag) {
    handler.multiplayerCheckStatus = 0;
    handler.PostGameMultiplayerConnect();
    transport->failToConnect(transport->lastId(), "Could not connect to server");
    client->poll();
    EXPECT_EQ(handler.multiplayerCheckStatus, 0);
    EXPECT_TRUE(handler.serverCallErrorCheck);
    EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::connectionFailure);
    // The log line names the script and the transport's own error text, which is what a maintainer
    // has to go on when a request fails.
    EXPECT_TRUE(log.contains("android_multiplayer_connect.php: Error: Could not connect to server"));

    // serverCallErrorCheck is shared by all requests, so any starter clears it, even one for
    // another request. The reason belongs to a single request and outlives this call.
    handler.GetGameVersionData();
    EXPECT_FALSE(handler.serverCallErrorCheck);
    EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::connectionFailure);  // its own starter clears it
    handler.PostGameMultiplayerConnect();
    EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::none);
}

// A second start neither replaces nor waits for the first. Both transfers get an id of their own,
// and a single poll reads both replies.
TEST_F(RequestFrameTest, TwoStartersInOneFrameSendTwiceAndReadTwice) {
    handler.PostGameMultiplayerConnect();
    handler.PostGameMultiplayerConnect();
    ASSERT_EQ(transport->started.size(), 2u);
    nlohmann::json first = fullProfile(), second = fullProfile();
    // The two replies differ in uID, wins and status, so the final values 6, 30 and 2 show that
    // the second was applied in full after the first.
    first["uID"] = 5;
    second["uID"] = 6;
    second["wins"] = 30;
    transport->answer(transport->started[0].id, connectReply(1, first));
    transport->answer(transport->started[1].id, connectReply(2, second));
    client->poll();
    EXPECT_EQ(handler.uID, 6);  // the later reply wins
    EXPECT_EQ(handler.playerWins, 30);
    EXPECT_EQ(handler.multiplayerCheckStatus, 2);
    // Both requests have left the client's count once their replies are read.
    EXPECT_EQ(client->inFlight(), 0u);
}

TEST_F(RequestFrameTest, TheVersionCheckSendsNoFormAndNoAccessCode) {
    handler.GetGameVersionData();
    ASSERT_EQ(transport->started.size(), 1u);
    // This starter sends a plain GET, so even the leading and trailing fields of the posted
    // requests are missing.
    const net::TransferRequest& request = transport->last().request;
    EXPECT_FALSE(request.post);
    EXPECT_TRUE(request.form.empty());
    EXPECT_EQ(request.url, std::string(kBase) + "/sp/android_multiplayer_version_check.php");
    EXPECT_EQ(handler.cSecretKey, "");
}

TEST_F(RequestFrameTest, ConnectSendsItsFieldsBetweenTheLeadingAndTrailingOnes) {
    handler.nickname = "Someone Else";  // a player card's nickname is sent as it stands
    handler.externalType = 0;
    handler.PostGameMultiplayerConnect();
    const net::TransferRequest& request = transport->last().request;
    EXPECT_TRUE(request.post);
    EXPECT_EQ(request.url, std::string(kBase) + "/sp/android_multiplayer_connect.php");
    std::vector<std::string> names;
    for (const net::FormField& field : request.form) names.push_back(field.name);
    // Comparing the whole list fixes order and number as well as names: two leading fields, eight
    // of the request's own, then two trailing ones. The language and screen fields are sent
    // although this context has neither a settings record nor a screen.
    EXPECT_EQ(names, (std::vector<std::string>{"deviceUniqueID", "cSecretKey", "langID", "gameVersionNum",
                                               "screenHeight", "screenWidth", "screenSize", "deviceOperatingSystem",
                                               "deviceType", "nickname", "externalUserID", "externalType"}));
    EXPECT_EQ(*formValue(request, "deviceUniqueID"), kDevice);
    EXPECT_EQ(*formValue(request, "cSecretKey"), kSecretKey);
    // The key the cipher gives for the access code is sent in the form and also left on the
    // handler. The access code itself is not among the fields.
    EXPECT_EQ(handler.cSecretKey, kSecretKey);
    EXPECT_EQ(*formValue(request, "gameVersionNum"), "4.4.1");
    EXPECT_EQ(*formValue(request, "deviceType"), "4");
    EXPECT_EQ(*formValue(request, "nickname"), "Someone Else");
    EXPECT_EQ(*formValue(request, "externalUserID"), "");
    EXPECT_EQ(*formValue(request, "externalType"), "0");
    EXPECT_EQ(net::displayModeText(1280, 720, 60), "1280 x 720 @ 60Hz");
}

TEST_F(RequestFrameTest, AnAcceptedConnectStoresTheWholeProfile) {
    // Both 1 and 3 count as accepted for connect, and the payload is stored for either; the test
    // with two starters shows the same for 2.
    for (int success : {1, 3}) {
        SCOPED_TRACE(success);
        // Set back on each round, so that the second pass cannot succeed on the values left by the
        // first.
        handler.uID = 0;
        handler.nickname = "old";
        handler.contactOption = "old";
        nlohmann::json payload = fullProfile();
        payload.erase("contactOption");  // an absent text reads ""
        handler.PostGameMultiplayerConnect();
        transport->answer(transport->lastId(), connectReply(success, payload));
        client->poll();
        EXPECT_EQ(handler.multiplayerCheckStatus, success);
        // In the order of profile(): uID 41, then 3 wins, 2 losts, 1 draw, score 1500, rank 12 and
        // so on. The reputation sent as the text "-3" arrives as the number -3.
        EXPECT_EQ(profile(), (std::vector<int>{41, 3, 2, 1, 1500, 12, 0, 7, 4, -3, 900, 35}));
        EXPECT_EQ(handler.nickname, "Marek");
        EXPECT_EQ(handler.contactOption, "");
        EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::none);
    }
}

TEST_F(RequestFrameTest, ARefusedConnectWritesOnlyTheStatus) {
    handler.PostGameMultiplayerConnect();
    // The payload is complete and readable on purpose, so only the status 4 can be what keeps it
    // from being stored.
    transport->answer(transport->lastId(), connectReply(4, fullProfile()));
    // Taken after the answer was queued but before poll, so the comparison covers just what
    // reading the reply does.
    const std::vector<int> before = profile();
    client->poll();
    EXPECT_EQ(handler.multiplayerCheckStatus, 4);
    EXPECT_EQ(profile(), before);
    EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::none);
}

// A payload reply is stored whole or not at all: whatever keeps it from reading leaves the status
// at the caller's value, every field as it was, and the reason beside the status.
TEST_F(RequestFrameTest, APayloadReplyThatDoesNotReadChangesNothing) {
    // The three broken profiles fail in the middle, at the end and at the start of the strict
    // keys. With badRank, values such as uID and wins read well before rank fails, so storing them
    // one by one would leave half a profile.
    nlohmann::json badRank = fullProfile();
    badRank["rank"] = "twelve";
    nlohmann::json emptyTotal = fullProfile();
    emptyTotal["totalActiveGames"] = "";
    nlohmann::json noUID = fullProfile();
    noUID.erase("uID");
    struct Case {
        const char* name;
        std::string body;
    };
    // The rows follow the path of a payload: the member is missing, does not decipher, is not
    // text, is not JSON, is not an object, or holds a value that cannot be read. The success
    // values are accepted ones, 1 to 3, so the payload alone is at fault.
    const Case cases[] = {
        {"no user member", R"({"success":1})"},
        {"user not deciphering", R"({"success":1,"user":"bm90IHNlYWxlZA=="})"},
        {"user not text", R"({"success":1,"user":17})"},
        {"payload not JSON", nlohmann::json{{"success", 1}, {"user", std::string(kSealed) + "{\"uID\":"}}.dump()},
        {"payload not an object", nlohmann::json{{"success", 1}, {"user", std::string(kSealed) + "[1,2]"}}.dump()},
        {"a strict value failing midway", connectReply(1, badRank)},
        {"the last strict value empty", connectReply(2, emptyTotal)},
        {"the first strict key absent", connectReply(3, noUID)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starter does not reset the status, so the 0 set here is what must still stand after
        // the reply. Writing success early would leave 1, 2 or 3.
        handler.multiplayerCheckStatus = 0;
        handler.nickname = "kept";
        // Taken before the starter this time, so the starter is held to leaving the profile alone
        // too.
        const std::vector<int> before = profile();
        handler.PostGameMultiplayerConnect();
        transport->answer(transport->lastId(), c.body);
        client->poll();
        EXPECT_EQ(handler.multiplayerCheckStatus, 0);
        EXPECT_EQ(profile(), before);
        EXPECT_EQ(handler.nickname, "kept");
        EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::unusableReply);
        EXPECT_FALSE(handler.serverCallErrorCheck);
    }
}

TEST_F(RequestFrameTest, TheVersionReplyKeepsOnlyATwoLetterCountryCode) {
    struct Case {
        const char* body;
        const char* gameVersion;
        const char* countryCode;
    };
    // A code that does not qualify clears the field instead of keeping "old", and the reply is
    // still accepted. "DEU" has three letters, while "D1" and "<b" have two characters but only
    // one letter. The row with byte escapes is É and S, two letters to a reader but three bytes in
    // UTF-8; it is an ordinary literal because a raw one would not turn the escapes into bytes.
    const Case cases[] = {
        {R"({"success":1,"gameVersion":"4.4.2","countryCode":"DE"})", "4.4.2", "DE"},
        {R"({"success":1,"gameVersion":"4.4.1"})", "4.4.1", ""},
        {R"({"success":1,"countryCode":"DEU"})", "", ""},
        {R"({"success":1,"countryCode":"D1"})", "", ""},
        {"{\"success\":1,\"countryCode\":\"\xC3\x89S\"}", "", ""},
        {R"({"success":1,"countryCode":"<b"})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        handler.gameVersion = "old";
        handler.countryCode = "old";
        handler.GetGameVersionData();
        // From the second round on the flag is still true from the round before, so this shows
        // that the starter lowers it. A caller can then wait for it to rise again.
        EXPECT_FALSE(handler.checkForGameVersion);
        transport->answer(transport->lastId(), c.body);
        client->poll();
        EXPECT_TRUE(handler.checkForGameVersion);
        EXPECT_EQ(handler.gameVersion, c.gameVersion);
        EXPECT_EQ(handler.countryCode, c.countryCode);
    }
}

TEST_F(RequestFrameTest, ARefusedVersionCheckReadsNothingElse) {
    handler.gameVersion = "old";
    handler.GetGameVersionData();
    // 3 is a refusal here although connect accepts it, so the accepted values belong to each
    // request and not to the frame.
    transport->answer(transport->lastId(), R"({"success":3,"gameVersion":"9.9.9"})");
    client->poll();
    EXPECT_EQ(handler.gameVersionStatus, 3);
    EXPECT_EQ(handler.gameVersion, "old");
    // The starter lowered the flag and a refusal does not raise it, so code that waits on the flag
    // alone would not learn of this reply; the status has to be read as well.
    EXPECT_FALSE(handler.checkForGameVersion);
}

TEST_F(RequestFrameTest, DroppedRequestsChangeNothingWhenTheirReplyComes) {
    handler.PostGameMultiplayerConnect();
    const net::TransferId id = transport->lastId();
    // Dropping cancels the transfer at the transport by its id and also makes the client forget
    // it. The second part matters because the answer below still comes in for that id.
    handler.server->dropPendingReplies();
    EXPECT_EQ(transport->cancelled, std::vector<net::TransferId>{id});
    transport->answer(id, connectReply(1, fullProfile()));
    client->poll();
    // The late reply carries uID 41 and status 1, so the zeros show that it was not read.
    EXPECT_EQ(handler.uID, 0);
    EXPECT_EQ(handler.multiplayerCheckStatus, 0);
}

TEST_F(RequestFrameTest, UnusableSettingsSendNothingAndFailToConnectNamingTheSettingOnce) {
    struct Case {
        const char* name;
        net::ServerSettings settings;
        const char* setting;
        const char* value;
    };
    // The settings fail at different points: the form of the address, the form of the access code,
    // and the cipher. The last column is text that must not turn up in the log.
    const Case cases[] = {
        {"plain http", {"http://server.test", kAccessCode}, "server.baseAddress", "http://server.test"},
        {"no address", {"", kAccessCode}, "server.baseAddress", kAccessCode},
        {"short access code", {kBase, "short"}, "server.baKey", "short"},
        {"access code the cipher refuses", {kBase, "Otherc0de123"}, "cipher.secretKey", "Otherc0de123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows and is cleared before the client is built, so a message
        // counts whether it comes from building the client or from a starter.
        log.clear();
        handler.serverCallErrorCheck = false;
        makeClient(c.settings);
        handler.multiplayerCheckStatus = 0;
        handler.PostGameMultiplayerConnect();
        // The second call is there for the count below: both requests fail, but the setting may be
        // named only once.
        handler.PostGameMultiplayerConnect();
        EXPECT_TRUE(transport->started.empty());
        // The starters only note the failure, and poll delivers it, so callers see bad settings in
        // the same way and at the same moment as a lost connection.
        client->poll();
        EXPECT_TRUE(handler.serverCallErrorCheck);
        EXPECT_EQ(handler.multiplayerCheckStatus, 0);
        EXPECT_EQ(handler.multiplayerCheckUnused, ReplyUnused::connectionFailure);
        int naming = 0;
        for (const auto& line : log.lines) {
            if (line.message.find(c.setting) != std::string::npos) ++naming;
            // A message may name the setting but not show its value, since that value can be the
            // access code.
            EXPECT_EQ(line.message.find(c.value), std::string::npos) << line.message;
        }
        EXPECT_EQ(naming, 1);
    }
}

TEST_F(RequestFrameTest, ARequestNotServedYetFailsToConnect) {
    // Declared before the frame, which uses it, so it is still there when the frame is destroyed.
    ScriptedTransport unserving;
    net::RequestFrame frame(unserving, net::RequestContext{handler}, {kBase, kAccessCode}, testCiphers(), log);
    // Nothing happens to the handler at once: the flag is still down after this call and rises in
    // poll, as it does for a request that was sent and failed.
    frame.notServed("someRequest");
    EXPECT_FALSE(handler.serverCallErrorCheck);
    frame.poll();
    EXPECT_TRUE(handler.serverCallErrorCheck);
    EXPECT_TRUE(unserving.started.empty());
}

TEST_F(RequestFrameTest, NoSecretReachesTheLog) {
    handler.nickname = "SecretNick";
    nlohmann::json badRank = fullProfile();
    badRank["rank"] = "rank-value-secret";
    // The five requests end in different ways: no connection, a strict value that fails, a body
    // that breaks off, an error page and a success. Each carries a text of its own to look for. A
    // single poll at the end handles them all.
    handler.PostGameMultiplayerConnect();
    transport->failToConnect(transport->lastId());
    handler.PostGameMultiplayerConnect();
    transport->answer(transport->lastId(), connectReply(1, badRank));
    handler.PostGameMultiplayerConnect();
    // The body stops inside the user text, so an error message that quoted the input near the
    // fault would show payload-secret.
    transport->answer(transport->lastId(), R"({"success":1,"user":"sealed:{\"uID\":\"payload-secret)");
    handler.PostGameMultiplayerConnect();
    transport->answer(transport->lastId(), "<html>body-secret</html>", 500);
    handler.PostGameMultiplayerConnect();
    transport->answer(transport->lastId(), connectReply(1, fullProfile()));
    client->poll();
    // Without this the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines) {
        SCOPED_TRACE(line.message);
        // Besides the keys and the device this looks for the player's names and for pieces of
        // reply bodies. kSealed is in the list because its prefix would give away a logged
        // payload, whatever the payload held.
        for (const char* secret : {kAccessCode, kSecretKey, kDevice, "SecretNick", "Marek", "rank-value-secret",
                                   "payload-secret", "body-secret", kSealed}) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << secret;
        }
    }
}

}  // namespace
