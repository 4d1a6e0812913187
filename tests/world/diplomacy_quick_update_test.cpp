// Setting one pair's relation directly.
#include <gtest/gtest.h>

#include "rules/diplomacy.h"
#include "world_fixture.h"

namespace {

// Sets a relation between two countries in both stored rows, starting from rows filled with 5, and
// checks which entries refuse the change and what stays in the handler's working slots.
class QuickUpdateTest : public WorldFixture {
protected:
    QuickUpdateTest() { addRelationRows(5); }
};

TEST_F(QuickUpdateTest, BothDirectionsChangeAndTheSlotsKeepTheRows) {
    Diplomacy::quickUpdateRelations(handler, 2, 7, 1);
    EXPECT_EQ(relationRow(2)[7], 1);
    EXPECT_EQ(relationRow(7)[2], 1);
    EXPECT_EQ(relationRow(2)[3], 5);
    EXPECT_EQ(handler.RPlayerIDY, 7);
    EXPECT_EQ(handler.RPlayerIDZ, 2);
}

// Each direction is judged by its own entry: 1003 in row 2 marks ownership and stays, while the 5
// in row 7 still becomes 10.
TEST_F(QuickUpdateTest, EntriesOfOneHundredOrMoreStay) {
    setRelation(2, 7, 1003);
    Diplomacy::quickUpdateRelations(handler, 2, 7, 10);
    EXPECT_EQ(relationRow(2)[7], 1003);
    EXPECT_EQ(relationRow(7)[2], 10);
}

TEST_F(QuickUpdateTest, EqualIdsChangeNothing) {
    Diplomacy::quickUpdateRelations(handler, 4, 4, 1);
    EXPECT_EQ(relationRow(4)[4], 100);
    EXPECT_EQ(handler.RPlayerIDY, 0);
}

TEST_F(QuickUpdateTest, AMissingRowIsSkipped) {
    const std::vector<int> before = relationRow(3).toVector();
    Diplomacy::quickUpdateRelations(handler, 3, 40, 1);
    EXPECT_EQ(relationRow(3).toVector(), before);
}

}  // namespace
