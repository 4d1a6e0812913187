// The spy report's operations over the game's state: the operation loaded into the working
// fields, its details, and the one investigation, whose roll is the game's.
#include "screens/news/spy_news_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "news/news.h"
#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/state_fixture.h"
#include "support/fakes/scripted_random.h"

namespace {

using engine::testing::ScopedGameRandom;
using engine::testing::ScriptedRandom;

constexpr int kPlayer = countries::Syria;
constexpr int kSender = countries::Iran;

// Adds spy rows to the fixture's database and loads them into the fixture's handler, which the
// report functions read.
class SpyReportOperations : public StateFixture {
protected:
    // A spy news row against the player, with the next id.
    int addSpyNews(int code, std::string data) {
        // The tests add rows and remove none, so the count plus one is a free id.
        const int id = db.countSpyNews() + 1;
        db.addSpyNews(std::make_shared<TblSpyNews>(id, kSender, kPlayer, SpyMission::SabotageTechnology, code,
                                                   std::move(data), 1));
        return id;
    }
};

// The limit works out as the larger of 3 and the level: level 0 finds the sender with a roll of 3
// but not 4, level 4 with 4 but not 5, level 90 with 90 but not 91.
TEST_F(SpyReportOperations, TheInvestigationFindsTheSenderByTheCounterEspionageLevel) {
    struct Case {
        int level;
        int roll;
        bool found;
    };
    // Levels up to 3 find the sender with a roll up to 3; higher levels with a roll up to the level.
    const Case cases[] = {{0, 1, true},   {0, 3, true},    {0, 4, false},   {1, 3, true},  {2, 4, false},
                          {3, 3, true},   {3, 4, false},   {4, 4, true},    {4, 5, false}, {50, 50, true},
                          {90, 90, true}, {90, 91, false}, {90, 100, false}};
    for (const Case c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", roll " + std::to_string(c.roll));
        // A new scripted source for each case, so the roll queued and the ranges asked belong to
        // that case alone.
        ScopedGameRandom scripted;
        ScriptedRandom& dice = scripted.source();
        dice.queue(c.roll);
        handler.TechCounterEspionageX = c.level;
        handler.investigateSpyActivated = 0;
        // Starts at the opposite of the expected result, so the check fails unless the call writes
        // the field.
        handler.investigateSpySuccess = c.found ? 0 : 1;
        EXPECT_EQ(investigateSpy(handler), c.found);
        EXPECT_EQ(handler.investigateSpyActivated, 1);
        EXPECT_EQ(handler.investigateSpySuccess, c.found ? 1 : 0);
        // Comparing the whole list also rules out a second roll.
        EXPECT_EQ(dice.asked, (std::vector<ScriptedRandom::Range>{{1, 100}})) << "one roll of 1 to 100";
    }
}

TEST_F(SpyReportOperations, ACyberAttackAfterATechnologyReportNamesNoTechnology) {
    // Of the seven values, the second goes to SpyData2 and the fifth to SpyHitTechType.
    const int sabotage = addSpyNews(SpyCode::SabotageTechnology, "0,7,0,0,4,0,0");
    const int cyber = addSpyNews(SpyCode::CyberAttack, "\"2\"");
    loadSpyReport(handler, sabotage);
    EXPECT_EQ(handler.SpyData2, 7);
    EXPECT_EQ(handler.SpyHitTechType, 4);
    // The handler still holds the first report here. A cyber attack's data is a single value with
    // no place for a technology kind, so the load itself has to clear the old one.
    loadSpyReport(handler, cyber);
    EXPECT_EQ(handler.SpyOPData, SpyCode::CyberAttack);
    EXPECT_EQ(handler.SpyData2, 2) << "quotes and blanks are dropped";
    EXPECT_EQ(handler.SpyHitTechType, 0) << "not the earlier report's kind";
    EXPECT_EQ(spyReportDetails(handler), News::GetSpyText4ByOP(SpyCode::CyberAttack, 0, 2, 0, 0, 0, 0, 0));
}

TEST_F(SpyReportOperations, TheDetailsTakeWhatTheResultCodeNeeds) {
    struct Case {
        int code;
        std::string data;
        std::string details;
    };
    // The expected texts show which argument each code fills: sabotage passes the kind 4 and then
    // 7, intelligence passes 12 first and leaves its 3 out, stolen money goes first, and the
    // revolutions' five values fill the last five places.
    const Case cases[] = {
        {SpyCode::SabotageTechnology, "0,7,0,0,4,0,0",
         News::GetSpyText4ByOP(SpyCode::SabotageTechnology, 4, 7, 0, 0, 0, 0, 0)},
        {SpyCode::MilitaryIntelligence, "0,12,0,0,3,0,0",
         News::GetSpyText4ByOP(SpyCode::MilitaryIntelligence, 12, 0, 0, 0, 0, 0, 0)},
        {SpyCode::CyberAttack, "5", News::GetSpyText4ByOP(SpyCode::CyberAttack, 0, 5, 0, 0, 0, 0, 0)},
        // The framed country is in the data; the details also name the player.
        {SpyCode::FrameOtherCountry, std::to_string(countries::Egypt),
         News::GetSpyText4ByOP(SpyCode::FrameOtherCountry, kPlayer, countries::Egypt, 0, 0, 0, 0, 0)},
        {SpyCode::EncourageRevolution, "1500,20,30,400,50",
         News::GetSpyText4ByOP(SpyCode::EncourageRevolution, 0, 0, 1500, 20, 30, 400, 50)},
        {SpyCode::EncourageRevolutionFailed, "10,2,3,4,5",
         News::GetSpyText4ByOP(SpyCode::EncourageRevolutionFailed, 0, 0, 10, 2, 3, 4, 5)},
        {SpyCode::StealMoney, " 75 ", News::GetSpyText4ByOP(SpyCode::StealMoney, 75, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // The handler is not reset between cases, so a value left from an earlier report would
        // show in the details.
        loadSpyReport(handler, addSpyNews(c.code, c.data));
        EXPECT_EQ(spyReportDetails(handler), c.details);
    }
}

}  // namespace
