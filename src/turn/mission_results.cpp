// The settling of a country's running world mission at the start of its month.
#include <cstdint>

#include "rules/diplomacy.h"
#include "state/codes/general_news.h"
#include "state/codes/world_mission.h"
#include "state/functions.h"
#include "state/world_mission_costs.h"
#include "state/zimo_handler.h"
#include "turn/month_steps.h"
#include "turn/turn_amounts.h"
#include "turn/turn_news_rules.h"

namespace {

// Adds in 64 bits before clamping, so a stock of 2,147,450,000 plus 100,000 stops at 2,147,483,647
// instead of overflowing.
int plus32(int field, std::int64_t add) { return turn_amounts::clampToInt32(static_cast<std::int64_t>(field) + add); }

// The rewards of mission k; returns the amount the news row carries.
int grantRewards(Zimo_Handler& h, RandomSource& random, int k, int playerID) {
    using turn_amounts::saturatingAdd64;
    // The rewards land in slot X, which must already hold the country playerID. No line here
    // stores the country row, so that is left to the caller. Levels are replaced by the given
    // value, except under ArtificialIntelligence, which adds to them.
    switch (k) {
        case WorldMission::Quantum:
            h.TechScienceX = 80;
            h.TechCounterEspionageX = 90;
            break;
        case WorldMission::Moon:
            h.TechRobotsX = 90;
            h.TechRoboticsX = 25;
            h.TechSpaceX = 15;
            h.AntiBallisticMissilesX = plus32(h.AntiBallisticMissilesX, 100000);
            break;
        case WorldMission::DetectLife:
            h.TechSpaceX = 15;
            h.TechBiologicalWarHeadX = 35;
            h.TechChemicalWarHeadX = 25;
            Diplomacy::quickImproveRelations(h, playerID, 5);
            break;
        case WorldMission::Ark:
            h.CiviliansX = saturatingAdd64(h.CiviliansX, 100000000);
            h.TroopsX = saturatingAdd64(h.TroopsX, 10000000);
            h.TechTroopsX = 90;
            Diplomacy::quickImproveRelations(h, playerID, 10);
            break;
        case WorldMission::AlienTechnology:
            h.TechEnergyX = 3;
            h.TechEducationX = 999;
            h.TechMilitaryIndustryX = 999;
            break;
        case WorldMission::SpaceStation:
            h.TechIndustryX = 90;
            h.TechJetsX = 90;
            h.BallisticMissilesX = plus32(h.BallisticMissilesX, 100000);
            break;
        case WorldMission::HumanGenome:
            h.TechAgricultureX = 999;
            h.CiviliansX = saturatingAdd64(h.CiviliansX, 50000000);
            break;
        case WorldMission::ArtificialIntelligence:
            // Each of the seven levels rises by 10 from where it stands, with the 32-bit range as
            // the only limit.
            for (int* level : {&h.TechEducationX, &h.TechAgricultureX, &h.TechScienceX, &h.TechIndustryX,
                               &h.TechEspionageX, &h.TechCounterEspionageX, &h.TechRobotsX}) {
                *level = plus32(*level, 10);
            }
            break;
        case WorldMission::OceanTreasures: {
            // The upper bound comes first: the find is 100 to 50,000. It is returned as well as
            // added, so that the news can state the sum.
            const int m = Functions::generateNum(random, 50000, 100);
            h.MoneyX = plus32(h.MoneyX, m);
            return m;
        }
        case WorldMission::HolyArtifacts:
            // The lasting income bonus follows from the status (the month's income step).
            Diplomacy::quickImproveRelations(h, playerID, 3);
            break;
        case WorldMission::Teleportation:
            h.TechEspionageX = 90;
            h.TechSeaInvasionOptionX = 90;
            break;
        case WorldMission::Machines:
            h.TechRoboticsX = 25;
            h.TechRobotsX = 90;
            h.RobotsX = plus32(h.RobotsX, 100000);
            break;
        default: break;
    }
    return 0;
}

}  // namespace

// Success depends on the progress reaching a draw from 1 to the mission's missionSuccessRate. With
// a rate of 200 and progress 50, draws 1 to 50 succeed, about one in four. Progress 0 fails and
// progress at or above the rate succeeds whatever is drawn.
TurnNewsRules::Mission TurnNewsRules::getMissionResults(Zimo_Handler& h, RandomSource& random, int playerID) {
    const int k = h.missionSelected;
    // The mission number comes from a stored row: only 1 to 12 name a mission.
    const bool known = WorldMission::isMission(k);
    // An unknown number gets 0 here and for the progress, which keeps it from being used to look
    // up a cost row or a progress field.
    const int range = known ? Constants::worldMissionCost(k).missionSuccessRate : 0;
    const int progress = known ? h.missionCompleted(k) : 0;

    const int n = Functions::generateNum(random, range, 1);

    Mission out{};
    if (!known || progress < n) {
        // The amount keeps its initial 0 on failure. The code is clamped because k may be any
        // stored number when it names no mission.
        out[MissionResult::newsCode] = turn_amounts::clampToInt32(GeneralNewsCode::missionFailed(k));
    } else {
        out[MissionResult::newsCode] = GeneralNewsCode::missionCompleted(k);
        // The status is what marks the mission as won for later months, so it is set along with
        // the rewards.
        h.missionStatus(k) = 1;
        out[MissionResult::amount] = grantRewards(h, random, k, playerID);
    }
    // Cleared after success and failure alike, or the same mission would be settled again next
    // month. The save follows so that the new status and the cleared selection are stored
    // together.
    h.missionSelected = 0;
    h.updateWorldMissions();
    return out;
}

// The mission fields on the handler belong to whichever country was loaded last, so x is loaded
// before missionSelected is read. Without a running mission it returns before any draw or save.
void month_steps::settleWorldMission(Zimo_Handler& h, RandomSource& random, int x) {
    h.getWorldMissionsByID(x);
    if (h.missionSelected < 1) return;
    const TurnNewsRules::Mission result = TurnNewsRules::getMissionResults(h, random, x);
    // A code below 1, which an unknown mission number may produce, adds no news row. The mission
    // has been cleared by then all the same.
    if (result[MissionResult::newsCode] >= 1) {
        h.addGeneralNews(x, result[MissionResult::newsCode], result[MissionResult::amount]);
    }
}
