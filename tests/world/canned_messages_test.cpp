// The one table of canned messages: the ids a message may carry, in the picker's order, each with
// the key Map::messageText shows.
#include <gtest/gtest.h>

#include <vector>

#include "world/canned_messages.h"
#include "world_fixture.h"

namespace {

using CannedMessagesTest = WorldFixture;

TEST_F(CannedMessagesTest, SixtyEightIdsOneToSixtyOneThenTheThousands) {
    std::vector<int> expected;
    for (int id = 1; id <= 61; ++id) expected.push_back(id);
    for (int id = 1000; id <= 7000; id += 1000) expected.push_back(id);
    std::vector<int> ids;
    for (const canned_messages::CannedMessage& m : canned_messages::table()) {
        ids.push_back(m.id);
        EXPECT_EQ(canned_messages::textKey(m.id), m.text) << m.id;
        EXPECT_NE(m.text, canned_messages::kNoMessageText) << m.id;
    }
    EXPECT_EQ(ids, expected);
    for (int id : {0, 62, 999, 1500, 8000}) EXPECT_EQ(canned_messages::textKey(id), canned_messages::kNoMessageText);
}

TEST_F(CannedMessagesTest, FromOneThousandUpAMessageNamesACountry) {
    EXPECT_FALSE(canned_messages::namesACountry(61));
    EXPECT_FALSE(canned_messages::namesACountry(999));
    EXPECT_TRUE(canned_messages::namesACountry(1000));
    EXPECT_TRUE(canned_messages::namesACountry(7000));
}

}  // namespace
