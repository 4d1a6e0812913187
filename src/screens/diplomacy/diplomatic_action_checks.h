#pragma once
// The price of a diplomatic action and the refusals that come before it changes anything.
#include "state/codes/error_message_code.h"

class Zimo_Handler;

// The money the action costs, in millions; action 10 (a money share) by Zimo_Handler::sendAidLevel.
int diplomaticActionPrice(const Zimo_Handler& h, int action);

// The message code of the first refusal, 0 when the action may go ahead. Loads the player's
// operations and actions rows on the way, as the later refusals read them; changes nothing else.
int diplomaticActionRefusal(Zimo_Handler& h, int action, int totalPrice);
