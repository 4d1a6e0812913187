// The game-data repair on a game under way: the player's border forces come home and its sea
// invasions end, blockades are lifted, pairs of levels meet at the larger, codes stay where they
// are, and border flags follow what each country holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "screens/maintenance/game_data_repair.h"
#include "state/codes/relation_entry.h"
#include "state/countries.h"
#include "state/random.h"
#include "state/state_fixture.h"
#include "support/new_game.h"
#include "world/borders.h"

namespace {

using namespace countries;

constexpr int kPlayer = Syria;
// A border row holds six numbers for each country, the flag first and then five kinds of forces,
// so country k starts at 6 * k. The tanks at country 3 are at 6 * 3 + 2 = 20.
constexpr std::size_t kGroup = 6;
enum Column : std::size_t { Flag, Troops, Tanks, Artillery, APCs, Robots };

// A country's forces at home, in one value that can be compared whole. The fields are not in the
// order of Column: APCs come second here and artillery last, so the braces that fill it must
// follow this order.
struct HomeForces {
    std::int64_t troops;
    int apcs, tanks, robots, artillery;
    friend bool operator==(const HomeForces&, const HomeForces&) = default;
};

// Builds on the state fixture with a new game played by Syria. Each test disturbs some rows, runs
// the repair directly without any screen, and reads the rows back.
class GameDataRepair : public StateFixture {
protected:
    GameDataRepair() {
        // Seeded before the game is built, so that what the build draws at random is the same in
        // each run.
        seedRandomStreams(1);
        newgame::build(handler, kPlayer, /*difficulty=*/2);
    }

    // Drops the second result, whether a row changed, which these tests do not look at.
    bool repair() {
        bool rowChanged = false;
        return repairGameData(handler, rowChanged);
    }

    IntArray borderRow(int c) { return db.getBorderDataByPlayerID(c).at(0)->BorderData; }
    // An edited border row is put back through here; the tests do not rely on edits to a row from
    // borderRow reaching the database by themselves.
    void storeBorderRow(int c, IntArray row) { db.updateBorders(std::make_shared<TblBorders>(c, std::move(row))); }
    static int& at(IntArray& row, int k, Column column) { return row[kGroup * static_cast<std::size_t>(k) + column]; }
    std::set<int> flagsOf(int c) {
        IntArray row = borderRow(c);
        std::set<int> flags;
        for (int k = 0; k <= kLastCountry; ++k)
            if (at(row, k, Flag) == 1) flags.insert(k);
        return flags;
    }

    // The load leaves its numbers in shared fields of the handler, so they are copied out at once.
    // Call it again after a repair, as an earlier result does not follow the game.
    HomeForces homeForces(int c) {
        handler.getPlayingCountryDataX(c);
        return {handler.TroopsX, handler.APCsX, handler.TanksX, handler.RobotsX, handler.ArtilleryX};
    }

    // Gives a reference into the stored row, so assigning to it changes the game in place. The
    // entry is what c's row says about k; the opposite direction is a separate entry in k's row.
    int& relation(int c, int k) {
        return db.getRelationsDataID(c).at(0)->RelationsCountryData[static_cast<std::size_t>(k)];
    }
    void setPair(int a, int b, int aTowardB, int bTowardA) {
        relation(a, b) = aTowardB;
        relation(b, a) = bTowardA;
    }

    // The save is checked with EXPECT because ASSERT can only be used in functions that return
    // nothing.
    std::string fileTextAfterSave() {
        EXPECT_TRUE(saves.Save());
        return fileText();
    }

    IntArray seaInvasions(int c) { return db.getInvadeData(c).at(0)->InvadeData; }
    void storeSeaInvasions(int c, std::vector<int> entries) {
        db.updateInvadeData(std::make_shared<TblSeaInvade>(c, IntArray(std::move(entries))));
    }
};

TEST_F(GameDataRepair, ThePlayersBorderForcesComeHomeAndItsFlagsStay) {
    const std::set<int> flagsBefore = flagsOf(kPlayer);
    // The two borders used below must exist at the start, or the forces would be put at borders
    // that Syria does not have.
    ASSERT_TRUE(flagsBefore.count(Turkey) && flagsBefore.count(Iraq));
    IntArray row = borderRow(kPlayer);
    at(row, Turkey, Troops) = 12'000;
    at(row, Turkey, Tanks) = 30;
    at(row, Turkey, APCs) = 4;
    at(row, Iraq, Troops) = 500;
    at(row, Iraq, Artillery) = 7;
    at(row, Iraq, Robots) = 2;
    storeBorderRow(kPlayer, row);
    // Jordan's troops facing Syria are the counterexample: they stand at the same border but
    // belong to another country, so they must not move.
    IntArray jordans = borderRow(Jordan);
    at(jordans, Syria, Troops) = 9'999;
    storeBorderRow(Jordan, jordans);
    const HomeForces before = homeForces(kPlayer);

    ASSERT_TRUE(repair());

    // The forces from both borders are added to those at home: 12,000 + 500 troops, 30 tanks and 4
    // APCs from Turkey's side, 7 artillery and 2 robots from Iraq's.
    EXPECT_EQ(homeForces(kPlayer), (HomeForces{before.troops + 12'500, before.apcs + 4, before.tanks + 30,
                                               before.robots + 2, before.artillery + 7}));
    IntArray after = borderRow(kPlayer);
    for (int k = 0; k <= kLastCountry; ++k) {
        for (Column c : {Troops, Tanks, Artillery, APCs, Robots}) EXPECT_EQ(at(after, k, c), 0) << k << "/" << c;
    }
    EXPECT_EQ(flagsOf(kPlayer), flagsBefore);
    IntArray jordansAfter = borderRow(Jordan);
    EXPECT_EQ(at(jordansAfter, Syria, Troops), 9'999) << "other countries' forces stay at their borders";
}

TEST_F(GameDataRepair, EveryBlockadeIsLifted) {
    // Loads the present blockades into the handler's array, which is then changed and written back
    // as a whole.
    handler.getBlockadeDataOpen();
    // The player's own country is only one of the three, so lifting just that blockade would not
    // pass.
    for (int c : {Egypt, Syria, Cyprus}) handler.BlockadeCountry[static_cast<std::size_t>(c)] = 1;
    handler.updateBlockadeData();

    ASSERT_TRUE(repair());

    EXPECT_EQ(db.getBlockadeData().at(0)->BlockadeData, IntArray::zeros(kByCountry));
}

TEST_F(GameDataRepair, OnlyThePlayersSeaInvasionsAreCalledOff) {
    // The same list goes to the player and to Turkey, so the only difference between the two
    // results is whose invasions they are. It holds both a 1 and a 2, and both have to go from the
    // player's row.
    std::vector<int> invading(kByCountry, 0);
    invading[Cyprus] = 1;
    invading[Egypt] = 2;
    storeSeaInvasions(kPlayer, invading);
    storeSeaInvasions(Turkey, invading);

    ASSERT_TRUE(repair());

    EXPECT_EQ(seaInvasions(kPlayer), IntArray::zeros(kByCountry));
    EXPECT_EQ(seaInvasions(Turkey).toVector(), invading) << "the computer's forces for it are still at sea";
}

TEST_F(GameDataRepair, TwoLevelsMeetAtTheLargerAndCodesStayWhereTheyAre) {
    using namespace RelationEntry;
    struct Case {
        const char* what;
        int a, b, aTowardB, bTowardA, aAfter, bAfter;
    };
    // No country is in two pairs, so all of them can be set up together and one repair settles
    // them without one case disturbing another. Two levels take the larger, 3 and 7 giving 7 on
    // both sides. As soon as one side holds a code, both entries stay: Bahrain's 6 is neither
    // raised nor copied.
    const std::vector<Case> cases = {
        {"hostile and friendly", Egypt, Iran, 3, 7, 7, 7},
        {"war and allied", Lebanon, Israel, AtWar, Allied, Allied, Allied},
        {"the larger on either side", Jordan, Iraq, 9, 2, 9, 9},
        {"equal levels", Kuwait, Oman, 4, 4, 4, 4},
        {"held by a country, and a level", Qatar, Bahrain, ownershipCode(SaudiArabia), 6, ownershipCode(SaudiArabia),
         6},
        {"a level, and overthrown by spies", Yemen, Cyprus, 8, LeaderAssassinated, 8, LeaderAssassinated},
        {"two annexed countries with different owners", Palestine, UnitedArabEmirates, ownershipCode(Egypt),
         ownershipCode(Turkey), ownershipCode(Egypt), ownershipCode(Turkey)},
        {"wound up, and no civilians left", Turkey, SaudiArabia, WoundUp, NoCiviliansLeft, WoundUp, NoCiviliansLeft},
    };
    for (const Case& c : cases) setPair(c.a, c.b, c.aTowardB, c.bTowardA);
    // A country's entry about itself has no opposite to meet, so it must come through unchanged.
    const int ownEgypt = relation(Egypt, Egypt);

    ASSERT_TRUE(repair());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(relation(c.a, c.b), c.aAfter);
        EXPECT_EQ(relation(c.b, c.a), c.bAfter);
    }
    EXPECT_EQ(relation(Egypt, Egypt), ownEgypt);
    // Goes beyond the cases to the rest of the new game's pairs. Pairs with a code on either side
    // are passed over, since those may rightly differ.
    for (int a : all()) {
        for (int b : all()) {
            if (a == b || !isLevel(relation(a, b)) || !isLevel(relation(b, a))) continue;
            EXPECT_EQ(relation(a, b), relation(b, a)) << a << "-" << b;
        }
    }
}

TEST_F(GameDataRepair, AnAnnexersBordersTakeInTheAnnexedCountrysNeighbours) {
    // The ownership code is put into each country's row, so that they agree on who holds Jordan.
    for (int c : all()) relation(c, Jordan) = RelationEntry::ownershipCode(SaudiArabia);
    // Saudi Arabia has no border with Syria yet, so the flag found afterwards can only have come
    // from the repair.
    ASSERT_FALSE(flagsOf(SaudiArabia).count(Syria));

    ASSERT_TRUE(repair());

    EXPECT_TRUE(flagsOf(SaudiArabia).count(Syria));
    EXPECT_TRUE(flagsOf(SaudiArabia).count(Israel));
    // The new border is marked from Syria's side as well, not just from the annexer's.
    EXPECT_TRUE(flagsOf(Syria).count(SaudiArabia));
}

TEST_F(GameDataRepair, ARepeatedRepairChangesNothingMore) {
    // One pair is put at odds so that the first repair has something to change; the second must
    // then leave the saved text exactly as it was.
    setPair(Egypt, Iran, 3, 7);
    ASSERT_TRUE(repair());
    const std::string once = fileTextAfterSave();
    ASSERT_TRUE(repair());
    EXPECT_EQ(fileTextAfterSave(), once);
}

TEST_F(GameDataRepair, WithoutAGameNothingIsRepaired) {
    db.emptyPlayersData();
    // Saved after the players are emptied, so the two texts differ only by what the refused repair
    // might have done.
    const std::string before = fileTextAfterSave();
    bool rowChanged = false;
    EXPECT_FALSE(repairGameData(handler, rowChanged));
    EXPECT_EQ(fileTextAfterSave(), before);
}

}  // namespace
