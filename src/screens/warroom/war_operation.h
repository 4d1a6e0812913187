#pragma once
// The war room's Send: checks the chosen action (selectedMission) against the target
// (targetCountry), this turn's attacks, relations, borders, forces and technologies, then either
// moves forces to or from a border or carries out the attack through the war rule. Everything it
// changes is stored before it returns; a refusal stores nothing. The war room opens what the
// outcome names.
#include "turn/computer_war_operation.h"

class Zimo_Handler;

enum class WarOperationEnd {
    Message,  // the error pop-up: a refusal, a border move's report, or a sea invasion begun
    Results,  // the battle report, which reads the result fields left in the handler
};

struct WarOperationOutcome {
    WarOperationEnd end = WarOperationEnd::Message;
    int message = 0;       // the pop-up's message code
    int returnScreen = 0;  // where the pop-up's Close leads (ErrorReturnCode)
    // A border move: the war room starts the move's sound, looping, before the report shows.
    bool loopMoveSound = false;
};

// Carries out the chosen action for the playing country. landMassX / landMassY are the war
// room's statics, set before each attack. `rule` stands in for the war rule in tests; empty means
// the war rule itself.
WarOperationOutcome carryOutWarOperation(Zimo_Handler& h, int& landMassX, int& landMassY,
                                         const computer_war::WarRule& rule = {});
