#pragma once
// What the world missions screen does to the game: the loading of its refresh, the state of each
// mission's start control, and the start of a mission with its price and checks. A mission is
// started from the working slots its last refresh loaded (the playing country in the X slots,
// the player's missions row in the mission fields).
#include "state/codes/error_message_code.h"

class Database;
class Zimo_Handler;

// Loads the playing country into the X slots; when the table holds no missions row of any
// country, adds one for every country 1 to 17; then loads the player's row into the mission
// fields (with no row: nothing running, nothing achieved, 1 point in each mission).
void loadWorldMissions(Zimo_Handler& h, Database& db);

// What the start control of mission k shows.
enum class MissionControl {
    Running,      // k is the mission running
    Unavailable,  // another mission runs, or k was achieved
    Available,
};
MissionControl missionControl(const Zimo_Handler& h, int k);

// Whether the X slots hold the money, civilians and troops mission k costs.
bool canPayWorldMission(const Zimo_Handler& h, int k);

// Starts mission k (1 to 12): the cost check first (refused with NotEnoughResources), then one
// mission at a time (refused with MissionRunning); a refusal changes nothing. A start runs k,
// adds the science level to its points, pays the costs and stores the country and the missions
// row, adding the player's row first when the table lacks it. Answers the refusal, 0 when
// started.
int startWorldMission(Zimo_Handler& h, Database& db, int k);
