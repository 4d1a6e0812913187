/*
 * Shares the field clearing and the target's counter-bribe between the callers that file a
 * resolution. Clearing has to come first, since it also zeroes the two target bribe fields set by
 * the second step.
 */
#include "turn/un_filing.h"

#include <cstdint>

#include "state/countries.h"
#include "state/functions.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"
#include "turn/un_proposal_bands.h"

namespace un_proposal {

void clearResolutionFields(Zimo_Handler& h) {
    for (int* f :
         {&h.resolutionID, &h.unSenderID, &h.unTargetID, &h.resolutionType, &h.resolutionStatus, &h.resolutionYes,
          &h.resolutionNo, &h.resolutionAbstain, &h.resolutionSenderBribe, &h.resolutionSenderBribeCiv,
          &h.resolutionTargetBribe, &h.resolutionTargetBribeCiv, &h.resolutionTurnsLeft})
        *f = 0;
}

void targetSetsCounterBribe(Zimo_Handler& h, RandomSource& random) {
    if (!countries::isCountry(h.targetCountry)) return;
    h.getPlayingCountryDataY(h.targetCountry);
    // Returning early leaves both target bribe fields as they were.
    if (h.MoneyY < kMoneyForBribes) return;
    // The share is drawn before the rate.
    const std::int64_t pool =
        std::int64_t{Functions::generateNum(random, kTargetPoolMax, kTargetPoolMin)} * (h.MoneyY / kMoneyPerBribeStep);
    // With 2599 in money and a share of 20, the pool is 20 * 25 = 500, because the division drops
    // the 99.
    h.resolutionTargetBribe = turn_amounts::clampToInt32(pool);
    h.resolutionTargetBribeCiv = Functions::generateNum(random, kBribePerCivMax, kBribePerCivMin);
    h.MoneyY = turn_amounts::clampToInt32(std::int64_t{h.MoneyY} - pool);
    h.updatePlayerCountryDataY();
}

}  // namespace un_proposal
