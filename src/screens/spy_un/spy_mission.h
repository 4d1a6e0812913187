#pragma once
// The spy centre's Send: checks the chosen mission (selectedMission) against the chosen target
// (targetCountry), the player's money, the target's protections and this turn's markers, then
// settles it: a satellite or a reconnaissance by UAVs by itself, every other mission through the
// spy rule. Everything it changes is stored before it returns; a refusal stores nothing. The spy
// centre opens what the outcome names.
class Zimo_Handler;

enum class SpyMissionEnd {
    Message,  // the error pop-up with a refusal
    Results,  // the spy results screen, which reads the result fields left in the handler
    UAVView,  // the UAV view, which reads UAVResults and UAVTarget
};

struct SpyMissionOutcome {
    SpyMissionEnd end = SpyMissionEnd::Message;
    int message = 0;       // the pop-up's message code (ErrorMessageCode)
    int returnScreen = 0;  // where the pop-up's Close leads (ErrorReturnCode)
    // The spy centre's own sound keeps playing into the satellite's results, the UAV view and a
    // refusal's pop-up.
    bool stopSound = false;
};

// Sends the chosen mission for the playing country.
SpyMissionOutcome sendSpyMission(Zimo_Handler& h);
