// The spy centre's Send as one operation over the handler: the refusals in their order, the
// price, the satellite and the UAVs settled by the centre itself, the markers, the news data,
// and what a framing, rigged elections and an assassination leave behind. Each case pins its
// draws with the scripted generator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/spy/spy.h"
#include "screens/popups/error_messages.h"
#include "screens/spy_un/spy_mission.h"
#include "screens/spy_un/spy_mission_checks.h"
#include "screens/spy_un/spy_reconnaissance.h"
#include "spy_game.h"
#include "state/codes/relation_entry.h"
#include "state/codes/spy_result.h"

namespace {

using namespace spyscreens;
using engine::testing::ScopedGameRandom;
using Range = engine::testing::ScriptedRandom::Range;
namespace M = SpyMission;
namespace R = ErrorMessageCode;

// The top of the 1 to 100 chance draw. A draw wins when it is no higher than the chance, so this
// one loses for any chance below 100.
constexpr int kChanceDraw = 100;
constexpr int kThird = countries::Iraq;

// One game and one scripted generator for each test. The generator is declared after the game, so
// it is installed once the new game has been built, and building it can't use up or record
// scripted draws.
class SpyMissionTest : public ::testing::Test {
protected:
    SpyGame g;
    ScopedGameRandom scripted;

    Zimo_Handler& h() { return g.handler(); }
    engine::testing::ScriptedRandom& draws() { return scripted.source(); }

    // Sends one mission with its draws queued in the order the rule asks for them. Anything the
    // test wants different in the countries has to be stored before the call. The handler keeps
    // what the mission leaves in it, so later checks can read h().
    SpyMissionOutcome send(int mission, int target, std::initializer_list<int> queued = {}) {
        g.choose(mission, target);
        draws().queue(queued);
        const SpyMissionOutcome outcome = sendSpyMission(h());
        // A draw left over means the mission took a shorter path than the test expects, and it
        // would also be handed to the next send in the same test.
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
        return outcome;
    }
};

// --- refusals ------------------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    int mission;
    int target;
    // May be empty, when the state SpyGame builds is already enough; the loop checks before
    // calling it.
    std::function<void(SpyGame&)> setup;
    int code;
};

// Several rows break more than one rule at once, and the expected code tells which rule is checked
// first: the mission, then the target, then the price, then the blackout. A row with a single
// fault only shows that its refusal exists.
TEST(SpyMissionRefusals, ComeInTheirOrderAndStoreNothing) {
    // Both helpers return a setup function that captures its value by copy, since it runs long
    // after the helper has returned.
    const auto money = [](std::int64_t m) { return [m](SpyGame& s) { s.setStat(kPlayer, S::Money, m); }; };
    const auto target = [](S stat) { return [stat](SpyGame& s) { s.setStat(kTarget, stat, 1); }; };
    const std::vector<RefusalCase> table{
        {"no mission, no target, no money", 0, 0, money(0), R::NoMission},
        {"no target, no money", M::MilitaryIntelligence, 0, money(0), R::NoTarget},
        {"own country, no money", M::StealMoney, kPlayer, money(0), R::NoTarget},
        {"a target that is no country", M::MilitaryIntelligence, 18, {}, R::NoTarget},
        {"one below the price, blackout", M::LaunchSatellite, kTarget,
         [](SpyGame& s) {
             // One below the satellite's price of 100. The blackout would refuse the mission too,
             // so the money message shows that the price is checked first.
             s.setStat(kPlayer, S::Money, 99);
             s.setStat(kTarget, S::TechBlackout, 1);
         },
         R::NotEnoughMoney},
        {"no money for the UAVs' one", M::DroneReconnaissance, kTarget, money(0), R::NotEnoughMoney},
        {"an unknown mission costs nothing", 19, kTarget, {}, R::NotEnoughMoney},
        {"satellite against a blackout, marked", M::LaunchSatellite, kTarget,
         [](SpyGame& s) {
             // Level 1 here and level 2 in the UAV row below: both count as a blackout.
             s.setStat(kTarget, S::TechBlackout, 1);
             s.mark(kTarget);
         },
         R::TargetBlackout},
        {"UAVs against a blackout, none held", M::DroneReconnaissance, kTarget,
         [](SpyGame& s) {
             s.setStat(kTarget, S::TechBlackout, 2);
             // With no UAVs held the mission would be refused anyway; the blackout has to be
             // reported before that.
             s.setStat(kPlayer, S::UAVs, 0);
         },
         R::TargetBlackout},
        {"assassination against guards", M::AssassinateLeader, kTarget, target(S::TechUzbekGuards),
         R::TargetUzbekGuards},
        {"theft against a safe bank", M::StealMoney, kTarget, target(S::TechSafeBank), R::TargetSafeBank},
        {"UAVs with none held, marked", M::DroneReconnaissance, kTarget,
         [](SpyGame& s) {
             // The target is marked as well, but the missing UAVs are what the player is told
             // about.
             s.setStat(kPlayer, S::UAVs, 0);
             s.mark(kTarget);
         },
         R::NoUAVs},
        {"a marked target", M::EconomicIntelligence, kTarget, [](SpyGame& s) { s.mark(kTarget); },
         R::AlreadyActedOnTarget},
        {"an infiltration with a marked target chosen", M::InfiltrateRebels, kTarget,
         [](SpyGame& s) { s.mark(kTarget); }, R::AlreadyActedOnTarget},
    };
    for (const RefusalCase& c : table) {
        SCOPED_TRACE(c.name);
        SpyGame s;
        // A scripted generator with nothing queued, there to record whether a refusal asks for a
        // draw.
        ScopedGameRandom none;
        // Set before the row's own setup, so UAV rows don't fail for lack of UAVs unless their
        // setup takes them away again.
        s.setStat(kPlayer, S::UAVs, 3);
        if (c.setup) c.setup(s);
        // The copies are taken after the setup, so only what the send itself changes can make them
        // differ.
        const auto player = s.country(kPlayer);
        const auto targetRow = s.country(kTarget);
        const int score = s.score(kPlayer);
        const auto markers = s.markers();
        s.choose(c.mission, c.target);
        const SpyMissionOutcome outcome = sendSpyMission(s.handler());
        EXPECT_EQ(outcome.end, SpyMissionEnd::Message);
        EXPECT_EQ(outcome.message, c.code);
        EXPECT_EQ(outcome.returnScreen, ErrorReturnCode::SpyCenter);
        EXPECT_FALSE(outcome.stopSound);
        EXPECT_EQ(s.country(kPlayer), player);
        EXPECT_EQ(s.country(kTarget), targetRow);
        EXPECT_EQ(s.score(kPlayer), score);
        EXPECT_EQ(s.markers(), markers);
        EXPECT_TRUE(s.news().empty());
        // A refusal takes no draw, so the random sequence stays where it was for whatever comes
        // next.
        EXPECT_TRUE(none.source().asked.empty());
    }
}

TEST(SpyMissionRefusals, EachHasItsMessage) {
    // The same eight codes the table above expects. A code added to the refusals needs a row among
    // the error messages and a place in this list.
    for (int code : {R::NoMission, R::NoTarget, R::NotEnoughMoney, R::TargetBlackout, R::TargetUzbekGuards,
                     R::TargetSafeBank, R::NoUAVs, R::AlreadyActedOnTarget})
        EXPECT_NE(errorMessageRow(code), nullptr) << code;
}

TEST_F(SpyMissionTest, MoneyEqualToThePriceIsEnough) {
    // Takes the price from the rule instead of a number, so the case stays on the exact limit if
    // the price changes.
    g.setStat(kPlayer, S::Money, Spy::missionPrice(M::MilitaryIntelligence));
    const SpyMissionOutcome outcome = send(M::MilitaryIntelligence, kTarget, {kChanceDraw});
    EXPECT_EQ(outcome.end, SpyMissionEnd::Results);
    EXPECT_TRUE(outcome.stopSound);
    EXPECT_EQ(g.stat(kPlayer, S::Money), 0);
    EXPECT_EQ(h().checkSpy, 0);
    // One draw from 1 to 100 and no other.
    EXPECT_EQ(draws().asked, (std::vector<Range>{{1, 100}}));
}

// A mission against the player's own country (left in targetCountry by an infiltration) would
// hand the same country to the rule as both sides; it is refused as if no target were chosen.
TEST_F(SpyMissionTest, AfterAnInfiltrationTheOwnCountryIsNoTarget) {
    g.setStat(kPlayer, S::Rebels, 1000);
    // Target 0 would be refused as no target for an ordinary mission; the infiltration puts the
    // own country in its place.
    EXPECT_EQ(send(M::InfiltrateRebels, 0, {kChanceDraw}).end, SpyMissionEnd::Results);
    EXPECT_EQ(h().targetCountry, kPlayer);
    const auto player = g.country(kPlayer);
    for (int mission : {M::MilitaryIntelligence, M::StealMoney, M::LaunchSatellite, M::DroneReconnaissance}) {
        // Only the mission is set, without send() or choose(), because targetCountry must stay as
        // the infiltration left it.
        h().selectedMission = mission;
        const SpyMissionOutcome outcome = sendSpyMission(h());
        EXPECT_EQ(outcome.message, R::NoTarget) << mission;
    }
    // Compared with the copy taken after the infiltration was paid for, so none of the four
    // refused missions may cost anything. The single news row below is the infiltration's.
    EXPECT_EQ(g.country(kPlayer), player);
    EXPECT_EQ(g.news().size(), 1u);
}

// --- the infiltration --------------------------------------------------------------------------

TEST_F(SpyMissionTest, AnInfiltrationActsOnTheOwnCountryAndMayBeSentAgain) {
    g.setStat(kPlayer, S::Rebels, 1000);
    const auto target = g.country(kTarget);
    for (int round = 0; round < 2; ++round) {
        // The first round starts with no target, the second with the own country, which is what
        // the first leaves in targetCountry. Both must go through.
        const SpyMissionOutcome outcome = send(M::InfiltrateRebels, round == 0 ? 0 : kPlayer, {kChanceDraw});
        EXPECT_EQ(outcome.end, SpyMissionEnd::Results);
    }
    EXPECT_EQ(g.stat(kPlayer, S::Money), 5'000 - 2 * Spy::missionPrice(M::InfiltrateRebels));
    EXPECT_EQ(g.country(kTarget), target);
    // One entry for each country number, 0 to 17. The own country gets no marker, and without one
    // the second infiltration isn't refused as a repeat.
    EXPECT_EQ(g.markers(), std::vector<int>(18, 0));
    const SpyNewsRow failed{kPlayer, kPlayer, M::InfiltrateRebels, SpyCode::InfiltrateRebelsFailed, "0", kTurn};
    EXPECT_EQ(g.news(), (std::vector<SpyNewsRow>{failed, failed}));
}

TEST_F(SpyMissionTest, AnInfiltrationWithAStoredTargetOfNoCountryActsOnTheOwnCountry) {
    g.setStat(kPlayer, S::Rebels, 1000);
    // 99 lies outside the 18 markers. The infiltration replaces the stored target before it is
    // used, so the value does no harm and isn't refused.
    EXPECT_EQ(send(M::InfiltrateRebels, 99, {kChanceDraw}).end, SpyMissionEnd::Results);
    EXPECT_EQ(h().targetCountry, kPlayer);
    EXPECT_EQ(g.markers(), std::vector<int>(18, 0));
    EXPECT_EQ(g.news().size(), 1u);
}

// --- the satellite and the UAVs ------------------------------------------------------------------

TEST_F(SpyMissionTest, ASatelliteScoresAndPaysWithoutNewsOrMarker) {
    // An unusual number, so that finding it in TroopsY below shows it was loaded from the target.
    g.setStat(kTarget, S::Troops, 12'345);
    const int score = g.score(kPlayer);
    for (int round = 0; round < 2; ++round) {
        // Nothing is queued, as a satellite takes no draw. The second launch at the same country
        // isn't refused, because the first leaves no marker.
        const SpyMissionOutcome outcome = send(M::LaunchSatellite, kTarget);
        EXPECT_EQ(outcome.end, SpyMissionEnd::Results);
        EXPECT_FALSE(outcome.stopSound);
    }
    // Two launches at 5 points each; the money below falls by 100 for each.
    EXPECT_EQ(g.score(kPlayer), score + 10);
    EXPECT_EQ(g.stat(kPlayer, S::Money), 5'000 - 200);
    // An ordinary mission leaves 0 here, as MoneyEqualToThePriceIsEnough checks.
    EXPECT_EQ(h().checkSpy, 5);
    EXPECT_EQ(h().defenderID, kTarget);
    // The results screen lists the target's units from slot Y.
    EXPECT_EQ(h().TroopsY, 12'345);
    EXPECT_EQ(g.markers(), std::vector<int>(18, 0));
    EXPECT_TRUE(g.news().empty());
    EXPECT_TRUE(draws().asked.empty());
}

struct ChanceCase {
    int uavs, antiAir, antiAirUnits, general, chance;
};

TEST(UAVReconnaissanceChance, FollowsTheTechnologiesTheUnitsAndTheGeneral) {
    // UAVs of level 5 against level 3 have a chance of 40, and a lead of 8 or more levels stays at
    // 100. General 22 adds 5 and general 21 adds 3, while 20 adds nothing. Without anti-air units
    // the chance is 100 whatever the levels, and the general still adds to it: 105 acts like 100,
    // since the draw ends there.
    const std::vector<ChanceCase> table{
        {5, 3, 10, 0, 40},  {12, 1, 10, 0, 100}, {9, 1, 10, 0, 100}, {5, 5, 10, 0, 0},    {5, 5, 10, 22, 5},
        {5, 5, 10, 21, 3},  {5, 5, 10, 20, 0},   {4, 5, 10, 0, 0},   {4, 6, 10, 0, 0},    {3, 6, 10, 0, 10},
        {1, 11, 10, 0, 80}, {0, 20, 10, 0, 180}, {1, 11, 0, 0, 100}, {1, 11, 0, 22, 105}, {1, 11, 0, 21, 103},
    };
    for (const ChanceCase& c : table)
        EXPECT_EQ(uavReconnaissanceChance(c.uavs, c.antiAir, c.antiAirUnits, c.general), c.chance)
            << c.uavs << " against " << c.antiAir << " with " << c.antiAirUnits << " units, general " << c.general;
}

struct UAVCase {
    const char* name;
    int antiAirUnits, techAntiAir, draw, result, uavsLeft;
};

TEST(UAVReconnaissance, UAVsAreLostOnlyToAntiAirUnitsWithTheirTechnology) {
    // UAVs of level 5: 40 against level 3, 20 against level 0 (units without technology).
    const std::vector<UAVCase> table{
        {"success at the chance", 10, 3, 40, SpyCode::DroneReconnaissance, 3},
        {"failure above it", 10, 3, 41, SpyCode::DroneReconnaissanceFailed, 2},
        {"failure against units without technology", 10, 0, 100, SpyCode::DroneReconnaissanceFailed, 3},
        {"no units: always through", 0, 3, 100, SpyCode::DroneReconnaissance, 3},
    };
    for (const UAVCase& c : table) {
        SCOPED_TRACE(c.name);
        SpyGame s;
        ScopedGameRandom local;
        s.setStat(kPlayer, S::UAVs, 3);
        // The chance is worked out from this level, not from the three UAVs held.
        s.setStat(kPlayer, S::TechUAVs, 5);
        // No general, so no bonus moves the limit between 40 and 41.
        s.setStat(kPlayer, S::Generals, 0);
        s.setStat(kTarget, S::AntiAir, c.antiAirUnits);
        s.setStat(kTarget, S::TechAntiAir, c.techAntiAir);
        const int score = s.score(kPlayer);
        s.choose(M::DroneReconnaissance, kTarget);
        local.source().queue(c.draw);
        const SpyMissionOutcome outcome = sendSpyMission(s.handler());
        // The draw is taken even where there are no anti-air units and the mission can't fail, so
        // every row uses exactly one.
        EXPECT_EQ(local.source().asked, (std::vector<Range>{{1, 100}}));
        EXPECT_EQ(outcome.end, SpyMissionEnd::UAVView);
        EXPECT_FALSE(outcome.stopSound);
        // The result goes to the handler for the UAV view instead of to the news.
        EXPECT_EQ(s.handler().UAVResults, c.result);
        EXPECT_EQ(s.handler().UAVTarget, kTarget);
        EXPECT_EQ(s.stat(kPlayer, S::UAVs), c.uavsLeft);
        // The price of 1 and the single point are the same whether the UAVs get through or not.
        EXPECT_EQ(s.stat(kPlayer, S::Money), 5'000 - 1);
        EXPECT_EQ(s.score(kPlayer), score + 1);
        EXPECT_EQ(s.markers(), std::vector<int>(18, 0));
        EXPECT_TRUE(s.news().empty());
    }
}

// --- markers -------------------------------------------------------------------------------------

TEST(SpyMissionMarkers, EveryMissionOfTheRuleButTheInfiltrationMarksItsTarget) {
    for (int mission = 1; mission <= 18; ++mission) {
        SCOPED_TRACE(mission);
        SpyGame s;
        // Every draw comes out at the top of its range, so the loop needn't know how many draws
        // each mission takes, as a queue would require. It also shows that a target is marked when
        // the mission fails.
        ScopedGameRandom losing(std::make_unique<EdgeDraws>(false));
        // What the reconnaissance and the infiltration need; the other missions run on the state
        // SpyGame builds.
        s.setStat(kPlayer, S::UAVs, 3);
        s.setStat(kPlayer, S::Rebels, 1000);
        s.choose(mission, kTarget);
        // A refused mission would leave no marker either, so this makes sure that the mission was
        // carried out.
        EXPECT_NE(sendSpyMission(s.handler()).end, SpyMissionEnd::Message);
        std::vector<int> expected(18, 0);
        const bool marks =
            mission != M::LaunchSatellite && mission != M::DroneReconnaissance && mission != M::InfiltrateRebels;
        if (marks) expected[kTarget] = 1;
        EXPECT_EQ(s.markers(), expected);
        // The infiltration is the one mission with a news row but no marker; the satellite and the
        // UAVs leave neither. The whole || is the condition of the ?:, so an infiltration counts
        // 1.
        EXPECT_EQ(s.news().size(), marks || mission == M::InfiltrateRebels ? 1u : 0u);
    }
}

// --- the news data -------------------------------------------------------------------------------

TEST_F(SpyMissionTest, TheNewsDataHasSevenFiveOrOneValue) {
    // An intelligence mission writes seven values.
    const SpyNewsRow intelligence{kPlayer,          kTarget, M::MilitaryIntelligence, SpyCode::MilitaryIntelligence,
                                  "40,0,0,1,0,0,0", kTurn};
    send(M::MilitaryIntelligence, kTarget, {40});
    EXPECT_EQ(g.news().back(), intelligence);

    // Each mission in this test gets a target of its own, because a second one against a marked
    // country would be refused.
    const int second = countries::Jordan;
    g.setStat(second, S::Rebels, 1000);
    // The first draw loses the chance and the second is the number of rebels lost. 300 appears as
    // the fifth value of the news data and takes the rebels from 1000 to 700.
    send(M::EncourageRevolution, second, {kChanceDraw, 300});
    EXPECT_EQ(g.news().back(), (SpyNewsRow{kPlayer, second, M::EncourageRevolution, SpyCode::EncourageRevolutionFailed,
                                           "0,0,0,0,300", kTurn}));
    EXPECT_EQ(g.stat(second, S::Rebels), 700);

    const int third = countries::Lebanon;
    g.setStat(third, S::Jets, 50);
    // 15 wins the chance and 7 is the number of jets destroyed: 50 become 43, and the news data is
    // that one number.
    send(M::BombAirbase, third, {15, 7});
    EXPECT_EQ(g.news().back(), (SpyNewsRow{kPlayer, third, M::BombAirbase, SpyCode::BombAirbase, "7", kTurn}));
    EXPECT_EQ(g.stat(third, S::Jets), 43);
    EXPECT_EQ(g.news().size(), 3u);
}

TEST_F(SpyMissionTest, ANegativeChanceIsWrittenWithItsSign) {
    // No mission is sent here. The handler's fields are filled by hand and SpyIndex selects the
    // form with seven values, which are written in the order the fields are set below, except that
    // the success rate comes third, as it does here.
    h().SpyIndex = SpyCode::TechIntelligence;
    h().DataHolder1 = -35;
    h().DataHolder2 = 0;
    h().TechEspionageXSuccessRate = 70;
    h().CompareSpyTech = 7;
    h().spyHitTechType = 0;
    h().TechEspionageX = 1;
    h().TechCounterEspionageY = 8;
    EXPECT_EQ(Spy::spyNewsData(h()), "-35,0,70,7,0,1,8");
}

// --- framing, rigged elections, assassination -----------------------------------------------------

TEST_F(SpyMissionTest, AFramedThirdCountryAndTheTargetFallOutNeverBelowWar) {
    // At 2 a country is outside the framing band, which leaves kThird as the only candidate.
    for (int k : countries::all())
        if (k != kTarget) g.setRelation(kTarget, k, 2);
    g.setRelation(kTarget, kThird, 10);  // in the spy centre's band, above the computer countries'
    // Each direction of a relation is stored by itself, so the two can start at different levels.
    g.setRelation(kThird, kTarget, 2);
    // The draws are the chance, the number of levels lost and the choice of the third country. The
    // target's relation falls from 10 to 8; the third country's starts at 2 and stops at war, the
    // lowest it can go.
    send(M::FrameOtherCountry, kTarget, {5, 2, 5 * kThird});
    EXPECT_EQ(g.relation(kTarget, kThird), 8);
    EXPECT_EQ(g.relation(kThird, kTarget), RelationEntry::AtWar);
    EXPECT_EQ(h().SpyIndex, SpyCode::FrameOtherCountry);
    EXPECT_EQ(h().DataHolder2, kThird);
    // The row's target is still the country the mission was sent against; the framed country
    // appears only in the news data.
    EXPECT_EQ(g.news(), (std::vector<SpyNewsRow>{{kPlayer, kTarget, M::FrameOtherCountry, SpyCode::FrameOtherCountry,
                                                  std::to_string(kThird), kTurn}}));
    EXPECT_EQ(g.markers()[kTarget], 1);
}

TEST_F(SpyMissionTest, WithoutAThirdCountryTheFramingFailsWithItsLevels) {
    for (int k : countries::all())
        if (k != kTarget) g.setRelation(kTarget, k, 2);
    const auto before = g.relations(kTarget);
    // The chance is won and the third draw is the same as in the test above, but no country is
    // within the band. The framing then counts as failed, and its news data holds the levels
    // drawn, 3, instead of a country.
    send(M::FrameOtherCountry, kTarget, {5, 3, 5 * kThird});
    EXPECT_EQ(g.relations(kTarget), before);
    EXPECT_EQ(h().targetCountryFrame, 0);
    EXPECT_EQ(g.news(), (std::vector<SpyNewsRow>{
                            {kPlayer, kTarget, M::FrameOtherCountry, SpyCode::FrameOtherCountryFailed, "3", kTurn}}));
}

TEST_F(SpyMissionTest, RiggedElectionsMakeAlliesEvenAtWar) {
    // The war is stored first to show that the mission sets the relation outright in both
    // directions, instead of raising it from where it stood.
    g.relate(kPlayer, kTarget, RelationEntry::AtWar);
    send(M::RigElections, kTarget, {3});
    EXPECT_EQ(g.relation(kPlayer, kTarget), RelationEntry::Allied);
    EXPECT_EQ(g.relation(kTarget, kPlayer), RelationEntry::Allied);
    EXPECT_EQ(g.news(),
              (std::vector<SpyNewsRow>{{kPlayer, kTarget, M::RigElections, SpyCode::RigElections, "0", kTurn}}));
}

TEST_F(SpyMissionTest, AnAssassinatedLeadersCountryIsLostAfterItsNews) {
    // With guards the mission would be refused before any draw, as the refusal table shows.
    g.setStat(kTarget, S::TechUzbekGuards, 0);
    send(M::AssassinateLeader, kTarget, {1});
    // The news row still names the target after the country is lost.
    EXPECT_EQ(
        g.news(),
        (std::vector<SpyNewsRow>{{kPlayer, kTarget, M::AssassinateLeader, SpyCode::AssassinateLeader, "0", kTurn}}));
    EXPECT_EQ(g.stat(kTarget, S::Civilians), 0);
    // Every other country's relation towards the target is replaced, not only the sender's. The
    // target has no relation with itself to check, so it is skipped.
    for (int k : countries::all()) {
        if (k == kTarget) continue;
        EXPECT_EQ(g.relation(k, kTarget), RelationEntry::LeaderAssassinated) << k;
    }
}

}  // namespace
