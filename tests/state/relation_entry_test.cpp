// The kinds of relation entry and the ownership code conversions, at each kind's edges.
#include <gtest/gtest.h>

#include "state/codes/relation_entry.h"

namespace {

using namespace RelationEntry;

// One entry with the answer expected from each of the four questions; an entry may answer yes to
// two, as 1 is both a level and changeable.
struct Kind {
    int entry;
    bool level, changeable, ownership, loss;
};

TEST(RelationEntry, EachValueHasOneKind) {
    // The values sit on both sides of each edge: levels run from 1 to 10, changeable entries from
    // 0 to 11, ownership from 1001 to 1180 and losses from 10001 to 10003. 100, 1000 and 10000
    // belong to none.
    const Kind cases[] = {
        {0, false, true, false, false},     {1, true, true, false, false},       {10, true, true, false, false},
        {11, false, true, false, false},    {100, false, false, false, false},   {1000, false, false, false, false},
        {1001, false, false, true, false},  {1017, false, false, true, false},   {1180, false, false, true, false},
        {1181, false, false, false, false}, {10000, false, false, false, false}, {10001, false, false, false, true},
        {10003, false, false, false, true}, {10004, false, false, false, false},
    };
    for (const Kind& k : cases) {
        EXPECT_EQ(isLevel(k.entry), k.level) << k.entry;
        EXPECT_EQ(isChangeable(k.entry), k.changeable) << k.entry;
        EXPECT_EQ(isOwnership(k.entry), k.ownership) << k.entry;
        EXPECT_EQ(isLoss(k.entry), k.loss) << k.entry;
    }
}

TEST(RelationEntry, LevelBandsAndOwnershipCodes) {
    // The bands meet without overlap: 6 is the last hostile level and 7 the first friendly one.
    EXPECT_TRUE(isHostile(3) && isHostile(6) && !isHostile(2) && !isHostile(7));
    EXPECT_TRUE(isFriendly(7) && isFriendly(9) && !isFriendly(6) && !isFriendly(Allied));
    // A code is the owner's id plus 1000, so country 5 becomes 1005 and ownerOf takes the 1000 off
    // again.
    EXPECT_EQ(ownershipCode(5), 1005);
    EXPECT_EQ(ownerOf(1005), 5);
    EXPECT_EQ(ownerOf(ownershipCode(17)), 17);
}

}  // namespace
