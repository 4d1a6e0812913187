/*
 * Checks how the values of a reply are turned into numbers and text, and where a JSON object ends
 * inside a longer text. The number and text readers are given the pointer that member returns,
 * which is null for an absent key, so they have to take null as an ordinary input. In the cases
 * here the strict reader gives nothing for a value it refuses, while the lenient readers still
 * give a number, 0 or the nearest limit if need be. The last test covers leadingJsonObject, which
 * works on text rather than on parsed JSON.
 */
#include "net/read_modes.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "net/reply_payload.h"

namespace {

using nlohmann::json;

constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();

// The reply {"v": <value>}, or {} for an absent key.
json replyWith(const std::optional<json>& value) {
    // Starts as an explicit object because a default json is null, and an absent key is meant to
    // be tested on a real object.
    json reply = json::object();
    if (value) reply["v"] = *value;
    return reply;
}

struct NumberCase {
    const char* name;
    std::optional<json> value;  // nothing: the key is absent
    std::optional<std::int32_t> strict;
    std::int32_t lenient;
    std::int64_t lenient64;
};

TEST(ReadModes, NumbersInEveryMode) {
    // One input is read in all three modes. The text "2.9" is refused by the strict reader and cut
    // to 2 by the lenient ones. The text "2147483648" is one above the 32-bit range: strict gives
    // nothing, readLenient stops at 2147483647 and readLenient64 keeps the exact value.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that whole numbers do
    // not pass through one.
    const NumberCase cases[] = {
        {"string one", json("1"), 1, 1, 1},
        {"number one", json(1), 1, 1, 1},
        {"fraction cut toward zero", json("2.9"), std::nullopt, 2, 2},
        {"negative fraction cut toward zero", json("-2.9"), std::nullopt, -2, -2},
        {"a word", json("yes"), std::nullopt, 0, 0},
        {"absent", std::nullopt, std::nullopt, 0, 0},
        {"null", json(nullptr), std::nullopt, 0, 0},
        {"empty text", json(""), std::nullopt, 0, 0},
        {"white space around", json(" 42 "), 42, 42, 42},
        {"leading plus", json("+7"), 7, 7, 7},
        {"plus then minus", json("+-7"), std::nullopt, 0, 0},
        {"exponent", json("1e2"), std::nullopt, 100, 100},
        {"trailing text", json("12abc"), std::nullopt, 0, 0},
        {"hexadecimal", json("0x10"), std::nullopt, 0, 0},
        {"infinity", json("inf"), std::nullopt, 0, 0},
        {"not a number", json("nan"), std::nullopt, 0, 0},
        {"largest 32-bit", json("2147483647"), kMax32, kMax32, kMax32},
        {"smallest 32-bit", json("-2147483648"), kMin32, kMin32, kMin32},
        {"above 32 bits", json("2147483648"), std::nullopt, kMax32, 2147483648LL},
        {"below 32 bits", json("-99999999999"), std::nullopt, kMin32, -99999999999LL},
        {"above 64 bits", json("99999999999999999999"), std::nullopt, kMax32, std::numeric_limits<std::int64_t>::max()},
        {"huge exponent", json("1e400"), std::nullopt, kMax32, std::numeric_limits<std::int64_t>::max()},
        {"vanishing exponent", json("1e-400"), std::nullopt, 0, 0},
        {"exact 64-bit whole", json("9007199254740993"), std::nullopt, kMax32, 9007199254740993LL},
        {"JSON fraction", json(3.75), std::nullopt, 3, 3},
        {"JSON true", json(true), std::nullopt, 0, 0},
        {"an array", json::array({1}), std::nullopt, 0, 0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const json reply = replyWith(c.value);
        // The pointer leads into reply, so reply has to stay alive and unchanged until the three
        // reads are done.
        const json* value = net::member(reply, "v");
        EXPECT_EQ(net::readStrict(value), c.strict);
        EXPECT_EQ(net::readLenient(value), c.lenient);
        EXPECT_EQ(net::readLenient64(value), c.lenient64);
    }
}

TEST(ReadModes, TextIsTheStringUnchangedOrNoText) {
    // Text keeps its outer spaces, unlike the number readers, which take " 42 " as 42.
    EXPECT_EQ(net::readText(net::member(json{{"v", " a b "}}, "v")), " a b ");
    EXPECT_EQ(net::readText(net::member(json{{"v", ""}}, "v")), "");
    EXPECT_EQ(net::readText(net::member(json::object(), "v")), std::nullopt);
    EXPECT_EQ(net::readText(net::member(json{{"v", nullptr}}, "v")), std::nullopt);
    // A JSON number is not refused as text: 12 comes back as its digits.
    EXPECT_EQ(net::readText(net::member(json{{"v", 12}}, "v")), "12");
}

TEST(ReadModes, MemberOfSomethingNotAnObjectIsAbsent) {
    // An array or a bare string gives null just as a missing key does, so a caller need not check
    // the reply's type first.
    EXPECT_EQ(net::member(json::array({1, 2}), "v"), nullptr);
    EXPECT_EQ(net::member(json("text"), "v"), nullptr);
}

TEST(ReplyPayload, TheObjectEndsAtItsClosingBrace) {
    struct Case {
        const char* name;
        std::string text;
        std::string object;
    };
    // The first row passes a length of 10, seven characters and three zero bytes, because a
    // std::string made from the plain literal would end at the first zero. In the second row the
    // brace after "b" stands inside a string, next to an escaped quote, and must not count as a
    // closing one. Text whose object never closes comes back whole.
    const Case cases[] = {
        {"zero padding", std::string("{\"a\":1}\0\0\0", 10), "{\"a\":1}"},
        {"nested with a brace in a string", "{\"a\":{\"b\":\"}\\\"\"},\"c\":[1]}xyz",
         "{\"a\":{\"b\":\"}\\\"\"},\"c\":[1]}"},
        {"white space before", "  {}  ", "  {}"},
        {"never closed", "{\"a\":1", "{\"a\":1"},
        {"not an object", "[1]\0", "[1]\0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::leadingJsonObject(c.text), c.object);
    }
}

}  // namespace
