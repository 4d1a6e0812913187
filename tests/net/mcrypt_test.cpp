// The local cipher: known answers of AES-128-CBC with PKCS7 padding in Base64; and the checks of
// every cipher setting, each named in the log but never shown.
#include "net/mcrypt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "net/mcrypt_test_settings.h"
#include "support/fakes/recording_log.h"

namespace {

using engine::testing::RecordingLog;
using mcrypt_testing::configureWith;
using mcrypt_testing::testSettings;

// MCrypt keeps its settings in static state shared by the tests, so the fixture resets it after
// each one. Configuring is left to the tests, because one of them needs the cipher without
// settings.
class LocalCipher : public ::testing::Test {
protected:
    void TearDown() override { MCrypt::reset(); }
    RecordingLog log;
};

// Answers of `openssl enc -aes-128-cbc` with key "0123456789abcdef" and IV "fedcba9876543210".
TEST_F(LocalCipher, KnownAnswers) {
    // Without settings EncryptLocal answers an empty string, so going on after a failure here
    // would only add misleading mismatches.
    ASSERT_TRUE(configureWith(log));
    struct Case {
        const char* text;
        const char* base64;
    };
    // Padding always adds 1 to 16 bytes: "" becomes one block (24 Base64 characters), "hello" gets
    // 11 bytes, and the 16-byte text grows to 32 bytes (44 characters).
    for (const Case& c : {Case{"", "PEks7dlUzDg/PT7pPnKEhA=="}, Case{"hello", "e+3OsGVfOJQQaXifNkYgkQ=="},
                          // a whole block still gets a block of padding
                          Case{"0123456789abcdef", "ZXXPazdHnZIVM3/5dn/nhmZz5w1+C/F0mAGe4bx7lF8="}}) {
        EXPECT_EQ(MCrypt::EncryptLocal(c.text), c.base64) << c.text;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalCipher, CharactersOutsideAsciiEncipherAsQuestionMarks) {
    ASSERT_TRUE(configureWith(log));
    // Replacement goes by character, not by byte: C3 A9 gives a single question mark.
    EXPECT_EQ(MCrypt::EncryptLocal("caf\xC3\xA9"), "pzBEgve291WuOeRPgjXtdg==");  // "café" -> "caf?"
    EXPECT_EQ(MCrypt::EncryptLocal("caf\xFF"), MCrypt::EncryptLocal("caf?"));    // a stray byte too
}

TEST_F(LocalCipher, UnconfiguredCipherAnswersNothing) { EXPECT_EQ(MCrypt::EncryptLocal("hello"), ""); }

// --- the settings' checks --------------------------------------------------------------------------

class CipherSettings : public ::testing::Test {
protected:
    void TearDown() override { MCrypt::reset(); }

    // Which ciphers answer with the settings now taken.
    struct Working {
        bool local;
        bool request;
        bool reply;
        bool ready;
        // Lets a whole set of answers be compared at once. The braced values elsewhere follow the
        // order of the fields.
        friend bool operator==(const Working&, const Working&) = default;
    };
    // Probes each cipher with input it must answer when configured. Encrypt gives "" for empty
    // text even with good settings, hence "x"; the reply text decodes to 16 bytes, one whole
    // block, since a partial block would be refused whatever the settings.
    static Working working() {
        return {!MCrypt::EncryptLocal("x").empty(), !MCrypt::Encrypt("x").empty(),
                MCrypt::DecryptString("AAAAAAAAAAAAAAAAAAAAAA==").has_value(), MCrypt::serverCiphersReady()};
    }

    bool logShowsNoValue(const std::string& badValue) const {
        for (const auto& [key, value] : testSettings()) {
            if (log.contains(value)) return false;
        }
        // An empty bad value is skipped, as an empty string is found in any text.
        return badValue.empty() || !log.contains(badValue);
    }

    RecordingLog log;
};

TEST_F(CipherSettings, GoodSettingsMakeEveryCipherWork) {
    EXPECT_TRUE(configureWith(log));
    EXPECT_EQ(working(), (Working{true, true, true, true}));
    EXPECT_TRUE(log.lines.empty());
    ASSERT_TRUE(MCrypt::encipheredAccessCode().has_value());

    // Digits of the reply IV in either case.
    ASSERT_TRUE(configureWith(log, {{"cipher.replyIV", "0F1E2D3C4B5A69788796A5B4C3D2E1F0"}}));
    EXPECT_TRUE(log.lines.empty());
}

// Each bad setting stops only the ciphers it concerns; the access code and both server ciphers
// together decide whether a request may be sent.
TEST_F(CipherSettings, EachBadSettingIsNamedAndStopsOnlyItsCiphers) {
    struct Case {
        const char* key;
        // JSON, so that a case can hold a null, reported as missing, or a number, reported like a
        // string of the wrong form.
        nlohmann::json value;
        const char* logged;
        Working working;
    };
    const Working requestStopped{true, false, true, false};
    const Working replyStopped{true, true, false, false};
    // Both server ciphers still work here; the access code alone keeps serverCiphersReady false.
    const Working onlyAccessCodeBad{true, true, true, false};
    // The values sit just beside the accepted form: 15 and 17 characters around 16, or 31
    // hexadecimal digits for 32. Some have the right length and fail otherwise: "test-request-i"
    // plus C3 A9 is 16 bytes but not ASCII, 12345678901 has 11 digits but is no string, and the
    // second reply IV ends in "g".
    const Case cases[] = {
        {"cipher.secretKey", "test-request-ke", "must be 16 ASCII characters", requestStopped},
        {"cipher.secretKey", "test-request-key!", "must be 16 ASCII characters", requestStopped},
        {"cipher.IV", "test-request-i\xC3\xA9", "must be 16 ASCII characters", requestStopped},
        {"cipher.IV", nullptr, "is missing", requestStopped},
        {"cipher.serverPassword", "replySecret2", "must be 11 ASCII characters", replyStopped},
        {"cipher.serverPassword", 12345678901, "must be 11 ASCII characters", replyStopped},
        {"cipher.replyIV", "0f1e2d3c4b5a69788796a5b4c3d2e1f", "must be 32 hexadecimal digits", replyStopped},
        {"cipher.replyIV", "0f1e2d3c4b5a69788796a5b4c3d2e1fg", "must be 32 hexadecimal digits", replyStopped},
        {"cipher.replyIV", nullptr, "is missing", replyStopped},
        {"server.baKey", "testAccess2", "must be 12 ASCII characters", onlyAccessCodeBad},
        {"server.baKey", "", "must be 12 ASCII characters", onlyAccessCodeBad},
        {"server.baKey", nullptr, "is missing", onlyAccessCodeBad},
        {"cipher.localKey", "short-secret", "must be 16 ASCII characters", Working{false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // The log outlives the loop pass, and the count below must cover this case alone.
        log.clear();
        EXPECT_FALSE(configureWith(log, {{c.key, c.value}}));
        EXPECT_EQ(working(), c.working);
        // One line exactly: the good settings draw no complaint. It must hold before lines[0] is
        // read.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines[0].message, "cipher: setting \"" + std::string(c.key) + "\" " + c.logged);
        // Nulls and numbers pass "", so for them only the test settings' values are searched for.
        EXPECT_TRUE(logShowsNoValue(c.value.is_string() ? c.value.get<std::string>() : ""));
        // The access code is withheld whenever either server cipher is stopped, even if
        // server.baKey itself is good.
        EXPECT_EQ(MCrypt::encipheredAccessCode().has_value(), c.working.ready);
    }
}

TEST_F(CipherSettings, AConfigurationWithoutCipherSettingsNamesEachOne) {
    Configuration empty(log);
    EXPECT_FALSE(MCrypt::configure(empty, log));
    EXPECT_EQ(working(), (Working{false, false, false, false}));
    for (const auto& [key, value] : testSettings()) {
        EXPECT_TRUE(log.contains("\"" + key + "\" is missing")) << key;
    }
    // With every name found above, the equal count means one line per setting and nothing else.
    EXPECT_EQ(log.lines.size(), testSettings().size());
}

TEST_F(CipherSettings, ALaterConfigurationReplacesTheEarlier) {
    ASSERT_TRUE(configureWith(log));
    // A configuration that fails still takes effect: the request cipher stops instead of keeping
    // the earlier good key, while the others go on working.
    EXPECT_FALSE(configureWith(log, {{"cipher.secretKey", "short"}}));
    EXPECT_EQ(working(), (Working{true, false, true, false}));
    // Reset also drops the settings that were still good, so the local and reply ciphers fall
    // silent too.
    MCrypt::reset();
    EXPECT_EQ(working(), (Working{false, false, false, false}));
    EXPECT_FALSE(MCrypt::encipheredAccessCode().has_value());
}

}  // namespace
