// The forms the test server reads itself: any size up to its own limit, percent-decoded as a
// browser encodes them; past the limit the request is refused with 413.
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/test_server_process.h"
#include "test_server/form_body.h"
#include "test_server/server_ciphers.h"
#include "tools/test_server_client.h"

namespace {

using Fields = std::multimap<std::string, std::string>;

TEST(TestServerFormBody, FieldsArePercentDecodedAndAStrayPercentStandsForItself) {
    struct Case {
        const char* body;
        Fields fields;
    };
    // Splitting comes before decoding, so an escaped = or & stays inside its key or value. Empty
    // pieces between ampersands give no field, while a key without = gets an empty value. Repeated
    // keys are kept, in the order sent. The NUL case spells out a length of 2, as a plain literal
    // would end at its first byte.
    const Case cases[] = {
        {"a=1&b=two", {{"a", "1"}, {"b", "two"}}},
        {"gameData=H4sI%2B%2Fab%3D%3D", {{"gameData", "H4sI+/ab=="}}},
        {"nickname=Ace+of%20Spades", {{"nickname", "Ace of Spades"}}},
        {"k%3Dey=v%26alue", {{"k=ey", "v&alue"}}},
        {"a=%4", {{"a", "%4"}}},
        {"a=%zz1", {{"a", "%zz1"}}},
        {"a=100%", {{"a", "100%"}}},
        {"a=%00b", {{"a", std::string("\0b", 2)}}},
        {"&&a=&b&", {{"a", ""}, {"b", ""}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(test_server::parseFormBody(c.body), c.fields);
    }
}

class TestServerForms : public ::testing::Test {
protected:
    // The access field is worked out from the running server's own secrets, so that the body alone
    // decides the outcome.
    httplib::Params connectForm(const std::string& device) const {
        return {{"deviceUniqueID", device},
                {"cSecretKey", test_server::expectedAccessField(test_server_client::cipherSecrets(server))},
                {"langID", "1"},
                {"nickname", "Tester"},
                {"externalUserID", ""},
                {"externalType", "0"}};
    }

    // Each test gets a fresh server, so a device connecting for the first time makes a new
    // account, the 2 expected below.
    testing_support::TestServerProcess server;
};

TEST_F(TestServerForms, AFormWellPastEightKilobytesIsReadWhole) {
    ASSERT_TRUE(server.running());
    httplib::Params form = connectForm("device-large-form");
    // Escaped characters, so the encoded body is three times the field.
    form.insert({"padding", std::string(200'000, '+')});
    // The 200,000 plus signs travel as %2B, 600,000 bytes in all. The nickname read back from the
    // payload shows that another field survived beside them.
    auto reply = test_server_client::verifiedClient(server)->Post("/sp/android_multiplayer_connect.php", form);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    const auto json = test_server_client::json(reply);
    EXPECT_EQ(json["success"], 2) << "a new account";
    EXPECT_EQ(test_server_client::payloadOf(json, test_server_client::cipherSecrets(server))["nickname"], "Tester");
}

TEST_F(TestServerForms, ABodyJustPastTheLimitIsRefusedWith413AndTheServerGoesOn) {
    ASSERT_TRUE(server.running());
    std::string body = "deviceUniqueID=device-too-large&padding=";
    // The limit covers the whole body, names included, so one byte more is the smallest body that
    // must be refused. It is posted as a ready string to keep that exact length.
    body.resize(test_server::kLargestRequestBody + 1, 'x');
    auto refused = test_server_client::verifiedClient(server)->Post("/sp/android_multiplayer_connect.php", body,
                                                                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    auto next = test_server_client::verifiedClient(server)->Post("/sp/android_multiplayer_connect.php",
                                                                 connectForm("device-after"));
    EXPECT_EQ(test_server_client::json(next)["success"], 2);
}

}  // namespace
