// The key tables' ranges: a row that names the values it takes fails on any other, as an
// unreadable value does, and the table then stores nothing.
#include "net/reply_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "net/reply_ranges.h"

namespace {

// Both fields start at -7, which neither range takes, so a field that was not written can be told
// from one that was.
struct Target {
    int seat = -7;
    int share = -7;
};

// The range applies to the number after it is read. The lenient share "8.9" becomes 8 and passes,
// while "1.99" becomes 1 and falls below the smallest count, 2.
const std::array<net::ReplyKey<Target>, 2> kKeys{
    net::strictKey("seat", &Target::seat, net::accepts::seat),
    net::lenientKey("share", &Target::share, net::accepts::seatCount),
};

TEST(ReplyKeyRanges, AValueOutsideItsRowsRangeFailsTheTableAndNothingIsStored) {
    struct Case {
        const char* what;
        nlohmann::json seat;
        nlohmann::json share;
        bool reads;
        int seatAfter;
        int shareAfter;
    };
    // In the failing rows one key is good and the other bad, yet both fields are expected to stay
    // at -7. A good seat of 1 beside a share of 9 is therefore not stored on its own.
    const Case cases[] = {
        {"the first seat and the fewest seats", 1, 2, true, 1, 2},
        {"the last seat as text, a count as a fraction", "8", "8.9", true, 8, 8},
        {"white space around a seat", " 3 ", 4, true, 3, 4},
        {"seat 0", 0, 2, false, -7, -7},
        {"seat 9", 9, 2, false, -7, -7},
        {"a negative seat", -3, 2, false, -7, -7},
        {"the lowest 32-bit number", INT32_MIN, 2, false, -7, -7},
        {"a count past the seats", 1, 9, false, -7, -7},
        {"a count that reads 0", 1, "none", false, -7, -7},
        {"a count of one seat", 1, "1.99", false, -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const nlohmann::json reply{{"seat", c.seat}, {"share", c.share}};
        std::string_view failed;
        Target target;
        // readKeys only collects the values and names the key that failed; target is not touched
        // until commitKeys, which is what makes the table all or nothing.
        auto values = net::readKeys<Target>(reply, kKeys, &failed);
        ASSERT_EQ(values.has_value(), c.reads);
        if (values) {
            net::commitKeys<Target>(kKeys, *values, target);
        } else {
            // The rows that fail on share all have seat 1, and those that fail on seat have
            // another number there, so the seat is enough to tell which key should be named. A new
            // row has to keep to this.
            EXPECT_EQ(failed, c.seat == 1 ? "share" : "seat");
        }
        EXPECT_EQ(target.seat, c.seatAfter);
        EXPECT_EQ(target.share, c.shareAfter);
    }
}

TEST(ReplyKeyRanges, EachCodeTakesTheCodesItsTableGives) {
    struct Case {
        const char* what;
        net::AcceptsValue accepts;
        std::vector<int> taken;
        std::vector<int> refused;
    };
    // The values sit at the edges of each range, with the neighbours just outside as refused.
    // Scenario is not one unbroken range: 29 and 100 are taken, but 30, 99 and 101 are not.
    const Case cases[] = {
        {"seat", net::accepts::seat, {1, 8}, {0, 9, -1}},
        {"seat count", net::accepts::seatCount, {2, 8}, {1, 9, 0}},
        {"seat status", net::accepts::seatStatus, {0, 4}, {-1, 5}},
        {"seat country", net::accepts::seatCountry, {0, 1, 17}, {-1, 18}},
        {"scenario", net::accepts::scenario, {0, 1, 29, 100}, {-1, 30, 99, 101}},
        {"win condition", net::accepts::winCondition, {1, 12, 15}, {0, 16, -1}},
        {"turn number", net::accepts::turnNumber, {1, INT32_MAX}, {0, INT32_MIN}},
        {"own account", net::accepts::ownAccount, {1, INT32_MAX}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value is added to the message because the trace names only the row, not which of its
        // numbers failed.
        for (int value : c.taken) EXPECT_TRUE(c.accepts(value)) << value;
        for (int value : c.refused) EXPECT_FALSE(c.accepts(value)) << value;
    }
}

}  // namespace
