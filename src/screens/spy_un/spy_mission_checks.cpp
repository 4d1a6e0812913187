#include "screens/spy_un/spy_mission_checks.h"

#include "state/codes/spy_result.h"
#include "state/countries.h"
#include "state/zimo_handler.h"
#include "turn/turn_amounts.h"

namespace {

bool needsTarget(int mission) { return mission != SpyMission::InfiltrateRebels; }

// A mission other than the infiltration acts on another country: the player's own country (left
// in targetCountry after an infiltration or by the war room) would be handed to the rule as both
// sides and stored over itself.
bool lacksTarget(const Zimo_Handler& h) {
    if (!needsTarget(h.selectedMission)) return false;
    return !countries::isCountry(h.targetCountry) || h.targetCountry == h.PlayerIDX;
}

bool protectedAgainst(const Zimo_Handler& h, int& code) {
    const int mission = h.selectedMission;
    if ((mission == SpyMission::LaunchSatellite || mission == SpyMission::DroneReconnaissance) && h.TechBlackoutY >= 1)
        code = ErrorMessageCode::TargetBlackout;
    else if (mission == SpyMission::AssassinateLeader && h.TechUzbekGuardsY >= 1)
        code = ErrorMessageCode::TargetUzbekGuards;
    else if (mission == SpyMission::StealMoney && h.TechSafeBankY >= 1)
        code = ErrorMessageCode::TargetSafeBank;
    else
        return false;
    return true;
}

}  // namespace

int spyMissionRefusal(Zimo_Handler& h, int price) {
    if (h.selectedMission < 1) return ErrorMessageCode::NoMission;
    if (lacksTarget(h)) return ErrorMessageCode::NoTarget;
    if (price == 0 || price > h.MoneyX || h.MoneyX <= 0) return ErrorMessageCode::NotEnoughMoney;

    // An infiltration without a target reads entry 0, which is never set.
    const int marker = turn_amounts::entryOf(h.SpyCIDX, h.targetCountry);
    h.getPlayingCountryDataY(h.targetCountry);
    if (int code = ErrorMessageCode::None; protectedAgainst(h, code)) return code;
    if (h.selectedMission == SpyMission::DroneReconnaissance && h.UAVsX < 1) return ErrorMessageCode::NoUAVs;
    if (marker >= 1) return ErrorMessageCode::AlreadyActedOnTarget;
    return ErrorMessageCode::None;
}
