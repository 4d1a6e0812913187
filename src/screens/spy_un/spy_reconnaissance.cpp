#include "screens/spy_un/spy_reconnaissance.h"

#include <algorithm>

#include "rules/war/battle_pattern.h"
#include "state/codes/general.h"
#include "state/codes/spy_result.h"
#include "state/constants.h"
#include "state/functions.h"
#include "state/zimo_handler.h"

namespace {

namespace G = General;

// What checkSpy holds after a satellite launch, for the results screen.
constexpr int kSatelliteLaunched = 5;
// Each level of anti-air technology the target has over the UAVs, beyond the first two, is worth
// this much; so is each level the UAVs lead by, on top of the base chance.
constexpr int kPercentPerLevel = 10;
constexpr int kTargetLeadFree = 2;
constexpr int kCertain = 100;
constexpr int kChanceDrawMax = 100;

}  // namespace

int uavReconnaissanceChance(int techUAVs, int techAntiAir, int antiAirUnits, int general) {
    int chance = 0;
    if (techUAVs > techAntiAir)
        chance = std::min(kCertain, Constants::SpyPrecentUAVIntelligence + kPercentPerLevel * (techUAVs - techAntiAir));
    else if (techUAVs < techAntiAir)
        chance = std::max(0, kPercentPerLevel * (techAntiAir - techUAVs - kTargetLeadFree));
    if (antiAirUnits == 0) chance = kCertain;
    // The two generals whose bonus covers UAVs, by their numbers in the generals' list.
    return chance + battle::generalPercent(general, {{5, {G::Obeid}}, {3, {G::AlSaid}}});
}

void launchSpySatellite(Zimo_Handler& h, int price) {
    h.ScoreX += Constants::SpyScoreSatellite;
    h.MoneyX -= price;
    h.defenderID = h.targetCountry;
    h.getPlayingCountryDataY(h.targetCountry);
    h.updatePlayerCountryDataX();
    h.checkSpy = kSatelliteLaunched;
}

void reconnoitreByUAVs(Zimo_Handler& h, int price) {
    h.ScoreX += Constants::SpyScoreUAV;
    h.MoneyX -= price;
    h.defenderID = h.targetCountry;
    h.getPlayingCountryDataY(h.targetCountry);
    const int chance = uavReconnaissanceChance(h.TechUAVsX, h.TechAntiAirY, h.AntiAirY, h.GeneralsX);
    if (chance < Functions::generateNum(kChanceDrawMax, 1)) {
        h.UAVResults = SpyCode::DroneReconnaissanceFailed;
        // Only anti-air units with their technology bring a UAV down.
        if (h.AntiAirY >= 1 && h.TechAntiAirY >= 1) h.UAVsX -= 1;
    } else {
        h.UAVResults = SpyCode::DroneReconnaissance;
    }
    h.updatePlayerCountryDataX();
    h.UAVTarget = h.targetCountry;
}
