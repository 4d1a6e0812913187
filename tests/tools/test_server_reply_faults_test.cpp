// What the test server's faults make of a game-data reply: each corrupt "data" fails at its own
// layer of the envelope, and the rest of the reply stays as it was.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "test_server/reply_faults.h"

namespace {

using nlohmann::ordered_json;
using test_server::FaultKind;

// Takes the envelope in a reply's "data" apart one layer at a time, so a test can tell which layer
// a fault broke: base64, the four-byte length, the gzip stream, then the JSON inside. openEnvelope
// gives nothing when the first two fail, and an Envelope without text when only the inflating
// fails. The first test runs composeReply once per fault and checks how far each envelope opens;
// the second expects replies without "data" to keep their exact text.
struct Envelope {
    std::uint32_t statedLength = 0;
    std::optional<std::string> text;  // nothing when the bytes behind the prefix do not inflate
};

std::optional<Envelope> openEnvelope(const std::string& base64) {
    auto bytes = test_server::fromBase64(base64);
    if (!bytes || bytes->size() < 4) return std::nullopt;
    Envelope envelope;
    // The length is stored lowest byte first, so the loop starts at the highest: 2C 01 00 00 gives
    // 300. The cast keeps a byte of 80 or more from being sign-extended over the bits above it.
    for (int i = 3; i >= 0; --i)
        envelope.statedLength = (envelope.statedLength << 8) | static_cast<unsigned char>((*bytes)[i]);
    z_stream stream{};
    // Adding 16 to the window size makes zlib accept only a gzip header.
    inflateInit2(&stream, 15 + 16);
    std::string out(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes->data() + 4);
    stream.avail_in = static_cast<uInt>(bytes->size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    // With Z_FINISH, a cut-off stream or a text over 64 KiB does not reach Z_STREAM_END and counts
    // as not inflating.
    if (result == Z_STREAM_END) envelope.text = out;
    return envelope;
}

TEST(TestServerReplyFaults, EachCorruptDataFailsAtItsOwnLayer) {
    test_server::CipherSecrets secrets{"abcdefghijkl", "0123456789abcdef", "fedcba9876543210", "passwordabc",
                                       std::string(16, '\0')};
    ordered_json top{{"success", 1}, {"data", "original"}};
    auto corrupted = [&](FaultKind kind) {
        auto reply = test_server::composeReply(top, nullptr, secrets, test_server::Fault{kind, 0});
        auto parsed = ordered_json::parse(reply.body);
        EXPECT_EQ(parsed["success"], 1);
        return parsed["data"].get<std::string>();
    };

    EXPECT_FALSE(test_server::fromBase64(corrupted(FaultKind::dataNotBase64)));

    auto badGzip = openEnvelope(corrupted(FaultKind::dataBadGzip));
    ASSERT_TRUE(badGzip);
    EXPECT_FALSE(badGzip->text);

    auto wrongLength = openEnvelope(corrupted(FaultKind::dataWrongLength));
    ASSERT_TRUE(wrongLength && wrongLength->text);
    EXPECT_NE(wrongLength->statedLength, wrongLength->text->size());

    for (FaultKind kind : {FaultKind::dataNotGameState, FaultKind::dataFailsCheck}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto envelope = openEnvelope(corrupted(kind));
        ASSERT_TRUE(envelope && envelope->text);
        EXPECT_EQ(envelope->statedLength, envelope->text->size());
        // The false turns a parse error into a discarded value instead of an exception.
        auto state = nlohmann::json::parse(*envelope->text, nullptr, false);
        ASSERT_FALSE(state.is_discarded());
        // Both kinds hold valid JSON; only dataFailsCheck holds an object.
        EXPECT_EQ(state.is_object(), kind == FaultKind::dataFailsCheck);
    }
}

TEST(TestServerReplyFaults, DataFaultsLeaveRepliesWithoutDataAlone) {
    test_server::CipherSecrets secrets{"abcdefghijkl", "0123456789abcdef", "fedcba9876543210", "passwordabc",
                                       std::string(16, '\0')};
    ordered_json top{{"success", 1}, {"gameVersion", "4.4.1"}};
    for (FaultKind kind : {FaultKind::dataNotBase64, FaultKind::dataBadGzip, FaultKind::dataWrongLength,
                           FaultKind::dataNotGameState, FaultKind::dataFailsCheck, FaultKind::hold}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(test_server::composeReply(top, nullptr, secrets, test_server::Fault{kind, 0}).body,
                  R"({"success":1,"gameVersion":"4.4.1"})");
    }
}

}  // namespace
