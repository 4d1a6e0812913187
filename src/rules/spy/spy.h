#pragma once
// Spy missions of one country against another: whether a mission succeeds, what it does to the
// two countries, and the names and pictures of the missions and their results. No instances and
// no state; the rule works only on the values passed in, and the callers store the outcome.
//
// Missions: 1 military, 2 economic, 3 technology intelligence, 4 bomb an airbase, 5 sabotage
// weapons technology, 6 damage the economy, 7 steal money, 8 cause dissension, 9 frame another
// country, 10 sabotage missiles, 11 assassinate the leader, 12 encourage a revolution, 13 support
// the rebels, 14 launch a satellite, 15 reconnaissance by drone, 16 rig elections, 17 infiltrate
// the rebels (own country), 18 cyber attack. 14 and 15 are settled by the spy centre itself.
#include <cstdint>
#include <string>

#include "rules/spy/spy_arrays.h"
#include "state/codes/spy_result.h"
#include "state/random.h"

class Zimo_Handler;

class Spy {
public:
    // Resolves one mission. One draw from 1 to 100 decides it (success when the chance is at least
    // the draw), then the mission's own draws; the price is taken from the attacker in every
    // outcome. Never fails: a target lacking what the mission acts on turns a success into the
    // mission's failure. Missions 14, 15 and unknown codes only take the price (result code 0).
    static SpyResult SpyOP(RandomSource& random, const SpyArguments& arguments);

    // The mission's price as the spy centre charges it; 0 for an unknown code.
    static int missionPrice(int selectedMission);

    // The mission's name in the current language; "choose a mission" for any other value.
    static std::string CheckSpyMissionText(int selectedMission);
    // The resource name of the mission's icon; the screen loads the picture.
    static std::string CheckSpyMissionImage(int selectedMission);
    // The resource name of the picture of a spy news result code; "" for the codes that have none.
    static std::string CheckSpyImage(int SpyImage);

    // --- between the rule and the handler's working slots ------------------------------------------
    // The arguments from country slots X (the acting country) and Y (the target).
    static SpyArguments packSpyArguments(const Zimo_Handler& h, int attackerID, int defenderID, int missionType,
                                         int totalPrice);
    // Writes the whole result back: the ids, the figures (TechEspionageXSuccessRate, CompareSpyTech,
    // DataHolder1, DataHolder2, SpyIndex, spyHitTechType, LostType), both slots' exchanged values,
    // the revolution figures (TroopsLostY, APCsLostY, TanksLostY, RebelsJoin, RebelsLeaving), and
    // clears targetCountryFrame. 32-bit fields keep an element's low 32 bits. Values the rule
    // doesn't exchange (robots, UAVs, carriers, other technologies) are left alone.
    static void applySpyResult(Zimo_Handler& h, const SpyResult& result);
    // The spy news data text from the handler's fields, by SpyIndex: codes 1, 3, 5 and 9 seven
    // values (DataHolder1, DataHolder2, TechEspionageXSuccessRate, CompareSpyTech, spyHitTechType,
    // TechEspionageX, TechCounterEspionageY); 40 and 41 the five revolution figures; any other
    // code DataHolder2. Build it after the caller's own changes (a framed country's id, code 18).
    static std::string spyNewsData(const Zimo_Handler& h);
};
