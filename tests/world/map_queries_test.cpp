// Ownership, war and target queries over the loaded working slots.
#include <gtest/gtest.h>

#include "world/map.h"
#include "world_fixture.h"

namespace {

// Checks the counting and target-picking queries, which work on the handler's loaded copies and
// not on the database rows. A test therefore stores its relations and loads them with
// getPlayerRelationDataX, or writes the working arrays directly. Picks that need chance take their
// number from the scripted generator, so the queued draws decide the outcome and the recorded
// ranges show how often one was asked for. A result of 0 means that no country qualifies.
class MapQueriesTest : public WorldFixture {
protected:
    MapQueriesTest() {
        addRelationRows(5);
        handler.BorderCountryIDX = byCountry(0);
        handler.BTroopsCountryX = byCountry(0);
        handler.InvadeCountryIDX = byCountry(0);
        handler.InvadeCountryIDY = byCountry(0);
    }
};

TEST_F(MapQueriesTest, HoldingsCountAndLandMass) {
    setInAllRows(9, 1005);
    setInAllRows(12, 1005);
    handler.getPlayerRelationDataX(5);
    // The country counts itself along with 9 and 12, and its land is summed the same way: 730,966
    // in all. Country 4 holds nothing and still counts as 1.
    EXPECT_EQ(Map::CountryOwnedX(handler, 5), 3);
    EXPECT_EQ(Map::CountryLandMassX(handler, 5), 185'180 + 17'818 + 527'968);
    EXPECT_EQ(Map::CountryOwnedX(handler, 4), 1);
}

TEST_F(MapQueriesTest, CountryOwnedReadsTheRowArrayAndLeavesAScratchCopy) {
    setInAllRows(17, 1003);
    handler.getPlayerRelationDataX(2);
    handler.getPlayerRelationDataY(4);
    EXPECT_EQ(Map::CountryOwned(handler, 3, 2), 2);
    // Country 17 is held by 3, but still counts itself.
    EXPECT_EQ(Map::CountryOwned(handler, 17, 2), 1);
    // The call leaves the row it read in this static array, so the next call overwrites it.
    EXPECT_EQ(Map::relationsIDXX[17], 1003);
    EXPECT_EQ(Map::relationsIDXX[0], 0);
    EXPECT_EQ(Map::CountryOwned(handler, 3, 1), 2);
}

TEST_F(MapQueriesTest, SpyTargetsAreBelowFriendlyAndNeverTheOwnEntry) {
    setRelation(1, 2, 1);
    setRelation(1, 3, 6);
    setRelation(1, 4, 7);
    setRelation(1, 5, 10);
    // The limit lies between 6 and 7: country 3 at 6 counts, country 4 at 7 doesn't. The own entry
    // of 100 is above it as well.
    handler.getPlayerRelationDataX(1);
    // 2, 3 and every country still at 5 (6 to 17 minus none): 2, 3, 6..17.
    EXPECT_EQ(Map::CountriesCanSpy(handler), 2 + 12);
}

TEST_F(MapQueriesTest, CountsOverTheWorkingCopies) {
    // The first value belongs to country 1, and countries past the end of the list get 0. So 1 and
    // 2 are at war, 5 to 7 are allies, and 9 is held by 4.
    handler.relationsIDX = row17({1, 1, 2, 3, 10, 10, 10, 100, 1004});
    handler.BorderCountryIDX = row17({1, 0, 1, 0, 0, 0, 0, 1});
    handler.InvadeCountryIDX = row17({0, 2, 1});
    handler.InvadeCountryIDY = row17({0, 0, 1});
    handler.BTroopsCountryX = row17({5, 0, 7, 0, 0, 0, 0, 0, 0, 3});
    EXPECT_EQ(Map::CountriesAtWarX(handler), 2);
    EXPECT_EQ(Map::CountriesAlliesX(handler), 3);
    EXPECT_EQ(Map::CountriesCanBombX(handler), 2);
    EXPECT_EQ(Map::CountriesWithBorderX(handler), 3);
    // Countries 1, 3 and 8 have a border, but of these only 1 is at war. In the next check country
    // 3 has an invasion mark without a war, which leaves country 2.
    EXPECT_EQ(Map::CountriesAtWarWithBorderX(handler), 1);
    EXPECT_EQ(Map::CountriesAtWarWithSeaInvasionX(handler), 1);
    EXPECT_EQ(Map::PreventCounterSeaInvasion(handler), 1);
    // Troops stand at 1, 3 and 10, and 10 has no border flag; the check variant counts all three.
    EXPECT_EQ(Map::ForcesBackFromBorder(handler), 2);
    EXPECT_EQ(Map::ForcesBackFromBorderCheck(handler), 3);
    EXPECT_EQ(Map::filterAttacks(handler, 1), 1);
    // Country 1 is at war and has a border, so it passes. Country 2 is at war without one and
    // becomes 0, while 55 lies outside the regional countries and comes back unchanged.
    EXPECT_EQ(Map::filterAttacks(handler, 2), 0);
    EXPECT_EQ(Map::filterAttacks(handler, 55), 55);
    EXPECT_EQ(Map::markRelationsByTargetIDX(handler, 9), 1004);
    EXPECT_EQ(Map::markRelationsByTargetIDX(handler, 18), 0);
}

TEST_F(MapQueriesTest, ZombieMarks) {
    handler.zombiesData = row17({0, 0, 0, 0, 1});
    EXPECT_EQ(Map::checkZombie(handler, 5), 1);
    EXPECT_EQ(Map::checkZombie(handler, 4), 0);
}

TEST_F(MapQueriesTest, HowFarARelationMayDrop) {
    struct Case {
        int status, by, want;
    };
    // A drop stops at 3, so 5 lowered by 3 loses 2, while 8 has room for the full 3. From 10
    // upwards nothing may be taken off.
    for (const Case& c : {Case{3, 3, 0}, Case{4, 3, 1}, Case{5, 3, 2}, Case{5, 1, 1}, Case{8, 3, 3}, Case{9, 0, 0},
                          Case{10, 3, 0}, Case{100, 3, 0}})
        EXPECT_EQ(Map::checkIfCanDecreaseRelations(c.status, c.by), c.want) << c.status << " by " << c.by;
}

TEST_F(MapQueriesTest, BandPicksWithoutADraw) {
    handler.relationsIDX = row17({9, 4, 2, 4, 8, 1, 100});
    handler.relationsIDY = row17({1, 1, 1, 4, 1, 9});
    // Countries 2 and 4 both have 4, inside the band, and the lower id wins.
    EXPECT_EQ(Map::selectTargetCountryByRelationsX(handler, 3, 5), 2);
    EXPECT_EQ(Map::selectTargetCountryByRelationsX(handler, 50, 200), 7);  // the own entry is not excluded
    EXPECT_EQ(Map::selectTargetCountryByRelationsX(handler, 10, 11), 0);
    handler.relationsIDX = row17({0, 1, 1, 1, 0, 1});
    // At war with X are 2, 3, 4 and 6. This pick takes the highest id that qualifies, so with 6
    // out it is 4; naming 4 as an excluded country moves it to 3.
    EXPECT_EQ(Map::selectTargetCountryJoinWarXY(handler, 9, 9), 4);  // 6 is at war with X but friendly to Y
    EXPECT_EQ(Map::selectTargetCountryJoinWarXY(handler, 4, 9), 3);
}

TEST_F(MapQueriesTest, RandomTargetTakesTheWindowOrTheHighestQualifying) {
    setRelation(1, 4, 2);
    setRelation(1, 12, 2);
    handler.getPlayerRelationDataX(1);
    // Each country has five numbers, country k those from 5k - 4 to 5k: 16 to 20 for 4, 21 to 25
    // for 5, up to 85 for 17. Any other draw, or a window whose country doesn't qualify, falls
    // back to the highest id that does.
    draws().queue({86, 20, 21});
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 99, 2), 12);  // above 85: the fall-back
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 99, 2), 4);  // 20 is in country 4's window
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 99, 2),
              12);  // 21 is country 5's, which doesn't qualify
    EXPECT_EQ(draws().asked, (std::vector<engine::testing::ScriptedRandom::Range>(3, {1, 900})));
}

TEST_F(MapQueriesTest, RandomTargetNeverThePlayerNorThePlayingSeat) {
    setRelation(1, 4, 2);
    handler.getPlayerRelationDataX(1);
    draws().queue({20, 1});
    // The draw hits country 4's window, but 4 is the playing seat, and the fall-back passes over
    // it too.
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 4, 2), 0);
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 99, 101, 0, 2), 0);  // its own 100 doesn't count
}

TEST_F(MapQueriesTest, CyprusOnlyOnceItHasBeenTargetedOften) {
    setRelation(1, 17, 2);
    handler.getPlayerRelationDataX(1);
    // 85 is in country 17's window, so the first 0 comes from the Cyprus rule and not from the
    // draw. Five stored news rows about 17 are enough to lift it.
    draws().queue({85, 85});
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 0, 2), 0);
    for (int n = 1; n <= 5; ++n)
        db.addRelationsNews(std::make_shared<TblRelationsNews>(n, 2, 17, 4, 5, byCountry(), 1));
    EXPECT_EQ(Map::selectRandomTargetCountry(handler, gameRandom(), 1, 0, 3, 0, 2), 17);
}

TEST_F(MapQueriesTest, RandomTargetXHasNoCyprusRule) {
    handler.relationsIDX = row17({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    draws().queue(900);
    EXPECT_EQ(Map::selectRandomTargetCountryX(handler, gameRandom(), 1, 0, 3, 0), 17);
}

TEST_F(MapQueriesTest, IndependenceOnlyByTheWindow) {
    handler.relationsIDX = row17({100, 1001, 0, 1001});
    // Countries 2 and 4 are held by 1. Draws 10 and 20 hit their windows; 86 hits none and gives
    // 0, since there is no fall-back here.
    draws().queue({10, 20, 86});
    EXPECT_EQ(Map::selectRandomTargetCountryGiveIndependence(handler, gameRandom(), 1), 2);
    EXPECT_EQ(Map::selectRandomTargetCountryGiveIndependence(handler, gameRandom(), 1), 4);
    EXPECT_EQ(Map::selectRandomTargetCountryGiveIndependence(handler, gameRandom(), 1), 0);
}

TEST_F(MapQueriesTest, SeaInvasionTargetFallsBackToTheLowest) {
    handler.relationsIDX = row17({100, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    handler.BorderCountryIDX = byCountry(0);
    // 86 misses all windows and gives 4, the lowest enemy, unlike the picks that fall back to the
    // highest. 60 is the last number of country 12's window. A border with both enemies leaves no
    // target.
    draws().queue({86, 60});
    EXPECT_EQ(Map::CountriesAtWarWithNoBorderSeaInvade(handler, gameRandom(), 1), 4);
    EXPECT_EQ(Map::CountriesAtWarWithNoBorderSeaInvade(handler, gameRandom(), 1), 12);
    handler.BorderCountryIDX[4] = 1;
    handler.BorderCountryIDX[12] = 1;
    draws().queue(1);
    EXPECT_EQ(Map::CountriesAtWarWithNoBorderSeaInvade(handler, gameRandom(), 1), 0);
}

class WeaponSupplierTest : public MapQueriesTest {
protected:
    // One draw is queued per pick, and the same relation value is passed for all four outside
    // powers, so a test opens or closes them together.
    int pick(int type, int draw, int tanksTech = 0, int powers = 9) {
        draws().queue(draw);
        return Map::selectRandomWeaponSupplier(handler, gameRandom(), 1, type, powers, powers, powers, powers, 0, 0, 0,
                                               tanksTech, 0, 0, 0, 0, 0, 0, 0, 0);
    }
};

TEST_F(WeaponSupplierTest, OwnIndustryNeedsNoDraw) {
    EXPECT_EQ(
        Map::selectRandomWeaponSupplier(handler, gameRandom(), 1, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0),
        1);
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(WeaponSupplierTest, DrawnSuppliersByWindow) {
    handler.relationsIDX = byCountry(5);
    EXPECT_EQ(pick(3, 1), 55);
    EXPECT_EQ(pick(3, 300), 56);
    EXPECT_EQ(pick(3, 500), 57);
    EXPECT_EQ(pick(3, 750), 58);
    EXPECT_EQ(pick(3, 820), 15);
    EXPECT_EQ(pick(3, 880), 3);
    EXPECT_EQ(pick(3, 950), 6);
    EXPECT_EQ(pick(2, 980), 10);
    EXPECT_EQ(pick(2, 1000), 1);
    EXPECT_EQ(pick(3, 980), 55);  // Saudi Arabia sells only APCs: the USA instead
    EXPECT_EQ(draws().asked.back(), (engine::testing::ScriptedRandom::Range{1, 1000}));
}

TEST_F(WeaponSupplierTest, NothingOpenFallsBackByType) {
    handler.relationsIDX = byCountry(0);
    // With relations at 0 no seller is open and the type picks the answer: 100 for types 3 and 12,
    // 0 for type 9.
    EXPECT_EQ(pick(3, 1, 1, 0), 100);
    EXPECT_EQ(pick(9, 1, 0, 0), 0);
    EXPECT_EQ(pick(12, 1, 0, 9), 100);  // 12 needs relations above 9
    EXPECT_EQ(pick(12, 1, 0, 10), 55);
}

TEST_F(WeaponSupplierTest, OwnedOrLostRegionalCountriesAreClosed) {
    handler.relationsIDX = byCountry(0);
    // 1003 is a large number but means held by country 3, so the supplier is closed; a plain
    // relation of 9 opens it for the same draw.
    handler.relationsIDX[15] = 1003;
    EXPECT_EQ(pick(3, 820, 0, 0), 100);
    handler.relationsIDX[15] = 9;
    EXPECT_EQ(pick(3, 820, 0, 0), 15);
}

}  // namespace
