/*
 * Checks that percentEncode() leaves letters, digits and four punctuation marks alone and writes
 * other bytes as upper-case hex escapes, and that encodeForm() joins pairs in the order given.
 */
#include "net/form_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormEncoding, EveryReservedByteIsPercentEncoded) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"}, {"ab+/cd==", "ab%2B%2Fcd%3D%3D"},  // a Base64 text arrives as it was
        {"a b&c=d", "a%20b%26c%3Dd"}, {"\xC3\xA9", "%C3%A9"},           {"100%", "100%25"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(net::percentEncode(c.text), c.encoded);
    }
}

TEST(FormEncoding, FieldsKeepTheirOrder) {
    // A space becomes %20 rather than a plus sign, and an empty value keeps its equals sign.
    EXPECT_EQ(net::encodeForm({{"b", "2"}, {"a", "x y"}, {"c", ""}}), "b=2&a=x%20y&c=");
    EXPECT_EQ(net::encodeForm({}), "");
}

}  // namespace
