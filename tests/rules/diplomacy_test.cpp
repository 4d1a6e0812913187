// Diplomatic operations, answers to proposals, the changes over all countries and the level
// texts. Every outcome is pinned with scripted draws.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/diplomacy.h"
#include "state/constants.h"
#include "support/key_name_tables.h"
#include "world/world_fixture.h"

namespace {

using Range = engine::testing::ScriptedRandom::Range;
using P = PlayerDiplomacyResult;
using R = RelationsUpdateResultIndex;
namespace Op = DiplomacyOperation;

// The acting country and its target. The numbers serve both as row ids and as indexes into a row,
// so the actor's view of the target is row 3, entry 8.
constexpr int kActor = 3;
constexpr int kTarget = 8;
constexpr int kSingle = 1;
constexpr int kHotSeat = 2;
constexpr int kOnline = 3;
// The range a single chance roll must ask for. Comparing the recorded requests with it checks both
// the bounds and that exactly one draw was made.
const std::vector<Range> kOneDraw{{1, 1001}};

// Starts with relations at level 5 and one blockade row in which the actor, the target and country
// 12 are flagged. Country 12 takes no part in the operations, so its flag shows that lifting a
// blockade touches the two parties alone.
class DiplomacyOperations : public WorldFixture {
protected:
    DiplomacyOperations() {
        addRelationRows(5);
        IntArray flags = byCountry(0);
        flags[kActor] = 1;
        flags[kTarget] = 1;
        flags[12] = 1;
        db.addBlockadeData(std::make_shared<TblBlockade>(1, flags));
    }

    // Relations are stored once per direction, and the two entries may differ. This writes to the
    // stored rows, so it must run before player() or computer() loads them into the handler's
    // slots.
    void pair(int actorsLevel, int targetsLevel) {
        setRelation(kActor, kTarget, actorsLevel);
        setRelation(kTarget, kActor, targetsLevel);
    }
    void pair(int level) { pair(level, level); }

    // As the diplomacy menu does: both rows and the blockade row loaded first.
    std::array<int, P::count> player(int op, int score = 1000, bool human = false, int typeOfGame = kSingle,
                                     int sent = 0, int money = 20000, int targetMoney = 700) {
        // The rule works on what the handler has loaded: the actor's row in X, the target's in Y
        // and the blockade flags. Loading afresh on each call also discards what an earlier call
        // left in the slots.
        handler.getPlayerRelationDataX(kActor);
        handler.getPlayerRelationDataY(kTarget);
        handler.getBlockadeData();
        return Diplomacy::PlayerUpdateDiplomacy(handler, gameRandom(), kActor, money, score, sent, kTarget, targetMoney,
                                                op, human, typeOfGame);
    }

    // The levels the rule left in the slots: the actor's towards the target, the target's towards the actor.
    std::pair<int, int> slotLevels() const { return {handler.relationsDataX[kTarget], handler.relationsDataY[kActor]}; }
    int flag(int k) const { return handler.BlockadeData[static_cast<std::size_t>(k)]; }
};

// --- a player's operation -------------------------------------------------------------------------

TEST_F(DiplomacyOperations, SinglePlayerCeaseFireIsAcceptedOnlyAbove660) {
    pair(1);
    // The draw must exceed 660, so 660 and 661 are the two sides of the boundary.
    draws().queue(660);
    auto refused = player(Op::CeaseFire, 80);
    EXPECT_EQ(draws().asked, kOneDraw);
    EXPECT_EQ(refused[P::ceaseFire], CeaseFireOutcome::Refused);
    EXPECT_EQ(refused[P::actorMoney], 20000 - Constants::CeaseFireCost);
    EXPECT_EQ(refused[P::actorScore], 0);  // 80 - 100, never below 0
    EXPECT_EQ(slotLevels(), std::make_pair(1, 1));
    EXPECT_EQ(flag(kActor), 1);

    draws().queue(661);
    // No new pair() is needed, as the refusal stored nothing and player() loads the rows at war
    // again. Acceptance moves both directions from 1 to 2 and clears both parties' flags.
    auto accepted = player(Op::CeaseFire, 80);
    EXPECT_EQ(accepted[P::ceaseFire], CeaseFireOutcome::Accepted);
    EXPECT_EQ(accepted[P::actorScore], 80 + Constants::ScoreCeaseFire);
    EXPECT_EQ(accepted[P::levelsChanged], 1);
    EXPECT_EQ(slotLevels(), std::make_pair(2, 2));
    EXPECT_EQ(flag(kActor), 0);
    EXPECT_EQ(flag(kTarget), 0);
    EXPECT_EQ(flag(12), 1);
}

// A human target outside single-player is not bound by the draw: above 660 the offer waits for
// that seat's answer, with levels, flags and score untouched, though the price is already paid. At
// 660 or below it is refused at once and costs 100 points, as with a computer target.
TEST_F(DiplomacyOperations, CeaseFireOutcomeByKindOfGameAndTarget) {
    struct Case {
        int typeOfGame;
        bool human;
        int draw;
        int outcome;
        int level;  // both entries after
        int flags;  // the actor's and the target's blockade flag after
        int scoreChange;
    };
    const std::vector<Case> cases = {
        {kHotSeat, true, 661, CeaseFireOutcome::AwaitingSeat, 1, 1, 0},
        {kOnline, true, 1001, CeaseFireOutcome::AwaitingSeat, 1, 1, 0},
        {kHotSeat, true, 660, CeaseFireOutcome::Refused, 1, 1, -100},
        {kOnline, false, 661, CeaseFireOutcome::Accepted, 2, 0, 100},
        {kHotSeat, false, 1, CeaseFireOutcome::Refused, 1, 1, -100},
        // In a single-player game the draw alone decides; a human target keeps its blockade.
        {kSingle, true, 661, CeaseFireOutcome::Accepted, 2, 1, 100},
    };
    for (const Case& c : cases) {
        // Resets the stored levels for the case. The flags need no reset because player() reloads
        // them: the fourth case clears them and the fifth finds them at 1 again.
        pair(1);
        draws().queue(c.draw);
        const auto result = player(Op::CeaseFire, 500, c.human, c.typeOfGame);
        EXPECT_EQ(result[P::ceaseFire], c.outcome) << c.typeOfGame << " " << c.draw;
        EXPECT_EQ(slotLevels(), std::make_pair(c.level, c.level)) << c.typeOfGame << " " << c.draw;
        EXPECT_EQ(flag(kActor), c.flags) << c.typeOfGame << " " << c.draw;
        EXPECT_EQ(flag(kTarget), c.flags) << c.typeOfGame << " " << c.draw;
        EXPECT_EQ(result[P::actorScore], 500 + c.scoreChange) << c.typeOfGame << " " << c.draw;
        EXPECT_EQ(result[P::actorMoney], 20000 - Constants::CeaseFireCost);
    }
    // The record of draws is not cleared between cases, so its size equals the number of cases
    // only if each asked for one number, including those that end up awaiting a seat.
    EXPECT_EQ(draws().asked.size(), cases.size());
}

TEST_F(DiplomacyOperations, ThreatSucceedsOnlyAbove500) {
    pair(4);
    // 500 fails and 501 succeeds. A failed threat lowers both levels by one, 4 to 3, and its
    // penalty stops the score at 0 instead of taking 30 below it.
    draws().queue(500);
    auto failed = player(Op::Threaten, 30);
    EXPECT_EQ(draws().asked, kOneDraw);
    EXPECT_EQ(failed[P::threatSucceeded], 0);
    EXPECT_EQ(failed[P::actorScore], 0);
    EXPECT_EQ(failed[P::actorMoney], 20000 - Constants::ThreatenCost);
    EXPECT_EQ(slotLevels(), std::make_pair(3, 3));

    draws().queue(501);
    // Starts from the stored 4 again, not from the 3 the failed threat left in the slots, hence 5
    // after one step up.
    auto succeeded = player(Op::Threaten, 30);
    EXPECT_EQ(succeeded[P::threatSucceeded], 1);
    EXPECT_EQ(succeeded[P::actorScore], 30 + Constants::ScoreThreaten);
    EXPECT_EQ(slotLevels(), std::make_pair(5, 5));
}

TEST_F(DiplomacyOperations, DeclaringWarOnAnEnemyChangesNothingAndSaysSo) {
    // War is declared from any of the levels tried here in one step: 6 goes straight to 1.
    pair(6);
    auto declared = player(Op::DeclareWar);
    EXPECT_EQ(declared[P::levelsChanged], 1);
    EXPECT_EQ(slotLevels(), std::make_pair(1, 1));

    pair(1);
    // Taken from the stored row before the call, so the comparison covers the whole row and not
    // just the target's entry.
    const auto actorBefore = relationRow(kActor).toVector();
    auto again = player(Op::DeclareWar);
    // 0 tells the caller that nothing happened. Money, score and draws must stay untouched as
    // well.
    EXPECT_EQ(again[P::levelsChanged], 0);
    EXPECT_EQ(handler.relationsDataX.toVector(), actorBefore);
    EXPECT_EQ(again[P::actorMoney], 20000);
    EXPECT_EQ(again[P::actorScore], 1000);
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(DiplomacyOperations, PricesLevelsAndScoresOfTheDrawlessOperations) {
    struct Case {
        int op;
        bool human;
        int before;
        int after;
        int price;
        int score;
    };
    // Peace and its breaking skip level 8: 7 goes to 9 and back from 9 to 7. The friendly
    // operations wait for a human target's consent, so the level stays, but breaking peace and
    // declaring war are one-sided and act on a human at once.
    const std::vector<Case> cases = {
        {Op::ImproveRelations, false, 6, 7, Constants::TradeCost, Constants::ScoreImproveRelations},
        {Op::SignPeace, false, 7, 9, Constants::PeaceCost, Constants::ScoreSignPeace},
        {Op::SignAlliance, false, 9, 10, Constants::AllianceCost, Constants::ScoreSignAlliance},
        // A human target: paid and scored, the operation becomes a proposal.
        {Op::ImproveRelations, true, 6, 6, Constants::TradeCost, Constants::ScoreImproveRelations},
        {Op::SignPeace, true, 7, 7, Constants::PeaceCost, Constants::ScoreSignPeace},
        {Op::SignAlliance, true, 9, 9, Constants::AllianceCost, Constants::ScoreSignAlliance},
        {Op::EndAlliance, false, 10, 9, 0, 0},
        {Op::BreakPeace, true, 9, 7, 0, 0},
        {Op::SourRelations, false, 7, 6, 0, 0},
        {Op::DeclareWar, true, 9, 1, 0, 0},
        // Codes outside the table cost nothing and change no level.
        {0, false, 6, 6, 0, 0},
        {11, false, 6, 6, 0, 0},
        {-4, false, 6, 6, 0, 0},
    };
    for (const Case& c : cases) {
        pair(c.before);
        // Hot seat rather than single-player, so that a human target has a seat of its own to
        // answer the proposal.
        const auto result = player(c.op, 100, c.human, kHotSeat);
        EXPECT_EQ(slotLevels(), std::make_pair(c.after, c.after)) << c.op << " " << c.human;
        EXPECT_EQ(result[P::actorMoney], 20000 - c.price) << c.op;
        EXPECT_EQ(result[P::actorScore], 100 + c.score) << c.op;
        EXPECT_EQ(result[P::targetMoney], 700) << c.op;
        EXPECT_EQ(result[P::ceaseFire], 0) << c.op;
        EXPECT_EQ(result[P::threatSucceeded], 0) << c.op;
        EXPECT_EQ(result[P::improvement], 0) << c.op;
    }
    // Checked after the loop, so it covers the whole table: these operations must use up no random
    // numbers, or the outcomes of later draws would shift.
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(DiplomacyOperations, SigningPeaceWithAHumanSeatCostsAndScoresButChangesNoLevel) {
    pair(7);
    // Starts with exactly 5000 money and no points, which pins the real values, a price of 5000
    // and a score of 75. The table above compares with the constants and would follow them if they
    // changed.
    const auto result = player(Op::SignPeace, 0, true, kOnline, 0, 5000);
    EXPECT_EQ(result[P::actorMoney], 0);
    EXPECT_EQ(result[P::actorScore], 75);
    EXPECT_EQ(slotLevels(), std::make_pair(7, 7));
}

TEST_F(DiplomacyOperations, MoneyBuysLevelsByAmountLevelAndDraw) {
    struct Case {
        int amount;
        int level;
        int draw;
        int improvement;
    };
    // Amounts fall into bands, from 1, 250, 500, 1000 and 3000, each with its own draw limits. A
    // gain must also fit the level, and a better draw is not always swapped for a smaller gain:
    // 3000 at level 6 with draw 150 gives 3, but at level 7 the same draw gives 0, while 500 gives
    // 2. At level 8 draw 150 gives 0, 151 to 500 give 1 at both ends, and 501 gives 0. Levels 9
    // and 10 gain nothing.
    const std::vector<Case> cases = {
        {1, 8, 901, 1},    {249, 8, 900, 0},   {249, 9, 1001, 0}, {250, 8, 801, 1},  {499, 8, 800, 0},
        {499, 9, 801, 0},  {500, 7, 901, 2},   {999, 8, 901, 0},  {500, 7, 900, 1},  {999, 8, 900, 1},
        {500, 9, 1, 0},    {1000, 7, 701, 2},  {2999, 8, 701, 1}, {1000, 7, 700, 1}, {2999, 8, 901, 0},
        {1000, 9, 800, 0}, {3000, 6, 150, 3},  {3000, 7, 150, 0}, {3000, 6, 151, 2}, {50000, 7, 500, 2},
        {3000, 7, 501, 0}, {3000, 8, 150, 0},  {3000, 8, 151, 1}, {3000, 8, 500, 1}, {3000, 8, 501, 0},
        {3000, 9, 300, 0}, {3000, 10, 300, 0}, {3000, 1, 1, 3},
    };
    for (const Case& c : cases) {
        pair(c.level);
        // Cleared for each case because the record is compared with exactly one draw below.
        draws().asked.clear();
        draws().queue(c.draw);
        const auto result = player(Op::SendMoney, 40, false, kSingle, c.amount, 60000, 100);
        EXPECT_EQ(draws().asked, kOneDraw);
        EXPECT_EQ(result[P::improvement], c.improvement) << c.amount << " " << c.level << " " << c.draw;
        EXPECT_EQ(slotLevels(), std::make_pair(c.level + c.improvement, c.level + c.improvement)) << c.amount;
        EXPECT_EQ(result[P::actorMoney], 60000 - c.amount);
        EXPECT_EQ(result[P::targetMoney], 100 + c.amount);
        // Points follow the levels gained, not the money: 3000 at level 6 with draw 150 gives 40 +
        // 3 * 25 = 115, and a gift without effect leaves 40.
        EXPECT_EQ(result[P::actorScore], 40 + 25 * c.improvement);
    }
}

TEST_F(DiplomacyOperations, NoMoneySentPaysNothingButStillDraws) {
    pair(5);
    draws().queue(1);
    // A negative amount counts as nothing sent. Plain arithmetic with -300 would give the actor
    // 60300 and take the target to -200. The draw is still made, which keeps the sequence of
    // random numbers the same whatever the amount.
    const auto result = player(Op::SendMoney, 40, false, kSingle, -300, 60000, 100);
    EXPECT_EQ(draws().asked, kOneDraw);
    EXPECT_EQ(result[P::actorMoney], 60000);
    EXPECT_EQ(result[P::targetMoney], 100);
    EXPECT_EQ(result[P::improvement], 0);
    EXPECT_EQ(slotLevels(), std::make_pair(5, 5));
}

TEST_F(DiplomacyOperations, TheRuleWorksOnCopiesAndLeavesTheStoredRowsAlone) {
    pair(6);
    handler.getPlayerRelationDataX(kActor);
    // Copying an IntArray shares the underlying array, so this keeps hold of the one that was
    // loaded and sameArrayAs can later tell whether the slot was given a new one.
    const IntArray loadedActorRow = handler.relationsDataX;
    handler.getPlayerRelationDataY(kTarget);
    handler.getBlockadeData();
    Diplomacy::PlayerUpdateDiplomacy(handler, gameRandom(), kActor, 9000, 0, 0, kTarget, 0, Op::SourRelations, false,
                                     kSingle);
    // The rule must replace the array and not write into it: the slot shares it with the stored
    // row, and a write in place would change the table before the caller decides to store.
    EXPECT_FALSE(handler.relationsDataX.sameArrayAs(loadedActorRow));
    EXPECT_EQ(relationRow(kActor)[kTarget], 6);
    EXPECT_EQ(relationRow(kTarget)[kActor], 6);
    // The caller's store of the raw arrays puts the change in the table.
    handler.updatePlayerDiplomacyX(0);
    // The target's direction sits in its own slot and needs its own store. After both, one step of
    // souring has taken the stored levels from 6 to 5.
    handler.updatePlayerDiplomacyY(0);
    EXPECT_EQ(relationRow(kActor)[kTarget], 5);
    EXPECT_EQ(relationRow(kTarget)[kActor], 5);
}

TEST_F(DiplomacyOperations, OwnershipCodesNeverChange) {
    // A value of 1000 plus a country number marks a country as held by that one, here 8, and is
    // not a level. The actor's entry must survive as 1008 while the target's ordinary 6 still
    // becomes 10, and the call still reports a change.
    pair(1008, 6);
    const auto result = player(Op::SignAlliance);
    EXPECT_EQ(result[P::levelsChanged], 1);
    EXPECT_EQ(slotLevels(), std::make_pair(1008, 10));
}

class WithoutBlockadeRow : public WorldFixture {
protected:
    // Relations start at war, so the cease-fire below has something to end, and no blockade row is
    // added.
    WithoutBlockadeRow() { addRelationRows(1); }
};

TEST_F(WithoutBlockadeRow, TheFlagsAreAllZero) {
    handler.getBlockadeData();
    // Confirms that the slot is empty before the rule runs, so the zeros checked later can come
    // only from the rule.
    ASSERT_TRUE(handler.BlockadeData.absent());
    draws().queue(700);
    handler.getPlayerRelationDataX(kActor);
    handler.getPlayerRelationDataY(kTarget);
    Diplomacy::PlayerUpdateDiplomacy(handler, gameRandom(), kActor, 5000, 0, 0, kTarget, 0, Op::CeaseFire, false,
                                     kSingle);
    // An absent row is replaced by 18 zeros, one for each index from 0 to 17. Clearing the two
    // parties' flags then has valid entries to write to, and the cease-fire itself goes through,
    // 700 being above 660.
    EXPECT_EQ(handler.BlockadeData.toVector(), std::vector<int>(18, 0));
    EXPECT_EQ(handler.relationsDataY[kActor], 2);
}

// Steps of one level stay within 1 to 10; money lifts neither side above 9.
TEST_F(DiplomacyOperations, LevelsStayWithinTheirRange) {
    struct Case {
        int op;
        int draw;  // 0: no draw
        int actorsLevel;
        int targetsLevel;
        int actorsAfter;
        int targetsAfter;
    };
    // The two directions are limited separately. A failed threat at 1 and 2 leaves 1 and 1;
    // improving at 10 and 9 leaves 10 and 10. With 5000 sent, a target at 6 rises to 9, while an
    // actor at 9 stays there and one already at 10 is not pulled down to 9.
    const std::vector<Case> cases = {
        {Op::Threaten, 1001, 10, 10, 10, 10},     {Op::Threaten, 1, 1, 2, 1, 1},  {Op::SourRelations, 0, 1, 1, 1, 1},
        {Op::ImproveRelations, 0, 10, 9, 10, 10}, {Op::SendMoney, 1, 9, 6, 9, 9}, {Op::SendMoney, 1, 10, 6, 10, 9},
    };
    for (const Case& c : cases) {
        pair(c.actorsLevel, c.targetsLevel);
        if (c.draw > 0) draws().queue(c.draw);
        player(c.op, 0, false, kSingle, 5000);
        EXPECT_EQ(slotLevels(), std::make_pair(c.actorsAfter, c.targetsAfter)) << c.op << " " << c.actorsLevel;
    }
}

TEST_F(DiplomacyOperations, MoneyAndScoreSaturateAtTheirRange) {
    pair(5);
    draws().queue(1);
    // Sending 3000 would take the actor below INT_MIN + 5 and the target above INT_MAX - 1, and a
    // gained level adds 25 points where 10 are left. Signed overflow is undefined in C++, so the
    // rule must clamp before it adds. It also sends from a negative balance: there is no check
    // that the actor can pay.
    auto sent = player(Op::SendMoney, INT_MAX - 10, false, kSingle, 3000, INT_MIN + 5, INT_MAX - 1);
    EXPECT_EQ(sent[P::actorMoney], INT_MIN);
    EXPECT_EQ(sent[P::targetMoney], INT_MAX);
    EXPECT_EQ(sent[P::actorScore], INT_MAX);
}

// --- an operation whose answer is known -----------------------------------------------------------

class AnsweredOperations : public DiplomacyOperations {
protected:
    // As the turn engine does: the actor's row in slot T.
    std::array<int, R::count> computer(int op, int ceaseFireData = 0, int threatenData = 0, int improve = 0,
                                       int totalPrice = 0, bool human = false) {
        // With 2 as its last argument RelationsUpdate takes the actor's row from slot T, not X, so
        // that is the slot to load. Y and the blockade flags are used as in a player's operation.
        handler.getPlayerRelationDataT(kActor);
        handler.getPlayerRelationDataY(kTarget);
        handler.getBlockadeData();
        return Diplomacy::RelationsUpdate(handler, gameRandom(), kActor, 9000, kTarget, 400, op, improve, ceaseFireData,
                                          threatenData, totalPrice, human, 2);
    }
    // The counterpart of slotLevels() for this path: the actor's direction is read from T.
    std::pair<int, int> rowTLevels() const { return {handler.relationsDataT[kTarget], handler.relationsDataY[kActor]}; }
};

TEST_F(AnsweredOperations, OutcomesFollowTheGivenAnswers) {
    struct Case {
        int op;
        int ceaseFireData;
        int threatenData;
        int before;
        int after;
        int changed;
    };
    // The answer is read differently by operation. A cease-fire needs exactly 1, so 0 and 2 both
    // leave the war on. For improving, peace and alliance 0 means go ahead, and 1, 3 or 4 holds
    // the level. The starting level is not checked either: an alliance takes 2 straight to 10.
    // Declined operations still report levelsChanged as 1; 0 comes back for war on an enemy.
    const std::vector<Case> cases = {
        {Op::CeaseFire, 1, 0, 1, 2, 1},        {Op::CeaseFire, 0, 0, 1, 1, 1},
        {Op::CeaseFire, 2, 0, 1, 1, 1},        {Op::DeclareWar, 0, 0, 4, 1, 1},
        {Op::DeclareWar, 0, 0, 1, 1, 0},       {Op::Threaten, 0, 1, 3, 4, 1},
        {Op::Threaten, 0, 0, 3, 2, 1},         {Op::ImproveRelations, 0, 0, 5, 6, 1},
        {Op::ImproveRelations, 3, 0, 5, 5, 1}, {Op::SignPeace, 0, 0, 7, 9, 1},
        {Op::SignPeace, 4, 0, 7, 7, 1},        {Op::SignAlliance, 0, 0, 2, 10, 1},
        {Op::SignAlliance, 1, 0, 9, 9, 1},     {Op::EndAlliance, 0, 0, 10, 9, 1},
        {Op::BreakPeace, 0, 0, 9, 7, 1},       {Op::SourRelations, 0, 0, 7, 6, 1},
    };
    for (const Case& c : cases) {
        pair(c.before);
        const auto result = computer(c.op, c.ceaseFireData, c.threatenData);
        EXPECT_EQ(rowTLevels(), std::make_pair(c.after, c.after)) << c.op << " " << c.ceaseFireData;
        EXPECT_EQ(result[R::levelsChanged], c.changed) << c.op;
        EXPECT_EQ(result[R::actor], kActor);
        EXPECT_EQ(result[R::target], kTarget);
        // No price was given, so both balances come back as passed in, whatever the operation.
        EXPECT_EQ(result[R::actorMoney], 9000) << c.op;
        EXPECT_EQ(result[R::targetMoney], 400) << c.op;
        EXPECT_EQ(result[R::ceaseFire], c.ceaseFireData);
        EXPECT_EQ(result[R::threaten], c.threatenData);
    }
    // With the answers supplied, these operations must not roll again, or the outcome could differ
    // from the one already given.
    EXPECT_TRUE(draws().asked.empty());
}

TEST_F(AnsweredOperations, AnAcceptedCeaseFireLiftsTheBlockadeOnlyForAComputerTarget) {
    pair(1);
    // The human case runs first, on flags still at 1: the cease-fire is accepted, yet the blockade
    // stays. The second call reloads rows and flags and differs only in having a computer target.
    computer(Op::CeaseFire, 1, 0, 0, 0, true);
    EXPECT_EQ(flag(kActor), 1);
    EXPECT_EQ(flag(kTarget), 1);
    computer(Op::CeaseFire, 1);
    EXPECT_EQ(flag(kActor), 0);
    EXPECT_EQ(flag(kTarget), 0);
    EXPECT_EQ(flag(12), 1);
}

TEST_F(AnsweredOperations, TypeCheckOneWorksOnSlotXAndLeavesSlotT) {
    pair(5);
    // Fills T with a different country's row as a marker. If the call used T despite being told to
    // use X, the array would be replaced and the last check would fail.
    handler.getPlayerRelationDataT(kTarget);
    const IntArray slotT = handler.relationsDataT;
    handler.getPlayerRelationDataX(kActor);
    handler.getPlayerRelationDataY(kTarget);
    handler.getBlockadeData();
    // The final 1 selects slot X for the actor's row. The target is human here, and the alliance
    // still takes effect at once, from 5 to 10, because the given answer of 0 settles it.
    Diplomacy::RelationsUpdate(handler, gameRandom(), kActor, 0, kTarget, 0, Op::SignAlliance, 0, 0, 0, 0, true, 1);
    EXPECT_EQ(handler.relationsDataX[kTarget], 10);
    EXPECT_EQ(handler.relationsDataY[kActor], 10);
    EXPECT_TRUE(handler.relationsDataT.sameArrayAs(slotT));
}

TEST_F(AnsweredOperations, MoneyGoesToTheTargetWithTheBoughtOrTheGivenImprovement) {
    struct Case {
        int totalPrice;
        int level;
        int draw;
        int given;
        int improvement;
        int actorMoney;
        int targetMoney;
    };
    // The price picks the gain as in a player's gift: 3000 at level 6 with draw 100 gives 3, and
    // 4000 at level 8 with draw 200 gives 1. The target receives the price, 400 + 3000 = 3400. The
    // actor's money comes back as 0 once a price was paid and as the 9000 passed in when the price
    // is 0.
    const std::vector<Case> cases = {
        {3000, 6, 100, 0, 3, 0, 3400},
        {4000, 8, 200, 0, 1, 0, 4400},
        // A band of 0 keeps the improvement given.
        {100, 7, 1, 1, 1, 0, 500},
        {0, 5, 1, 2, 2, 9000, 400},
    };
    for (const Case& c : cases) {
        pair(c.level);
        draws().asked.clear();
        // A number is needed even for the case with price 0, since the draw is made before it is
        // known to matter.
        draws().queue(c.draw);
        const auto result = computer(Op::SendMoney, 0, 0, c.given, c.totalPrice);
        EXPECT_EQ(draws().asked, kOneDraw);
        EXPECT_EQ(result[R::improvement], c.improvement) << c.totalPrice;
        EXPECT_EQ(result[R::actorMoney], c.actorMoney) << c.totalPrice;
        EXPECT_EQ(result[R::targetMoney], c.targetMoney) << c.totalPrice;
        // The improvement is applied whether bought or given: price 0 with 2 given still lifts 5
        // to 7.
        EXPECT_EQ(rowTLevels(), std::make_pair(c.level + c.improvement, c.level + c.improvement));
    }
}

// --- changes over all countries -------------------------------------------------------------------

class AllCountries : public WorldFixture {
protected:
    // Relations at level 5 between the countries; a country's entry for itself holds 100, which is
    // no level and must survive the sweeps.
    AllCountries() { addRelationRows(5); }
    static constexpr int kAttacker = 6;
    // Country c's level towards the attacker set to level, and the attacker's towards c.
    void both(int c, int level) {
        setRelation(c, kAttacker, level);
        setRelation(kAttacker, c, level);
    }
};

TEST_F(AllCountries, LoweringFollowsTheLadderInBothDirections) {
    struct Case {
        int decreaseBy;
        int before;
        int after;
    };
    // The steps have a floor of 3: lowering never turns hostility into a cease-fire or war, so 1,
    // 2 and 3 stay, and an alliance at 10 stays too. A step of 0 still lowers 4 and 5 by one but
    // leaves 9 alone.
    const std::vector<Case> cases = {
        {0, 4, 3}, {0, 5, 4}, {0, 9, 9}, {1, 5, 4}, {2, 5, 3}, {3, 9, 6},
        {3, 6, 3}, {2, 7, 5}, {3, 3, 3}, {3, 2, 2}, {3, 1, 1}, {3, 10, 10},
    };
    for (const Case& c : cases) {
        // One call changes relations with the other countries across the board, so their levels
        // are put back before each case. The attacker is left out to keep its own 100.
        for (int other = 1; other <= 17; ++other)
            if (other != kAttacker) both(other, c.before);
        Diplomacy::lowerRelations(handler, kAttacker, c.decreaseBy);
        // The first, a middle and the last country stand for the rest, which also catches a loop
        // that stops short of 17.
        for (int other : {1, 9, 17}) {
            EXPECT_EQ(relationRow(other)[kAttacker], c.after) << c.decreaseBy << " " << c.before;
            EXPECT_EQ(relationRow(kAttacker)[static_cast<std::size_t>(other)], c.after) << c.decreaseBy;
        }
    }
    EXPECT_EQ(relationRow(kAttacker)[kAttacker], 100);
}

TEST_F(AllCountries, BothFormsHaveOneEffectAndEndWithTheAttackerInSlotX) {
    // Country 2 gets a level of its own. Countries without special values stay at 5.
    both(2, 9);
    setRelation(kAttacker, 4, 1004);  // held by country 4
    setInAllRows(11, 1006);
    // Both forms run in turn on the same rows, so their effects add up: country 2 goes from 9 to 7
    // and country 3 from 5 to 3, while the ownership codes 1004 and 1006 must come through both.
    for (auto lower : {&Diplomacy::lowerRelations, &Diplomacy::quickLowerRelations}) {
        lower(handler, kAttacker, 1);
        // Callers may go on reading slot X after the call, so it must hold the attacker's row as
        // it now stands in the table, not one loaded before the changes.
        EXPECT_EQ(handler.RPlayerIDX, kAttacker);
        EXPECT_EQ(handler.relationsIDX.toVector(), relationRow(kAttacker).toVector());
    }
    EXPECT_EQ(relationRow(2)[kAttacker], 7);
    EXPECT_EQ(relationRow(kAttacker)[2], 7);
    EXPECT_EQ(relationRow(kAttacker)[4], 1004);
    EXPECT_EQ(relationRow(kAttacker)[11], 1006);
    EXPECT_EQ(relationRow(3)[kAttacker], 3);
}

TEST_F(AllCountries, TheQuickFormLeavesTheCallersSlotsYAndZ) {
    handler.getPlayerRelationDataY(2);
    handler.getPlayerRelationDataZ(3);
    // Shared handles, not copies of the numbers: sameArrayAs below shows that the slots were not
    // even reloaded with equal content.
    const IntArray y = handler.relationsIDY, z = handler.relationsIDZ;
    Diplomacy::quickLowerRelations(handler, kAttacker, 2);
    EXPECT_EQ(handler.RPlayerIDY, 2);
    EXPECT_EQ(handler.RPlayerIDZ, 3);
    EXPECT_TRUE(handler.relationsIDY.sameArrayAs(y));
    EXPECT_TRUE(handler.relationsIDZ.sameArrayAs(z));
    // Shows that the call did its work, 5 lowered by 2, and did not keep the slots intact by doing
    // nothing.
    EXPECT_EQ(relationRow(2)[kAttacker], 3);
}

// Rows 0 to 17 but 9.
class WithoutRowNine : public WorldFixture {
protected:
    WithoutRowNine() {
        for (int c = 0; c <= 17; ++c) {
            if (c == 9) continue;
            // Rows start at level 9 towards the others, except row 0, which is all zeros. Entry 0
            // is cleared and a country's own entry set to 100.
            IntArray row = byCountry(c == 0 ? 0 : 9);
            row[0] = 0;
            if (c > 0) row[static_cast<std::size_t>(c)] = 100;
            db.addRelationsData(std::make_shared<TblRelations>(c, row));
        }
    }
};

TEST_F(WithoutRowNine, MissingRowsAreSkipped) {
    Diplomacy::lowerRelations(handler, 6, 3);
    // Countries on either side of the gap are still handled: 9 - 3 = 6.
    EXPECT_EQ(relationRow(8)[6], 6);
    EXPECT_EQ(relationRow(6)[9], 9);  // skipped with the missing row
    // Skipping must not create the row either.
    EXPECT_TRUE(db.getRelationsDataID(9).empty());
    // Three steps up undo the lowering, 6 to 9, and the gap is passed over in this function as
    // well.
    Diplomacy::quickImproveRelations(handler, 6, 3);
    EXPECT_EQ(relationRow(8)[6], 9);
}

TEST_F(AllCountries, ImprovingFollowsTheTableByStep) {
    // Each list gives the new level for old levels 1 to 10, so old level n is at index n - 1.
    // Steps 3 and 5 add their number up to a limit of 10, even from war: 1 becomes 4 or 6. Step 10
    // makes an alliance of everything but war, which stays at 1. Steps 4 and 0 change nothing.
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {3, {4, 5, 6, 7, 8, 9, 10, 10, 10, 10}},       {5, {6, 7, 8, 9, 10, 10, 10, 10, 10, 10}},
        {10, {1, 10, 10, 10, 10, 10, 10, 10, 10, 10}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [step, after] : table) {
        for (int level = 1; level <= 10; ++level) {
            // Sets the level anew each time, because the call before has already changed it.
            // Country 1 stands for the others, and both directions are checked.
            both(1, level);
            Diplomacy::quickImproveRelations(handler, kAttacker, step);
            EXPECT_EQ(relationRow(1)[kAttacker], after[static_cast<std::size_t>(level - 1)]) << step << " " << level;
            EXPECT_EQ(relationRow(kAttacker)[1], after[static_cast<std::size_t>(level - 1)]) << step << " " << level;
        }
    }
}

TEST_F(AllCountries, ImprovingKeepsOwnershipCodesAndEndsWithTheTargetInSlotX) {
    setRelation(kAttacker, 4, 1002);  // country 4 held by 2: its code stays in the target's row
    // At war, so step 10 must leave it at 1 in both directions.
    both(7, 1);
    handler.getPlayerRelationDataY(13);
    Diplomacy::quickImproveRelations(handler, kAttacker, 10);
    // The code blocks one direction alone: country 4's own view of the target still rises from 5
    // to 10.
    EXPECT_EQ(relationRow(4)[kAttacker], 10);
    EXPECT_EQ(relationRow(kAttacker)[4], 1002);
    EXPECT_EQ(relationRow(7)[kAttacker], 1);
    EXPECT_EQ(relationRow(kAttacker)[7], 1);
    EXPECT_EQ(relationRow(kAttacker)[kAttacker], 100);
    EXPECT_EQ(handler.RPlayerIDX, kAttacker);
    // The caller's slot Y still holds country 13, although the sweep goes through other countries'
    // rows.
    EXPECT_EQ(handler.RPlayerIDY, 13);
}

// --- texts ----------------------------------------------------------------------------------------

class DiplomacyTextKeys : public texttables::KeyNames {};

TEST_F(DiplomacyTextKeys, LevelTextByValue) {
    // With this fixture a text is its key's name, so the results show which key was looked up.
    // From 1000 to 1180 the value reads as an ownership code: a prefix, a space and the holder's
    // name, with country_lost where there is no such country, as for 1000 and 1180. 10001 and
    // 10003 have texts of their own. The neighbours 999, 1181 and 10002, like 0, 11 and 100, get
    // the fallback.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "GAMEDETX153"},
        {2, "GAMEDETX154"},
        {5, "GAMEDETX157"},
        {9, "GAMEDETX161"},
        {10, "GAMEDETX162"},
        {1003, "GAMEDETX286 COUNTYID3"},
        {1017, "GAMEDETX286 COUNTYID17"},
        {1000, "GAMEDETX286 country_lost"},
        {1180, "GAMEDETX286 country_lost"},
        {1181, "GAMEDETX373"},
        {999, "GAMEDETX373"},
        {10001, "GAMEDETX239"},
        {10002, "GAMEDETX373"},
        {10003, "GAMEDETX472"},
        {100, "GAMEDETX373"},
        {0, "GAMEDETX373"},
        {11, "GAMEDETX373"},
        {-1, "GAMEDETX373"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Diplomacy::DiplomacyLevelText(value), text) << value;
}

TEST_F(DiplomacyTextKeys, BandAndGroupTypeTexts) {
    // Coarser than the level text: 3 to 6 read as hostile and 7 to 9 as friendly. Anything outside
    // 1 to 10 falls back to country_lost, ownership codes and a country's own 100 included.
    const std::vector<std::pair<int, std::string>> bands = {
        {1, "relations_state_of_war"}, {2, "relations_cease_fire"}, {3, "relations_hostile"},
        {6, "relations_hostile"},      {7, "relations_friendly"},   {9, "relations_friendly"},
        {10, "relations_alliance"},    {0, "country_lost"},         {11, "country_lost"},
        {100, "country_lost"},         {1004, "country_lost"},
    };
    for (const auto& [value, text] : bands) EXPECT_EQ(Diplomacy::CountryRelationsText(value), text) << value;
    // The key number is the operation code plus 1538, as in 10 to 1548; codes below 1 or above 10
    // share 1549.
    const std::vector<std::pair<int, std::string>> types = {
        {1, "GAMEUPDATE1539"}, {2, "GAMEUPDATE1540"},  {9, "GAMEUPDATE1547"},  {10, "GAMEUPDATE1548"},
        {0, "GAMEUPDATE1549"}, {11, "GAMEUPDATE1549"}, {-2, "GAMEUPDATE1549"},
    };
    for (const auto& [value, text] : types) EXPECT_EQ(Diplomacy::DiplomacyTypeText(value), text) << value;
}

class DiplomacyTextBreaks : public texttables::TableFixture {
protected:
    DiplomacyTextBreaks()
        : TableFixture(texttables::keyNameTableXml([](std::string_view key) {
              // The C++ literal puts a backslash and the letter n into the table, two characters
              // and not a line feed, so the conversion has to happen in the code under test.
              return key == "GAMEDETX286" || key == "GAMEUPDATE1545" ? std::string(key) + "\\n" : std::string(key);
          })) {}
};

TEST_F(DiplomacyTextBreaks, BackslashNBecomesALineFeed) {
    // The conversion applies to the looked-up prefix, and the separating space still follows it,
    // which puts it at the start of the second line.
    EXPECT_EQ(Diplomacy::DiplomacyLevelText(1001), "GAMEDETX286\n COUNTYID1");
    EXPECT_EQ(Diplomacy::DiplomacyTypeText(7), "GAMEUPDATE1545\n");
}

class DiplomacyTextEnglish : public texttables::ShippedEnglish {};

TEST_F(DiplomacyTextEnglish, RealTexts) {
    // Key names can't show that a key holds the right words. These few checks against the English
    // table tie level, band and country number to what the player reads.
    EXPECT_EQ(Diplomacy::CountryRelationsText(10), "Alliance");
    EXPECT_EQ(Diplomacy::DiplomacyLevelText(1), "War");
    EXPECT_EQ(Diplomacy::DiplomacyLevelText(1015), "Annexed by Israel");
}

}  // namespace
