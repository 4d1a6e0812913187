/*
 * Settles a bribe in two steps that share the handler's fields: choosePool fixes the pool, then
 * chooseRate the rate. The second relies on the resolutionTargetBribe the first left, and only a
 * counter-bribe pays here.
 */
#include "screens/spy_un/un_bribe.h"

#include <cstdint>

#include "state/arith.h"
#include "state/constants.h"
#include "state/zimo_handler.h"

namespace unbribe {

namespace {

bool counterBribe(const Zimo_Handler& h) { return h.addBribe == kCounterBribe; }

// All the money: a counter-bribe takes it whole, a proposal leaves the filing price.
int resolvedPool(const Zimo_Handler& h, int choice) {
    // With no money the choice stays 23, which a counter-bribe then refuses as more than MoneyX.
    if (choice != kAllMoney || h.MoneyX < 1) return choice;
    if (counterBribe(h)) return h.MoneyX;
    return h.MoneyX > Constants::sendingRequestPrice ? h.MoneyX - Constants::sendingRequestPrice : kNoPool;
}

}  // namespace

PoolEnd choosePool(Zimo_Handler& h, int choice) {
    const int pool = resolvedPool(h, choice);
    h.selectedBribePool = pool;
    std::int64_t sum = 0;
    if (!counterBribe(h)) {
        // The choice's own value is checked, so all the money asks for 123 whatever it resolved to.
        sum = choice < kLeastPool ? Constants::sendingRequestPrice
                                  : std::int64_t{choice} + Constants::sendingRequestPrice;
    } else if (choice >= kLeastPool) {
        h.resolutionTargetBribe = pool;
        sum = pool;
    } else {
        h.resolutionTargetBribe = kNoPool;
    }
    // The sum is 64-bit, so adding the price can't overflow; a sum equal to MoneyX passes.
    if (sum < 0 || sum > h.MoneyX || h.MoneyX < 0) {
        h.selectedBribePool = 0;
        return PoolEnd::Refused;
    }
    if (choice >= kLeastPool) return PoolEnd::ChooseRate;
    h.resolutionTargetBribe = kNoPool;
    h.resolutionTargetBribeCiv = kNoPool;
    if (counterBribe(h)) h.updateUNResolutionData();
    return PoolEnd::Done;
}

RateEnd chooseRate(Zimo_Handler& h, int button) {
    // Button 12 gives rate 23; a value without a button keeps the rate chosen before.
    if (const int rate = rateOfButton(button); rate > 0) h.selectedBribePoolPerCiv = rate;
    if (!counterBribe(h)) return RateEnd::UnitedNations;
    h.resolutionTargetBribeCiv =
        h.selectedBribePoolPerCiv >= 1 ? h.selectedBribePoolPerCiv : Constants::everyCivilianGetBribe;
    // Subtracted in 64 bits and clamped, then stored before the resolution.
    h.MoneyX = clampToInt32(std::int64_t{h.MoneyX} - h.resolutionTargetBribe);
    h.updatePlayerCountryDataX();
    h.updateUNResolutionData();
    return h.resolutionID >= 1 ? RateEnd::Votes : RateEnd::UnitedNations;
}

}  // namespace unbribe
