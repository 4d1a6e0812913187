/*
 * Copies the flat integer result of a diplomatic operation into the handler's country slots and
 * returns the three outcome values for the caller to keep. Both public overloads go through one
 * private helper, so the mapping from positions to fields exists once. The player's longer array
 * is cut to the shared prefix first, and its extra score is stored after that.
 */
#include "rules/diplomacy_result.h"

#include <span>

#include "state/zimo_handler.h"

namespace diplomacy_result {

namespace {

using R = RelationsUpdateResultIndex;
using P = PlayerDiplomacyResult;

// The player's result starts with the same entries as RelationsUpdate's.
static_assert(P::actor == R::actor && P::actorMoney == R::actorMoney && P::target == R::target &&
              P::targetMoney == R::targetMoney && P::improvement == R::improvement && P::ceaseFire == R::ceaseFire &&
              P::threatSucceeded == R::threaten && P::levelsChanged == R::levelsChanged && P::actorScore == R::count);

Outcome take(Zimo_Handler& h, std::span<const int, R::count> result, ActorSlot actor) {
    // Only the actor's id and money depend on the slot; the slot not chosen keeps its old values.
    const bool inX = actor == ActorSlot::X;
    (inX ? h.RPlayerIDX : h.RPlayerIDT) = result[R::actor];
    (inX ? h.MoneyX : h.MoneyT) = result[R::actorMoney];
    h.RPlayerIDY = result[R::target];
    h.MoneyY = result[R::targetMoney];
    h.updateDB = result[R::levelsChanged];
    return {result[R::improvement], result[R::ceaseFire], result[R::threaten]};
}

}  // namespace

Outcome takeIntoSlots(Zimo_Handler& h, const std::array<int, R::count>& result, ActorSlot actor) {
    return take(h, result, actor);
}

Outcome takeIntoSlots(Zimo_Handler& h, const std::array<int, P::count>& result) {
    // Taking the prefix relies on the equal positions asserted above; first<> also checks the
    // length at compile time.
    const Outcome outcome = take(h, std::span(result).first<R::count>(), ActorSlot::X);
    h.ScoreX = result[P::actorScore];
    return outcome;
}

}  // namespace diplomacy_result
