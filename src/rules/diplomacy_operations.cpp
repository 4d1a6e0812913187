// The two operation rules: a human player's diplomatic action and an operation whose answer the
// caller already knows. Both change copies of the loaded rows and hand them back to the handler.
#include <algorithm>
#include <cstdint>

#include "rules/diplomacy.h"
#include "rules/diplomacy_levels.h"
#include "state/arith.h"
#include "state/codes/kind_of_game.h"
#include "state/constants.h"
#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

namespace {

using namespace diplomacy_levels;
namespace Op = DiplomacyOperation;

constexpr int kDrawMin = 1;
constexpr int kDrawMax = 1001;
// An improvement, peace or alliance proposal's opCeaseFireData when no seat is left to answer it.
constexpr int kProposalTakesEffect = 0;
using countries::kByCountry;

int drawDiplomacy(RandomSource& random) { return Functions::generateRandNum(random, kDrawMin, kDrawMax); }

// Money and score are summed in 64 bits and narrowed only for the result. The sums have a few
// int-sized terms, far below 2^53, so the step through double loses nothing.
int saturated(std::int64_t value) { return saturatingToInt32(static_cast<double>(value)); }

// What decides the effect of an operation on the two entries.
struct Conditions {
    // Stays false for a refusal and for a request that waits for a seat; both leave the level as
    // it was.
    bool ceaseFireAccepted = false;
    bool threatSucceeded = false;
    bool takesEffect = true;  // improve, peace, alliance: not a proposal left to a seat
    int improvement = 0;
};

// One entry's new level; atWarAlready is set when a declaration of war meets a war. Steps up and
// down stay within 1..10, and money lifts no level above 9.
int changedLevel(int op, int level, const Conditions& c, bool& atWarAlready) {
    auto up = [level] { return level < kAllied ? level + 1 : level; };
    auto down = [level] { return level > kAtWar ? level - 1 : level; };
    switch (op) {
        case Op::CeaseFire: return c.ceaseFireAccepted ? kCeaseFire : level;
        case Op::DeclareWar:
            // The flag is raised but not cleared here, so one entry already at war is enough to
            // make changeBothEntries return 0.
            if (level == kAtWar) atWarAlready = true;
            return kAtWar;
        // A failed threat costs a level: from 5, success leads to 6 and failure to 4.
        case Op::Threaten: return c.threatSucceeded ? up() : down();
        case Op::ImproveRelations: return c.takesEffect ? up() : level;
        case Op::SignPeace: return c.takesEffect ? kAtPeace : level;
        case Op::SignAlliance: return c.takesEffect ? kAllied : level;
        // This case and BreakPeace set a fixed level without looking at the old one.
        case Op::EndAlliance: return kAtPeace;
        case Op::BreakPeace: return kPeaceBroken;
        case Op::SourRelations: return down();
        case Op::SendMoney:
            // Levels 9 and 10 must return before the min below, which would otherwise pull an
            // allied 10 down to 9.
            if (c.improvement <= 0 || level >= kHighestBoughtLevel) return level;
            // The improvement is worked out from the target's entry but applied to both. An
            // actor's entry of 8 with an improvement of 3 therefore ends at 9, not 11.
            return std::min(level + c.improvement, kHighestBoughtLevel);
        default: return level;
    }
}

// Changes the target's entry for the actor and the actor's entry for the target; 0 when a
// declaration of war found a war (nothing to store), else 1.
int changeBothEntries(int op, const IntArray& actorRow, int actor, const IntArray& targetRow, int target,
                      const Conditions& c) {
    bool atWarAlready = false;
    // Each entry moves from its own level, so a step up turns 4 and 6 into 5 and 7. A missing or
    // unchangeable entry is skipped while the other one still changes.
    for (int* e : {changeableEntry(targetRow, actor), changeableEntry(actorRow, target)}) {
        if (e != nullptr) *e = changedLevel(op, *e, c, atWarAlready);
    }
    // A 1 doesn't prove that a level moved: a refused cease-fire returns it too.
    return atWarAlready ? 0 : 1;
}

// A copy of the blockade flags (all 0 without a row); an accepted cease-fire with a computer
// country lifts the flags of both sides.
IntArray blockadeAfter(const IntArray& flags, bool lift, int actor, int target) {
    // entry gives a writable pointer even into a const row, so without the copy the loop below
    // would clear flags in the handler's own array.
    IntArray copy = flags.absent() ? IntArray::zeros(kByCountry) : flags.copy();
    if (!lift) return copy;
    for (int k : {actor, target}) {
        // Only a flag of exactly 1 is cleared, and an id outside the row is skipped.
        if (int* f = entry(copy, k); f != nullptr && *f == 1) *f = 0;
    }
    return copy;
}

// The target's level towards the giver; a missing entry buys nothing.
int levelTowards(const IntArray& targetRow, int actor) {
    const int* e = entry(targetRow, actor);
    return e != nullptr ? *e : RelationEntry::Independent;
}

}  // namespace

// Works in a fixed order: price and outcome, blockade flags, the two entries, the score, and last
// the handler's three fields. CeaseFire, Threaten and SendMoney take one draw each and the other
// operations none, so an added or moved draw shifts what later callers get from the same random
// source.
std::array<int, PlayerDiplomacyResult::count> Diplomacy::PlayerUpdateDiplomacy(
    Zimo_Handler& h, RandomSource& random, int rCountryIDX, int rMoneyX, int rScoreX, int sendingMoneyAmount,
    int rCountryIDY, int rMoneyY, int relationsOP, bool checkIfHumanAction, int typeOfGamePlaying) {
    std::int64_t money = rMoneyX;
    std::int64_t targetMoney = rMoneyY;
    std::int64_t score = rScoreX;
    int ceaseFire = CeaseFireOutcome::Refused;
    bool threat = false;
    int moneyPaid = 0;

    switch (relationsOP) {
        case Op::CeaseFire: {
            money -= Constants::CeaseFireCost;
            // The draw must be strictly above the constant, so a larger constant means fewer
            // acceptances. A value of 400, for example, would let draws 401 to 1001 pass.
            const bool passes = drawDiplomacy(random) > Constants::RelationsAskCeaseFireChance;
            const bool seatGame = typeOfGamePlaying == KindOfGame::HotSeat || typeOfGamePlaying == KindOfGame::Online;
            // The draw decides first, so a failed one is a refusal without the seat being asked.
            // Outside seat games a passed draw is accepted at once, even when checkIfHumanAction
            // is set.
            if (!passes)
                ceaseFire = CeaseFireOutcome::Refused;
            else if (seatGame && checkIfHumanAction)
                ceaseFire = CeaseFireOutcome::AwaitingSeat;
            else
                ceaseFire = CeaseFireOutcome::Accepted;
            break;
        }
        case Op::Threaten:
            money -= Constants::ThreatenCost;
            threat = drawDiplomacy(random) > Constants::RelationsAskThreatenChance;
            break;
        case Op::ImproveRelations: money -= Constants::TradeCost; break;
        case Op::SignPeace: money -= Constants::PeaceCost; break;
        case Op::SignAlliance: money -= Constants::AllianceCost; break;
        case Op::SendMoney:
            // A negative amount counts as 0: no money moves, and moneyImprovement gives 0 for it.
            moneyPaid = std::max(sendingMoneyAmount, 0);
            money -= moneyPaid;
            break;
        default: break;
    }

    const bool accepted = relationsOP == Op::CeaseFire && ceaseFire == CeaseFireOutcome::Accepted;
    IntArray blockade = blockadeAfter(h.BlockadeData, accepted && !checkIfHumanAction, rCountryIDX, rCountryIDY);

    // changeBothEntries writes straight into these arrays, so they have to be copies; the handler
    // gets the new levels only at the assignments further down.
    IntArray actorRow = h.relationsDataX.copy();
    IntArray targetRow = h.relationsDataY.copy();
    int improvement = 0;
    if (relationsOP == Op::SendMoney) {
        const int e = drawDiplomacy(random);
        // The level has to be read before changeBothEntries alters the row. Paying 1000 at level 7
        // with a draw of 701 buys 2 levels, which leads to 9.
        improvement = moneyImprovement(moneyPaid, levelTowards(targetRow, rCountryIDX), e);
        // The target receives the amount even when it buys no level.
        targetMoney += moneyPaid;
    }

    Conditions conditions;
    conditions.ceaseFireAccepted = accepted;
    conditions.threatSucceeded = threat;
    // Towards a human, an improvement, peace or alliance is only a proposal: the levels stay,
    // though the price above and the score below still count.
    conditions.takesEffect = !checkIfHumanAction;
    conditions.improvement = improvement;
    const int changed = changeBothEntries(relationsOP, actorRow, rCountryIDX, targetRow, rCountryIDY, conditions);

    switch (relationsOP) {
        case Op::CeaseFire:
            // AwaitingSeat matches neither branch and leaves the score alone. A refusal takes
            // points but stops at 0.
            if (ceaseFire == CeaseFireOutcome::Accepted)
                score += Constants::ScoreCeaseFire;
            else if (ceaseFire == CeaseFireOutcome::Refused)
                score = std::max<std::int64_t>(score - Constants::ScoreCeaseFire, 0);
            break;
        case Op::Threaten:
            score =
                threat ? score + Constants::ScoreThreaten : std::max<std::int64_t>(score - Constants::ScoreThreaten, 0);
            break;
        case Op::ImproveRelations: score += Constants::ScoreImproveRelations; break;
        case Op::SignPeace: score += Constants::ScoreSignPeace; break;
        case Op::SignAlliance: score += Constants::ScoreSignAlliance; break;
        // Points go by levels bought: an improvement of 0 adds nothing, 3 adds three times the
        // constant.
        case Op::SendMoney: score += std::int64_t{Constants::ScoreImproveRelations} * improvement; break;
        default: break;
    }

    h.relationsDataX = actorRow;
    h.relationsDataY = targetRow;
    h.BlockadeData = blockade;

    std::array<int, PlayerDiplomacyResult::count> result{};
    result[PlayerDiplomacyResult::actor] = rCountryIDX;
    result[PlayerDiplomacyResult::actorMoney] = saturated(money);
    result[PlayerDiplomacyResult::target] = rCountryIDY;
    result[PlayerDiplomacyResult::targetMoney] = saturated(targetMoney);
    result[PlayerDiplomacyResult::improvement] = improvement;
    result[PlayerDiplomacyResult::ceaseFire] = ceaseFire;
    result[PlayerDiplomacyResult::threatSucceeded] = threat ? 1 : 0;
    result[PlayerDiplomacyResult::levelsChanged] = changed;
    result[PlayerDiplomacyResult::actorScore] = saturated(score);
    return result;
}

// Applies answers the caller passes in, so only SendMoney draws here. opCeaseFireData has two
// readings: for a cease-fire, 1 means accepted; for an improvement, peace or alliance, 0 lets it
// take effect and any other value leaves the levels alone.
std::array<int, RelationsUpdateResultIndex::count> Diplomacy::RelationsUpdate(
    Zimo_Handler& h, RandomSource& random, int rCountryIDX, int rMoneyX, int rCountryIDY, int rMoneyY, int relationsOP,
    int opRelationsImprove, int opCeaseFireData, int opThreatenData, int totalPrice, bool checkIfHumanAction,
    int typeCheck) {
    // Bound once as a reference, so the row is read from the chosen slot and the changed copy goes
    // back to that same slot.
    IntArray& actorField = typeCheck == 1 ? h.relationsDataX : h.relationsDataT;
    std::int64_t money = rMoneyX;
    std::int64_t targetMoney = rMoneyY;

    const bool accepted = relationsOP == Op::CeaseFire && opCeaseFireData == CeaseFireOutcome::Accepted;
    IntArray blockade = blockadeAfter(h.BlockadeData, accepted && !checkIfHumanAction, rCountryIDX, rCountryIDY);

    IntArray actorRow = actorField.copy();
    IntArray targetRow = h.relationsDataY.copy();
    int improvement = opRelationsImprove;
    if (relationsOP == Op::SendMoney) {
        const int e = drawDiplomacy(random);
        const int bought = moneyImprovement(totalPrice, levelTowards(targetRow, rCountryIDX), e);
        // The caller's opRelationsImprove stands when the draw buys nothing: passed as 2, it still
        // raises the levels by up to 2.
        if (bought != 0) improvement = bought;
        if (totalPrice >= 1) {
            targetMoney += totalPrice;
            money = 0;
        }
    }

    Conditions conditions;
    conditions.ceaseFireAccepted = accepted;
    conditions.threatSucceeded = opThreatenData == ThreatOutcome::Succeeded;
    conditions.takesEffect = opCeaseFireData == kProposalTakesEffect;
    conditions.improvement = improvement;
    const int changed = changeBothEntries(relationsOP, actorRow, rCountryIDX, targetRow, rCountryIDY, conditions);

    actorField = actorRow;
    h.relationsDataY = targetRow;
    h.BlockadeData = blockade;

    std::array<int, RelationsUpdateResultIndex::count> result{};
    result[RelationsUpdateResultIndex::actor] = rCountryIDX;
    result[RelationsUpdateResultIndex::actorMoney] = saturated(money);
    result[RelationsUpdateResultIndex::target] = rCountryIDY;
    result[RelationsUpdateResultIndex::targetMoney] = saturated(targetMoney);
    result[RelationsUpdateResultIndex::improvement] = improvement;
    // The answers are returned just as they came in, whereas PlayerUpdateDiplomacy reports the
    // outcome it drew.
    result[RelationsUpdateResultIndex::ceaseFire] = opCeaseFireData;
    result[RelationsUpdateResultIndex::threaten] = opThreatenData;
    result[RelationsUpdateResultIndex::levelsChanged] = changed;
    return result;
}
