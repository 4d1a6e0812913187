/*
 * Turns one spy result into its line of detail text in two steps: spyResultFigures gathers the
 * numbers, then spyActorDetail or spyDigestDetail sends them through one shared switch to a News
 * text function. Sharing the switch keeps both views on the same figures in the same argument
 * positions.
 */
#include "news/spy_result_details.h"

#include "news/news.h"
#include "state/codes/spy_result.h"
#include "state/zimo_handler.h"

namespace {

using DetailText = std::string (*)(std::int32_t, std::int32_t, std::int32_t, std::int64_t, std::int32_t, std::int32_t,
                                   std::int32_t, std::int32_t);

// The sabotages name what they hit, a framing names both countries, a revolution gives its losses;
// every other result shows its one figure.
std::string detail(DetailText text, const SpyResultFigures& f) {
    // The second argument changes meaning with the code: the hit type, the target or, by default,
    // the figure itself. Unused positions are filled with 0.
    switch (f.code) {
        case SpyCode::SabotageTechnology:
        case SpyCode::CyberAttack: return text(f.code, f.hitType, f.figure, 0, 0, 0, 0, 0);
        case SpyCode::FrameOtherCountry: return text(f.code, f.target, f.figure, 0, 0, 0, 0, 0);
        case SpyCode::EncourageRevolution:
        case SpyCode::EncourageRevolutionFailed:
            return text(f.code, f.hitType, f.figure, f.troopsLost, f.apcsLost, f.tanksLost, f.rebelsJoin, f.rebelsLeft);
        default: return text(f.code, f.figure, 0, 0, 0, 0, 0, 0);
    }
}

}  // namespace

SpyResultFigures spyResultFigures(const Zimo_Handler& h, std::int32_t code, std::int32_t figure, std::int32_t hitType,
                                  std::int32_t target) {
    // The losses and rebels are read from h whatever the code is, so h must still hold this
    // result's fields at the time of the call.
    return {.code = code,
            .figure = figure,
            .hitType = hitType,
            .target = target,
            .troopsLost = h.TroopsLostY,
            .apcsLost = h.APCsLostY,
            .tanksLost = h.TanksLostY,
            .rebelsJoin = h.RebelsJoin,
            .rebelsLeft = h.RebelsLeaving};
}

std::string spyActorDetail(const SpyResultFigures& figures) { return detail(&News::GetSpyText2ByOP, figures); }

std::string spyDigestDetail(const SpyResultFigures& figures) { return detail(&News::GetSpyText4ByOP, figures); }
