// The request and reply ciphers of the traffic with the game server: known answers with the fixed
// test settings of mcrypt_test_settings.h, the hexadecimal layout the server reads, and replies
// enciphered here the way the server does.
//
// The known answers come from the openssl command line over the input zero-padded by hand, with
//   RQ="-K $(printf test-request-key | xxd -p) -iv $(printf test-request-iv0 | xxd -p)"
//   RP="-K $(printf replySecret | openssl dgst -sha256 -hex | awk '{print $NF}')
//       -iv 0f1e2d3c4b5a69788796a5b4c3d2e1f0"
//   request: printf 'testAccess24\0\0\0\0' | openssl enc -aes-128-cbc -nopad $RQ | base64
//   reply:   printf '{"n":"caf\xc3\xa9"}\0\0\0' | openssl enc -aes-256-cbc -nopad $RP | base64
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "net/mcrypt.h"
#include "net/mcrypt_test_settings.h"
#include "state/base64.h"
#include "support/fakes/recording_log.h"

namespace {

using engine::testing::RecordingLog;
using namespace std::string_literals;

class ServerCiphers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mcrypt_testing::configureWith(log)); }
    void TearDown() override {
        EXPECT_TRUE(log.lines.empty());
        MCrypt::reset();
    }
    RecordingLog log;
};

std::size_t decodedSize(const std::string& base64) { return decodeBase64(base64).value_or("").size(); }

// --- request cipher ----------------------------------------------------------------------------------

TEST_F(ServerCiphers, RequestCipherKnownAnswers) {
    struct Case {
        std::string text;
        const char* base64;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"testAccess24", "Y3qCeQkGU1SU/qGPBUKc6g==", 16},
        {"0123456789abcdef", "nRKh7nPf+Bihcj7yg4LFsQ==", 16},  // a whole block gets no padding
        {"0123456789abcdefg", "nRKh7nPf+Bihcj7yg4LFsTllj3dt9Lqrc8orFhIqrUk=", 32},
        {"caf\xC3\xA9", "2hV6+1MucKuaca+sofVllw==", 16},  // the UTF-8 bytes as they are
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string cipher = MCrypt::Encrypt(c.text);
        EXPECT_EQ(cipher, c.base64);
        EXPECT_EQ(decodedSize(cipher), c.bytes);
    }
}

TEST_F(ServerCiphers, AccessCodeTravelsAsTheHexOfItsCipher) {
    // Cipher bytes 63 7a 82 79 09 06 53 54 94 fe a1 8f 05 42 9c ea: 09, 06 and 05 take three digits.
    const std::string expected = "637a8279009006535494fea18f005429cea";
    EXPECT_EQ(MCrypt::encipheredAccessCode(), expected);
    EXPECT_EQ(MCrypt::encipheredAccessCode(), expected);  // the same text on every request
    EXPECT_EQ(MCrypt::bytesToHex(MCrypt::Encrypt("testAccess24")), expected);
}

// --- hexadecimal layout ------------------------------------------------------------------------------

TEST_F(ServerCiphers, BytesToHexWritesBytesBelowSixteenWithThreeDigits) {
    struct Case {
        const char* base64;
        std::optional<std::string> hex;
    };
    const Case cases[] = {
        {"AAEQ/w==", "00000110ff"},  // 00 01 10 ff
        {"Dw==", "00f"},
        {"EA==", "10"},
        {"AAEQ/w", "00000110ff"},  // padding left out
        {"", ""},
        {"not base64!", std::nullopt},
        {"AAE", "000001"},
        {"A", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(MCrypt::bytesToHex(c.base64), c.hex);
    }
}

TEST_F(ServerCiphers, ToHexWritesAtLeastTwoLowerCaseDigits) {
    struct Case {
        int value;
        const char* hex;
    };
    for (const Case& c : {Case{0, "00"}, Case{5, "05"}, Case{15, "0f"}, Case{16, "10"}, Case{171, "ab"},
                          Case{255, "ff"}, Case{4096, "1000"}, Case{-1, "ffffffff"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MCrypt::tohex(c.value), c.hex);
    }
}

// --- reply cipher ------------------------------------------------------------------------------------

TEST_F(ServerCiphers, ReplyCipherKnownAnswersKeepEveryByte) {
    struct Case {
        const char* base64;
        std::string text;
    };
    const Case cases[] = {
        {"0T7LVq6w21S0E0TVf3zA5zA7m21SiG8v6aKF5sdFsJhmq7j0KDIPOF9KVaNXo67F",
         R"({"accountID":"17","nickname":"Kes"})" + std::string(13, '\0')},
        // "é" in UTF-8 is two bytes above 127, a Latin-1 "é" one
        {"JoSzgodyoCyB+zfR1vZDNg==", R"({"n":"caf??"})" + std::string(3, '\0')},
        {"OQ9YUNy5QFcvaUHdgCcplA==", R"({"n":"caf?"})" + std::string(4, '\0')},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(MCrypt::DecryptString(c.base64), c.text);
    }
}

TEST_F(ServerCiphers, ReplyCipherRefusesWhatIsNotWholeBlocksOfBase64) {
    for (const char* text : {"MTIzNDU2Nzg5MDEyMzQ1",                                                  // 15 bytes
                             "eA==",                                                                  // 1 byte
                             "0T7LVq6w21S0E0TVf3zA5zA7m21SiG8v6aKF5sdFsJhmq7j0KDIPOF9KVaNXo67Fxg==",  // 49
                             "JoSzgodyoCyB+zfR1vZD Ng==", "JoSzgodyoCyB+zfR1vZDNg==\n", "%%%%"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MCrypt::DecryptString(text), std::nullopt);
    }
}

// The server's side of the reply cipher, written here from the same settings: AES-256-CBC, key
// the SHA-256 digest of the password, zero bytes up to a whole block.
std::string replyAsTheServerSendsIt(const std::string& text) {
    const auto& settings = mcrypt_testing::testSettings();
    const std::string& password = settings.at("cipher.serverPassword");
    std::array<unsigned char, 32> key{};
    EXPECT_EQ(EVP_Digest(password.data(), password.size(), key.data(), nullptr, EVP_sha256(), nullptr), 1);
    const std::array<unsigned char, 16> iv{0x0f, 0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78,
                                           0x87, 0x96, 0xa5, 0xb4, 0xc3, 0xd2, 0xe1, 0xf0};
    std::string plain = text;
    plain.resize((plain.size() + 15) / 16 * 16, '\0');

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string out(plain.size(), '\0');
    int length = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()), 1);
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    EXPECT_EQ(EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                                reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())),
              1);
    EXPECT_EQ(static_cast<std::size_t>(length), plain.size());
    return encodeBase64(out);
}

TEST_F(ServerCiphers, RepliesEncipheredAsTheServerDoesOpenWithTheirPadding) {
    const std::string texts[] = {"{}", R"({"success":"1"})", R"({"worldName":"Sixteen chars!!"})",
                                 R"({"rows":[)" + std::string(500, '7') + "]}", "0123456789abcdef"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const std::size_t padded = (text.size() + 15) / 16 * 16;
        EXPECT_EQ(MCrypt::DecryptString(replyAsTheServerSendsIt(text)), text + std::string(padded - text.size(), '\0'));
    }
}

TEST_F(ServerCiphers, CiphersAnswerNothingWithoutSettings) {
    MCrypt::reset();
    EXPECT_EQ(MCrypt::Encrypt("testAccess24"), "");
    EXPECT_EQ(MCrypt::DecryptString("JoSzgodyoCyB+zfR1vZDNg=="), std::nullopt);
    EXPECT_EQ(MCrypt::DecryptString(""), std::nullopt);
    EXPECT_FALSE(MCrypt::serverCiphersReady());
    EXPECT_EQ(MCrypt::encipheredAccessCode(), std::nullopt);
    // The layout needs no setting.
    EXPECT_EQ(MCrypt::bytesToHex("AAEQ/w=="), "00000110ff");
}

}  // namespace
