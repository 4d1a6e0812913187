/*
 * Takes one spy mission from its checks to the screen that follows: the player's records and the
 * price come first, then a possible refusal, and only then the part that settles this kind of
 * mission.
 */
#include "screens/spy_un/spy_mission.h"

#include "rules/spy/spy.h"
#include "screens/spy_un/spy_mission_checks.h"
#include "screens/spy_un/spy_reconnaissance.h"
#include "screens/spy_un/spy_rule_mission.h"
#include "state/codes/error_message_code.h"
#include "state/codes/error_return_code.h"
#include "state/codes/spy_result.h"
#include "state/zimo_handler.h"

namespace {

// The spy results screen tells a mission of the rule from a satellite launch by this.
constexpr int kRuleMission = 0;

}  // namespace

SpyMissionOutcome sendSpyMission(Zimo_Handler& h) {
    h.getPlayingCountryData();
    h.getSpyOPData(h.PlayerIDX);
    const int price = Spy::missionPrice(h.selectedMission);
    // Has to precede the switch, as nothing may be settled on a refusal. The check also loads the
    // target into working copy Y.
    if (const int refusal = spyMissionRefusal(h, price); refusal != ErrorMessageCode::None)
        return {SpyMissionEnd::Message, refusal, ErrorReturnCode::SpyCenter, false};

    switch (h.selectedMission) {
        case SpyMission::LaunchSatellite: launchSpySatellite(h, price); return {SpyMissionEnd::Results, 0, 0, false};
        case SpyMission::DroneReconnaissance: reconnoitreByUAVs(h, price); return {SpyMissionEnd::UAVView, 0, 0, false};
        default:
            sendSpyRuleMission(h, price);
            // Set after the rule has run, ready for the results screen.
            h.checkSpy = kRuleMission;
            return {SpyMissionEnd::Results, 0, 0, true};
    }
}
