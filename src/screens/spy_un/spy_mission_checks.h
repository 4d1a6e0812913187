#pragma once
// The refusals of the spy centre's Send, in the order they are checked: the first that applies
// is the message the error pop-up shows, and nothing is charged or stored.
#include "state/codes/error_message_code.h"

class Zimo_Handler;

// The message code of the first refusal of selectedMission against targetCountry at `price`,
// 0 when the mission may go. Slot X and the player's markers must be loaded; loads the target
// into slot Y on the way, as the later checks read it, and changes nothing else.
int spyMissionRefusal(Zimo_Handler& h, int price);
