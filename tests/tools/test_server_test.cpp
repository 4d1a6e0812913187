// The test server as its clients meet it: TLS with its own certificate and verification on, the
// access code checked, connect keeping one account per device, faults for a number of requests,
// held replies, and its ciphers against fixed vectors.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "support/test_server_process.h"
#include "test_server/server_ciphers.h"
#include "tools/test_server_client.h"

namespace {

using testing_support::TestServerProcess;

// The path is both the request target and the key given to setFault, so one constant keeps a fault
// and the request meant to meet it in step.
constexpr const char* kVersionPath = "/sp/android_multiplayer_version_check.php";
constexpr const char* kConnectPath = "/sp/android_multiplayer_connect.php";
// The server's own refusal codes.
constexpr int kAccessRefused = 40;
// Comes when the access field is right but the device id is empty; a wrong field with a device id
// present gets 40 instead.
constexpr int kDeviceMissing = 41;
// Arrives as ordinary JSON for a path the server does not know, so a client can read it like its
// other refusals.
constexpr int kNotServedYet = 50;

using test_server_client::cipherSecrets;
using test_server_client::hexBytes;
using test_server_client::payloadOf;

// Each test gets a fresh fixture and so its own server process; accounts and faults made in one
// test do not reach the next. Requests go out through client() or connect(), json() turns the raw
// result into an object, and payloadOf deciphers its "user" field with the secrets of that same
// server. Tests assert running() first, because ports, paths and secrets mean nothing without a
// started process.
class TestServer : public ::testing::Test {
protected:
    // Builds a new client for each call, so threads can call it side by side without sharing a
    // connection. The host is also the name the certificate is checked against. In
    // client()->Get(...) the temporary lives until the full expression ends, long enough for the
    // request.
    std::unique_ptr<httplib::SSLClient> client(const std::string& host = "127.0.0.1") const {
        return test_server_client::verifiedClient(server, host);
    }
    // Takes the access field as given so that a test can send a wrong one. The other fields are
    // constant, and the nickname is the one the profile check expects back.
    httplib::Result connect(const std::string& device, const std::string& accessField) const {
        httplib::Params form{{"deviceUniqueID", device},  {"cSecretKey", accessField}, {"langID", "1"},
                             {"gameVersionNum", "4.4.1"}, {"nickname", "Tester"},      {"externalUserID", ""},
                             {"externalType", "0"}};
        return client()->Post(kConnectPath, form);
    }
    // The normal case: the field is computed from the running server's own secrets, so the access
    // check passes and the test sees what comes after it.
    httplib::Result connect(const std::string& device) const {
        return connect(device, test_server::expectedAccessField(cipherSecrets(server)));
    }
    static nlohmann::json json(const httplib::Result& result) { return test_server_client::json(result); }

    TestServerProcess server;
};

TEST_F(TestServer, PrintsItsPortAndAnswersTheVersionCheckOverVerifiedTls) {
    ASSERT_TRUE(server.running());
    EXPECT_GT(server.port(), 0);
    // Both names are tried because an address and a host name are matched against different
    // entries of a certificate.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        auto result = client(host)->Get(kVersionPath);
        // A failed handshake yields a result with no response in it, so the test has to stop here
        // before the body is read.
        ASSERT_TRUE(result);
        // Compares the whole object: an extra or missing field fails, the order of the fields does
        // not matter.
        EXPECT_EQ(json(result), nlohmann::json::parse(R"({"success":1,"gameVersion":"4.4.1","countryCode":"GB"})"));
    }
}

TEST_F(TestServer, ItsCertificateNamesOnlyTheLoopbackAddressAndLocalhost) {
    ASSERT_TRUE(server.running());
    std::FILE* file = std::fopen(server.certificatePath().c_str(), "r");
    ASSERT_NE(file, nullptr);
    // The deleter frees the certificate on every way out, including the early return of a failed
    // ASSERT. The file is closed before the next assertion for the same reason.
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_X509(file, nullptr, nullptr, nullptr), X509_free);
    std::fclose(file);
    ASSERT_TRUE(cert);
    // These OpenSSL checks return 1 for a match, 0 for a mismatch and a negative number for an
    // error, so the exact value is compared. A plain truth test would count an error as a match.
    EXPECT_EQ(X509_check_ip_asc(cert.get(), "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(cert.get(), "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_host(cert.get(), "game.example", 0, 0, nullptr), 0);

    // A client that expects another name refuses the server, even on the right address.
    auto other = client("game.example");
    // Sends the name to the loopback address without a DNS lookup, so the request reaches the
    // server and the certificate's name is what makes it fail.
    other->set_hostname_addr_map({{"game.example", "127.0.0.1"}});
    EXPECT_FALSE(other->Get(kVersionPath));
    // A client without the certificate among its trusted ones refuses it too.
    httplib::SSLClient untrusting("127.0.0.1", server.port());
    // The path names no existing file, so this client gets no CA certificate from it that could
    // vouch for the server.
    untrusting.set_ca_cert_path("/nonexistent-ca.pem");
    untrusting.enable_server_certificate_verification(true);
    EXPECT_FALSE(untrusting.Get(kVersionPath));
}

TEST_F(TestServer, RefusesRequestsWithoutTheAccessCode) {
    ASSERT_TRUE(server.running());
    auto right = test_server::expectedAccessField(cipherSecrets(server));
    std::string upper = right;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // Digits stay as they are; just the hex letters change.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::string field;
    };
    // Each field is wrong in one way: empty, not enciphered, in the wrong letter case, or without
    // its first digit. The device id is good throughout, so the access field alone decides.
    for (const Case& c : {Case{"missing", ""}, Case{"the access code in the clear", server.secrets().accessCode},
                          Case{"upper-case digits", upper}, Case{"one digit short", right.substr(1)}}) {
        SCOPED_TRACE(c.name);
        // Equality with the whole object also shows that a refusal carries nothing besides its
        // code.
        EXPECT_EQ(json(connect("device-a", c.field)), (nlohmann::json{{"success", kAccessRefused}}));
    }
    EXPECT_EQ(json(connect("", right)), (nlohmann::json{{"success", kDeviceMissing}})) << "no device id";
    // The 2 means a new account, so the four refused requests for the same device above left none
    // behind.
    EXPECT_EQ(json(connect("device-a", right))["success"], 2) << "the right field is accepted";
}

TEST_F(TestServer, ConnectMakesOneAccountPerDeviceAndNeverIdFour) {
    ASSERT_TRUE(server.running());
    auto secrets = cipherSecrets(server);
    auto first = json(connect("device-a"));
    ASSERT_EQ(first["success"], 2) << "a new account";
    auto profile = payloadOf(first, secrets);
    ASSERT_TRUE(profile.is_object());
    // The conversion to int throws if the server sends the id as text, so this line also checks
    // its type.
    int id = profile["uID"];
    EXPECT_GT(id, 0);
    EXPECT_EQ(profile["nickname"], "Tester");
    std::vector<std::string> keys;
    for (auto& [key, value] : profile.items()) keys.push_back(key);
    // The expected list is not alphabetical, so this checks the order in which the server wrote
    // the fields. It works because payloadOf returns an object that keeps that order; a plain
    // nlohmann::json would sort the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"uID", "wins", "losts", "draws", "score", "rank", "inLobby", "nickname",
                                              "contactAllow", "contactOption", "numFriends", "reputation",
                                              "totalPlayers", "totalActiveGames"}));

    auto again = json(connect("device-a"));
    EXPECT_EQ(again["success"], 1) << "a known account";
    EXPECT_EQ(payloadOf(again, secrets)["uID"], id);

    // Starts with the first account's id, so the five newcomers are compared with it as well as
    // with each other. With ids counted up from 1, six accounts are enough to reach 4, where the
    // skip has to show.
    std::set<int> ids{id};
    for (int device = 0; device < 5; ++device) {
        auto reply = json(connect("device-" + std::to_string(device)));
        int other = payloadOf(reply, secrets)["uID"];
        EXPECT_NE(other, 4);
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(other).second) << "ids are not shared";
    }
    // One account for device-a plus five for device-0 to device-4 makes 6; the repeated connects
    // of device-a add none.
    EXPECT_EQ(payloadOf(json(connect("device-a")), secrets)["totalPlayers"], 6);
}

TEST_F(TestServer, PathsNotServedYetAnswerTheirOwnRefusal) {
    ASSERT_TRUE(server.running());
    // Carries a valid access field and a device id, so neither 40 nor 41 can come before the
    // answer under test.
    httplib::Params form{{"deviceUniqueID", "device-a"},
                         {"cSecretKey", test_server::expectedAccessField(cipherSecrets(server))}};
    auto result = client()->Post("/sp/android_multiplayer_no_such_request.php", form);
    EXPECT_EQ(json(result), (nlohmann::json{{"success", kNotServedYet}}));
}

TEST_F(TestServer, AFaultLastsItsCountOfRequestsThenTheRealReplyReturns) {
    ASSERT_TRUE(server.running());
    auto secrets = cipherSecrets(server);
    using Check = std::function<void(const httplib::Result&)>;
    // Pairs a fault kind with a check on the raw result, since some faults leave no response or no
    // JSON to parse.
    struct Case {
        const char* kind;
        Check check;
    };
    // With exceptions off, bad JSON becomes a discarded value instead of a throw. It reads the
    // body, so it may be used just where a response is expected, not for "drop".
    auto parsed = [](const httplib::Result& r) { return nlohmann::json::parse(r->body, nullptr, false); };
    std::vector<Case> cases{
        {"refuse", [&](const httplib::Result& r) { EXPECT_EQ(parsed(r), nlohmann::json::parse(R"({"success":7})")); }},
        {"drop", [](const httplib::Result& r) { EXPECT_FALSE(r); }},
        {"http500",
         [](const httplib::Result& r) {
             // Inside a lambda a failed ASSERT leaves the lambda alone, not the test; it still
             // keeps the next two lines from reading an absent response.
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 500);
             EXPECT_NE(r->body.find("<html>"), std::string::npos);
         }},
        {"malformedJson", [&](const httplib::Result& r) { EXPECT_TRUE(parsed(r).is_discarded()); }},
        {"noSuccess", [&](const httplib::Result& r) { EXPECT_FALSE(parsed(r).contains("success")); }},
        {"emptyStrictKey", [&](const httplib::Result& r) { EXPECT_EQ(payloadOf(parsed(r), secrets)["uID"], ""); }},
        {"userNotBase64",
         [&](const httplib::Result& r) {
             EXPECT_FALSE(test_server::fromBase64(parsed(r)["user"].get<std::string>()));
         }},
        {"userNotBlocks",
         [&](const httplib::Result& r) {
             // The text is valid Base64 but decodes to 15 bytes, one short of the 16-byte AES
             // block, so a client fails at deciphering and not at decoding.
             EXPECT_EQ(test_server::fromBase64(parsed(r)["user"].get<std::string>())->size(), 15u);
         }},
        {"hugeTotal",
         [&](const httplib::Result& r) { EXPECT_EQ(payloadOf(parsed(r), secrets)["totalPlayers"], INT_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fault covers two requests with code 7, which shows up in the "refuse" reply. The
        // loop uses up both, so the third request must be normal again.
        ASSERT_TRUE(server.setFault(kConnectPath, c.kind, 2, 7));
        for (int request = 0; request < 2; ++request) c.check(connect("device-a"));
        auto clean = json(connect("device-a"));
        // The first round may create the account with its normal reply (2), while later rounds
        // find it already known (1); either is fine here.
        EXPECT_TRUE(clean["success"] == 1 || clean["success"] == 2);
        EXPECT_TRUE(payloadOf(clean, secrets).is_object());
    }
    // A fault belongs to its path alone.
    ASSERT_TRUE(server.setFault(kConnectPath, "refuse", 1, 7));
    // The version check is answered normally and does not use up the one fault waiting on the
    // connect path. That fault is then cleared, so the next connect gives 1 and not 7.
    EXPECT_EQ(json(client()->Get(kVersionPath))["success"], 1);
    ASSERT_EQ(server.control("clear"), 200);
    EXPECT_EQ(json(connect("device-a"))["success"], 1);
    EXPECT_FALSE(server.setFault(kConnectPath, "no such fault", 1));
}

// Waits for the server to hold count replies (it does so only once it has read their requests).
void waitForHeld(const TestServerProcess& server, int count) {
    while (server.heldReplies() != count) std::this_thread::yield();
}

TEST_F(TestServer, HeldRepliesWaitUntilReleased) {
    ASSERT_TRUE(server.running());
    constexpr int kHeld = 10;
    // The count equals the number of background requests, so an eleventh request finds no hold
    // left and is answered at once.
    ASSERT_TRUE(server.setFault(kVersionPath, "hold", kHeld));
    std::vector<std::future<nlohmann::json>> pending;
    for (int i = 0; i < kHeld; ++i) {
        // std::launch::async gives each request its own thread; a deferred one would not be sent
        // until get() and the wait below would never end.
        pending.push_back(std::async(std::launch::async, [&] { return json(client()->Get(kVersionPath)); }));
    }
    // All ten holds must be taken before the extra request is sent, or that request could take one
    // itself and block.
    waitForHeld(server, kHeld);
    // A wait of zero seconds just asks for the state: timeout means the reply has not come.
    for (auto& reply : pending) EXPECT_EQ(reply.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // Other requests are answered meanwhile.
    EXPECT_EQ(json(client()->Get(kVersionPath))["success"], 1);
    ASSERT_TRUE(server.releaseHeldReplies());
    for (auto& reply : pending) EXPECT_EQ(reply.get()["success"], 1);
    EXPECT_EQ(server.heldReplies(), 0);
}

TEST_F(TestServer, StoppingLetsHeldRepliesGoAndEndsCleanly) {
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(server.setFault(kVersionPath, "hold", 1));
    auto pending = std::async(std::launch::async, [&] { return client()->Get(kVersionPath); });
    // Stopping earlier could end the server before it had a reply to hold, and the test would
    // prove nothing.
    waitForHeld(server, 1);
    EXPECT_EQ(server.stop(), 0);
    // Waits for the request thread to finish. The result is not checked, because the connection
    // may end with or without a reply.
    pending.get();
}

TEST(TestServerControls, WithoutTheTestFlagNoControlRouteExistsAndTheGameIsServed) {
    // Built here and not through the fixture, whose server runs with the test controls on.
    TestServerProcess server("", testing_support::TestControls::off);
    ASSERT_TRUE(server.running());
    // One form serves all the routes: it describes a complete fault on the version path and adds
    // seconds and a device id, so a 404 cannot be put down to missing fields.
    const httplib::Params form{{"path", kVersionPath}, {"kind", "refuse"},   {"count", "1"},
                               {"code", "7"},          {"seconds", "86400"}, {"deviceUniqueID", "device-a"}};
    for (const char* name : {"fault", "clear", "release", "advance", "confirmContact"}) {
        SCOPED_TRACE(name);
        auto reply = test_server_client::verifiedClient(server)->Post(std::string("/control/") + name, form);
        // Separates a real 404 from a connection that failed.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
    }
    auto held = test_server_client::verifiedClient(server)->Get("/control/held");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 404);
    // No fault was set: the version check answers as ever.
    EXPECT_EQ(test_server_client::json(test_server_client::verifiedClient(server)->Get(kVersionPath))["success"], 1);
}

TEST_F(TestServer, ItsDatabaseAndTheFolderHoldingItAreItsUsersAlone) {
    ASSERT_TRUE(server.running());
    ASSERT_EQ(json(connect("device-a"))["success"], 2);  // a device id is stored
    // The word struct is needed because stat names both a type and a function.
    struct stat database {};
    ASSERT_EQ(::stat((server.folder() / "server.sqlite").c_str(), &database), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner, nothing for group or others.
    EXPECT_EQ(database.st_mode & 0777, 0600u);
    struct stat folder {};
    ASSERT_EQ(::stat(server.folder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST(TestServerStart, AMalformedSecretStopsItNamingTheSettingButNotTheValue) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("kestrion-test-server-bad-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts. The first value has 11 characters, one short of the 12 demanded.
    std::ofstream(folder / "kestrion.json")
        << R"({"server.baKey":"shortSecret","cipher.secretKey":"0123456789abcdef",)"
           R"("cipher.IV":"fedcba9876543210","cipher.serverPassword":"passwordabc",)"
           R"("cipher.replyIV":"000102030405060708090a0b0c0d0e0f"})";
    // popen reads standard output alone, so 2>&1 brings the error messages into the same pipe.
    std::string command = std::string(KESTRION_TEST_SERVER_PROGRAM) + " --config " +
                          (folder / "kestrion.json").string() + " --certificate " + (folder / "c.pem").string() +
                          " --database " + (folder / "s.sqlite").string() + " 2>&1";
    std::FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string printed;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, output)) printed += buffer;
    // pclose waits for the program and returns a wait status, from which WEXITSTATUS takes the
    // exit code.
    int status = pclose(output);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(printed.find("\"server.baKey\" must be 12 ASCII characters"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("shortSecret"), std::string::npos);
    // The server announces its port once it is up, so the word's absence shows that it stopped
    // before serving.
    EXPECT_EQ(printed.find("port"), std::string::npos);
}

// The fixed test settings the client's cipher tests use too, so both sides answer the same
// vectors. They come from the openssl command line over the input zero-padded by hand:
//   request: printf 'testAccess24\0\0\0\0' | openssl enc -aes-128-cbc -nopad
//              -K $(printf test-request-key | xxd -p) -iv $(printf test-request-iv0 | xxd -p) | base64
//   reply:   printf '{"uID":7,"nickname":"Tester"}\0\0\0' | openssl enc -aes-256-cbc -nopad
//              -K $(printf replySecret | openssl dgst -sha256 -hex | awk '{print $NF}')
//              -iv 0f1e2d3c4b5a69788796a5b4c3d2e1f0 | base64
// (each command one line)
TEST(TestServerCiphers, AgreeWithFixedVectors) {
    // The reply IV is written as 32 hex digits and turned into 16 raw bytes; the other four
    // settings are used as plain text.
    test_server::CipherSecrets secrets{"testAccess24", "test-request-key", "test-request-iv0", "replySecret",
                                       hexBytes("0f1e2d3c4b5a69788796a5b4c3d2e1f0")};
    struct Case {
        const char* text;
        const char* base64;
    };
    // The lengths 12, 16 and 17 fill up to 16, 16 and 32 bytes, giving 24, 24 and 44 Base64
    // characters. The last two texts share their first 16 bytes, so in CBC mode their first cipher
    // block, and with it the first 21 characters, is the same.
    for (const Case& c : {Case{"testAccess24", "Y3qCeQkGU1SU/qGPBUKc6g=="},
                          Case{"0123456789abcdef", "nRKh7nPf+Bihcj7yg4LFsQ=="},  // a whole block gets no padding
                          Case{"0123456789abcdefg", "nRKh7nPf+Bihcj7yg4LFsTllj3dt9Lqrc8orFhIqrUk="}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(test_server::toBase64(test_server::encipherRequest(c.text, secrets)), c.base64);
    }
    // Cipher bytes 63 7a 82 79 09 06 53 54 94 fe a1 8f 05 42 9c ea: 09, 06 and 05 take three digits.
    EXPECT_EQ(test_server::expectedAccessField(secrets), "6366ff7c3cf1baebd6e4610ce2188083b59");
    EXPECT_EQ(test_server::encipherReply(R"({"uID":7,"nickname":"Tester"})", secrets),
              "ChffLBoYgkRdbbhoV2SnHQB/DKhFIiOOr1LbgpPCN7E=");
    // The accented letter is two bytes in UTF-8, so the text has 13 bytes and needs three zeros;
    // padding by characters would count 12 and go wrong.
    EXPECT_EQ(test_server::encipherReply("{\"n\":\"caf\xC3\xA9\"}", secrets), "JoQjzhhbqWqC+ruE2yFLLe==");
    // The length is passed because the first byte is zero and would end a C string at once. The
    // bytes become 000, 001, 10 and ff: values below 16 take three digits, the others two.
    EXPECT_EQ(test_server::clientHexLayout(std::string("\x00\x01\x10\xff", 4)), "00000110ff");
    EXPECT_EQ(test_server::clientHexLayout(""), "");
}

TEST(TestServerCiphers, Base64RefusesWhatIsNotBase64) {
    EXPECT_EQ(test_server::fromBase64("AAEQ/w=="), std::string("\x00\x01\x10\xff", 4));
    // Empty text decodes to an empty string, which is a value and not a refusal.
    EXPECT_EQ(test_server::fromBase64(""), "");
    // In turn: a length that is no multiple of four, padding in the middle, a character outside
    // the alphabet, and three padding signs, which leave 6 bits and so not even one byte.
    for (const char* text : {"AAE", "A=AA", "AA*A", "A==="}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(test_server::fromBase64(text));
    }
}

}  // namespace
