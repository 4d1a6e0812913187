// The settling of a running world mission: one draw against its progress, the rewards of a
// success, and the mission stopped either way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "turn/month_steps.h"
#include "turn/turn_news_rules.h"
#include "world/world_fixture.h"

namespace {

using Range = engine::testing::ScriptedRandom::Range;

constexpr int kCountry = 5;

// Country 5 starts with small non-zero values, so that the expected results tell a reward added to
// a holding from one that ignores it: 7 robots become 100007.
class MissionResultsTest : public WorldFixture {
protected:
    MissionResultsTest() {
        addRelationRows(5);
        db.addPlayerData(
            std::make_shared<TblCountry>(kCountry, 3, 1000, LongArray::zeros(kPlayerDataStoredSize), 0, 0, 0, 0));
        // The zeroed row is loaded before the fields are set, so whatever is not listed below
        // stays 0, such as TechSpaceX and TechEnergyX.
        handler.getPlayingCountryDataX(kCountry);
        handler.MoneyX = 1000;
        handler.CiviliansX = 2000000;
        handler.TroopsX = 50000;
        handler.TechEducationX = 5;
        handler.TechAgricultureX = 5;
        handler.TechScienceX = 5;
        handler.TechIndustryX = 5;
        handler.TechEspionageX = 5;
        handler.TechCounterEspionageX = 5;
        handler.TechRobotsX = 5;
        handler.RobotsX = 7;
        handler.AntiBallisticMissilesX = 3;
        handler.BallisticMissilesX = 4;
        handler.updatePlayerCountryDataX();
        handler.getPlayingCountryDataX(kCountry);
    }

    // A stored mission row of the country: mission `selected` running with `progress`, status 1
    // for mission 2 already won.
    void runMission(int selected, int progress) {
        auto row = std::make_shared<TblWorldMissions>();
        row->playerID = kCountry;
        row->missionSelected = selected;
        row->missionStatus2 = 1;
        // Replaces the country's row if there is one and adds it only otherwise. Tests call this
        // in loops, and stored() reads the first row, so a second row would go unnoticed.
        if (!db.updateWorldMissionsData(row)) db.addWorldMissionsData(row);
        handler.getWorldMissionsByID(kCountry);
        // Only missions 1 to 12 have a progress counter. For 0 or 13 the progress argument is
        // dropped.
        if (selected >= 1 && selected <= 12) handler.missionCompleted(selected) = progress;
        // Progress is set on the handler, so it is written to the store and loaded again to make
        // both agree before the settling.
        handler.updateWorldMissions();
        handler.getWorldMissionsByID(kCountry);
    }
    // Needs an earlier runMission, as at(0) has no row to return before that.
    const TblWorldMissions& stored() { return *db.getWorldMissionsByID(kCountry).at(0); }
};

// One mission with the upper end of its draw, which the success test also uses as its progress,
// and a check of slot X after the win.
struct MissionCase {
    int k;
    int range;
    int amountOfDraw;  // the second draw of mission 9, else 0
    std::function<void(const Zimo_Handler&)> rewards;
};

// Expected values are the fixture's starting values with the reward applied, so changing a
// starting value there means recalculating here.
const std::vector<MissionCase>& missionCases() {
    static const std::vector<MissionCase> cases{
        {1, 7500, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechScienceX, 80);
             EXPECT_EQ(h.TechCounterEspionageX, 90);
         }},
        {2, 200000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechRobotsX, 90);
             EXPECT_EQ(h.TechRoboticsX, 25);
             EXPECT_EQ(h.TechSpaceX, 15);
             EXPECT_EQ(h.AntiBallisticMissilesX, 100003);
         }},
        {3, 1000000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechSpaceX, 15);
             EXPECT_EQ(h.TechBiologicalWarHeadX, 35);
             EXPECT_EQ(h.TechChemicalWarHeadX, 25);
         }},
        {4, 1000000, 0,
         [](const Zimo_Handler& h) {
             // 2,000,000 + 100,000,000 civilians; the troops below are 50,000 + 10,000,000.
             EXPECT_EQ(h.CiviliansX, 102000000);
             EXPECT_EQ(h.TroopsX, 10050000);
             EXPECT_EQ(h.TechTroopsX, 90);
         }},
        {5, 1000000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechEnergyX, 3);
             EXPECT_EQ(h.TechEducationX, 999);
             EXPECT_EQ(h.TechMilitaryIndustryX, 999);
         }},
        {6, 15000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechIndustryX, 90);
             EXPECT_EQ(h.TechJetsX, 90);
             EXPECT_EQ(h.BallisticMissilesX, 100004);
         }},
        {7, 10000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechAgricultureX, 999);
             EXPECT_EQ(h.CiviliansX, 52000000);
         }},
        {8, 5000, 0,
         [](const Zimo_Handler& h) {
             // All seven levels start at 5 and gain 10.
             for (int level : {h.TechEducationX, h.TechAgricultureX, h.TechScienceX, h.TechIndustryX, h.TechEspionageX,
                               h.TechCounterEspionageX, h.TechRobotsX}) {
                 EXPECT_EQ(level, 15);
             }
         }},
        {9, 1000, 31337, [](const Zimo_Handler& h) { EXPECT_EQ(h.MoneyX, 1000 + 31337); }},
        {10, 100000, 0, [](const Zimo_Handler& h) { EXPECT_EQ(h.MoneyX, 1000); }},
        {11, 500000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechEspionageX, 90);
             EXPECT_EQ(h.TechSeaInvasionOptionX, 90);
         }},
        {12, 250000, 0,
         [](const Zimo_Handler& h) {
             EXPECT_EQ(h.TechRoboticsX, 25);
             EXPECT_EQ(h.TechRobotsX, 90);
             EXPECT_EQ(h.RobotsX, 100007);
         }},
    };
    return cases;
}

// A mission succeeds when the draw is not above its progress. With progress equal to the range,
// even the highest draw, queued here, wins.
TEST_F(MissionResultsTest, ProgressAtTheRangeAlwaysSucceedsWithItsRewards) {
    for (const MissionCase& c : missionCases()) {
        // Drops the previous mission's rewards from slot X by loading the stored country again.
        // Without it mission 10 would start with the 31337 money won in mission 9 and not with
        // 1000.
        handler.getPlayingCountryDataX(kCountry);
        runMission(c.k, c.range);
        // The ranges asked pile up over the loop, so they are cleared to compare this mission's
        // draws alone.
        draws().asked.clear();
        draws().queue(c.range);
        if (c.amountOfDraw > 0) draws().queue(c.amountOfDraw);

        const auto result = TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry);

        std::vector<Range> asked{{1, c.range}};
        // Mission 9 alone draws a second time, for the amount of money.
        if (c.amountOfDraw > 0) asked.push_back({100, 50000});
        EXPECT_EQ(draws().asked, asked) << c.k;
        // The news code is 200000 plus the mission number on success and 100000 plus it on
        // failure. Mission 9 gives {200009, 31337, 0} here.
        EXPECT_EQ(result, (TurnNewsRules::Mission{200000 + c.k, c.amountOfDraw, 0})) << c.k;
        EXPECT_EQ(handler.missionStatus(c.k), 1) << c.k;
        c.rewards(handler);
        // Settling frees the mission slot in the store, while the progress stays at its value.
        EXPECT_EQ(stored().missionSelected, 0) << c.k;
        EXPECT_EQ(stored().missionStatus2, 1) << c.k;
        EXPECT_EQ(handler.missionCompleted(c.k), c.range) << c.k;
    }
}

TEST_F(MissionResultsTest, ProgressBelowTheDrawFailsAndChangesNothingElse) {
    runMission(9, 1);
    // A draw of 2 against progress 1 is the narrowest failure.
    draws().queue(2);
    const auto result = TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry);
    // The amount is drawn only after a success, so a failed mission 9 uses up a single draw.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 1000}}));
    EXPECT_EQ(result, (TurnNewsRules::Mission{100009, 0, 0}));
    EXPECT_EQ(handler.MoneyX, 1000);
    EXPECT_EQ(stored().missionSelected, 0);
    EXPECT_EQ(stored().missionStatus9, 0);
    EXPECT_EQ(stored().missionCompleted9, 1);
    EXPECT_EQ(stored().missionStatus2, 1);
}

TEST_F(MissionResultsTest, TheSmallestProgressStillWinsOnADrawOfOne) {
    // The lower edge of the rule: draw 1 against progress 1 is a tie, and a tie wins.
    runMission(3, 1);
    draws().queue(1);
    const auto result = TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry);
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 1000000}}));
    EXPECT_EQ(result[MissionResult::newsCode], 200003);
}

TEST_F(MissionResultsTest, ProgressAboveTheRangeSucceeds) {
    // Progress may exceed the range of 7500; the draw still ends at 7500.
    runMission(1, 2000000);
    draws().queue(7500);
    EXPECT_EQ(TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry)[MissionResult::newsCode], 200001);
}

TEST_F(MissionResultsTest, RelationRewardsImproveEveryCountrysStandingAndReloadTheOwnRow) {
    for (const auto& [k, range, level] :
         std::vector<std::tuple<int, int, int>>{{3, 1000000, 10}, {4, 1000000, 10}, {10, 100000, 8}}) {
        // Puts every relation back to 5 for each case. Otherwise mission 10, which expects 8,
        // would start from the 10 left by mission 4.
        for (int c = 1; c <= 17; ++c) {
            // This k hides the mission number k only inside the loop; runMission below gets the
            // mission again.
            for (int k = 1; k <= 17; ++k) {
                // A country's entry for itself is left out because it marks that the country still
                // holds itself.
                if (k != c) setRelation(c, k, 5);
            }
        }
        runMission(k, range);
        draws().queue(range);
        TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry);
        EXPECT_EQ(relationRow(8)[kCountry], level) << k;
        EXPECT_EQ(relationRow(kCountry)[8], level) << k;
        EXPECT_EQ(handler.RPlayerIDX, kCountry) << k;
    }
}

// The mission number comes from a stored row; one that names no mission fails whatever is drawn.
TEST_F(MissionResultsTest, AMissionNumberOutsideTheTwelveFails) {
    // With no progress range the draw is asked as {1, 0}, so both of its ends are tried.
    for (int drawn : {0, 1}) {
        runMission(13, 0);
        draws().asked.clear();
        draws().queue(drawn);
        const auto result = TurnNewsRules::getMissionResults(handler, gameRandom(), kCountry);
        EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 0}}));
        EXPECT_EQ(result, (TurnNewsRules::Mission{100013, 0, 0}));
        // The invalid number is cleared as well, so the row no longer names a running mission.
        EXPECT_EQ(stored().missionSelected, 0);
        EXPECT_EQ(handler.MoneyX, 1000);
    }
}

TEST_F(MissionResultsTest, TheMonthReportsTheOutcomeWithTheMoneyGained) {
    handler.actualTurnNumber = 4;
    runMission(9, 1000);
    // 1000 meets the full progress and wins; 450 is then the amount.
    draws().queue({1000, 450});
    month_steps::settleWorldMission(handler, gameRandom(), kCountry);
    const auto news = db.getGeneralNewsID(kCountry);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news.at(0)->NewsType, 200009);
    // The news carries the gain of 450, not the new total of 1450.
    EXPECT_EQ(news.at(0)->NewsData, 450);
    EXPECT_EQ(news.at(0)->NewsTurnNumber, 4);
}

TEST_F(MissionResultsTest, NoRunningMissionMeansNoDrawAndNoNews) {
    // This call has to come before runMission, which adds the row. The second call covers a row
    // whose selected mission is 0.
    month_steps::settleWorldMission(handler, gameRandom(), kCountry);  // no row at all
    runMission(0, 1);
    month_steps::settleWorldMission(handler, gameRandom(), kCountry);
    EXPECT_TRUE(draws().asked.empty());
    EXPECT_TRUE(db.getGeneralNewsID(kCountry).empty());
}

}  // namespace
