// Border force moves, flags after conquests and repairs, forces back from a war.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "world/borders.h"
#include "world_fixture.h"

namespace {

// Drives the border-force rules through the handler's border rows: moving forces out and back,
// recomputing flags after a conquest, repairing them, and taking forces back from a war. A row is
// one flat IntArray with six cells per country, so the row helpers hide the index arithmetic.
// Tests place the input in BorderDataCX; moves leave their result in BorderDataXNew, ownership
// updates and repairs in BorderDataXFixed. The stored variant goes through the database too, and
// the last test checks the adjacency table the flags come from.
constexpr std::size_t kGroup = 6;
enum Column : std::size_t { Flag, Troops, Tanks, Artillery, APCs, Robots };

IntArray emptyRow() { return IntArray::zeros(Borders::kBorderRowSize); }
// The cell index is 6 * k + column: the troops of country 8 sit at 6 * 8 + 1 = 49. The result is a
// reference, so it serves for writing as well as reading, but it needs a modifiable row.
int& at(IntArray& row, int k, Column c) { return row[kGroup * static_cast<std::size_t>(k) + c]; }

// A flag counts when the first cell of the group is exactly 1; forces standing in a group without
// a flag don't show up here.
std::set<int> flagsOf(const IntArray& row) {
    std::set<int> flags;
    for (int k = 0; k <= 17; ++k)
        if (row[kGroup * static_cast<std::size_t>(k)] == 1) flags.insert(k);
    return flags;
}

class BordersTest : public WorldFixture {
protected:
    // Moves with the home forces given; returns the eight results.
    std::vector<std::int64_t> move(int type, int target, std::int64_t troops, int apcs = 0, int tanks = 0,
                                   int robots = 0, int artillery = 0) {
        // Country 3 is the sender in every move. The results repeat sender, type and target, then
        // give what is at home afterwards in argument order: r[3] troops, r[4] APCs, r[5] tanks,
        // r[6] robots. That order differs from the columns of a border row.
        return Borders::updateBordersForces(handler, 3, type, target, troops, apcs, tanks, robots, artillery)
            .toVector();
    }
    int onBorder(int k, Column c) { return at(handler.BorderDataXNew, k, c); }
};

TEST_F(BordersTest, AShareOutTakesAllOfSmallAmounts) {
    handler.BorderDataCX = emptyRow();
    at(handler.BorderDataCX, 8, Flag) = 1;
    // A quarter of 10,050 would be 2,512.5; 2,500 troops go and 7,550 stay, so none are lost. The
    // 80 tanks go whole, not as a quarter of 20.
    const auto r = move(125, 8, 10'050, 0, 80);
    EXPECT_EQ(r, (std::vector<std::int64_t>{3, 125, 8, 7'550, 0, 0, 0, 0}));
    EXPECT_EQ(onBorder(8, Troops), 2'500);
    EXPECT_EQ(onBorder(8, Tanks), 80);
}

TEST_F(BordersTest, AllOutSendsAtMostTheTroopLimit) {
    handler.BorderDataCX = emptyRow();
    at(handler.BorderDataCX, 6, Flag) = 1;
    // 999,999,999 of the 1,500,000,000 troops go and the remaining 500,000,001 stay home. The
    // limit touches troops alone; the weapons leave completely.
    const auto r = move(101, 6, 1'500'000'000, 5, 6, 7, 8);
    EXPECT_EQ(r, (std::vector<std::int64_t>{3, 101, 6, 500'000'001, 0, 0, 0, 0}));
    EXPECT_EQ(onBorder(6, Troops), 999'999'999);
    EXPECT_EQ(onBorder(6, APCs), 5);
    EXPECT_EQ(onBorder(6, Robots), 7);
    EXPECT_EQ(onBorder(6, Artillery), 8);
}

TEST_F(BordersTest, ForcesSentToAClosedBorderLeaveHomeAndArriveNowhere) {
    handler.BorderDataCX = emptyRow();
    // Type 102 takes two thirds, 20,000 of 30,000. Country 9 has no flag in the row, so the border
    // row stays all zero while home still drops to 10,000.
    const auto r = move(102, 9, 30'000);
    EXPECT_EQ(r[3], 10'000);
    EXPECT_EQ(handler.BorderDataXNew, emptyRow());
}

TEST_F(BordersTest, AShareBackKeepsSmallTroopNumbersOnTheBorder) {
    handler.BorderDataCX = emptyRow();
    at(handler.BorderDataCX, 8, Flag) = 1;
    at(handler.BorderDataCX, 8, Troops) = 1'000;
    at(handler.BorderDataCX, 8, Tanks) = 101;
    at(handler.BorderDataCX, 8, APCs) = 40;
    // Type 133 brings back a quarter: of 101 tanks 25 return and 76 stay. 1,000 troops are too few
    // to share and stay whole, while 40 APCs return whole, so small amounts go opposite ways for
    // troops and weapons.
    const auto r = move(133, 8, 0);
    EXPECT_EQ(r[3], 0);
    EXPECT_EQ(r[5], 25);
    EXPECT_EQ(r[4], 40);  // 100 or fewer: all of it comes home
    EXPECT_EQ(onBorder(8, Troops), 1'000);
    EXPECT_EQ(onBorder(8, Tanks), 76);
    EXPECT_EQ(onBorder(8, APCs), 0);
    EXPECT_EQ(onBorder(8, Flag), 1);
}

// No flag is set on either border, so coming home doesn't depend on one. Type 131 empties the
// target alone: 1 + 10 = 11 troops.
TEST_F(BordersTest, BackFromOneBorderOrFromAll) {
    handler.BorderDataCX = emptyRow();
    at(handler.BorderDataCX, 5, Troops) = 100;
    at(handler.BorderDataCX, 8, Troops) = 10;
    at(handler.BorderDataCX, 8, Robots) = 2;
    EXPECT_EQ(move(131, 8, 1)[3], 11);
    EXPECT_EQ(onBorder(5, Troops), 100);
    // Both types ignore the target and gather every border: 1 + 100 + 10 = 111. The second pass
    // finds the same forces again because a move reads BorderDataCX and writes BorderDataXNew.
    for (int type : {136, 131131}) {
        const auto all = move(type, 0, 1);
        EXPECT_EQ(all[3], 111) << type;
        EXPECT_EQ(all[6], 2) << type;
        EXPECT_EQ(onBorder(5, Troops), 0) << type;
    }
    // An unknown type leaves the home forces as they were.
    EXPECT_EQ(move(999, 8, 7)[3], 7);
}

TEST_F(BordersTest, OwnershipUpdateAddsNeighbourFlagsAndKeepsForces) {
    IntArray row = emptyRow();
    at(row, 8, Flag) = 1;
    at(row, 8, Troops) = 500;
    // With 0 as the last argument the given row is the base: its flag for 8 and its 500 troops
    // stay, and country 4's neighbours 5 and 15 are added. A second country of 0 adds nothing.
    Borders::BordersOwnershipUpdate(handler, 4, 0, row, 0);
    EXPECT_EQ(flagsOf(handler.BorderDataXFixed), (std::set<int>{5, 8, 15}));
    EXPECT_EQ(at(handler.BorderDataXFixed, 8, Troops), 500);
    // With 1 the given row is dropped, so the troops at 8 are gone. The flags are the neighbours
    // of 17 (6) joined with those of 9 (8 and 10).
    Borders::BordersOwnershipUpdate(handler, 17, 9, row, 1);
    EXPECT_EQ(flagsOf(handler.BorderDataXFixed), (std::set<int>{6, 8, 10}));
    EXPECT_EQ(at(handler.BorderDataXFixed, 8, Troops), 0);
}

class BorderRepairTest : public BordersTest {
protected:
    // Flags are worked out afresh from relationsDataT, where 1000 + owner marks a held country.
    // The flag and 42 troops planted at country 3 tell the two halves of the repair apart: the
    // flag survives only if 3 is a real neighbour, the troops survive either way.
    std::set<int> repaired(int p, IntArray relations) {
        handler.relationsDataT = std::move(relations);
        handler.BorderDataCX = emptyRow();
        at(handler.BorderDataCX, 3, Flag) = 1;  // stale flag
        at(handler.BorderDataCX, 3, Troops) = 42;
        Borders::fixBordersData(handler, p);
        EXPECT_EQ(at(handler.BorderDataXFixed, 3, Troops), 42);
        return flagsOf(handler.BorderDataXFixed);
    }
};

TEST_F(BorderRepairTest, FlagsFollowAdjacencyAndHoldings) {
    EXPECT_EQ(repaired(6, byCountry(5)), (std::set<int>{3, 5, 8, 17}));
    IntArray saudiHoldsJordan = byCountry(5);
    saudiHoldsJordan[7] = 1010;
    // Jordan's neighbours 2, 5 and 15 join Saudi Arabia's own. Jordan also borders 10, yet the
    // holder never gets a flag for itself, and the planted flag at 3 is gone.
    EXPECT_EQ(repaired(10, saudiHoldsJordan), (std::set<int>{2, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16}));
    IntArray israelHoldsEgypt = byCountry(5);
    israelHoldsEgypt[1] = 1015;
    EXPECT_EQ(repaired(15, israelHoldsEgypt), (std::set<int>{1, 2, 4, 5, 7}));
    IntArray iraqHeldByIran = byCountry(5);
    iraqHeldByIran[8] = 1003;
    // Kuwait borders Iraq, and Iran holds Iraq, so 3 is flagged as the holder alongside 8 itself.
    EXPECT_EQ(repaired(9, iraqHeldByIran), (std::set<int>{3, 8, 10}));
}

// The stored world of a new game's first flags, then Saudi Arabia annexes Jordan: Jordan's
// neighbours do not border their new neighbour until the repair runs.
class StoredBorderRepairTest : public BordersTest {
protected:
    // Jordan's neighbours Palestine, Syria and Israel do not border Saudi Arabia; Iraq does.
    static constexpr int kPalestine = 2, kSyria = 5, kJordan = 7, kIraq = 8, kSaudiArabia = 10, kIsrael = 15;

    // The rows are stored before Jordan changes hands, which is what makes their flags out of
    // date. Each country gets a different troop number, 100 + c, in a slot that isn't its own, so
    // a row mixed up with another would show.
    StoredBorderRepairTest() {
        addRelationRows();
        for (int c = 1; c <= 17; ++c) {
            Borders::BordersOwnershipUpdate(handler, c, 0, IntArray(), 1);
            IntArray row = handler.BorderDataXFixed;
            at(row, c == 1 ? 2 : 1, Troops) = 100 + c;  // forces stay where they are
            db.addBorders(std::make_shared<TblBorders>(c, row));
        }
        setInAllRows(kJordan, 1000 + kSaudiArabia);
    }
    IntArray storedRow(int c) { return db.getBorderDataByPlayerID(c).at(0)->BorderData; }
    std::set<int> storedFlags(int c) { return flagsOf(storedRow(c)); }
};

TEST_F(StoredBorderRepairTest, AnAnnexationIsRepairedForEveryCountryWhenAsked) {
    // Without this check the later one would also pass if the flags had been there from the start.
    for (int c : {kPalestine, kSyria, kIsrael}) EXPECT_FALSE(storedFlags(c).count(kSaudiArabia)) << c;

    handler.activateBordersFix = true;
    Borders::activateBordersFix(handler);

    // The request is used up by the repair, so a second call does nothing until it is set again.
    EXPECT_FALSE(handler.activateBordersFix);
    for (int c : {kPalestine, kSyria, kIsrael}) EXPECT_TRUE(storedFlags(c).count(kSaudiArabia)) << c;
    // The annexer borders what Jordan bordered, never itself.
    EXPECT_EQ(storedFlags(kSaudiArabia),
              (std::set<int>{kPalestine, kSyria, kJordan, kIraq, 9, 11, 12, 13, 14, kIsrael, 16}));
    for (int c = 1; c <= 17; ++c) {
        IntArray row = storedRow(c);
        EXPECT_EQ(at(row, c == 1 ? 2 : 1, Troops), 100 + c) << c;
    }
}

TEST_F(StoredBorderRepairTest, NothingIsRepairedUnlessAsked) {
    const std::vector<int> before = storedRow(kPalestine).toVector();
    handler.activateBordersFix = false;
    Borders::activateBordersFix(handler);
    EXPECT_EQ(storedRow(kPalestine).toVector(), before);
    EXPECT_FALSE(storedFlags(kPalestine).count(kSaudiArabia));
}

TEST_F(BordersTest, ForcesBackFromWarReplaceTheBorderAmounts) {
    IntArray row = emptyRow();
    at(row, 7, Flag) = 1;
    at(row, 7, Troops) = 900;
    // The amounts replace what stood there, so the 900 troops are not added. A border cell is an
    // int: 5,000,000,123 less 4,294,967,296 leaves 705,032,827.
    const IntArray result = Borders::returnForcesFromWar(7, 5'000'000'123LL, 1, 2, 3, 4, row);
    EXPECT_EQ(at(row, 7, Troops), 900);  // a new array
    IntArray r = result;
    EXPECT_EQ(at(r, 7, Flag), 1);
    EXPECT_EQ(at(r, 7, Troops), static_cast<int>(5'000'000'123LL));
    EXPECT_EQ(at(r, 7, APCs), 1);
    EXPECT_EQ(at(r, 7, Tanks), 2);
    EXPECT_EQ(at(r, 7, Robots), 3);
    EXPECT_EQ(at(r, 7, Artillery), 4);
}

TEST(LandAdjacency, EveryPairIsListedUnderBothCountries) {
    int pairs = 0;
    for (int c = 1; c <= 17; ++c) {
        for (int n : Borders::landNeighbours(c)) {
            const auto& back = Borders::landNeighbours(n);
            EXPECT_NE(std::find(back.begin(), back.end(), c), back.end()) << c << "-" << n;
            ++pairs;
        }
    }
    // The loop meets each of the 27 borders from both sides, hence 54.
    EXPECT_EQ(pairs, 2 * 27);
    EXPECT_TRUE(Borders::landNeighbours(0).empty());
}

}  // namespace
