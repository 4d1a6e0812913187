// An attack sent from the war room: what it hands the war rule, what it stores for both sides, the
// news row of the battle, the attack on the own rebels, the commando attack without anyone to
// blame, and the relations after mass casualties.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/war/war_arrays.h"
#include "screens/warroom/war_attack.h"
#include "screens/warroom/war_operation_checks.h"
#include "state/codes/war_action.h"
#include "state/player_data_slots.h"
#include "turn/war_battle_data.h"
#include "war_operation_fixture.h"

namespace {

using namespace warroom_test;
namespace A = WarAction;
namespace R = WarOpResult;
namespace X = WarOpX;
namespace B = WarBattleData;
using H = Zimo_Handler;
using P = PlayerDataSlot;

constexpr int kNeighbour = Iraq;

std::int64_t stat(WarOperationGame& g, int id, P slot) { return g.stats(id)[static_cast<std::size_t>(slot)]; }

// A player ready for the attacks below against its neighbour, with the stand-in rule.
void arm(WarOperationGame& g, StandInRule& rule) {
    g.rule = std::ref(rule);
    g.player([](H& h) {
        h.TroopsX = 100'000;
        h.ArtilleryX = 100;
        h.RebelsX = 5'000;
        h.BallisticMissilesX = 10;
        h.TechBallisticX = 1;
        h.TechNuclearWarHeadX = 50;
        h.JetsX = 100;
    });
    g.country(kNeighbour, [](H& h) { h.TechNuclearSheltersY = 0; });
    g.border(kNeighbour, {});
}

class WarAttack : public ::testing::Test {
protected:
    WarAttack() { arm(g, rule); }
    WarOperationGame g;
    StandInRule rule;
};

TEST_F(WarAttack, AnAttackStoresBothSidesMarksTheTargetAndAddsItsBattleToTheNews) {
    rule.declareWar = true;
    rule.edit = [](std::vector<std::int64_t>& r) {
        r[R::MoneyX] = 777;
        r[R::MoneyY] = 333;
        r[R::ArtilleryX] -= 4;
        r[R::TroopsLostY] = 1'234;
        r[R::ArtilleryLostX] = 4;
        r[R::WarWin] = 1;
    };
    const std::size_t news = g.db().getWarNews().size();

    const WarOperationOutcome out = g.send(A::ArtilleryBarrage, kNeighbour, 3);

    EXPECT_EQ(out.end, WarOperationEnd::Results);
    ASSERT_EQ(rule.calls, 1);
    // The chosen number of missiles goes to the rule, whatever the action.
    EXPECT_EQ(rule.attacker[X::MissilesToLaunch], 3);
    EXPECT_EQ(rule.attacker[X::LandMassX], g.landMassX);
    EXPECT_EQ(rule.attacker[X::LandMassY], g.landMassY);
    EXPECT_EQ(stat(g, kPlayer, P::Money), 777);
    EXPECT_EQ(stat(g, kPlayer, P::Artillery), 96);
    EXPECT_EQ(stat(g, kNeighbour, P::Money), 333);
    EXPECT_EQ(g.relation(kPlayer, kNeighbour), RelationEntry::AtWar);
    EXPECT_EQ(g.relation(kNeighbour, kPlayer), RelationEntry::AtWar);
    EXPECT_EQ(g.warMarks()[kNeighbour], 1);

    const auto rows = g.db().getWarNews();
    ASSERT_EQ(rows.size(), news + 1);
    const auto& row = rows.back();
    EXPECT_EQ(row->PrimaryWPlayerID, kPlayer);
    EXPECT_EQ(row->TargetWPlayerID, kNeighbour);
    EXPECT_EQ(row->WarType, A::ArtilleryBarrage);
    EXPECT_EQ(row->WarWin, 1);
    EXPECT_EQ(row->WarStatus, 1);
    EXPECT_EQ(row->WarTurnNumber, g.handler().TurnPassX);
    ASSERT_EQ(row->WarBattleData.size(), std::size_t{B::Count});
    EXPECT_EQ(row->WarBattleData[B::TroopsLostY], 1'234);
    EXPECT_EQ(row->WarBattleData[B::ArtilleryLostX], 4);

    // The same country again this turn is refused.
    EXPECT_EQ(g.send(A::ArtilleryBarrage, kNeighbour).message, ErrorMessageCode::AlreadyActedOnTarget);
}

TEST_F(WarAttack, TheOwnRebelsAreFoughtAtHomeStoredOnceAndNeverMarked) {
    rule.edit = [](std::vector<std::int64_t>& r) {
        r[R::RebelsX] = 1'000;
        r[R::RebelsY] = 4'999;  // the player seen as the target: not stored over the attacker's figures
        r[R::WarWin] = 1;
    };
    for (int round = 0; round < 2; ++round) {
        const WarOperationOutcome out = g.send(A::RebelsAttack, kNeighbour);
        ASSERT_EQ(out.end, WarOperationEnd::Results) << round;
        EXPECT_EQ(g.handler().targetCountry, kPlayer);
        EXPECT_EQ(rule.attacker[X::targetCountry], kPlayer);
        EXPECT_EQ(stat(g, kPlayer, P::Rebels), 1'000);
        EXPECT_EQ(g.warMarks(), IntArray::zeros(kByCountry));
    }
    EXPECT_EQ(g.db().getWarNews().back()->TargetWPlayerID, kPlayer);
}

TEST_F(WarAttack, AWonCommandoAttackWithNobodyToBlameCountsAsLost) {
    // Nobody stands with the target between war and hostility.
    for (int c : countries::all())
        if (c != kNeighbour) g.setRelationOneWay(kNeighbour, c, RelationEntry::FirstFriendly);
    rule.edit = [](std::vector<std::int64_t>& r) { r[R::WarWin] = 1; };

    ASSERT_EQ(g.send(A::CommandoAttack, kNeighbour).end, WarOperationEnd::Results);

    EXPECT_EQ(g.handler().WarWin, 0);
    EXPECT_EQ(g.handler().targetCountryFrame, 0);
    const auto row = g.db().getWarNews().back();
    EXPECT_EQ(row->WarWin, 0);
    EXPECT_EQ(row->WarBattleData[B::targetCountryFrame], 0);
}

TEST(WarMassCasualties, TheDropFollowsTheCiviliansKilled) {
    struct Case {
        std::int64_t killed;
        int drop;
    };
    for (const Case& c : {Case{0, 0}, Case{9'999, 0}, Case{10'000, 2}, Case{99'999, 2}, Case{100'000, 3}})
        EXPECT_EQ(war_operation::massCasualtiesDrop(c.killed), c.drop) << c.killed;
}

// A strike that puts the two at war and kills by the ten thousand lowers everyone's relations with
// the attacker; the war stays in both stored rows.
TEST(WarMassCasualties, AStrikeThatStartsAWarKeepsItInTheAttackersRow) {
    struct Case {
        int action;
        std::int64_t killed;
        int decreaseBy;
    };
    for (const Case& c :
         {Case{A::MissileNuclear, 9'999, 0}, Case{A::MissileNuclear, 10'000, 2}, Case{A::BombCivilians, 100'000, 3}}) {
        WarOperationGame game;
        StandInRule strike;
        arm(game, strike);
        // A friendly third country, whose relation with the attacker the strike lowers.
        game.setRelation(kPlayer, Egypt, 8);
        strike.declareWar = true;
        strike.edit = [&c](std::vector<std::int64_t>& r) {
            r[R::CiviliansLostY] = c.killed;
            r[R::CiviliansY] -= c.killed;
            r[R::WarWin] = 1;
        };

        ASSERT_EQ(game.send(c.action, kNeighbour, 1).end, WarOperationEnd::Results) << c.killed;

        EXPECT_EQ(game.handler().decreaseBy, c.decreaseBy) << c.killed;
        EXPECT_EQ(game.relation(kPlayer, kNeighbour), RelationEntry::AtWar) << c.killed;
        EXPECT_EQ(game.relation(kNeighbour, kPlayer), RelationEntry::AtWar) << c.killed;
        EXPECT_EQ(game.relation(Egypt, kPlayer), 8 - c.decreaseBy) << c.killed;
        EXPECT_EQ(game.relation(kPlayer, Egypt), 8 - c.decreaseBy) << c.killed;
    }
}

}  // namespace
