// The local cipher: known answers of AES-128-CBC with PKCS7 padding in Base64, its settings read
// from the configuration and never logged.
#include "net/mcrypt.h"

#include <gtest/gtest.h>

#include <string>

#include "state/configuration.h"
#include "support/fakes/recording_log.h"

namespace {

using engine::testing::RecordingLog;

class LocalCipher : public ::testing::Test {
protected:
    bool configure(const std::string& key, const std::string& iv) {
        Configuration config(log);
        config.setShipped(R"({"cipher.localKey": ")" + key + R"(", "cipher.localIV": ")" + iv + R"("})", "test");
        return MCrypt::configure(config, log);
    }
    void TearDown() override { MCrypt::reset(); }
    RecordingLog log;
};

// Answers of `openssl enc -aes-128-cbc` with key "0123456789abcdef" and IV "fedcba9876543210".
TEST_F(LocalCipher, KnownAnswers) {
    ASSERT_TRUE(configure("0123456789abcdef", "fedcba9876543210"));
    struct Case {
        const char* text;
        const char* base64;
    };
    for (const Case& c : {Case{"", "PEks7dlUzDg/PT7pPnKEhA=="}, Case{"hello", "e+3OsGVfOJQQaXifNkYgkQ=="},
                          // a whole block still gets a block of padding
                          Case{"0123456789abcdef", "ZXXPazdHnZIVM3/5dn/nhmZz5w1+C/F0mAGe4bx7lF8="}}) {
        EXPECT_EQ(MCrypt::EncryptLocal(c.text), c.base64) << c.text;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalCipher, CharactersOutsideAsciiEncipherAsQuestionMarks) {
    ASSERT_TRUE(configure("0123456789abcdef", "fedcba9876543210"));
    EXPECT_EQ(MCrypt::EncryptLocal("caf\xC3\xA9"), "pzBEgve291WuOeRPgjXtdg==");  // "café" -> "caf?"
    EXPECT_EQ(MCrypt::EncryptLocal("caf\xFF"), MCrypt::EncryptLocal("caf?"));    // a stray byte too
}

TEST_F(LocalCipher, MalformedSettingsAreNamedButNotShown) {
    EXPECT_FALSE(configure("short-secret", "fedcba9876543210"));
    EXPECT_TRUE(log.contains("\"cipher.localKey\" must be 16 ASCII characters"));
    EXPECT_FALSE(log.contains("short-secret"));
    EXPECT_EQ(MCrypt::EncryptLocal("hello"), "");

    log.clear();
    Configuration empty(log);
    EXPECT_FALSE(MCrypt::configure(empty, log));
    EXPECT_TRUE(log.contains("\"cipher.localKey\" is missing"));
    EXPECT_TRUE(log.contains("\"cipher.localIV\" is missing"));
}

TEST_F(LocalCipher, UnconfiguredCipherAnswersNothing) { EXPECT_EQ(MCrypt::EncryptLocal("hello"), ""); }

}  // namespace
