// The player's request of a United Nations resolution as a plain operation: the refusals in order
// with nothing charged or stored, the fee and the pool, the target's counter-bribe by its money and
// the type, the score, the stored row; and the counter-bribe against the same target from the same
// draws when a computer country files in the world turn.
#include "screens/spy_un/un_request.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "state/codes/un_resolution.h"
#include "state/database.h"
#include "state/zimo_handler.h"
#include "turn/pass_turn_un.h"
#include "turn/turn_fixture.h"

namespace {

namespace T = ResolutionType;
namespace R = ErrorMessageCode;

// Runs unrequest::sendUNRequest against a small world of 17 countries and reads the results back
// from the returned outcome, the handler and the database. The operation takes its input from the
// handler, so a test sets money, calls propose to fill in the choices, queues the random draws it
// expects, sends, and then compares stored rows, money and score. Handler, tables and draw queue
// live on through a test, so loops over cases must clear the rows they leave behind. The last test
// also runs the world turn for a computer country and compares its result with the player's.
constexpr int kPlayer = 1;    // the single player's country
constexpr int kComputer = 5;  // a computer country that files in the world turn
constexpr int kTarget = 3;
constexpr int kHeldTarget = 1004;  // country 4, held by someone
constexpr int kScore = 1'000;

// A resolution as plain values, so that a whole row can be compared and printed at once. Yes, no
// and abstain counts are not part of it. Both rows() and the expected rows fill it by position,
// and since every field is an int, a swapped pair would still compile.
struct Row {
    int id, sender, target, type, status, senderBribe, senderBribeCiv, targetBribe, targetBribeCiv, turnsLeft;
    friend bool operator==(const Row&, const Row&) = default;
};

// gtest finds this operator through the type's namespace and uses it to print both rows when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{id " << r.id << ", " << r.sender << " -> " << r.target << ", type " << r.type << ", status "
              << r.status << ", sender " << r.senderBribe << "/" << r.senderBribeCiv << ", target " << r.targetBribe
              << "/" << r.targetBribeCiv << ", turns " << r.turnsLeft << "}";
}

class UNRequest : public TurnFixture {
protected:
    UNRequest() {
        handler.typeOfGamePlaying = 1;
        handler.vPlayerID = kPlayer;
        handler.CheckActivePlayer = byCountry(1);
        // Everyone starts with 500, below the 1,000 at which a target begins to bribe back. Tests
        // that leave the target's money alone can therefore expect no draws and a target bribe of
        // 0.
        for (int c = 1; c <= 17; ++c) addCountry(c, 1'000'000, {{S::Money, 500}}, c == kPlayer ? 1 : 0)->Score = kScore;
        addRelationRows(5);
    }

    void setMoney(int id, std::int64_t money) { stored(id)->PlayerData[slot(S::Money)] = money; }
    std::int64_t money(int id) { return statOf(id, S::Money); }
    int score(int id) { return stored(id)->Score; }

    // Pool and rate fall back to 0, so a case that leaves them out also wipes what the case before
    // it had chosen.
    void propose(int type, int target, int pool = 0, int rate = 0) {
        handler.selectedUNType = type;
        handler.targetCountry = target;
        handler.selectedBribePool = pool;
        handler.selectedBribePoolPerCiv = rate;
    }
    // Writes the row directly, so any country can be the sender, no fee is taken and no draw is
    // asked for. Votes and bribes are 0 and one turn is left.
    void addResolution(int sender, int target, int type, int status) {
        db.addUNResolutionData(std::make_shared<TblUnitedNationsResolutions>(
            db.checkUNResolutionsTable() + 1, sender, target, type, status, 0, 0, 0, 0, 0, 0, 0, 1));
    }
    std::vector<Row> rows() {
        std::vector<Row> all;
        for (const auto& r : db.getAllUNResolutionsData())
            all.push_back({r->resolutionID, r->senderID, r->targetID, r->resolutionType, r->resolutionStatus,
                           r->resolutionSenderBribe, r->resolutionSenderBribeCiv, r->resolutionTargetBribe,
                           r->resolutionTargetBribeCiv, r->resolutionTurnsLeft});
        return all;
    }
    // Queues the given draws, sends, and checks that all were used up, so a leftover can't slip
    // into a later send. It uses EXPECT because gtest's ASSERT macros can't be used in a function
    // that returns a value.
    unrequest::UNRequestOutcome send(std::initializer_list<int> queued = {}) {
        draws().queue(queued);
        const unrequest::UNRequestOutcome outcome = unrequest::sendUNRequest(handler);
        EXPECT_TRUE(draws().queued.empty()) << "draws left unused";
        return outcome;
    }
};

// The money is both what the player has before the request and what must still be there after it.
struct RefusalCase {
    const char* what;
    int type, target, pool, money;
    int message;
};

TEST_F(UNRequest, RefusalsComeInTheirOrderAndChargeOrStoreNothing) {
    // Cases with two reasons to refuse pin the order: with type, target and money all 0, the
    // missing type is reported. Freeing takes 1000 plus the country, the other types the bare
    // country, so 3 and 1004 each fail with the wrong type, and 1018 would be country 18 of 17.
    // The fee is 100, so 99 fails, and a pool of 500 needs 600, so 599 fails.
    const RefusalCase cases[] = {
        {"no type", 0, kTarget, 0, 500, R::NoResolutionType},
        {"no type before no target", 0, 0, 0, 0, R::NoResolutionType},
        {"no target", T::LowerRelations, 0, 0, 500, R::NoTarget},
        {"no target before no money", T::LowerRelations, 0, 0, 0, R::NoTarget},
        {"a country to free named as a country", T::FreeHeldCountry, kTarget, 0, 500, R::NoTarget},
        {"a country named by its holder's code", T::LowerRelations, kHeldTarget, 0, 500, R::NoTarget},
        {"a code beyond the countries", T::FreeHeldCountry, 1018, 0, 500, R::NoTarget},
        {"no money", T::LowerRelations, kTarget, 0, 0, R::NotEnoughMoney},
        {"99 for the fee", T::LowerRelations, kTarget, 0, 99, R::NotEnoughMoney},
        {"the pool on top of the fee", T::LowerRelations, kTarget, 500, 599, R::NotEnoughMoney},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        setMoney(kPlayer, c.money);
        propose(c.type, c.target, c.pool);
        EXPECT_EQ(send().message, c.message);
        EXPECT_EQ(money(kPlayer), c.money);
        EXPECT_EQ(score(kPlayer), kScore);
        EXPECT_TRUE(rows().empty());
        // No random number may be asked for either, so a refused request leaves the sequence of
        // draws where it was.
        EXPECT_TRUE(draws().asked.empty());
    }
}

TEST_F(UNRequest, AnOpenResolutionOfTheSenderAndAnyResolutionNamingTheTargetRefuse) {
    // Status 0 is still open. It names country 9, not the target proposed next, so the refusal can
    // only come from the sender's own open resolution.
    addResolution(kPlayer, 9, T::Attack, 0);
    propose(T::LowerRelations, kTarget);
    EXPECT_EQ(send().message, R::OwnResolutionOpen);

    // Decided, it no longer holds the sender back; its target stays named, as does a computer's.
    db.getAllUNResolutionsData().at(0)->resolutionStatus = 2;
    addResolution(kComputer, kTarget, T::MakePeace, 1);
    // Country 9 is named only by the player's own decided resolution, and that is enough to refuse
    // it.
    propose(T::LowerRelations, 9);
    EXPECT_EQ(send().message, R::TargetAlreadyNamed);
    propose(T::LowerRelations, kTarget);
    EXPECT_EQ(send().message, R::TargetAlreadyNamed);
    // Only the same code blocks a country to free.
    addResolution(kComputer, kHeldTarget, T::FreeHeldCountry, 0);
    // 1004 is already named, 1006 is not, so this request goes through.
    propose(T::FreeHeldCountry, 1006);
    EXPECT_TRUE(send().sent);
    // Four requests were sent but only the last was accepted, so a single fee of 100 is gone from
    // the 500.
    EXPECT_EQ(money(kPlayer), 400);
    EXPECT_EQ(rows().size(), 4u);
}

// The first group is what the player chose and had; the second is what must be left, stored and,
// for poolAfter, still selected in the handler.
struct CostCase {
    const char* what;
    int type, target, pool, rate, money;
    int moneyLeft, senderBribe, senderBribeCiv, turnsLeft, poolAfter;
};

TEST_F(UNRequest, TheFeeAndThePoolArePaidAndTheRowStoredAndLoadedBack) {
    // The player pays 100 plus the pool: 600 - 100 - 500 leaves 0, and 500 - 100 - 300 leaves 100.
    // A pool of 1 means none, so it costs nothing and is stored as 0. Freeing drops both pool and
    // rate, so 500 - 100 leaves 400. The turns left depend on the type: 6 for restricting arms, 3
    // for sending more spies, 1 for the others here.
    const CostCase cases[] = {
        {"the fee only, all the money", T::LowerRelations, kTarget, 0, 0, 100, 0, 0, 0, 1, 0},
        {"none costs the fee", T::RestrictArms, kTarget, 1, 0, 500, 400, 0, 0, 6, 0},
        {"a pool and its rate", T::SendMoreSpies, kTarget, 500, 23, 600, 0, 500, 23, 3, 0},
        {"a rate without a pool stands", T::Attack, kTarget, 0, 30, 500, 400, 0, 30, 1, 0},
        {"freeing pays the fee whatever the pool", T::FreeHeldCountry, kHeldTarget, 500, 23, 500, 400, 0, 0, 1, 0},
        {"a type the target doesn't answer keeps the pool chosen", T::MakePeace, kTarget, 300, 10, 500, 100, 300, 10, 1,
         300},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.what);
        setMoney(kPlayer, c.money);
        // The score keeps growing from case to case, so each case measures its own gain of 50.
        const int scoreBefore = score(kPlayer);
        propose(c.type, c.target, c.pool, c.rate);
        const unrequest::UNRequestOutcome outcome = send();
        ASSERT_TRUE(outcome.sent);
        EXPECT_EQ(money(kPlayer), c.moneyLeft);
        EXPECT_EQ(score(kPlayer), scoreBefore + 50);
        EXPECT_EQ(handler.selectedBribePool, c.poolAfter);
        EXPECT_EQ(handler.selectedUNType, c.type) << "the type stays chosen";
        EXPECT_EQ(handler.targetCountry, c.target) << "the target stays chosen";
        ASSERT_EQ(rows().size(), 1u);
        // The id is copied from the stored row, so this comparison doesn't test it; the handler's
        // two ids are checked against it below. The target's bribe is 0 because it holds only 500.
        const Row expected{rows().at(0).id, kPlayer,          c.target, c.type, 0,
                           c.senderBribe,   c.senderBribeCiv, 0,        0,      c.turnsLeft};
        EXPECT_EQ(rows().at(0), expected);
        EXPECT_EQ(handler.resolutionIDGet, rows().at(0).id);
        EXPECT_EQ(handler.resolutionID, rows().at(0).id);
        EXPECT_EQ(handler.unTargetID, c.target);
        EXPECT_EQ(handler.resolutionSenderBribe, c.senderBribe);
        // Left in place, this open row would make the next case fail as a second resolution of the
        // same sender.
        db.deleteRequestFromUN(rows().at(0).id);
    }
}

struct CounterCase {
    const char* what;
    int type;
    int targetMoney;
    std::vector<int> draws;  // the share 15 to 50, then the rate 10 to 50
    int targetBribe, targetBribeCiv;
};

TEST_F(UNRequest, TheTargetPutsUpACounterBribeByItsMoneyUnlessTheTypeFavoursIt) {
    // The bribe is the drawn share times a hundredth of the target's money, rounded down first:
    // 12,345 gives 123, and 37 * 123 = 4,551. At 1,000 the hundredth is 10, so shares of 15 and 50
    // give 150 and 500. Types that favour the target ask for no draw, however rich it is.
    const CounterCase cases[] = {
        {"999 puts up nothing", T::LowerRelations, 999, {}, 0, 0},
        {"1000: the least share", T::LowerRelations, 1000, {15, 10}, 150, 10},
        {"1000: the largest share", T::RestrictArms, 1000, {50, 50}, 500, 50},
        {"12,345: shares of 123", T::PutLeaderOnTrial, 12'345, {37, 22}, 37 * 123, 22},
        {"make peace: none", T::MakePeace, 12'345, {}, 0, 0},
        {"help economically: none", T::HelpEconomically, 12'345, {}, 0, 0},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& r : db.getAllUNResolutionsData()) db.deleteRequestFromUN(r->resolutionID);
        // The record of asked ranges builds up over the test, so it is emptied for the exact
        // comparison below.
        draws().asked.clear();
        setMoney(kPlayer, 500);
        setMoney(kTarget, c.targetMoney);
        propose(c.type, kTarget, 1);
        for (int d : c.draws) draws().queue(d);
        ASSERT_TRUE(unrequest::sendUNRequest(handler).sent);
        EXPECT_TRUE(draws().queued.empty());
        // The order matters: the share is drawn before the rate. A case without draws must ask for
        // nothing at all.
        const std::vector<Range> asked =
            c.draws.empty() ? std::vector<Range>{} : std::vector<Range>{{15, 50}, {10, 50}};
        EXPECT_EQ(draws().asked, asked);
        ASSERT_EQ(rows().size(), 1u);
        EXPECT_EQ(rows().at(0).targetBribe, c.targetBribe);
        EXPECT_EQ(rows().at(0).targetBribeCiv, c.targetBribeCiv);
        // The target pays its bribe when the resolution is filed, not when it is decided.
        EXPECT_EQ(money(kTarget), c.targetMoney - c.targetBribe);
    }
}

TEST_F(UNRequest, FreeingACountryTouchesNeitherTheHolderNorTheFreed) {
    // Country 4 is the one behind code 1004. With 12,345 it could afford a counter-bribe, so its
    // unchanged money shows that the type rules one out.
    setMoney(4, 12'345);
    propose(T::FreeHeldCountry, kHeldTarget);
    ASSERT_TRUE(send().sent);
    EXPECT_EQ(money(4), 12'345);
    EXPECT_EQ(rows().at(0).targetBribe, 0);
}

// --- the same counter-bribe when a computer country files -----------------------------------------

struct Answer {
    int targetBribe, targetBribeCiv;
    std::int64_t targetMoney;
    friend bool operator==(const Answer&, const Answer&) = default;
};

std::ostream& operator<<(std::ostream& os, const Answer& a) {
    return os << "{" << a.targetBribe << "/" << a.targetBribeCiv << ", money left " << a.targetMoney << "}";
}

class CounterBribeOfEveryFiler : public UNRequest {
protected:
    // Reads the only stored resolution and the money the target has left. EXPECT doesn't stop the
    // function, so the empty table is handled before at(0), which would throw.
    Answer answer() {
        const auto all = db.getAllUNResolutionsData();
        EXPECT_EQ(all.size(), 1u);
        if (all.empty()) return {};
        return {all.at(0)->resolutionTargetBribe, all.at(0)->resolutionTargetBribeCiv, money(kTarget)};
    }
};

TEST_F(CounterBribeOfEveryFiler, TheTargetAnswersTheSameWhoeverFiles) {
    // A hostile computer country draws "lower relations" against the only country of its band.
    constexpr int kGoOn = 2, kHostile = 90, kLowerRelations = 30, kPickTarget = 5 * kTarget;
    for (std::int64_t targetMoney : {999, 1000, 12'345}) {
        SCOPED_TRACE(targetMoney);
        // A share of 41 and a rate of 17: 1,000 gives 41 * 10 = 410 and leaves 590, and 12,345
        // gives 41 * 123 = 5,043 and leaves 7,302.
        const std::vector<int> share{41, 17};
        for (const auto& r : db.getAllUNResolutionsData()) db.deleteRequestFromUN(r->resolutionID);
        setMoney(kTarget, targetMoney);
        propose(T::LowerRelations, kTarget);
        // At 999 the target draws nothing, and queued values would be left for the computer
        // country's turn to pick up.
        if (targetMoney >= 1000)
            for (int d : share) draws().queue(d);
        ASSERT_TRUE(unrequest::sendUNRequest(handler).sent);
        const Answer fromRequest = answer();

        // Both filings must start alike: the player's row goes, as answer() expects exactly one,
        // and the target gets back the money its first bribe cost.
        for (const auto& r : db.getAllUNResolutionsData()) db.deleteRequestFromUN(r->resolutionID);
        setMoney(kTarget, targetMoney);
        setRelation(kComputer, kTarget, 3);
        // These four are used up before the share and the rate, so the order in the queue is part
        // of the setup.
        draws().queue({kGoOn, kHostile, kLowerRelations, kPickTarget});
        if (targetMoney >= 1000)
            for (int d : share) draws().queue(d);
        PassTurnUN::run(context(), kComputer);
        EXPECT_TRUE(draws().queued.empty());
        // Comparing the answers means something only if the computer country did file, and with
        // the same type.
        ASSERT_EQ(db.getAllUNResolutionsData().at(0)->senderID, kComputer);
        ASSERT_EQ(db.getAllUNResolutionsData().at(0)->resolutionType, T::LowerRelations);
        EXPECT_EQ(answer(), fromRequest);
        // Puts back the relation the fixture began with, so the next amount starts from the same
        // world.
        setRelation(kComputer, kTarget, 5);
    }
}

}  // namespace
