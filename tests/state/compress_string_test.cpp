/*
 * Checks that text survives compression to Base64 and back, and that damaged input gives an empty
 * optional instead of a wrong text. Under the Base64 lies a four-byte length, low byte first,
 * followed by a gzip stream. The helpers open that outer layer: one reads the length, the other
 * puts in a false one and leaves the stream as it was, so a refusal can be traced to the length
 * alone. The last test covers the Base64 functions by themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/base64.h"
#include "state/compress_string.h"

namespace {

std::string prefixOf(const std::string& compressed) { return decodeBase64(compressed).value().substr(0, 4); }

// A compressed text whose prefix says `length` whatever the stream holds.
std::string withPrefix(const std::string& compressed, std::int32_t length) {
    // If the text is not Base64, value() throws and the test fails here.
    std::string bytes = decodeBase64(compressed).value();
    auto raw = static_cast<std::uint32_t>(length);
    // Low byte first: 300 is 0x012C and becomes 2C 01 00 00. The shift works on the unsigned copy,
    // so -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
    return encodeBase64(bytes);
}

TEST(CompressString, RoundTripsAnyText) {
    // The last text is built with its length, 3, because a plain literal would end at the zero
    // byte.
    for (const std::string& text :
         {std::string(), std::string("hello"), std::string("مرحبا بالعالم"), std::string("שלום"),
          std::string("سلام دنیا"), std::string("Привет"), std::string(100000, 'x'), std::string("a\0b", 3)}) {
        auto back = CompressString::Decompress(CompressString::Compress(text));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
}

TEST(CompressString, PrefixCountsUtf8Bytes) {
    std::string tenCharacters = "abcdeمرح12";  // 3 Arabic letters of 2 bytes each
    // Seven ASCII bytes and three letters of two bytes make 13, which is 0x0D, although the text
    // has ten characters.
    EXPECT_EQ(prefixOf(CompressString::Compress(tenCharacters)), std::string("\x0D\0\0\0", 4));
    EXPECT_EQ(prefixOf(CompressString::Compress(std::string(300, 'a'))), std::string("\x2C\x01\0\0", 4));
}

TEST(CompressString, TextUsesOnlyBase64Letters) {
    std::string compressed = CompressString::Compress(std::string(5000, 'q') + "ﺵ");
    EXPECT_EQ(compressed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(compressed.size() % 4, 0u);
}

TEST(CompressString, RefusesBrokenInput) {
    const std::string good = CompressString::Compress("the game state");
    // A gzip stream ends in an eight-byte trailer, so taking six bytes off cuts into the trailer
    // and leaves the packed data whole.
    std::string truncated = encodeBase64(decodeBase64(good)->substr(0, decodeBase64(good)->size() - 6));
    const std::pair<std::string, const char*> cases[] = {
        {"not base64!", "not Base64"},
        {encodeBase64("abc"), "shorter than the prefix"},
        {encodeBase64(std::string("\x05\0\0\0", 4) + "plain"), "not gzip"},
        {truncated, "cut short"},
        {withPrefix(good, -1), "negative length"},
        {withPrefix(good, 65 << 20), "length over the cap"},
        {withPrefix(good, 5), "inflates to more than the prefix"},
        {withPrefix(good, 20), "inflates to fewer than the prefix"},
    };
    // The good text is 14 bytes long, so the prefixes 5 and 20 lie on either side of the truth,
    // and 65 << 20 is 65 MiB.
    for (const auto& [text, why] : cases) EXPECT_FALSE(CompressString::Decompress(text).has_value()) << why;
}

TEST(Base64, MatchesTheStandardForm) {
    EXPECT_EQ(encodeBase64(""), "");
    EXPECT_EQ(encodeBase64("f"), "Zg==");
    EXPECT_EQ(encodeBase64("fo"), "Zm8=");
    EXPECT_EQ(encodeBase64("foo"), "Zm9v");
    EXPECT_EQ(encodeBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(decodeBase64("Zm8="), "fo");
    // Missing padding is accepted, but a line break, a lone letter (six bits, less than a byte)
    // and padding in the middle are not.
    EXPECT_EQ(decodeBase64("Zm8"), "fo");
    EXPECT_FALSE(decodeBase64("Zm8=\n").has_value());
    EXPECT_FALSE(decodeBase64("Z").has_value());
    EXPECT_FALSE(decodeBase64("Zm=8").has_value());
}

}  // namespace
