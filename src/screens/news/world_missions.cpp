/*
 * Loads the missions state, judges each start control and carries out a start. The functions share
 * the handler's working slots, so loadWorldMissions has to fill them before the others are asked.
 * A start changes the slots first and then stores them.
 */
#include "screens/news/world_missions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "state/codes/world_mission.h"
#include "state/countries.h"
#include "state/database.h"
#include "state/world_mission_costs.h"
#include "state/zimo_handler.h"

void loadWorldMissions(Zimo_Handler& h, Database& db) {
    h.getPlayingCountryData();
    // Rows are added only when the table has none at all.
    if (db.verifyIfAddedWorldMissions() < 1)
        for (int c : countries::all()) h.addWorldMissions(c);
    h.getWorldMissionsByID(h.PlayerIDX);
}

MissionControl missionControl(const Zimo_Handler& h, int k) {
    if (h.missionSelected == k) return MissionControl::Running;
    if (h.missionSelected != WorldMission::None) return MissionControl::Unavailable;
    // The status fields are indexed from Quantum, so k must be a real mission here.
    const int achieved = h.*Zimo_Handler::missionStatusFields()[static_cast<std::size_t>(k - WorldMission::Quantum)];
    return achieved != 0 ? MissionControl::Unavailable : MissionControl::Available;
}

bool canPayWorldMission(const Zimo_Handler& h, int k) {
    const Constants::WorldMissionCost& cost = Constants::worldMissionCost(k);
    return h.MoneyX >= cost.missionCostMoney && h.CiviliansX >= cost.missionCostCivilians &&
           h.TroopsX >= cost.missionCostTroops;
}

int startWorldMission(Zimo_Handler& h, Database& db, int k) {
    if (!WorldMission::isMission(k)) return 0;
    // Comes before the running check: a player who is short of money during a mission is told
    // about the resources.
    if (!canPayWorldMission(h, k)) return ErrorMessageCode::NotEnoughResources;
    if (h.missionSelected > WorldMission::None) return ErrorMessageCode::MissionRunning;

    const Constants::WorldMissionCost& cost = Constants::worldMissionCost(k);
    h.missionSelected = k;
    // Summed in 64 bits and capped: 2,147,483,600 points plus 100 would overflow an int, so
    // 2,147,483,647 is kept.
    const std::int64_t points = static_cast<std::int64_t>(h.missionCompleted(k)) + h.TechScienceX;
    h.missionCompleted(k) = static_cast<int>(std::min<std::int64_t>(points, std::numeric_limits<int>::max()));
    h.MoneyX -= cost.missionCostMoney;
    if (cost.missionCostCivilians > 0) h.CiviliansX -= cost.missionCostCivilians;
    if (cost.missionCostTroops > 0) h.TroopsX -= cost.missionCostTroops;

    h.updatePlayerCountryDataX();
    // A table with rows of other countries but none of the player's would keep nothing of the
    // start the player paid for: the row is made first.
    if (db.getWorldMissionsByID(h.PlayerIDX).empty()) h.addWorldMissions(h.PlayerIDX);
    // Set before the update, which takes no country as an argument.
    h.missionPlayerID = h.PlayerIDX;
    h.updateWorldMissions();
    return 0;
}
