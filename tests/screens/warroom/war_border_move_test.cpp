// Border moves of the war room: forces go to or come back from a border through the border rule,
// both countries and the border row are stored, the turn engine's border check is pointed at
// both countries, each move reports where the player goes next, and a move can be repeated.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "screens/popups/error_messages.h"
#include "screens/warroom/war_operation_checks.h"
#include "state/codes/war_action.h"
#include "war_operation_fixture.h"

namespace {

using namespace warroom_test;
namespace A = WarAction;
namespace M = ErrorMessageCode;
namespace Ret = ErrorReturnCode;
using H = Zimo_Handler;

constexpr int kNeighbour = Iraq;
constexpr int kOverseas = Cyprus;
enum Part : std::size_t { Flag, Troops, Tanks, Artillery, APCs, Robots };

class WarBorderMove : public ::testing::Test {
protected:
    WarBorderMove() {
        stock();
        g.border(kNeighbour, {});
    }
    void stock() {
        g.player([](H& h) {
            h.TroopsX = 50'000;
            h.TanksX = 40;
            h.ArtilleryX = 30;
            h.APCsX = 20;
            h.RobotsX = 10;
        });
    }
    WarOperationGame g;
};

TEST_F(WarBorderMove, EachMoveReportsWithItsCodeAndReturnScreenAndLoopsItsSound) {
    struct Case {
        int action, target, code, returnScreen;
    };
    for (const Case& c :
         {Case{A::AllForcesToBorder, kNeighbour, M::ForcesSent, Ret::WarRoomBorders},
          Case{A::TroopsToBorder, kNeighbour, M::ForcesSent, Ret::WarRoomBorders},
          Case{A::ForcesToBorder10, kNeighbour, M::ForcesSent, Ret::WarRoomBorders},
          Case{A::ForcesToBorder90, kNeighbour, M::ForcesSent, Ret::WarRoomBorders},
          Case{A::ForcesBackFromBorder, kNeighbour, M::ForcesBack, Ret::WarRoom},
          Case{A::ForcesBack75, kNeighbour, M::ForcesBack, Ret::WarRoom},
          Case{A::StopSeaInvasion, kOverseas, M::SeaInvasionStopped, Ret::WarRoom},
          Case{A::AllForcesBackFromEveryBorder, 0, M::ForcesBackFromEveryBorder, Ret::WarRoomBorders}}) {
        // Something at the border, so a withdrawal from the common border is not refused.
        stock();
        g.border(kNeighbour, {1'000, 1, 1, 1, 1});
        const WarOperationOutcome out = g.send(c.action, c.target);
        EXPECT_EQ(out.end, WarOperationEnd::Message) << c.action;
        EXPECT_EQ(out.message, c.code) << c.action;
        EXPECT_EQ(out.returnScreen, c.returnScreen) << c.action;
        EXPECT_TRUE(out.loopMoveSound) << c.action;
        EXPECT_EQ(g.handler().defenderID, c.target) << c.action << ": the report names the target";
    }
}

TEST_F(WarBorderMove, TroopsGoToTheBorderAndBackStoredRepeatablyWithinATurn) {
    const auto before = g.stored();
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(g.send(A::TroopsToBorder, kNeighbour).message, M::ForcesSent) << round;
        EXPECT_EQ(g.borderEntry(kNeighbour, Troops), 20'000 * (round + 1));
        EXPECT_EQ(g.stats(kPlayer)[static_cast<std::size_t>(PlayerDataSlot::Troops)], 50'000 - 20'000 * (round + 1));
    }
    // Neither news nor a mark: the move can go on.
    EXPECT_EQ(g.warMarks(), IntArray::zeros(kByCountry));
    EXPECT_EQ(g.db().getWarNews().size(), before.warNews);

    ASSERT_EQ(g.send(A::ForcesBackFromBorder, kNeighbour).message, M::ForcesBack);
    EXPECT_EQ(g.borderEntry(kNeighbour, Troops), 0);
    EXPECT_EQ(g.stats(kPlayer)[static_cast<std::size_t>(PlayerDataSlot::Troops)], 50'000);
}

TEST_F(WarBorderMove, TheBorderCheckLooksAtThePlayerAndTheTarget) {
    g.handler().checkBordersForActions = IntArray(std::vector<int>(kByCountry, 1));
    ASSERT_EQ(g.send(A::ForcesToBorder50, kNeighbour).message, M::ForcesSent);
    IntArray expected = IntArray::zeros(kByCountry);
    expected[kPlayer] = 1;
    expected[kNeighbour] = 1;
    EXPECT_EQ(g.handler().checkBordersForActions, expected);

    ASSERT_EQ(g.send(A::AllForcesBackFromEveryBorder, 0).message, M::ForcesBackFromEveryBorder);
    expected[kNeighbour] = 0;
    EXPECT_EQ(g.handler().checkBordersForActions, expected);
}

TEST_F(WarBorderMove, EveryBorderWithTheOwnCountryLeftAsTargetKeepsTheForcesBroughtHome) {
    g.border(kNeighbour, {7'000, 0, 0, 0, 0});
    ASSERT_EQ(g.send(A::AllForcesBackFromEveryBorder, kPlayer).message, M::ForcesBackFromEveryBorder);
    EXPECT_EQ(g.stats(kPlayer)[static_cast<std::size_t>(PlayerDataSlot::Troops)], 57'000);
}

TEST_F(WarBorderMove, ASeaInvasionBegunEndsWithItsMessageAndNoNewsAndStoppingItClearsTheEntry) {
    StandInRule rule;
    g.rule = std::ref(rule);
    g.player([](H& h) { h.TechSeaInvasionOptionX = 1; });
    const std::size_t news = g.db().getWarNews().size();

    const WarOperationOutcome begun = g.send(A::SeaInvasion, kOverseas);
    EXPECT_EQ(begun.end, WarOperationEnd::Message);
    EXPECT_EQ(begun.message, M::SeaInvasionBegun);
    EXPECT_EQ(begun.returnScreen, Ret::WarRoom);
    EXPECT_FALSE(begun.loopMoveSound);
    EXPECT_EQ(g.db().getWarNews().size(), news);
    EXPECT_EQ(g.invasions()[kOverseas], 1);
    EXPECT_EQ(g.relation(kPlayer, kOverseas), RelationEntry::AtWar);
    EXPECT_EQ(g.relation(kOverseas, kPlayer), RelationEntry::AtWar);
    EXPECT_EQ(g.warMarks()[kOverseas], 1);

    // Called off in a later turn: the attack's mark stands for this one.
    EXPECT_EQ(g.send(A::StopSeaInvasion, kOverseas).message, M::AlreadyActedOnTarget);
    g.db().updateWarOP(std::make_shared<TblWarOP>(kPlayer, IntArray::zeros(kByCountry)));
    const WarOperationOutcome stopped = g.send(A::StopSeaInvasion, kOverseas);
    EXPECT_EQ(stopped.message, M::SeaInvasionStopped);
    EXPECT_EQ(stopped.returnScreen, Ret::WarRoom);
    EXPECT_EQ(g.invasions()[kOverseas], 0);
}

// The war rule itself leaves a sea invasion to the war room: both countries keep their figures.
TEST_F(WarBorderMove, ASeaInvasionThroughTheWarRuleKeepsBothCountriesFigures) {
    g.player([](H& h) { h.TechSeaInvasionOptionX = 1; });
    const auto troops = [this](int id) { return g.stats(id)[static_cast<std::size_t>(PlayerDataSlot::Troops)]; };
    const auto before = std::pair{troops(kPlayer), troops(kOverseas)};

    EXPECT_EQ(g.send(A::SeaInvasion, kOverseas).message, M::SeaInvasionBegun);

    EXPECT_EQ(std::pair(troops(kPlayer), troops(kOverseas)), before);
    EXPECT_EQ(g.invasions()[kOverseas], 1);
}

}  // namespace
