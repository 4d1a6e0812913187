// The ranking of the ranks and power screen: land first, the table's order among equals, the
// scenario's absent countries dropped, and each row's record.
#include "screens/news/ranking.h"

#include <gtest/gtest.h>

#include <vector>

#include "map/generate_ui_mesh.h"
#include "state/countries.h"
#include "state/state_fixture.h"

namespace {

using namespace countries;

// Works on the power table itself, with no turn run: each test appends its rows and reads back the
// ranked ids.
class Ranking : public StateFixture {
protected:
    // One power row per country in id order, as the turn's power update appends them; land by id.
    void addPower(const std::vector<int>& landById) {
        // Takes one land figure per country, id 1 at index 0. A country with land gets 1000
        // civilians times its id and one conquest, so id 6 has 6000; without land it gets 0 for
        // both.
        for (int c : all()) {
            const int land = landById[static_cast<std::size_t>(c - 1)];
            handler.addPowerData(c, land, land > 0 ? 1000 * c : 0, c, land > 0 ? 1 : 0);
        }
    }
    std::vector<int> ranked(int scenario) {
        std::vector<int> ids;
        for (const auto& r : rankedPowerRows(db, scenario)) ids.push_back(r->PPlayerID);
        return ids;
    }
};

TEST_F(Ranking, LargestLandFirstAndTheLowerIdFirstAmongEqualLand) {
    //        1   2   3   4   5   6   7   8   9   10  11  12  13  14  15  16  17
    addPower({50, 70, 50, 10, 90, 70, 20, 30, 40, 60, 80, 5, 15, 25, 35, 45, 0});
    // The two 70s belong to ids 2 and 6, so Palestine precedes Turkey; the two 50s belong to ids 1
    // and 3, so Egypt precedes Iran.
    EXPECT_EQ(ranked(0),
              (std::vector<int>{Syria, UnitedArabEmirates, Palestine, Turkey, SaudiArabia, Egypt, Iran, Bahrain, Kuwait,
                                Israel, Iraq, Qatar, Jordan, Oman, Lebanon, Yemen, Cyprus}));
}

TEST_F(Ranking, ACountryWithoutCiviliansComesAfterEveryCountryWithLand) {
    std::vector<int> land(17, 100);
    // Egypt has id 1 and would lead among equals, so its zero moves it from first to last and
    // Palestine, id 2, leads.
    land[Egypt - 1] = 0;
    addPower(land);
    const std::vector<int> ids = ranked(0);
    ASSERT_EQ(ids.size(), 17u);
    EXPECT_EQ(ids.back(), Egypt);
    EXPECT_EQ(ids.front(), Palestine);
}

TEST_F(Ranking, AScenarioLeavesItsAbsentCountriesOutAndKeepsTheOthersInOrder) {
    std::vector<int> land;
    for (int c : all()) land.push_back(200 - c);  // id order is rank order
    addPower(land);
    struct Case {
        int scenario;
        std::vector<int> leftOut;
    };
    // Scenarios 0 and 100 drop nobody.
    const Case cases[] = {{0, {}},
                          {100, {}},
                          {14, {Turkey, Kuwait, Qatar}},
                          {20, {Iran, UnitedArabEmirates}},
                          {23, {Jordan, SaudiArabia, Oman, Bahrain}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Land falls from 199 to 183 as ids rise, so the expected ranking is the id list without
        // the absent countries.
        std::vector<int> expected;
        for (int id : all())
            if (std::ranges::find(c.leftOut, id) == c.leftOut.end()) expected.push_back(id);
        EXPECT_EQ(ranked(c.scenario), expected);
        // The predicate is asked about every country, so one dropped wrongly fails as well as one
        // wrongly kept.
        for (int id : all())
            EXPECT_EQ(leftOutOfRanking(c.scenario, id), std::ranges::find(c.leftOut, id) != c.leftOut.end()) << id;
    }
}

TEST_F(Ranking, AnEmptyPowerTableRanksNothing) { EXPECT_TRUE(ranked(0).empty()); }

TEST_F(Ranking, ARecordCarriesThePortraitTheMapColourTheNameAndTheFigures) {
    // The civilian figure does not fit in 32 bits, so narrowing it on the way to the record would
    // fail the comparison.
    const GameRankData r = gameRankRecord(TblPower(Iraq, 1234567, 9876543210LL, 42, 3));
    EXPECT_EQ(r.CountryFlag, "Sprites/drawable-xxxhdpi/leader_iraq");
    EXPECT_EQ(r.CountryColor, GenerateUIMesh::SetColorBasedOnHex("#C5BB7E"));
    EXPECT_EQ(r.CountryName, " " + Map::CountryText(Iraq));
    EXPECT_EQ(r.CountryLand, 1234567);
    EXPECT_EQ(r.CountryCivilian, 9876543210LL);
    EXPECT_EQ(r.CountryRebels, 42);
    EXPECT_EQ(r.CountryTotalConquest, 3);
}

}  // namespace
